// The first download build of a flowchart program against a bare compile and link of its C
// text. A mixed chart of 150 steps is written, opened, saved by the program and opened again;
// its C text is written as user_main.c into a fresh copy of an SDK example folder and built
// with make as the download does (nothing built there before). The baseline compiles and links
// the same user_main.c with the Makefile's own compile and link commands (as make prints them)
// and nothing else, in this build's SDK tree. Interleaved runs (--repeats, default 9), medians;
// a run in which either made no image ends the bench with an error, and no figure is printed.
// Each --compare names another example folder (an earlier SDK tree, say), measured in the same
// runs.
//
//   QT_QPA_PLATFORM=offscreen build/bench/flow_build_bench [--repeats N] [--steps 150]
//       [--folder Nerivo3] [--compare EXAMPLE_FOLDER]...

#include "bench/FlowCharts.h"
#include "flow/actions/ActionImage.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/core/VariableDatabase.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/StepClasses.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace flow;

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Runs a command line in the folder with LANG=C (through the shell: make's lines are shell
// lines); whether it succeeded.
bool shell(const QString &folder, const QString &line, QByteArray *output = nullptr)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    // The compiler cache would answer from earlier runs: every run compiles.
    env.insert(QStringLiteral("CCACHE_DISABLE"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), line});
    // A build that did not end (or start) has a code of 0 too.
    const bool ended = process.waitForFinished(300000);
    if (output)
        *output = process.readAll();
    return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// A fresh copy of the example folder with the program as its user_main.c.
QString freshExample(const QString &example, const QString &workRoot, const QByteArray &source)
{
    static int n = 0;
    const QString work = workRoot + QStringLiteral("/run%1").arg(++n);
    QDir().mkpath(workRoot);
    shell(workRoot, QStringLiteral("cp -R '%1' '%2'").arg(example, work));
    QDir(work + QStringLiteral("/build/gcc/objects")).removeRecursively();
    QFile file(work + QStringLiteral("/user_main.c"));
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    file.write(source);
    return work;
}

QString makeLine(int tasks)
{
    return QStringLiteral("make TARGET_NAME=bench USER_TASK_NUMBER=%1").arg(tasks);
}

