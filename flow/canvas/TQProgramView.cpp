#include "flow/canvas/TQProgramView.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/moduleUndoCommand.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/ClipboardHelpers.h"
#include "flow/core/StaticTables.h"
#include "flow/dialogs/newSubProgram.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QUndoStack>

#include <algorithm>

namespace flow {

TQProgramView *currentProgramView = nullptr;

namespace {

// The range the canvas scrolls over however small the chart: a chart that fits in it scrolls
// as it always did.
const QRectF kLeastRange(0, 0, kSceneExtent, kSceneExtent);
// The least room past the chart's edges, in scene units.
constexpr qreal kLeastMargin = 200;

} // namespace

TQProgramView::TQProgramView(QWidget *parent) : QGraphicsView(parent)
{
    setAcceptDrops(true);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setStyleSheet(QStringLiteral("QGraphicsView{border:0px;}"));
    m_scene = new tqprogramscene(this);
    setScene(m_scene);
    // The range the canvas scrolls over follows the chart; the scene's own rect is its index's
    // extent, which a long chain widens too.
    fitScrollRange(false);
    connect(m_scene, &tqprogramscene::stepExtentChanged, this, &TQProgramView::fitScrollRange);
    const QPointF centre = mapToScene(viewport()->rect().center());
    m_scene->placeLogo(centre.x(), centre.y());

    m_main = new mainModule;
    m_main->initCollisionPoints();
    m_main->setPos(mapToScene(QPoint(300, 50)));
    m_scene->addItem(m_main);
    ProgramModel &model = programModel();
    model.programRoots.append(m_main);
    model.taskHeads.append(m_main);
    centerOn(m_main);

    m_menu = new QMenu(this);
    m_copyAction = m_menu->addAction(tr("复制"));
    m_copyAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m_pasteAction = m_menu->addAction(tr("黏贴"));
    m_pasteAction->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    m_copyPasteAction = m_menu->addAction(tr("复制并黏贴"));
    m_cancelCopyAction = m_menu->addAction(tr("取消复制"));
    m_deleteAction = m_menu->addAction(tr("删除"));
    connect(m_deleteAction, &QAction::triggered, this, &TQProgramView::OnDelItem);
    connect(m_copyAction, &QAction::triggered, this, &TQProgramView::OnCopy);
    connect(m_pasteAction, &QAction::triggered, this, &TQProgramView::OnPaste);
    connect(m_copyPasteAction, &QAction::triggered, this, &TQProgramView::OnCopyAndPaste);
    connect(m_cancelCopyAction, &QAction::triggered, this, &TQProgramView::OnUndoCopy);
    currentProgramView = this;
    connect(QApplication::clipboard(), &QClipboard::changed, this, &TQProgramView::OnClipboardChanged);
}

TQProgramView::~TQProgramView()
{
    if (currentProgramView == this)
        currentProgramView = nullptr;
    ProgramModel &model = programModel();
    model.programRoots.clear();
    model.taskHeads.clear();
    model.moduleMap.clear();
    model.pressedStep = model.lastPressedStep = model.copiedHead = nullptr;
}

supermodule *TQProgramView::currentRoot() const
{
    for (supermodule *root : programModel().programRoots)
        if (root->isVisible())
            return root;
    return nullptr;
}

int TQProgramView::currentProgramId() const
{
    supermodule *root = currentRoot();
    return root ? root->typeId : 0;
}

QUndoStack *TQProgramView::currentUndoStack()
{
    const int id = currentProgramId();
    QUndoStack *&stack = m_undoStacks[id];
    if (!stack)
        stack = new QUndoStack(this);
    return stack;
}

void TQProgramView::addStepWithUndo(double x, double y, int typeId)
{
    currentUndoStack()->push(
        new moduleUndoCommand::addCommand(this, x, y, typeId, programModel().takeKey()));
}

void TQProgramView::deleteWithUndo(supermodule *step)
{
    if (!step)
        return;
    QDomDocument doc;
    QDomElement node = doc.createElement(QStringLiteral("node"));
    doc.appendChild(node);
    step->saveElement(node, doc);
    currentUndoStack()->push(new moduleUndoCommand::deleteCommand(
        this, programModel().keyOf(step), node, m_pressStepPos.x(), m_pressStepPos.y()));
}

void TQProgramView::editWithUndo(supermodule *step)
{
    using namespace moduleUndoCommand;
    // The step belongs to the program shown; its dialog may show another (a call's go-to).
    QUndoStack *stack = currentUndoStack();
    const StepAttributes before = editedAttributes(step);
    step->openDialog();
    // What the dialog changed may reach further or less far, and nothing laid it out again.
    supermodule::forgetLaidOutChains();
    const StepAttributes after = editedAttributes(step);
    if (after == before)
        return;
    stack->push(new parameterCommand(this, step, before, after));
    programModel().markModified();
}

void TQProgramView::undoOrRedo(bool redo)
{
    QUndoStack *stack = currentUndoStack();
    if (!(redo ? stack->canRedo() : stack->canUndo()))
        return;
    redo ? stack->redo() : stack->undo();
    programModel().markModified();
}

void TQProgramView::deleteStep(supermodule *step)
{
    ProgramModel &model = programModel();
    if (step && step == model.copiedHead) {
        model.copiedHead = nullptr;
        clearClipboard();
    }
    if (step) {
        if (supermodule *parent = step->m_pParent) {
            for (supermodule **link : {&parent->m_pNext, &parent->m_pLeft, &parent->m_pRight})
                if (*link == step)
                    *link = nullptr;
            step->m_pParent = nullptr;
            parent->relayoutAndRefresh();
        }
        supermodule::deleteChain(step);
    }
    m_dragging = false;
    emit moduleUpdateSignal();
    model.pressedStep = nullptr;
}

void TQProgramView::layoutTasks()
{
    const QList<supermodule *> &heads = programModel().taskHeads;
    for (int i = 1; i < heads.size(); ++i) {
        supermodule *previous = heads.at(i - 1);
        supermodule *task = heads.at(i);
        const int x = int(task->scenePos().x() + previous->boundingRect().width()
                          + previous->lastColumnRect().right() + 30 - task->columnRect().left());
        // A task that stays where it is keeps the layout it has.
        if (x == task->scenePos().x())
            continue;
        task->setPos(x, task->scenePos().y());
        task->layoutNext();
        task->chainHead()->updateConnector();
    }
}

void TQProgramView::clearCanvas()
{
    m_scene->clearSteps();
    ProgramModel &model = programModel();
    model.copiedHead = nullptr;
    model.pressedStep = nullptr;
    m_main->m_pNext = nullptr;
    m_main->relayoutAndRefresh();
}

void TQProgramView::resetProgramModel()
{
    ProgramModel &model = programModel();
    model.programRoots = {m_main};
    model.taskHeads = {m_main};
    qDeleteAll(m_undoStacks);
    m_undoStacks.clear();
    model.moduleMap.clear();
    model.moduleKeyCounter = 1;
    for (int &count : subProgramUseCount)
        count = 0;
    OnSwitchProgram(0);
}

void TQProgramView::OnNewSub()
{
    ProgramModel &model = programModel();
    if (model.programRoots.size() > kSubProgramCount) {
        QMessageBox::information(this, tr("提示"), tr("子程序数量到达上限"), QMessageBox::Ok);
        return;
    }
    SubProgramEntry *entry = nullptr;
    for (SubProgramEntry &candidate : subProgramTable) {
        const bool taken = std::any_of(model.programRoots.cbegin(), model.programRoots.cend(),
                                       [&](supermodule *root) { return root->typeId == candidate.id; });
        if (!taken) {
            entry = &candidate;
            break;
        }
    }
    if (!entry)
        return;
    newSubProgram dialog(entry->id);
    dialog.setIcon(QStringLiteral(":/xinjianzichengxu40x40.png"));
    dialog.setTitle(tr("新建子程序"));
    dialog.setName(entry->name);
    QStringList taken;
    for (supermodule *root : qAsConst(model.programRoots))
        taken << root->name;
    dialog.setTakenNames(taken);
    if (dialog.exec() != QDialog::Accepted)
        return;

    entry->name = dialog.name();
    for (QGraphicsItem *item : m_scene->items())
        if (auto *step = dynamic_cast<supermodule *>(item))
            if (!step->m_pParent)
                step->setChainVisible(false);
    subProRootModule *head = subProRootModule::make(entry->id, entry->name);
    head->setPos(mapToScene(QPoint(300, 50)));
    m_scene->addItem(head);
    model.programRoots.append(head);
    for (supermodule *task : qAsConst(model.taskHeads))
        task->setChainVisible(false);
    // The code panel follows the program shown.
    emit moduleUpdateSignal();
}

void TQProgramView::OnDelSub()
{
    ProgramModel &model = programModel();
    if (m_main->isVisible()) {
        QMessageBox::information(this, tr("提示"), tr("主程序不能删除"), QMessageBox::Ok);
        return;
    }
    supermodule *head = nullptr;
    for (int i = 1; i < model.programRoots.size(); ++i)
        if (model.programRoots.at(i)->isVisible()) {
            head = model.programRoots.at(i);
            break;
        }
    if (!head) {
        OnSwitchProgram(m_main->typeId);
        return;
    }
    const int id = head->typeId;
    if (subProgramUseCount.value(id) > 0) {
        QMessageBox::information(this, tr("提示"), tr("该程序正在使用，不能删除"), QMessageBox::Ok);
        return;
    }
    for (SubProgramEntry &entry : subProgramTable)
        if (entry.id == id)
            entry.name = subProgramDefaultName(id - 403);
    model.programRoots.removeAll(head);
    supermodule::deleteChain(head);
    QList<supermodule *> loose;
    for (QGraphicsItem *item : m_scene->items())
        if (auto *step = dynamic_cast<supermodule *>(item))
            if (!step->m_pParent && step->ownid == id)
                loose << step;
    for (supermodule *step : qAsConst(loose))
        supermodule::deleteChain(step);
    // The sub-program's commands name steps that are gone: its stack goes with it.
    delete m_undoStacks.take(id);
    OnSwitchProgram(m_main->typeId);
}

void TQProgramView::setSubProgramName(int id, const QString &name)
{
    auto entry = std::find_if(subProgramTable.begin(), subProgramTable.end(),
                              [id](const SubProgramEntry &e) { return e.id == id; });
    if (entry == subProgramTable.end())
        return;
    entry->name = name;
    for (QGraphicsItem *item : m_scene->items())
        if (auto *step = dynamic_cast<supermodule *>(item))
            if (step->typeId == id) {
                step->name = name;
                step->setToolTip(name);
                step->update();
            }
    m_scene->update();
}

void TQProgramView::OnSwitchProgram(int id)
{
    QList<supermodule *> heads;
    for (QGraphicsItem *item : m_scene->items()) {
        auto *step = dynamic_cast<supermodule *>(item);
        if (step && !step->m_pParent)
            heads << step;
    }
    showProgram(id, heads);
}

void TQProgramView::showProgram(int id, const QList<supermodule *> &heads)
{
    const ProgramModel &model = programModel();
    for (supermodule *step : heads)
        step->setChainVisible(model.programRoots.contains(step) ? step->typeId == id
                                                               : step->ownid == id);
    for (supermodule *head : model.taskHeads)
        head->setChainVisible(id == 0);
    // The program shown is measured whole before the canvas goes to it.
    m_scene->countStepExtent();
    if (supermodule *root = currentRoot())
        centerOn(root);
    emit moduleUpdateSignal();
}

void TQProgramView::OnDelItem()
{
    supermodule *target = nullptr;
    if (QGraphicsItem *item = m_scene->itemAt(m_menuScenePos, transform())) {
        target = dynamic_cast<supermodule *>(item);
        if (!target)
            target = dynamic_cast<supermodule *>(item->parentItem());
    }
    if (!target)
        return;
    ProgramModel &model = programModel();
    if (model.programRoots.contains(target))
        return;
    model.taskHeads.removeAll(target);
    deleteWithUndo(target);
}

supermodule *TQProgramView::stepAt(const QPointF &scenePos) const
{
    for (QGraphicsItem *item : m_scene->items(scenePos)) {
        auto *step = dynamic_cast<supermodule *>(item);
        if (step && step->contains(step->mapFromScene(scenePos)))
            return step;
    }
    return nullptr;
}

qreal TQProgramView::dragCentreX() const
{
    supermodule *step = programModel().pressedStep;
    return mapFromScene(step->scenePos()).x() + step->boundingRect().width() / 2;
}

void TQProgramView::mousePressEvent(QMouseEvent *event)
{
    QGraphicsView::mousePressEvent(event);
    ProgramModel &model = programModel();
    m_lastScenePos = mapToScene(event->pos());
    m_pressGlobalPos = event->globalPos();
    emit mouseSignal(0);
    supermodule *hit = stepAt(m_lastScenePos);
    model.pressedStep = hit;
    m_dragging = hit != nullptr;
    if (hit && (model.programRoots.contains(hit) || model.taskHeads.contains(hit))) {
        m_dragging = false;
        model.pressedStep = nullptr;
    }
    model.lastPressedStep = model.pressedStep;
    m_tailLeftOut = false;
    if (model.pressedStep) {
        m_pressStepPos = model.pressedStep->scenePos();
        m_pressAttachment = moduleUndoCommand::attachmentOf(model.pressedStep);
    }
    if (event->button() == Qt::RightButton) {
        emit mouseSignal(2);
        m_menuScenePos = m_lastScenePos;
        const bool taskHead = hit && hit != m_main && model.taskHeads.contains(hit);
        m_copyAction->setEnabled(model.pressedStep);
        m_copyPasteAction->setEnabled(model.pressedStep);
        const bool chainOnClipboard = clipboardHasFormat(kClipboardFormat);
        m_pasteAction->setEnabled(chainOnClipboard);
        m_cancelCopyAction->setEnabled(chainOnClipboard);
        m_deleteAction->setEnabled(model.pressedStep || taskHead);
        m_menuGlobalPos = event->globalPos();
        m_menu->exec(event->globalPos());
    } else if (event->button() == Qt::LeftButton) {
        // A press on a call step may switch programs to paste there; anywhere else it ends the copy.
        const int id = model.pressedStep ? model.pressedStep->typeId : 0;
        if (id < 404 || id > 433) {
            hideCopyMark();
            model.copiedHead = nullptr;
            if (clipboardHasFormat(kClipboardFormat))
                clearClipboard();
        }
    }
}

void TQProgramView::mouseMoveEvent(QMouseEvent *event)
{
    ProgramModel &model = programModel();
    supermodule *step = model.pressedStep;
    if (!step) {
        QGraphicsView::mouseMoveEvent(event);
        return;
    }
    // The canvas is painted again whole, and asked so first: the scene then keeps no account
    // of the part each step it moves leaves and takes, thousands when the step drags a long
    // chain along.
    m_scene->update();
    // The release lays out again what the drag moved, from the dragged step's column, in the
    // chain it leaves and in the one it joins; a release that moved nothing forgets instead.
    const supermodule::LaidOutAgainAfter laidOutAgain;
    const QPointF here = mapToScene(event->pos());
    step->moveBy(here.x() - m_lastScenePos.x(), here.y() - m_lastScenePos.y());
    m_lastScenePos = here;
    // What follows the step beyond the canvas's right edge is laid out when the drag ends. The
    // margin holds what a column draws left of its steps: branch points, words and lines.
    const qreal shownRight = mapToScene(viewport()->rect()).boundingRect().right() + 300;
    supermodule *leftOut = step->layoutNextWithin(shownRight);
    if (leftOut)
        m_tailLeftOut = true;
    supermodule *target = nullptr;
    int kind = 0;
    step->snapToNeighbour(&target, &kind);
    step->refreshChainConnectors(leftOut);
    model.markModified();
    step->moving = true;
    if (m_dragging) {
        const qreal c = dragCentreX();
        emit mouseSignal(c < 0 ? 4 : c < 100 ? 1 : 0);
    }
}

void TQProgramView::mouseReleaseEvent(QMouseEvent *event)
{
    ProgramModel &model = programModel();
    if (m_dragging && model.pressedStep && dragCentreX() < 0) {
        deleteWithUndo(model.pressedStep);
        model.pressedStep = nullptr;
    }
    // The stack's top after a move this release made; null when it made none.
    const QUndoCommand *move = nullptr;
    if (supermodule *step = model.pressedStep) {
        step->moving = false;
        // The move lays out and draws what it changed; a press without one shows the arrow
        // into the step again.
        if (QPointF(event->globalPos()) != m_pressGlobalPos) {
            QUndoStack *stack = currentUndoStack();
            stack->push(new moduleUndoCommand::moveCommand(this, model.keyOf(step), m_pressStepPos,
                                                           m_pressAttachment, step->scenePos(),
                                                           moduleUndoCommand::attachmentOf(step)));
            move = stack->command(stack->index() - 1);
        } else {
            // Back where it was pressed, with no move to lay the chain out.
            supermodule::forgetLaidOutChains();
            if (m_tailLeftOut)
                step->layoutNext();
            step->chainHead()->updateConnector();
        }
    }
    QGraphicsView::mouseReleaseEvent(event);
    emit mouseSignal(2);
    m_dragging = false;
    if (model.pressedStep)
        emit moduleUpdateSignal();
    // The move laid the tasks out; what the release did since (a dialog's edit) may have
    // changed a chain's width again.
    QUndoStack *stack = currentUndoStack();
    if (!move || stack->index() == 0 || stack->command(stack->index() - 1) != move)
        layoutTasks();
    showCopyMark();
}

void TQProgramView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QGraphicsView::mouseDoubleClickEvent(event);
    if (programModel().pressedStep)
        emit moduleUpdateSignal();
}

