#pragma once
class QString;
class QWidget;

// What the application core asks of the main window. The window implements it and installs
// itself; the core never depends on the window or the workspace the window brings in.
class WindowRequests
{
public:
    virtual ~WindowRequests() = default;

    // Opens a project file and ignores files of other kinds.
    virtual void openFileByKind(const QString &path) = 0;
    // Ends the event loop with the restart code once every window has agreed to close.
    virtual void restart() = 0;
    // 2 shows the action editor; any other value the block editor.
    virtual void switchMainView(int view) = 0;
    // The save question asked before a command discards the open project (such as a restart
    // after a controller switch). 0: nothing would be lost (saved, unmodified, or the user
    // chose not to save); -1: cancelled; -2: the write failed. Callers stop on anything but 0.
    virtual int askSaveChanges() { return 0; }
};

// The installed main window, or null before it exists and after it is gone.
extern WindowRequests *sMainWindow;
// Parent of message boxes and passing notices (the main window once it is shown).
extern QWidget *sPopupParent;
