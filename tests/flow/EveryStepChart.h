#pragma once
// A chart of every step kind (those the palette offers and those only a file holds), made on a
// canvas from the program's own steps and written by its own writer: each branch step holding a
// step, a task, a sub-program and its call, a loose step.
// Its forms with every number of the steps set to one value (the ends of the int range, a real
// past them) are what an edited or damaged file can hand each step and its dialog.

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKind.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/project/ProjectFile.h"
#include "flow/steps/SoundSteps.h"

#include <QByteArray>
#include <QDomDocument>
#include <QRegularExpression>
#include <QString>

#include <utility>

namespace every_step_chart {

struct Chart
{
    // The XML part with its checksum, as a save writes it.
    QByteArray xml;
    // The type id of the speaker step, 0 when the factory made none.
    int speakerId = 0;
};

inline flow::supermodule *place(flow::TQProgramView &view, flow::supermodule *after, flow::supermodule *step,
                                flow::supermodule **link = nullptr)
{
    view.programScene()->addItem(step);
    if (after) {
        (link ? *link : after->m_pNext) = step;
        step->m_pParent = after;
    }
    step->moduleKey = flow::programModel().takeKey();
    flow::programModel().enter(step->moduleKey, step);
    return step;
}

// Whether the step writes a chain under the tag (a body or a branch).
inline bool writesChain(flow::supermodule *step, const QString &tag)
{
    QDomDocument doc;
    QDomElement base = doc.createElement(QStringLiteral("basenode"));
    doc.appendChild(base);
    step->saveElement(base, doc);
    return !base.firstChildElement().firstChildElement(tag).isNull();
}

// Builds the chart on the view, which holds only its main step, and writes it under the
// download name; the step classes and the kinds' and variables' tables are installed.
inline Chart build(flow::TQProgramView &view, const QString &name)
{
    using namespace flow;
    ProgramModel &model = programModel();
    Chart chart;
    supermodule *last = view.mainStep();
    // The palette's kinds, then those only a chart file holds (the free LED matrix picture).
    QList<int> kinds;
    for (const ModuleTypeEntry &entry : qAsConst(kModuleTypes))
        kinds << entry.typeId;
    for (const StepKind &kind : installedStepKinds())
        if (kind.offer == StepOffer::Hidden)
            kinds << kind.typeId;
    for (int typeId : qAsConst(kinds)) {
        if (typeId == kTaskHeadTypeId || typeId == kNewSubProgramTypeId)
            continue;
        supermodule *step = createModuleById(typeId);
        if (!step)
            continue;
        if (dynamic_cast<SpeakerModule *>(step))
            chart.speakerId = typeId;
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
    chart.xml = ProjectFile::xmlPart(view, &name);
    return chart;
}

// The XML part without its checksum: a file without one is read unchecked, so that what was
// changed in it reaches the chart.
inline QByteArray withoutChecksum(const QByteArray &xml)
{
    static const QRegularExpression check(QStringLiteral("\\s*<tagCheck[^>]*/>"));
    return QString::fromUtf8(xml).remove(check).toUtf8();
}

// Every number of the steps' own attributes (not the type, key, owner or place) set to `value`.
inline QByteArray numbersAt(const QByteArray &xml, const QString &value)
{
    static const QRegularExpression number(QStringLiteral(" (?!id=|x=|y=|ownid=|moduleKey=)(\\w+)=\"-?[0-9.]+\""));
    return QString::fromUtf8(xml).replace(number, QStringLiteral(" \\1=\"%1\"").arg(value)).toUtf8();
}

// A file of the chains given as XML text.
inline QByteArray chartOf(const QByteArray &chains)
{
    return "<!DOCTYPE volturn>\n<volturn>\n" + chains + "</volturn>\n";
}

} // namespace every_step_chart
