/*
 * Takes chain XML from raw text to linked steps in the scene. parseChainDocument checks the limits
 * in a stream pass and then builds the DOM, checkChartSteps judges whether the steps of a chart
 * can be built, and rebuildChain makes the steps of one chain and enters them in the shared
 * program model. The first two report a refusal through ChainFault, while rebuildChain silently
 * skips elements it makes nothing of, so a chart has to be checked before it is rebuilt.
 */
#include "flow/canvas/ChainDocument.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/StaticTables.h"

#include <QDomNodeList>
#include <QGraphicsScene>
#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace flow {

namespace {

// A step nests as module > left or right > module; the root and "basenode" sit above.
constexpr int kMaxElementDepth = 2 * (ChainLimits::kMaxNesting + 1) + 2;

// Fills in the fault, if the caller wants one, and returns false in every case, so that a check
// can report and leave in one statement.
bool refuse(ChainFault *fault, ChainFault::Kind kind, const QString &why, qint64 number = 0, int line = 0, int column = 0)
{
    if (fault) {
        fault->kind = kind;
        fault->number = number;
        fault->line = line;
        fault->column = column;
        fault->text = why;
    }
    return false;
}

// Looks in the table buildModuleTypeTables fills; before that has run, no id counts as a
// sub-program.
bool isSubProgramId(int id)
{
    return std::any_of(kSubProgramTypes.cbegin(), kSubProgramTypes.cend(),
                       [id](const ModuleTypeEntry &e) { return e.typeId == id; });
}

// A step made from its registry entry: the palette's, or one only a file holds.
bool isPaletteId(int id)
{
    // findModuleType searches the sub-program table as well, hence the second test.
    return findModuleType(id) && !isSubProgramId(id);
}

// A type the factory makes a step of.
bool isStepType(int id)
{
    return findModuleType(id) && factoryAccepts(id);
}

} // namespace

// Visits the "module" elements at every depth in document order and stops at the first fault, so
// the reason given is that of the earliest bad step.
bool checkChartSteps(const QDomDocument &doc, ChainFault *fault)
{
    const QDomElement root = doc.documentElement();
    bool mainSeen = false;
    QSet<int> heads;
    const QDomNodeList steps = doc.elementsByTagName(QStringLiteral("module"));
    for (int i = 0; i < steps.size(); ++i) {
        const QDomElement e = steps.at(i).toElement();
        const QString at = QStringLiteral(" (line %1)").arg(e.lineNumber());
        bool ok = false;
        const int typeId = e.attribute(QStringLiteral("id")).toInt(&ok);
        // A missing or unreadable id must be caught here, because toInt turns it into 0, which is
        // the id of the main step.
        if (!ok)
            return refuse(fault, ChainFault::StepWithoutType, QStringLiteral("a step without a step type") + at, 0, e.lineNumber());
        const QDomNode chain = e.parentNode();
        // True for root > chain > module, false for a step inside another step's child chain.
        const bool topLevel = chain.parentNode() == root;
        if (typeId == 0 && topLevel) {
            // The main step heads the one chain that continues from it; anywhere else its
            // element would take the main step away from the steps already read after it.
            if (mainSeen)
                return refuse(fault, ChainFault::SecondMainStep, QStringLiteral("a second main step") + at, 0, e.lineNumber());
            // Compares with the first "module" child, so elements of other names in front of the
            // main step do no harm.
            if (chain.firstChildElement(QStringLiteral("module")) != e)
                return refuse(fault, ChainFault::MainStepInsideChain, QStringLiteral("the main step inside a chain") + at, 0,
                              e.lineNumber());
            mainSeen = true;
            continue;
        }
        if (!isStepType(typeId))
            return refuse(fault, ChainFault::UnknownStepType, QStringLiteral("unknown step type %1").arg(typeId) + at, typeId,
                          e.lineNumber());
        // An element of a sub-program type without proroot "1" is not a head and may occur any
        // number of times.
        if (topLevel && isSubProgramId(typeId) && e.attribute(QStringLiteral("proroot")) == QLatin1String("1")) {
            // One head per sub-program: a second would make a second function of its name.
            if (heads.contains(typeId))
                return refuse(fault, ChainFault::SecondSubProgramHead,
                              QStringLiteral("a second head of sub-program %1").arg(typeId) + at, typeId, e.lineNumber());
            heads.insert(typeId);
        }
    }
    return true;
}

