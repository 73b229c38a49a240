#pragma once
// The drawing surface of the LED picture editor: a click toggles a dot, a drag lights the dots
// it passes (with any modifier key held it darkens them), the right button never draws.

#include <QPoint>
#include <QWidget>

class LedMatrixDrawer;

class LedMatrixWidget : public QWidget
{
    Q_OBJECT
public:
    explicit LedMatrixWidget(QWidget *parent = nullptr);

    LedMatrixDrawer *drawer() const { return m_drawer; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    LedMatrixDrawer *m_drawer;
    bool moved = false;
    bool rightButton = false;
    QPoint pressPos;
};
