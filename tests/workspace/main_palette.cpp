// Runs the palette, editor, shared widget and live-run test classes in one program.
#include "blocks/ArgLinkage.h"
#include "app/window/Startup.h"
#include "catalogue/BlockCatalogue.h"
#include "common/Config.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

QObject *makePaletteTest();
QObject *makeProcedureEditorTest();
QObject *makeSharedWidgetsTest();
QObject *makeLiveRunTest();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    // The program's own wiring of the block model.
    startBlockMode();
    startBlockModel();
    using Maker = QObject *(*)();
    const Maker makers[] = {makePaletteTest, makeProcedureEditorTest, makeSharedWidgetsTest, makeLiveRunTest};
    int failures = 0;
    for (Maker make : makers) {
        QObject *test = make();
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
