#pragma once
// What the code editor windows ask of the block IDE around them. The main window side
// implements it and installs it once; the editors never include a window of the IDE.

class QString;
class QWidget;

namespace editors {

class EditorHost
{
public:
    virtual ~EditorHost() = default;

    // The program-name field of the controller (free name or program slots), in the mode of
    // the current controller type.
    virtual QWidget *createProgramNameField(QWidget *parent) = 0;
    virtual QString programName(QWidget *field) = 0;
    // 1 shows the free name, any other value the slot list.
    virtual void setProgramNameMode(QWidget *field, int mode) = 0;
    // The about box, modal, without parent.
    virtual void showAbout() = 0;
    // Shows the block editor again after an editor window hid itself.
    virtual void showBlockEditor() = 0;
    // Closes the application through the main window's own close (with its project question);
    // false when the user kept it open.
    virtual bool closeApplication() = 0;
};

// The installed host, or null (tests of the editors alone).
EditorHost *host();
void installHost(EditorHost *host);

} // namespace editors
