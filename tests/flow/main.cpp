// Runs the flowchart IDE's in-process test classes in one program.
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "flow/steps/StepClasses.h"

QObject *makeFlowTablesTest();
QObject *makeFlowHelpersTest();
QObject *makeVariableDatabaseTest();
QObject *makeVarDialogTest();
QObject *makeNerivoWindowTest();
QObject *makeFlowStepsTest();
QObject *makeFlowLayoutTest();
QObject *makeFlowCanvasTest();
QObject *makeFlowWindowCanvasTest();
QObject *makeFlowLoopsTest();
QObject *makeFlowMotionTest();
QObject *makeFlowProgramTest();
QObject *makeFlowDownloadTest();
QObject *makeFlowUpdatesTest();
QObject *makeFlowProjectTest();
QObject *makeFlowClipboardTest();
QObject *makeSuperDialogTest();
QObject *makeFlowSensorsTest();
QObject *makeFlowConditionsTest();
QObject *makeFlowActionsTest();
QObject *makeFlowValuesTest();
QObject *makeFlowDisplaysTest();
QObject *makeActionEditorTest();
QObject *makeFlowActuatorsTest();
QObject *makeCodeEditorTest();
QObject *makePythonEditorTest();
QObject *makeFlowFieldRangesTest();

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    flow::installStepClasses();

    int failed = 0;
    for (QObject *test : {makeFlowTablesTest(), makeFlowHelpersTest(), makeVariableDatabaseTest(),
                          makeVarDialogTest(), makeFlowStepsTest(), makeFlowLayoutTest(),
                          makeFlowCanvasTest(), makeFlowWindowCanvasTest(),
                          makeFlowMotionTest(), makeNerivoWindowTest(), makeFlowLoopsTest(),
                          makeFlowProgramTest(), makeFlowDownloadTest(), makeFlowUpdatesTest(),
                          makeFlowProjectTest(), makeFlowClipboardTest(), makeSuperDialogTest(),
                          makeFlowSensorsTest(), makeFlowConditionsTest(),
                          makeFlowActionsTest(), makeFlowValuesTest(), makeActionEditorTest(),
                          makeFlowActuatorsTest(), makeFlowDisplaysTest(),
                          makeCodeEditorTest(), makePythonEditorTest(), makeFlowFieldRangesTest()}) {
        // FLOW_TEST_CLASS runs one class alone, with the test functions named on the command line.
        const QByteArray only = qgetenv("FLOW_TEST_CLASS");
        if (only.isEmpty() || only == test->metaObject()->className())
            failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed ? 1 : 0;
}
