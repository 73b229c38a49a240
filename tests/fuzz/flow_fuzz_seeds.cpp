// Writes the seeds of the flowchart fuzz targets with the program's own writer, so that fuzzing
// starts from every step kind as a saved chart holds it:
//   flow_fuzz_seeds PROJECT_FOLDER PASTE_FOLDER
// The project folder gets a chart of every step kind (each branch step holding a step, a task,
// a sub-program and its call, a loose chain), saved with its checksum and without it (a file
// without one is read unchecked, so mutations of it reach the chart), the same chart with every
// number of the steps at the ends of the int range, and small damaged charts; the paste folder
// the main chain as the clipboard holds it.
#include "FuzzApp.h"
#include "../flow/EveryStepChart.h"
#include "flow/actions/ActionImage.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/core/VariableDatabase.h"
#include "flow/steps/StepClasses.h"

#include <QDir>
#include <QFile>

#include <cstdio>

using namespace flow;
using namespace every_step_chart;

namespace {

bool writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s PROJECT_FOLDER PASTE_FOLDER\n", argv[0]);
        return 2;
    }
    fuzzApplication();
    installStepClasses();
    buildModuleTypeTables();
    buildVariableTables();
    const QString projects = QString::fromLocal8Bit(argv[1]);
    const QString pastes = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(projects);
    QDir().mkpath(pastes);

    TQProgramView view;
    const Chart every = build(view, QStringLiteral("seed"));
    const QByteArray &xml = every.xml;
    const int speakerId = every.speakerId;
    const QByteArray unchecked = withoutChecksum(xml);
    const QByteArray block = ActionImage::freshFilling();
    const QByteArray speaker = "<module id=\"" + QByteArray::number(speakerId) + "\" type=\"0\" index=\"2147483647\"/>";
    const QByteArray main = "<basenode><module id=\"0\"/><module id=\"305\"/><module id=\"305\"/></basenode>\n";
    const struct
    {
        const char *name;
        QByteArray bytes;
    } seeds[] = {
        {"every-step.kqf", xml + block},
        {"every-step-unchecked.kqf", unchecked},
        {"every-step-int-max.kqf", numbersAt(unchecked, QStringLiteral("2147483647"))},
        {"every-step-int-min.kqf", numbersAt(unchecked, QStringLiteral("-2147483648"))},
        {"every-step-real-max.kqf", numbersAt(unchecked, QStringLiteral("3.4e38"))},
        {"speaker-index-max.kqf", chartOf("<basenode><module id=\"0\"/>" + speaker + "</basenode>\n")},
        {"step-without-type.kqf", chartOf("<basenode><module id=\"0\"/><module id=\"305\"/><module x=\"9\"/></basenode>\n")},
        {"main-inside-a-chain.kqf", chartOf(main + "<basenode><module id=\"305\"/><module id=\"0\"/></basenode>\n")},
        {"second-main-chain.kqf", chartOf(main + main)},
        {"unknown-type.kqf", chartOf(main + "<basenode><module id=\"305\"/><module id=\"999\"/></basenode>\n")},
    };
    bool ok = speakerId != 0;
    for (const auto &seed : seeds)
        ok = writeFile(projects, QString::fromLatin1(seed.name), seed.bytes) && ok;
    ok = writeFile(pastes, QStringLiteral("every-step.xml"),
                   TQProgramView::chainDocument(view.mainStep()->m_pNext).toUtf8()) && ok;
    ok = writeFile(pastes, QStringLiteral("every-step-int-max.xml"),
                   numbersAt(TQProgramView::chainDocument(view.mainStep()->m_pNext).toUtf8(), QStringLiteral("2147483647"))) && ok;
    if (!ok)
        std::fprintf(stderr, "flow_fuzz_seeds: seeds not written\n");
    return ok ? 0 : 1;
}