void TQProgramView::keyPressEvent(QKeyEvent *event)
{
    ProgramModel &model = programModel();
    if (event->modifiers() == Qt::ControlModifier) {
        if (event->key() == Qt::Key_C)
            OnCopy();
        else if (event->key() == Qt::Key_V)
            pasteAt(true);
        else if (event->key() == Qt::Key_Z)
            undoOrRedo(false);
        else if (event->key() == Qt::Key_Y)
            undoOrRedo(true);
    }
    if (event->key() == Qt::Key_Delete) {
        deleteWithUndo(model.pressedStep);
        model.pressedStep = nullptr;
    }
}

void TQProgramView::fitScrollRange(bool grown)
{
    m_fittedSize = viewport()->size();
    m_fittedScale = transform().m11();
    const QRectF shown = mapToScene(viewport()->rect()).boundingRect();
    // Room past the chart's edges to drop the next step into: half the canvas as it shows.
    const qreal mx = qMax(kLeastMargin, shown.width() / 2);
    const qreal my = qMax(kLeastMargin, shown.height() / 2);
    // What the canvas shows stays in range: the view never jumps when the chart shrinks.
    QRectF range = isVisible() ? kLeastRange.united(shown) : kLeastRange;
    const QRectF extent = m_scene->stepExtent();
    if (!extent.isNull()) {
        // A chart that grows is given room to grow on: a chain laid out step by step past the
        // range would otherwise have it fitted again at every step.
        const qreal gx = grown ? mx + extent.width() / 8 : 0;
        const qreal gy = grown ? my + extent.height() / 8 : 0;
        // The least range starts at the origin, where charts start: a chart is given room
        // above and left of it only where it reaches past the origin itself.
        if (extent.left() < kLeastRange.left())
            range.setLeft(qMin(range.left(), extent.left() - mx - gx));
        if (extent.top() < kLeastRange.top())
            range.setTop(qMin(range.top(), extent.top() - my - gy));
        range.setRight(qMax(range.right(), extent.right() + mx + gx));
        range.setBottom(qMax(range.bottom(), extent.bottom() + my + gy));
    }
    // Inside this the chart keeps its room; a step placed past it has the range fitted again.
    QRectF held = range.adjusted(mx, my, -mx, -my);
    if (range.left() >= kLeastRange.left())
        held.setLeft(kLeastRange.left());
    if (range.top() >= kLeastRange.top())
        held.setTop(kLeastRange.top());
    m_scene->setHeldExtent(held);
    if (range != sceneRect())
        setSceneRect(range);
}

