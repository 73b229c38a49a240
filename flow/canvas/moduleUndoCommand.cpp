#include "flow/canvas/moduleUndoCommand.h"

#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"

namespace flow {
namespace moduleUndoCommand {

namespace {

// Takes the step from its parent's link; the parent it had.
supermodule *detach(supermodule *step)
{
    supermodule *parent = step->m_pParent;
    if (!parent)
        return nullptr;
    for (supermodule **link : {&parent->m_pNext, &parent->m_pLeft, &parent->m_pRight})
        if (*link == step)
            *link = nullptr;
    step->m_pParent = nullptr;
    return parent;
}

// Takes the step from its parent's link and lays out again the place it leaves, as it stood
// before the step came.
void unlink(supermodule *step)
{
    if (supermodule *parent = detach(step))
        parent->relayoutAndRefresh();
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
    // The step made joins a chain that is then laid out again from its column, or stands alone.
    const supermodule::LaidOutAgainAfter laidOutAgain;
    supermodule *step = createModuleById(m_typeId);
    if (!step) {
        emit m_view->moduleUpdateSignal();
        return;
    }
    ProgramModel &model = programModel();
    m_view->programScene()->addItem(step);
    if (m_typeId == kTaskHeadTypeId) {
        supermodule *last = model.taskHeads.isEmpty() ? nullptr : model.taskHeads.last();
        if (last)
            step->setPos(last->lastColumnRect().right() + 30 + last->boundingRect().width(),
                         last->scenePos().y());
        model.taskHeads.append(step);
        step->updateConnector();
        step->updateTreeOpacity();
    } else {
        step->setPos(m_drop.x() - step->boundingRect().width() / 2, m_drop.y());
        step->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        supermodule *target = nullptr;
        int kind = 0;
        // The relayout draws the dimming of the chain the step joins again.
        if (step->snapToNeighbour(&target, &kind)) {
            step->relayoutAndRefresh();
        } else {
            step->updateConnector();
            step->updateTreeOpacity();
        }
        if (supermodule *root = m_view->currentRoot())
            step->ownid = root->typeId;
    }
    step->moduleKey = m_key;
    model.enter(m_key, step);
    emit m_view->moduleUpdateSignal();
}

void addCommand::undo()
{
    supermodule *step = programModel().stepForKey(m_key);
    if (!step) {
        emit m_view->moduleUpdateSignal();
        return;
    }
    unlink(step);
    // Whatever hangs below the step by now stays on the canvas as loose chains.
    for (supermodule **child : {&step->m_pNext, &step->m_pLeft, &step->m_pRight}) {
        if (supermodule *orphan = *child) {
            orphan->m_pParent = nullptr;
            *child = nullptr;
            orphan->forgetChainLaidOut();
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
    // The restored steps, nested ones too, answer to their old keys again.
    ChainRules rules;
    rules.keepStoredKeys = true;
    supermodule *first = rebuildChain(m_view->programScene(), m_node, rules).first;
    if (first) {
        first->setPos(m_restore);
        if (first->typeId == kTaskHeadTypeId) {
            first->layoutNext();
            first->updateConnector();
            first->updateTreeOpacity();
            m_view->layoutTasks();
        } else {
            attachOrRedraw(first);
        }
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

// A step by its key, or a program root, which has none, by its type id.
supermodule *findStep(int key, int rootId)
{
    const ProgramModel &model = programModel();
    if (key)
        return model.stepForKey(key);
    for (supermodule *root : model.programRoots)
        if (root->typeId == rootId)
            return root;
    return nullptr;
}

supermodule *parentOf(const Attachment &at)
{
    return findStep(at.parentKey, at.rootId);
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

// Puts the step at `pos`, hung where `at` says, and lays out both the place it leaves and the
// place it takes, from their columns.
void putAt(supermodule *step, const QPointF &pos, const Attachment &at)
{
    const supermodule::LaidOutAgainAfter laidOutAgain;
    supermodule *parent = at.link == Attachment::Loose ? nullptr : parentOf(at);
    supermodule **link = parent ? linkOf(parent, at.link) : nullptr;
    // The place the step leaves and the place it takes are laid out together once it is there.
    supermodule *oldParent = detach(step);
    // Laid out, if at all, as a chain of its own: now as part of another.
    step->forgetChainLaidOut();
    step->setPos(pos);
    if (link && !*link) {
        *link = step;
        step->m_pParent = parent;
    } else if (at.link != Attachment::Loose) {
        // The recorded parent or its link is not there as it was: the nearest point will do,
        // once the place the step left has closed.
        if (oldParent)
            oldParent->relayoutAndRefresh();
        oldParent = nullptr;
        supermodule *target = nullptr;
        int kind = 0;
        step->snapToNeighbour(&target, &kind);
    }
    supermodule::relayoutChanged(oldParent, step);
}

} // namespace

moveCommand::moveCommand(TQProgramView *view, int key, const QPointF &oldPos,
                         const Attachment &oldAt, const QPointF &newPos, const Attachment &newAt)
    : m_view(view), m_key(key), m_old(oldPos), m_oldAt(oldAt), m_new(newPos), m_newAt(newAt)
{
}

void moveCommand::place(const QPointF &pos, const Attachment &at)
{
    supermodule *step = programModel().stepForKey(m_key);
    if (!step) {
        emit m_view->moduleUpdateSignal();
        return;
    }
    // Painted again whole, asked first so that the scene keeps no account of each step moved.
    m_view->programScene()->update();
    putAt(step, pos, at);
    // A step taken from a task's chain or put into one changes its width: the tasks right of
    // it move, as after the drag itself.
    m_view->layoutTasks();
    emit m_view->moduleUpdateSignal();
}

pasteCommand::pasteCommand(TQProgramView *view, double x, double y, const QString &text)
    : m_view(view), m_at(x, y), m_text(text)
{
}

void pasteCommand::redo()
{
    // The first run pastes the text; a later one makes again what the first made.
    const bool again = !m_made.isEmpty();
    m_headKeys.clear();
    QDomDocument doc;
    const QString &text = again ? m_made : m_text;
    if (text.isEmpty() || !parseChainDocument(text.toUtf8(), &doc, nullptr)) {
        emit m_view->moduleUpdateSignal();
        return;
    }
    if (!again)
        m_sceneAt = m_view->mapToScene(m_at.toPoint());
    ChainRules rules;
    rules.keepStoredKeys = again;
    if (supermodule *root = m_view->currentRoot())
        rules.ownerId = root->typeId;
    supermodule *first = nullptr;
    QList<supermodule *> heads;
    const QDomElement top = doc.documentElement();
    for (QDomElement base = top.firstChildElement(); !base.isNull(); base = base.nextSiblingElement()) {
        const RebuiltChain chain = rebuildChain(m_view->programScene(), base, rules);
        if (!chain.first)
            continue;
        heads << chain.first;
        if (!first)
            first = chain.first;
        first->setPos(m_sceneAt);
        first->layoutNext();
        first->chainHead()->updateConnector();
        first->updateTreeOpacity();
    }
    for (supermodule *head : qAsConst(heads))
        m_headKeys << head->moduleKey;
    if (!again && !heads.isEmpty()) {
        QDomDocument made(QStringLiteral("volturn"));
        QDomElement root = made.createElement(QStringLiteral("volturn"));
        made.appendChild(root);
        for (supermodule *head : qAsConst(heads)) {
            QDomElement base = made.createElement(QStringLiteral("basenode"));
            root.appendChild(base);
            head->saveElement(base, made);
        }
        m_made = made.toString(1);
    }
    emit m_view->moduleUpdateSignal();
}

void pasteCommand::undo()
{
    for (int key : qAsConst(m_headKeys)) {
        supermodule *head = programModel().stepForKey(key);
        if (!head)
            continue;
        unlink(head);
        m_view->deleteStep(head);
    }
    emit m_view->moduleUpdateSignal();
}

namespace {

// The step's own element, written into the document.
QDomElement ownElement(supermodule *step, QDomDocument &doc)
{
    QDomElement holder = doc.createElement(QStringLiteral("node"));
    doc.appendChild(holder);
    // The step writes the steps after it as siblings: its own element is the first.
    step->saveElement(holder, doc);
    return holder.firstChildElement();
}

} // namespace

StepAttributes editedAttributes(supermodule *step)
{
    QDomDocument doc;
    const QDomNamedNodeMap attributes = ownElement(step, doc).attributes();
    static const QStringList kNotEdited = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("id"),
                                           QStringLiteral("ownid"), QStringLiteral("moduleKey")};
    StepAttributes edited;
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attribute = attributes.item(i).toAttr();
        if (!kNotEdited.contains(attribute.name()))
            edited.insert(attribute.name(), attribute.value());
    }
    return edited;
}

parameterCommand::parameterCommand(TQProgramView *view, supermodule *step,
                                   const StepAttributes &before, const StepAttributes &after)
    : m_view(view), m_key(programModel().keyOf(step)), m_rootId(step->typeId), m_before(before),
      m_after(after)
{
}

void parameterCommand::undo()
{
    apply(m_after, m_before);
}

void parameterCommand::redo()
{
    if (m_done) {
        m_done = false;
        emit m_view->moduleUpdateSignal();
        return;
    }
    apply(m_before, m_after);
}

void parameterCommand::apply(const StepAttributes &from, const StepAttributes &to)
{
    supermodule *step = findStep(m_key, m_rootId);
    if (auto *head = dynamic_cast<subProRootModule *>(step)) {
        // A head's name is the sub-program's: its table entry and its call steps follow it.
        m_view->setSubProgramName(head->typeId, to.value(QStringLiteral("proname")));
    } else if (step) {
        // The values read may change what the step holds and how far it reaches, with no
        // layout after.
        supermodule::forgetLaidOutChains();
        QDomDocument doc;
        QDomElement element = ownElement(step, doc);
        // Without its child chains the step reads its own values and keeps the chains it has.
        while (!element.firstChild().isNull())
            element.removeChild(element.firstChild());
        QStringList names = from.keys() + to.keys();
        names.removeDuplicates();
        for (const QString &name : qAsConst(names)) {
            if (from.value(name) == to.value(name) && from.contains(name) == to.contains(name))
                continue;
            if (to.contains(name))
                element.setAttribute(name, to.value(name));
            else
                element.removeAttribute(name);
        }
        // The element holds whole units; the step stays exactly where it stands.
        const QPointF at = step->pos();
        step->loadElement(element);
        step->setPos(at);
        step->update();
        if (step->scene())
            step->scene()->update();
    }
    emit m_view->moduleUpdateSignal();
}

} // namespace moduleUndoCommand
} // namespace flow