// The compile of user_main.c and the link of the image, as the example's make would run them.
QString bareLines(const QString &example, const QString &workRoot, const QByteArray &source, int tasks)
{
    const QString work = freshExample(example, workRoot, source);
    QByteArray printed;
    shell(work + QStringLiteral("/build/gcc"), makeLine(tasks) + QStringLiteral(" -n"), &printed);
    // Each line in a shell of its own, as make runs them.
    QStringList lines{QStringLiteral("mkdir -p objects")};
    for (const QByteArray &line : printed.split('\n')) {
        const QString l = QString::fromLocal8Bit(line);
        if ((l.contains(QLatin1String("-c user_main.c")) || l.contains(QLatin1String(".elf")))
            && !l.contains(QLatin1String("objcopy")))
            lines << QStringLiteral("(") + l + QStringLiteral(")");
    }
    // make names the folder it runs in: a run in another copy names that one.
    return lines.join(QStringLiteral(" && ")).replace(work, QStringLiteral("@WORK@"));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    int repeats = 9;
    int steps = 150;
    QString folder = QStringLiteral("Nerivo3");
    QStringList examples;
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--repeats") == 0)
            repeats = qMax(1, atoi(argv[++i]));
        else if (qstrcmp(argv[i], "--steps") == 0)
            steps = atoi(argv[++i]);
        else if (qstrcmp(argv[i], "--folder") == 0)
            folder = QString::fromLocal8Bit(argv[++i]);
        else if (qstrcmp(argv[i], "--compare") == 0)
            examples << QString::fromLocal8Bit(argv[++i]);
    }
    examples.prepend(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/Nerivo_GCC/") + folder
                     + QStringLiteral("/example"));
    flow_charts::installStepTables();
    QTemporaryDir dir;
    TQProgramView view;
    QString why;
    if (!flow_charts::openAsSaved(view, dir.filePath(QStringLiteral("chart.kqf")), flow_charts::mixedChart(steps), &why)) {
        std::fprintf(stderr, "flow_build_bench: %s\n", qPrintable(why));
        return 1;
    }
    const QByteArray source = buildProgramText().toUtf8();
    const int tasks = programTaskCount();

    const QString workRoot = dir.filePath(QStringLiteral("work"));
    // One baseline for every tree: the compile and link of the program in this build's tree.
    const QString bare = bareLines(examples.first(), workRoot, source, tasks);
    for (const QString &example : qAsConst(examples)) {
        if (!QFile::exists(example + QStringLiteral("/build/gcc/Makefile"))) {
            std::fprintf(stderr, "flow_build_bench: no SDK example folder at %s\n", qPrintable(example));
            return 1;
        }
        // A first, unmeasured, build of each fills the file caches.
        if (!shell(freshExample(example, workRoot, source) + QStringLiteral("/build/gcc"), makeLine(tasks))) {
            std::fprintf(stderr, "flow_build_bench: the program does not build in %s\n", qPrintable(example));
            return 1;
        }
    }
    // The baseline is the compile and the link: without either it would time next to nothing.
    if (!bare.contains(QLatin1String("-c user_main.c")) || !bare.contains(QLatin1String(".elf"))) {
        std::fprintf(stderr, "flow_build_bench: make printed no compile and link of user_main.c in %s\n",
                     qPrintable(examples.first()));
        return 1;
    }
    std::vector<std::vector<double>> bareMs(examples.size()), firstMs(examples.size()), ratios(examples.size());
    for (int r = 0; r < repeats; ++r) {
        for (int k = 0; k < examples.size(); ++k) {
            const QString bareWork = freshExample(examples.first(), workRoot, source);
            const QString makeAt = freshExample(examples.at(k), workRoot, source) + QStringLiteral("/build/gcc");
            const QString bareLine = QString(bare).replace(QStringLiteral("@WORK@"), bareWork);
            bool bareBuilt = false, built = false;
            double b = 0, m = 0;
            // Which goes first alternates, so that neither always finds the caches the other left.
            for (int turn = 0; turn < 2; ++turn) {
                QElapsedTimer timer;
                timer.start();
                if ((turn == 0) == (r % 2 == 0)) {
                    bareBuilt = shell(bareWork + QStringLiteral("/build/gcc"), bareLine);
                    b = timer.nsecsElapsed() / 1e6;
                } else {
                    built = shell(makeAt, makeLine(tasks));
                    m = timer.nsecsElapsed() / 1e6;
                }

            }
            if (!bareBuilt || !QFile::exists(bareWork + QStringLiteral("/build/gcc/objects/bench.elf"))) {
                std::fprintf(stderr, "flow_build_bench: run %d: the bare compile and link made no image\n", r + 1);
                return 1;
            }
            if (!built || !QFile::exists(makeAt + QStringLiteral("/objects/bench.bin"))) {
                std::fprintf(stderr, "flow_build_bench: run %d: the build made no image in %s\n", r + 1,
                             qPrintable(examples.at(k)));
                return 1;
            }
            bareMs[k].push_back(b);
            firstMs[k].push_back(m);
            ratios[k].push_back(m / b);
        }
    }
    std::printf("%d-step chart (%d bytes of C, %d tasks), %d interleaved runs, medians\n", steps, int(source.size()),
                tasks, repeats);
    for (int k = 0; k < examples.size(); ++k)
        std::printf("%-60s bare %7.1f ms   first build %7.1f ms   median of the runs' ratios %5.2f\n",
                    qPrintable(QDir::cleanPath(examples.at(k))), median(bareMs[k]), median(firstMs[k]),
                    median(ratios[k]));
    return 0;
}
