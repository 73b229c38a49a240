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
    // Shows or hides the block palette; hiding also unchecks the category buttons.
    virtual void setPaletteVisible(bool visible) = 0;
    // Shows the toolbar's tip that newer controller firmware was stored.
    virtual void showFirmwareUpdateTip() {}
    // Shows the program's about box modally.
    virtual void showAboutBox() {}
};

// The installed main window, or null before it exists and after it is gone.
extern WindowRequests *sMainWindow;
// Parent of message boxes and passing notices (the main window once it is shown).
extern QWidget *sPopupParent;
