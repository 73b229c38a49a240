#pragma once
// Keeps a frameless top-level window's record of where it stands on the screen equal to where
// the window system has put it, so that the drop-down lists of its combo boxes open under
// their box.
//
// Qt places a popup from its own record of the window's position. A window manager that
// reparents a frameless window into a frame and then places that frame need not tell the
// client again; the record then keeps the window's position inside the frame (0, 0), and
// every list opens at its box's position inside the window taken as a screen position. Each
// pointer event of the window carries both the screen position and the window position the
// server reported, so the first one that enters or presses corrects the record before any
// list can open.

#include <QObject>

class QWidget;

class TruePosition : public QObject
{
    Q_OBJECT
public:
    // Watches the window (a top-level widget) for the rest of its life; the lists of its
    // combo boxes open below their box rather than over it.
    static void keep(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit TruePosition(QWidget *window);
    void watchNativeWindow();
    void listsOpenBelow();
    void correct(const QPointF &screenPos, const QPointF &windowPos);

    QWidget *m_window;
};
