// Makes the example charts as the program makes and saves them: "nerivo_examples FOLDER"
// writes them into the folder (the source tree's flow/examples when they are to change);
// "nerivo_examples --check FOLDER" makes them again and fails when a file in the folder is
// not what the program writes for it.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/examples/ExampleCharts.h"
#include "flow/steps/StepClasses.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char **argv)
{
    // The canvas is a widget, but nothing is shown.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool check = args.value(0) == QLatin1String("--check");
    const QString folder = args.value(check ? 1 : 0);
    if (folder.isEmpty() || args.size() != (check ? 2 : 1)) {
        err << "usage: nerivo_examples [--check] FOLDER\n";
        return 2;
    }
    flow::installStepClasses();
    flow::buildModuleTypeTables();

    QTemporaryDir made;
    const QString into = check ? made.path() : folder;
    if (!QDir().mkpath(into)) {
        err << "no folder " << into << '\n';
        return 1;
    }
    int failed = 0;
    for (int i = 0; i < flow::kExampleChartCount; ++i) {
        const flow::ExampleChart &chart = flow::kExampleCharts[i];
        // Each chart on a canvas of its own, as a new window starts with.
        flow::programModel() = flow::ProgramModel();
        flow::TQProgramView view;
        const QString path = into + QLatin1Char('/') + QLatin1String(chart.file);
        QString error;
        if (!flow::writeExampleChart(view, chart, path, &error)) {
            err << error << '\n';
            ++failed;
            continue;
        }
        if (check && readAll(path) != readAll(folder + QLatin1Char('/') + QLatin1String(chart.file))) {
            err << chart.file << " in " << folder << " is not what the program writes for it; "
                << "make it again with: nerivo_examples " << folder << '\n';
            ++failed;
        }
    }
    return failed ? 1 : 0;
}
