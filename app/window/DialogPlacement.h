#pragma once
// Where the program's dialogs open. Without a window manager that places them, a dialog whose
// owner is hidden (or that has none) opens at the screen's corner, far from the window the
// user works in; and a framed dialog narrower than its title shows the title cut short. The
// placement watches every dialog as it is first shown: one without a visible owner opens over
// the middle of the main window, and a framed one is made wide enough for its whole title.

#include <QObject>
#include <QPointer>

class QWidget;

class DialogPlacement : public QObject
{
    Q_OBJECT
public:
    // Watches the application's dialogs on behalf of mainWindow, for as long as it lives.
    explicit DialogPlacement(QWidget *mainWindow);

    // The width a framed window needs to show title in full, with the program's name that
    // the title bar adds and room for its buttons.
    static int titleWidth(const QWidget *window, const QString &title);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place(QWidget *dialog);
    static void fitTitle(QWidget *dialog);

    QPointer<QWidget> m_mainWindow;
};
