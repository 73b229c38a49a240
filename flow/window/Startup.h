#pragma once
// The flowchart IDE's entry and the steps of its start-up, shared with the test programs so
// that they run the program's own wiring.

#include <QString>
#include <QStringList>

class QTranslator;

namespace flow {

class MainWindow;

// Parses the command line (help and version answered on the console), starts the log, the
// configuration, the language, the Python runtime and the main window, offers back the chart a
// crash left, opens the file the command line names, runs the event loop and shuts down in
// reverse order.
int runNerivo(int argc, char **argv);

// The pictures the window reads on its way to its first frame, which start-up decodes on a
// worker thread while the language and the step classes are set up.
QStringList firstWindowPictures();
// The six facts about the machine that every log starts with.
void logStartupFacts();
// Sets the application font for the language and installs its translation.
void applyLanguage(int language, QTranslator &translator);
// Its two halves, which start-up runs apart: the language made current with its translation,
// and the application font for it.
void applyLanguageTexts(int language, QTranslator &translator);
void applyLanguageFont(int language);
// Installs Qt's own translation for the language (standard buttons, file dialogs), from beside
// the program or where Qt keeps them; false when the language needs none or none was found.
bool applyQtLanguage(int language, QTranslator &translator);
// The file the command line (the program name first) names: its first word that is no option
// and no option's value; empty when there is none or the line does not parse.
QString commandLineFile(const QStringList &arguments);
// Hands the file the command line names to the window.
void openCommandLineFile(MainWindow &window, const QStringList &arguments);

} // namespace flow
