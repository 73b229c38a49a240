// Runs one test program's flowchart IDE test classes in one process, in the order its list in
// CMakeLists.txt gives; the build writes that list into FlowTestClasses.h.
#include <QApplication>
#include <QStandardPaths>
#include <QTest>

#include "FlowTestClasses.h"
#include "flow/steps/StepClasses.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    flow::installStepClasses();

    int failed = 0;
    for (QObject *test : {FLOW_TEST_CLASSES}) {
        // FLOW_TEST_CLASS runs one class alone, with the test functions named on the command line.
        const QByteArray only = qgetenv("FLOW_TEST_CLASS");
        if (only.isEmpty() || only == test->metaObject()->className())
            failed += QTest::qExec(test, argc, argv);
        delete test;
    }
    return failed ? 1 : 0;
}