// The document is touched only after the text has passed the stream checks; a refusal before that
// leaves it as the caller gave it.
bool parseChainDocument(const QByteArray &xml, QDomDocument *doc, ChainFault *fault)
{
    // Checked before any parsing. The limit itself still passes: 8388608 bytes are accepted, one
    // more is not.
    if (xml.size() > ChainLimits::kMaxXmlBytes)
        return refuse(fault, ChainFault::TooLarge, QStringLiteral("XML part larger than %1 bytes").arg(ChainLimits::kMaxXmlBytes),
                      ChainLimits::kMaxXmlBytes);
    QXmlStreamReader reader(xml);
    int depth = 0;
    int steps = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // Entities could make a small text expand without bound.
            if (!reader.entityDeclarations().isEmpty() || !reader.notationDeclarations().isEmpty())
                return refuse(fault, ChainFault::DeclaresEntities, QStringLiteral("the document type declares entities"), 0,
                              int(reader.lineNumber()), int(reader.columnNumber()));
            break;
        case QXmlStreamReader::StartElement:
            // With nesting up to 64 the bound is 2 * 65 + 2 = 132. A step at level n is element
            // number 3 + 2n from the root, so level 64 sits at 131 with room for its left or right
            // at 132, and a step at level 65 would be at 133.
            if (++depth > kMaxElementDepth)
                return refuse(fault, ChainFault::NestedTooDeep,
                              QStringLiteral("child chains nested deeper than %1").arg(ChainLimits::kMaxNesting),
                              ChainLimits::kMaxNesting, int(reader.lineNumber()), int(reader.columnNumber()));
            // Counts steps at every depth; the 10000th passes and the next one ends the reading.
            if (reader.name() == QLatin1String("module") && ++steps > ChainLimits::kMaxSteps)
                return refuse(fault, ChainFault::TooManySteps, QStringLiteral("more than %1 steps").arg(ChainLimits::kMaxSteps),
                              ChainLimits::kMaxSteps, int(reader.lineNumber()), int(reader.columnNumber()));
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // The loop also ends on a syntax error, so reaching the end of it does not yet mean the text
    // is well-formed.
    if (reader.hasError())
        return refuse(fault, ChainFault::NotWellFormed,
                      QStringLiteral("%1 at %2:%3").arg(reader.errorString()).arg(reader.lineNumber()).arg(reader.columnNumber()),
                      0, int(reader.lineNumber()), int(reader.columnNumber()));
    QString message;
    int line = 0;
    int column = 0;
    // The second parse builds the tree and has its own verdict, reported as the same kind of
    // fault.
    if (!doc->setContent(xml, &message, &line, &column))
        return refuse(fault, ChainFault::NotWellFormed, QStringLiteral("%1 at %2:%3").arg(message).arg(line).arg(column), 0,
                      line, column);
    return true;
}

// Makes the steps in element order and ties each to the one before it. An element that yields no
// step is passed over, and the next step is linked to the last one that was made. An empty chain
// gives three null pointers.
RebuiltChain rebuildChain(QGraphicsScene *scene, const QDomElement &chain, const ChainRules &rules)
{
    ProgramModel &model = programModel();
    // Child chains are rebuilt inside loadElement and follow the same rule.
    const bool keptBefore = model.keepStoredKeys;
    model.keepStoredKeys = rules.keepStoredKeys;
    RebuiltChain built;
    supermodule *current = nullptr;
    for (QDomElement e = chain.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName() != QLatin1String("module"))
            continue;
        const int typeId = e.attribute(QStringLiteral("id")).toInt();
        if (typeId == 0) {
            // The main step already exists, so it is moved and not created. Without one in the
            // rules the element is skipped and the chain goes on as if it were absent.
            if (rules.mainStep) {
                rules.mainStep->setPos(supermodule::readPosition(e.attribute(QStringLiteral("x"))),
                                       supermodule::readPosition(e.attribute(QStringLiteral("y"))));
                current = rules.mainStep;
                if (!built.head)
                    built.head = current;
            }
            continue;
        }
        supermodule *step = nullptr;
        if (isPaletteId(typeId)) {
            step = createModuleById(typeId);
        } else if (isSubProgramId(typeId)) {
            if (e.attribute(QStringLiteral("proroot")) == QLatin1String("1")) {
                if (rules.makeSubProgramHeads) {
                    // A second head of the same sub-program would make two functions of one name.
                    const bool taken = std::any_of(model.programRoots.cbegin(), model.programRoots.cend(),
                                                   [typeId](supermodule *r) { return r->typeId == typeId; });
                    if (!taken) {
                        const ModuleTypeEntry *entry = findModuleType(typeId);
                        step = subProRootModule::make(typeId, entry ? entry->name : QString());
                    }
                }
            } else {
                step = createModuleById(typeId);
            }
        }
        // Covers unknown types, heads that the rules or an earlier head rule out, and a factory
        // that returns nothing.
        if (!step)
            continue;
        // From here on the scene owns the step.
        scene->addItem(step);
        step->loadElement(e);
        if (dynamic_cast<subProRootModule *>(step)) {
            model.programRoots.append(step);
        } else if (typeId == kTaskHeadTypeId) {
            // Index 1 keeps the main step in front, and qMin covers an empty list. Each new head
            // goes before the earlier ones: main, A becomes main, B, A.
            model.taskHeads.insert(qMin(1, model.taskHeads.size()), step);
        } else {
            step->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
            if (rules.ownerId >= 0)
                step->ownid = rules.ownerId;
        }
        if (current) {
            current->m_pNext = step;
            step->m_pParent = current;
        }
        // loadElement has to run first, since keyFor works from the key it left in the step; the
        // map entry needs the final key.
        step->moduleKey = model.keyFor(step->moduleKey);
        model.enter(step->moduleKey, step);
        if (!built.first)
            built.first = step;
        // Differs from first only when the main step leads: for main, 100, 101 the head is the
        // main step, first is 100 and last is 101.
        if (!built.head)
            built.head = step;
        built.last = step;
        current = step;
    }
    // The flag lives in the shared model, so the caller's value is put back; otherwise this
    // chain's rule would apply to whatever is built next.
    model.keepStoredKeys = keptBefore;
    // For a chain of the main step alone, last is the main step and first stays null, as no step
    // was made.
    if (!built.last && built.head)
        built.last = built.head;
    return built;
}

} // namespace flow
