#pragma once
// The see-through background of a frameless window that draws its own panel (rounded corners,
// a soft shadow round it). Where the window system composites windows, the window is made
// translucent, as it always was. On an X desktop that runs no compositing manager an alpha
// channel shows as black, so there the window keeps an opaque background and a shape cut from
// what it draws: the corners and the shadow's margin let the desktop show through, and the
// panel itself looks as it does composited. Made for the window, which becomes its parent,
// before the window is first shown.

#include <QObject>

class QWidget;

class TranslucentWindow : public QObject
{
    Q_OBJECT
public:
    explicit TranslucentWindow(QWidget *window);

    // Whether a translucent window shows as such on the screen the widget is on (the primary
    // screen without one): always on the other platforms, on X only while a compositing
    // manager runs.
    static bool available(const QWidget *widget = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void updateMask();

    QWidget *m_window;
    bool m_maskPending = false;
};
