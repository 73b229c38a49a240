#include "FakePickerCanvas.h"

#include <QApplication>
#include <QLoggingCategory>

int runLedPictureTests(int argc, char **argv);
int runLedTableTests(int argc, char **argv);
int runLedPickerTests(int argc, char **argv);
int runColorPickerTests(int argc, char **argv);

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The drawing surface logs every pointer event.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The pickers stand alone here: their canvas is a stand-in that the tests fill.
    resetFakePickerCanvas();
    int failures = 0;
    failures += runLedTableTests(argc, argv); // first: it checks the lookups before the tables exist
    failures += runLedPictureTests(argc, argv);
    failures += runLedPickerTests(argc, argv);
    failures += runColorPickerTests(argc, argv);
    return failures;
}
