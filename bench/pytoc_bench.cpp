// Speed of the flowchart IDE's Python-to-C translation (the step after the interpreter's check,
// on the GUI thread): a 16,000-line program of assignments, conditions, loops, prints, strings
// and comments, and one line of 16,000 string literals. Each figure is the median of the
// repeats, in ms.
//
//   build/bench/pytoc_bench [--repeats N] [--lines 16000]

#include "flow/editors/pythonToC.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace flow;

namespace {

QString program(int lines)
{
    QString text = QStringLiteral("import Volturn\n");
    const char *const kinds[] = {
        "speed = %1\n",
        "# note %1: go on and not stop\n",
        "if speed > %1 and speed < 900:\n    Volturn.set_motor(1, speed)\n",
        "name = 'text %1'\n",
        "for i in range(%1):\n    print(speed, \"loop %1\")\n",
        "while speed < %1 or speed == 3:\n    speed = speed + 1  # one more\n",
    };
    int made = 0;
    for (int i = 0; made < lines; ++i) {
        const QString row = QString::fromLatin1(kinds[i % 6]).arg(i);
        text += row;
        made += row.count(QLatin1Char('\n'));
    }
    return text;
}

QString oneLineOfStrings(int count)
{
    QString text = QStringLiteral("x = 1\nprint(");
    for (int i = 0; i < count; ++i)
        text += QStringLiteral("'s%1', ").arg(i);
    return text + QStringLiteral("x)\n");
}

double medianMs(const QString &python, int repeats)
{
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        pythonToC translator(python);
        QElapsedTimer clock;
        clock.start();
        translator.translate();
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The translator logs the replaced text at debug level: keep the figure the translation's.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    int repeats = 5;
    int lines = 16000;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--repeats"))
            repeats = std::max(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--lines"))
            lines = std::max(1, args.at(i + 1).toInt());
    }
    std::printf("%-36s %10s\n", "translation", "ms");
    std::printf("%-36s %10.1f\n", qPrintable(QStringLiteral("program of %1 lines").arg(lines)),
                medianMs(program(lines), repeats));
    std::printf("%-36s %10.1f\n", qPrintable(QStringLiteral("%1 strings on one line").arg(lines)),
                medianMs(oneLineOfStrings(lines), repeats));
    return 0;
}
