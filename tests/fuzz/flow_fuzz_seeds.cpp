// Writes the seeds of the flowchart fuzz targets with the program's own writer, so that fuzzing
// starts from every step kind as a saved chart holds it:
//   flow_fuzz_seeds PROJECT_FOLDER PASTE_FOLDER
// The project folder gets a chart of every step kind (each branch step holding a step, a task,
// a sub-program and its call, a loose chain), saved with its checksum and without it (a file
// without one is read unchecked, so mutations of it reach the chart), the same chart with every
// number of the steps at the ends of the int range, and small damaged charts; the paste folder
// the main chain as the clipboard holds it.
#include "FuzzApp.h"
#include "flow/actions/ActionImage.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/VariableDatabase.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/SoundSteps.h"
#include "flow/steps/StepClasses.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

using namespace flow;

namespace {

bool writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(QDir(folder).filePath(name));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

supermodule *place(TQProgramView &view, supermodule *after, supermodule *step, supermodule **link = nullptr)
{
    view.programScene()->addItem(step);
    if (after) {
        (link ? *link : after->m_pNext) = step;
        step->m_pParent = after;
    }
    step->moduleKey = programModel().takeKey();
    programModel().enter(step->moduleKey, step);
    return step;
}

// Whether the step writes a chain under the tag (a body or a branch).
bool writesChain(supermodule *step, const QString &tag)
{
    QDomDocument doc;
    QDomElement base = doc.createElement(QStringLiteral("basenode"));
    doc.appendChild(base);
    step->saveElement(base, doc);
    return !base.firstChildElement().firstChildElement(tag).isNull();
}

QByteArray withoutChecksum(QByteArray xml)
{
    static const QRegularExpression check(QStringLiteral("\\s*<tagCheck[^>]*/>"));
    return QString::fromUtf8(xml).remove(check).toUtf8();
}

// Every number of the steps' own attributes (not the type, key, owner or place) set to `value`.
QByteArray numbersAt(const QByteArray &xml, const QString &value)
{
    static const QRegularExpression number(QStringLiteral(" (?!id=|x=|y=|ownid=|moduleKey=)(\\w+)=\"-?[0-9.]+\""));
    return QString::fromUtf8(xml).replace(number, QStringLiteral(" \\1=\"%1\"").arg(value)).toUtf8();
}

QByteArray chart(const QByteArray &chains)
{
    return "<!DOCTYPE volturn>\n<volturn>\n" + chains + "</volturn>\n";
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
    ProgramModel &model = programModel();
    supermodule *last = view.mainStep();
    int speakerId = 0;
    for (const ModuleTypeEntry &entry : qAsConst(kModuleTypes)) {
        if (entry.typeId == kTaskHeadTypeId || entry.typeId == kNewSubProgramTypeId)
            continue;
        supermodule *step = createModuleById(entry.typeId);
        if (!step)
            continue;
        if (dynamic_cast<SpeakerModule *>(step))
            speakerId = entry.typeId;
        last = place(view, last, step);
        for (const auto &branch : {std::make_pair(QStringLiteral("left"), &step->m_pLeft),
                                   std::make_pair(QStringLiteral("right"), &step->m_pRight)})
            if (writesChain(step, branch.first))
                place(view, step, createModuleById(305), branch.second);
    }
    // A call of the first sub-program, its head with a step, a task and a loose step.
    place(view, last, createModuleById(404));
    auto *head = subProRootModule::make(404, QStringLiteral("alpha"));
    head->ownid = 404;
    place(view, nullptr, head);
    model.programRoots.append(head);
    place(view, head, createModuleById(305))->ownid = 404;
    supermodule *task = place(view, nullptr, createModuleById(kTaskHeadTypeId));
    model.taskHeads.append(task);
    place(view, task, createModuleById(305));
    place(view, nullptr, createModuleById(305));
    view.mainStep()->layoutNext();
    head->layoutNext();
    task->layoutNext();

    const QString name = QStringLiteral("seed");
    const QByteArray xml = ProjectFile::xmlPart(view, &name);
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
        {"speaker-index-max.kqf", chart("<basenode><module id=\"0\"/>" + speaker + "</basenode>\n")},
        {"step-without-type.kqf", chart("<basenode><module id=\"0\"/><module id=\"305\"/><module x=\"9\"/></basenode>\n")},
        {"main-inside-a-chain.kqf", chart(main + "<basenode><module id=\"305\"/><module id=\"0\"/></basenode>\n")},
        {"second-main-chain.kqf", chart(main + main)},
        {"unknown-type.kqf", chart(main + "<basenode><module id=\"305\"/><module id=\"999\"/></basenode>\n")},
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
