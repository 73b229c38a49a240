// Runs every workspace test class in one program.
#include "blocks/ArgLinkage.h"
#include "app/window/Startup.h"
#include "catalogue/BlockCatalogue.h"
#include "common/Config.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTest>

QObject *makeProjectIoTest();
QObject *makeUndoCommandsTest();
QObject *makeVariablesTest();
QObject *makeCommentsTest();
QObject *makeSubtasksTest();
QObject *makePlacementTest();
QObject *makeProjectInteropTest();
QObject *makeMakeVariableTest();
QObject *makeRawCodeHeadTest();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The zoom setting is written on every change; keep it out of the user's configuration.
    QStandardPaths::setTestModeEnabled(true);
    Config::load();
    // The program's own wiring of the block model.
    startBlockMode();
    startBlockModel();
    using Maker = QObject *(*)();
    const Maker makers[] = {makeProjectIoTest, makeUndoCommandsTest, makeVariablesTest,
                            makeCommentsTest,  makeSubtasksTest,     makePlacementTest,
                            makeProjectInteropTest, makeMakeVariableTest, makeRawCodeHeadTest};
    int failures = 0;
    for (Maker make : makers) {
        QObject *test = make();
        failures += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failures == 0 ? 0 : 1;
}