bool TQProgramView::viewportEvent(QEvent *event)
{
    const bool result = QGraphicsView::viewportEvent(event);
    if (m_scene) {
        const QPointF centre = mapToScene(viewport()->rect().center());
        m_scene->placeLogo(centre.x(), centre.y());
        // The room past the chart is measured in what the canvas shows: a zoom or a new size
        // fits the range again, once the event that brought it is done.
        if (!m_fitQueued && (viewport()->size() != m_fittedSize || transform().m11() != m_fittedScale)) {
            m_fitQueued = true;
            QTimer::singleShot(0, this, [this] {
                m_fitQueued = false;
                fitScrollRange(false);
            });
        }
    }
    return result;
}

const QString TQProgramView::kClipboardFormat = QStringLiteral("volturn/blocks");

QString TQProgramView::chainDocument(supermodule *step)
{
    QDomDocument doc(QStringLiteral("volturn"));
    QDomElement root = doc.createElement(QStringLiteral("volturn"));
    doc.appendChild(root);
    QDomElement base = doc.createElement(QStringLiteral("basenode"));
    root.appendChild(base);
    if (step)
        step->saveElement(base, doc);
    return doc.toString(1);
}

void TQProgramView::showCopyMark()
{
    if (supermodule *head = programModel().copiedHead)
        head->setChainSelectionShown(true);
}

