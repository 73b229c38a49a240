#pragma once
// What the code editor windows ask of the program around them: the build and download, the
// about box, the way back to the flowchart and the program's close. The main window implements
// it and installs it while it exists; the editors never include the window folder.

#include <QString>
#include <QStringList>

namespace flow {

struct BuildOutcome
{
    // make left an image for the text.
    bool built = false;
    // The compiler's messages about the text, each "line:column: ...", in output order.
    QStringList compileErrors;
};

class CodeEditorHost
{
public:
    virtual ~CodeEditorHost() = default;
    // Runs the build dialog modally with the text as the program under the name.
    virtual BuildOutcome buildAndDownload(const QString &name, const QString &code) = 0;
    virtual void showAbout() = 0;
    virtual void showFlowchart() = 0;
    // Closes the flowchart window with its own project question; false when the user kept it.
    virtual bool closeProgram() = 0;
};

// The installed host; ends the program when none is installed.
CodeEditorHost &codeEditorHost();
// Not owned; null uninstalls.
void installCodeEditorHost(CodeEditorHost *host);

} // namespace flow
