// Start-up of the block IDE: the time from the start of the program's process to the first
// paint of its main window, against a bare QMainWindow program, in interleaved runs. Both are
// built with the first-paint probe (FirstPaintProbe.cpp), which ends them at that paint. The
// block IDE runs with its own code and resources from the program folder, with a home folder
// of its own that the first, unmeasured, run fills.
//
//   build/bench/startup_bench [--nerivo] [--repeats N] [--compare PROGRAM]...
//
// under X, or with QT_QPA_PLATFORM=offscreen. With --nerivo the flowchart IDE is measured
// instead (built with the probe as bin/nerivo-firstpaint). Each --compare names another build
// of the program with the probe (an earlier one, say), measured in the same interleaved runs.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Milliseconds from the start of the process to its probe's line; negative when it never came.
double runOnce(const QString &program, const QProcessEnvironment &env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer timer;
    timer.start();
    process.start(program, QStringList());
    if (!process.waitForStarted(10000))
        return -1;
    QByteArray out;
    while (!out.contains("first-paint\n")) {
        if (!process.waitForReadyRead(30000))
            break;
        out += process.readAllStandardOutput();
    }
    const double ms = timer.nsecsElapsed() / 1e6;
    process.waitForFinished(5000);
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    return out.contains("first-paint\n") ? ms : -1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    int repeats = 15;
    const QStringList args = QCoreApplication::arguments();
    const int at = args.indexOf(QStringLiteral("--repeats"));
    if (at >= 0 && at + 1 < args.size())
        repeats = qMax(1, args.at(at + 1).toInt());

    const QString here = QCoreApplication::applicationDirPath();
    const QString bare = here + QStringLiteral("/bare_window");
    const bool nerivo = args.contains(QStringLiteral("--nerivo"));
    QStringList programs{here + (nerivo ? QStringLiteral("/../bin/nerivo-firstpaint")
                                        : QStringLiteral("/../bin/korvanite-tessera-firstpaint"))};
    for (int i = 0; i + 1 < args.size(); ++i)
        if (args.at(i) == QLatin1String("--compare"))
            programs << args.at(i + 1);

    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DOCUMENTS_DIR"), home.path() + QStringLiteral("/docs"));
    if (!env.contains(QStringLiteral("DISPLAY")) && !env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    // First runs fill the home folder and the file caches; they are not counted.
    const QStringList everyProgram = QStringList(programs) << bare;
    for (const QString &program : everyProgram) {
        if (runOnce(program, env) < 0) {
            std::fprintf(stderr, "the program did not paint its window: %s\n", qPrintable(program));
            return 1;
        }
    }
    std::vector<double> bareTimes;
    std::vector<std::vector<double>> times(size_t(programs.size())), ratios(size_t(programs.size()));
    for (int i = 0; i < repeats; ++i) {
        const double b = runOnce(bare, env);
        if (b <= 0) {
            std::fprintf(stderr, "run %d of the bare window did not reach the first paint\n", i + 1);
            return 1;
        }
        bareTimes.push_back(b);
        for (int k = 0; k < programs.size(); ++k) {
            const double p = runOnce(programs.at(k), env);
            if (p <= 0) {
                std::fprintf(stderr, "run %d of %s did not reach the first paint\n", i + 1, qPrintable(programs.at(k)));
                return 1;
            }
            times[size_t(k)].push_back(p);
            ratios[size_t(k)].push_back(p / b);
        }
    }
    std::printf("platform %s, %d interleaved runs\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"))), repeats);
    std::printf("%-40s median %8.1f ms\n", "bare QMainWindow", median(bareTimes));
    for (int k = 0; k < programs.size(); ++k) {
        const QString name = k == 0 ? (nerivo ? QStringLiteral("nerivo") : QStringLiteral("block IDE"))
                                    : QFileInfo(programs.at(k)).fileName();
        std::printf("%-40s median %8.1f ms   ratio of medians %5.2f   median of ratios %5.2f\n", qPrintable(name),
                    median(times[size_t(k)]), median(times[size_t(k)]) / median(bareTimes), median(ratios[size_t(k)]));
    }
    return 0;
}
