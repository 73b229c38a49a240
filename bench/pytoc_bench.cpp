// Speed of the flowchart IDE's Python-to-C translation (the step after the interpreter's check,
// on the GUI thread): a 16,000-line program of assignments, conditions, loops, prints, strings
// and comments, and one line of 16,000 string literals. Each figure is the median of --repeats
// translations (default 5), in ms. Each translation is checked to be one (the main function, a
// Printf for each print, a call for each motor call) before it counts; one that is not ends the
// bench with an error, and no figure is printed for its text.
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

// What a translation must hold of its Python text: the main function, and a C call for each
// Python call of these names.
constexpr const char *kKeptCalls[][2] = {{"print(", "Printf("}, {"set_motor(", "set_motor("}};

// Empty when the C text is a translation of the Python text, else what it lacks.
QString untranslated(const QString &python, const QString &c)
{
    if (!c.contains(QLatin1String("void user_main()")))
        return QStringLiteral("the C text has no user_main");
    for (const auto &call : kKeptCalls) {
        const int wanted = python.count(QLatin1String(call[0]));
        const int made = c.count(QLatin1String(call[1]));
        if (made != wanted)
            return QStringLiteral("the C text holds %1 %2 calls for %3").arg(made).arg(call[1]).arg(wanted);
    }
    return QString();
}

// The median of the translations' times in ms; negative, with the fault, when a translation
// is not one.
double medianMs(const QString &python, int repeats, QString *fault)
{
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        pythonToC translator(python);
        QElapsedTimer clock;
        clock.start();
        translator.translate();
        times.push_back(clock.nsecsElapsed() / 1e6);
        *fault = untranslated(python, translator.text());
        if (!fault->isEmpty())
            return -1;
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
    const struct {
        QString name;
        QString python;
    } texts[] = {{QStringLiteral("program of %1 lines").arg(lines), program(lines)},
                 {QStringLiteral("%1 strings on one line").arg(lines), oneLineOfStrings(lines)}};
    std::printf("%d translations each, medians\n%-36s %10s\n", repeats, "translation", "ms");
    for (const auto &text : texts) {
        QString fault;
        const double ms = medianMs(text.python, repeats, &fault);
        if (ms < 0) {
            std::fprintf(stderr, "pytoc_bench: %s: %s\n", qPrintable(text.name), qPrintable(fault));
            return 1;
        }
        std::printf("%-36s %10.1f\n", qPrintable(text.name), ms);
    }
    return 0;
}
