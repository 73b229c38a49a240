#pragma once
#include <QObject>
#include <QPoint>

class QWidget;

// Lets the user drag a frameless widget by pressing anywhere on it.
class WidgetMover : public QObject
{
    Q_OBJECT
public:
    explicit WidgetMover(QWidget *target);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
};
