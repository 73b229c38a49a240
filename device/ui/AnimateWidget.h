#pragma once
// The automatic pane's picture: the controller, and a phone that slides towards it again and
// again while the pane is shown.

#include <QWidget>

class QLabel;
class QPropertyAnimation;

class AnimateWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnimateWidget(QWidget *parent = nullptr);
    // The controller picture of the controller type.
    void setControllerType(int type);
    static QString controllerStyle(int type);

    QLabel *controllerLabel() const { return m_controller; }
    QLabel *phoneLabel() const { return m_phone; }
    QPropertyAnimation *animation() const { return m_animation; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_controller;
    QLabel *m_phone;
    QPropertyAnimation *m_animation;
    QPoint m_phoneStart;
};
