// Start-up of the block IDE: the time from the start of the program's process to the first
// paint of its main window, against a bare QMainWindow program, in interleaved runs. Both are
// built with the first-paint probe (FirstPaintProbe.cpp), which ends them at that paint. The
// block IDE runs with its own code and resources from the program folder, with a home folder
// of its own that the first, unmeasured, run fills.
//
//   build/bench/startup_bench [--repeats N]         (under X, or QT_QPA_PLATFORM=offscreen)

#include <QCoreApplication>
#include <QElapsedTimer>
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
    const QString ide = here + QStringLiteral("/../bin/korvanite-tessera-firstpaint");
    const QString bare = here + QStringLiteral("/bare_window");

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
    if (runOnce(ide, env) < 0 || runOnce(bare, env) < 0) {
        std::fprintf(stderr, "a program did not paint its window: %s, %s\n", qPrintable(ide), qPrintable(bare));
        return 1;
    }
    std::vector<double> ideTimes, bareTimes, ratios;
    for (int i = 0; i < repeats; ++i) {
        const double b = runOnce(bare, env);
        const double p = runOnce(ide, env);
        if (b <= 0 || p <= 0) {
            std::fprintf(stderr, "run %d did not reach the first paint\n", i + 1);
            return 1;
        }
        bareTimes.push_back(b);
        ideTimes.push_back(p);
        ratios.push_back(p / b);
    }
    std::printf("platform %s, %d interleaved runs\n",
                qPrintable(env.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"))), repeats);
    std::printf("bare QMainWindow   median %8.1f ms\n", median(bareTimes));
    std::printf("block IDE          median %8.1f ms\n", median(ideTimes));
    std::printf("ratio of medians   %8.2f\n", median(ideTimes) / median(bareTimes));
    std::printf("median of ratios   %8.2f\n", median(ratios));
    return 0;
}
