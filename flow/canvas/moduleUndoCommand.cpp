#include "flow/canvas/moduleUndoCommand.h"

#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"

namespace flow {
namespace moduleUndoCommand {

namespace {

void unlink(supermodule *step)
{
    supermodule *parent = step->m_pParent;
    if (!parent)
        return;
    for (supermodule **link : {&parent->m_pNext, &parent->m_pLeft, &parent->m_pRight})
        if (*link == step)
            *link = nullptr;
    step->m_pParent = nullptr;
    parent->chainHead()->updateConnector();
}

void attachOrRedraw(supermodule *step)
{
    supermodule *target = nullptr;
    int kind = 0;
    if (step->snapToNeighbour(&target, &kind)) {
        step->relayoutAndRefresh();
    } else {
        step->layoutNext();
        step->chainHead()->updateConnector();
        step->updateTreeOpacity();
    }
}

} // namespace

addCommand::addCommand(TQProgramView *view, double dropX, double dropY, int typeId, int key)
    : m_view(view), m_drop(dropX, dropY), m_typeId(typeId), m_key(key)
{
}

void addCommand::redo()
{
    supermodule *step = createModuleById(m_typeId);
    if (!step)
        return;
    ProgramModel &model = programModel();
    m_view->programScene()->addItem(step);
    if (m_typeId == kTaskHeadTypeId) {
        supermodule *last = model.taskHeads.isEmpty() ? nullptr : model.taskHeads.last();
        if (last)
            step->setPos(last->lastColumnRect().right() + 30 + last->boundingRect().width(),
                         last->scenePos().y());
        model.taskHeads.append(step);
        step->updateConnector();
    } else {
        step->setPos(m_drop.x() - step->boundingRect().width() / 2, m_drop.y());
        step->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        supermodule *target = nullptr;
        int kind = 0;
        if (step->snapToNeighbour(&target, &kind))
            step->relayoutAndRefresh();
        else
            step->updateConnector();
        if (supermodule *root = m_view->currentRoot())
            step->ownid = root->typeId;
    }
    step->updateTreeOpacity();
    step->moduleKey = m_key;
    model.enter(m_key, step);
}

void addCommand::undo()
{
    supermodule *step = programModel().stepForKey(m_key);
    if (!step)
        return;
    unlink(step);
    // Whatever hangs below the step by now stays on the canvas as loose chains.
    for (supermodule **child : {&step->m_pNext, &step->m_pLeft, &step->m_pRight}) {
        if (supermodule *orphan = *child) {
            orphan->m_pParent = nullptr;
            *child = nullptr;
            orphan->updateTreeOpacity();
        }
    }
    // The one removal path: removal hooks run and every pointer into the step is cleared.
    m_view->deleteStep(step);
}

deleteCommand::deleteCommand(TQProgramView *view, int key, const QDomElement &node,
                             double restoreX, double restoreY)
    : m_view(view), m_key(key), m_restore(restoreX, restoreY)
{
    m_node = m_doc.importNode(node, true).toElement();
    m_doc.appendChild(m_node);
}

void deleteCommand::redo()
{
    m_view->deleteStep(programModel().stepForKey(m_key));
}

void deleteCommand::undo()
{
    ProgramModel &model = programModel();
    // The restored steps, nested ones too, answer to their old keys again.
    model.keepStoredKeys = true;
    supermodule *first = nullptr;
    supermodule *current = nullptr;
    for (QDomElement e = m_node.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const int typeId = e.attribute(QStringLiteral("id")).toInt();
        if (typeId == 0 || (typeId >= 404 && typeId <= 433
                            && e.attribute(QStringLiteral("proroot")) == QLatin1String("1")))
            continue;
        supermodule *step = createModuleById(typeId);
        if (!step)
            continue;
        m_view->programScene()->addItem(step);
        step->loadElement(e);
        if (typeId == kTaskHeadTypeId)
            model.taskHeads.insert(qMin(1, model.taskHeads.size()), step);
        else
            step->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        if (current) {
            current->m_pNext = step;
            step->m_pParent = current;
        }
        if (!first)
            first = step;
        if (step->moduleKey <= 0)
            step->moduleKey = model.takeKey();
        model.enter(step->moduleKey, step);
        current = step;
    }
    model.keepStoredKeys = false;
    if (!first)
        return;
    first->setPos(m_restore);
    if (first->typeId == kTaskHeadTypeId) {
        first->layoutNext();
        first->updateConnector();
        first->updateTreeOpacity();
        m_view->layoutTasks();
    } else {
        attachOrRedraw(first);
    }
    emit m_view->moduleUpdateSignal();
}

Attachment attachmentOf(const supermodule *step)
{
    Attachment at;
    const supermodule *parent = step ? step->m_pParent : nullptr;
    if (!parent)
        return at;
    at.link = parent->m_pNext == step   ? Attachment::Next
              : parent->m_pLeft == step ? Attachment::Left
                                        : Attachment::Right;
    const ProgramModel &model = programModel();
    at.parentKey = model.keyOf(parent);
    if (!at.parentKey && model.programRoots.contains(const_cast<supermodule *>(parent)))
        at.rootId = parent->typeId;
    return at;
}

namespace {

supermodule *parentOf(const Attachment &at)
{
    const ProgramModel &model = programModel();
    if (at.parentKey)
        return model.stepForKey(at.parentKey);
    for (supermodule *root : model.programRoots)
        if (root->typeId == at.rootId)
            return root;
    return nullptr;
}

supermodule **linkOf(supermodule *parent, Attachment::Link link)
{
    switch (link) {
    case Attachment::Next:
        return &parent->m_pNext;
    case Attachment::Left:
        return &parent->m_pLeft;
    case Attachment::Right:
        return &parent->m_pRight;
    case Attachment::Loose:
        break;
    }
    return nullptr;
}

} // namespace

moveCommand::moveCommand(int key, const QPointF &oldPos, const Attachment &oldAt,
                         const QPointF &newPos, const Attachment &newAt)
    : m_key(key), m_old(oldPos), m_oldAt(oldAt), m_new(newPos), m_newAt(newAt)
{
}

void moveCommand::place(const QPointF &pos, const Attachment &at)
{
    supermodule *step = programModel().stepForKey(m_key);
    if (!step)
        return;
    supermodule *parent = at.link == Attachment::Loose ? nullptr : parentOf(at);
    supermodule **link = parent ? linkOf(parent, at.link) : nullptr;
    if (supermodule *oldParent = step->m_pParent) {
        unlink(step);
        oldParent->relayoutAndRefresh();
    }
    step->setPos(pos);
    if (link && !*link) {
        *link = step;
        step->m_pParent = parent;
    } else if (at.link != Attachment::Loose) {
        // The recorded parent or its link is not there as it was: the nearest point will do.
        supermodule *target = nullptr;
        int kind = 0;
        step->snapToNeighbour(&target, &kind);
    }
    step->relayoutAndRefresh();
    if (step->scene())
        step->scene()->update();
}

pasteCommand::pasteCommand(TQProgramView *view, double x, double y, const QString &text)
    : m_view(view), m_at(x, y), m_text(text)
{
}

void pasteCommand::redo()
{
    m_firstKey = 0;
    QDomDocument doc;
    if (m_text.isEmpty() || !parseChainDocument(m_text.toUtf8(), &doc, nullptr))
        return;
    ChainRules rules;
    if (supermodule *root = m_view->currentRoot())
        rules.ownerId = root->typeId;
    supermodule *first = nullptr;
    const QDomElement top = doc.documentElement();
    for (QDomElement base = top.firstChildElement(); !base.isNull(); base = base.nextSiblingElement()) {
        const RebuiltChain chain = rebuildChain(m_view->programScene(), base, rules);
        if (!chain.first)
            continue;
        if (!first)
            first = chain.first;
        first->setPos(m_view->mapToScene(m_at.toPoint()));
        first->layoutNext();
        first->chainHead()->updateConnector();
        first->updateTreeOpacity();
    }
    if (first) {
        m_firstKey = first->moduleKey;
        emit m_view->moduleUpdateSignal();
    }
}

void pasteCommand::undo()
{
    supermodule *first = programModel().stepForKey(m_firstKey);
    if (!first)
        return;
    unlink(first);
    m_view->deleteStep(first);
}

} // namespace moduleUndoCommand
} // namespace flow
