#pragma once
// Lets the user drag a frameless window by pressing anywhere on it and moving the mouse.
// Installed as an event filter on the window it is made for, which becomes its parent.

#include <QObject>
#include <QPoint>

class QWidget;

class FramelessMover : public QObject
{
    Q_OBJECT
public:
    explicit FramelessMover(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QPoint m_grabOffset;
    bool m_dragging = false;
};