void TQProgramView::hideCopyMark()
{
    if (supermodule *head = programModel().copiedHead)
        head->setChainSelectionShown(false);
}

void TQProgramView::OnCopy()
{
    ProgramModel &model = programModel();
    hideCopyMark();
    if (model.pressedStep)
        model.copiedHead = model.pressedStep;
    showCopyMark();
    m_ownCopy = true;
    setClipboardText(kClipboardFormat, chainDocument(model.pressedStep));
}

void TQProgramView::pasteAt(bool atCursor)
{
    const QPoint global = atCursor ? QCursor::pos() : m_menuGlobalPos;
    const QPointF at = mapFromGlobal(global);
    currentUndoStack()->push(
        new moduleUndoCommand::pasteCommand(this, at.x(), at.y(), clipboardText(kClipboardFormat)));
    programModel().markModified();
}

void TQProgramView::OnPaste()
{
    pasteAt(false);
}

void TQProgramView::OnCopyAndPaste()
{
    OnCopy();
    pasteAt(false);
}

void TQProgramView::OnUndoCopy()
{
    hideCopyMark();
    programModel().copiedHead = nullptr;
    if (clipboardHasFormat(kClipboardFormat))
        clearClipboard();
}

void TQProgramView::OnClipboardChanged(QClipboard::Mode)
{
    if (!m_ownCopy)
        hideCopyMark();
    m_ownCopy = false;
}

void TQProgramView::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        QGraphicsView::dragEnterEvent(event);
}

void TQProgramView::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData()->hasUrls() && !event->mimeData()->hasFormat(QStringLiteral("application/x-dnditemdata")))
        event->acceptProposedAction();
    else
        QGraphicsView::dragMoveEvent(event);
}

void TQProgramView::dropEvent(QDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (data->hasFormat(QStringLiteral("application/x-dnditemdata"))) {
        QGraphicsView::dropEvent(event);
        return;
    }
    for (const QUrl &url : data->urls()) {
        const QString path = url.toLocalFile();
        if (path.endsWith(QLatin1String("kqf"))) {
            event->acceptProposedAction();
            // The open may ask questions: the drag ends first.
            QTimer::singleShot(0, this, [this, path] { emit projectFileDropped(path); });
            return;
        }
    }
}

} // namespace flow
