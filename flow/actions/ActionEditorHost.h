#pragma once
// What the action editor asks of the program around it: the project's save and download, the
// way back to the flowchart, the project's modified mark and the about box. The main window
// installs one when it makes the editor; the editor stands below the window and never
// includes it.

namespace flow {

class ActionEditorHost
{
public:
    virtual ~ActionEditorHost() = default;
    // Saves the whole project (asking for a name when it has none); 0 when it was written.
    virtual int saveProject() = 0;
    // Builds and downloads the flowchart program; the program announces the download itself.
    virtual void downloadProgram() = 0;
    virtual void showFlowchart() = 0;
    virtual void markProjectModified() = 0;
    virtual void runAboutBox() = 0;
};

} // namespace flow
