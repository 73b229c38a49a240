#include "workspace/ScriptsPane.h"
#include "workspace/SharedWidgets.h"

#include "workspace/BaseUndoCommand.h"
#include "workspace/BlockAnimetion.h"
#include "catalogue/BlockCatalogue.h"
#include "workspace/BlockCommands.h"
#include "workspace/CanvasBlockHost.h"
#include "workspace/BrikkaComment.h"
#include "workspace/CommentCommands.h"
#include "app/core/CommonHelper.h"
#include "workspace/EventHandle.h"
#include "blocks/led/LedEmotionPicker.h"
#include "blocks/led/LedMatrixEditor.h"
#include "blocks/led/LedSymbolPicker.h"
#include "blocks/BlockArgBase.h"
#include "blocks/BlockClipboard.h"
#include "app/core/Config.h"
#include "app/core/Constants.h"
#include "blocks/KVBlock.h"
#include "workspace/ProjectIO.h"
#include "workspace/Variables.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <QtGlobal>

namespace {
ScriptsPane *&canvasPointer()
{
    static ScriptsPane *p = nullptr;
    return p;
}
constexpr double kViewScaleOffset = 0.25;
constexpr int kSceneSide = 10000;
const char kZoomKey[] = "scriptspane.zoom";
} // namespace

ScriptsPane *ScriptsPane::instance()
{
    return canvasPointer();
}

void ScriptsPane::requestCodeUpdate()
{
    if (ScriptsPane *c = instance())
        emit c->generateCode(1);
}

ScriptsPane::ScriptsPane(QWidget *parent) : QGraphicsView(parent)
{
    canvasPointer() = this;
    controllerType = CommonHelper::instance()->type;
    setAcceptDrops(false);
    setScene(new QGraphicsScene);
    scene()->setSceneRect(0, 0, kSceneSide, kSceneSide);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setObjectName(QStringLiteral("ScriptsPane"));
    viewport()->setObjectName(QStringLiteral("ScriptsPane_viewport"));
    viewport()->setStyleSheet(
        QStringLiteral("QWidget#ScriptsPane_viewport{border:none; background-image: url(%1); "
                       "background-repeat:no-repeat;  background-position: center center;}")
            .arg(QStringLiteral(":/bg_logo_pro.png")));
    scale(m_zoom + kViewScaleOffset, m_zoom + kViewScaleOffset);
    m_eventHandle = new eventhandle::EventHandle(this, this);
    reportError = [this](const QString &title, const QString &text) {
        QMessageBox::critical(window(), title, text, QMessageBox::Ok);
    };
    setupCanvas();
    setDragMode(QGraphicsView::ScrollHandDrag);

    m_toolTipTimer = new QTimer(this);
    m_toolTipTimer->setSingleShot(true);
    connect(m_toolTipTimer, &QTimer::timeout, this, &ScriptsPane::onToolTipTimeout);
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(100);
    connect(m_scrollTimer, &QTimer::timeout, this, &ScriptsPane::onScrollTimeout);

    const QString saved = Config::getString(QString::fromLatin1(kZoomKey));
    if (!saved.isEmpty() && saved.toFloat() > 0)
        setZoom(saved.toFloat());
    if (m_mainHat)
        m_mainHat->setPos(mapToScene(QPoint(300, 30)));
    installServices();
}

ScriptsPane::~ScriptsPane()
{
    if (canvasPointer() == this)
        canvasPointer() = nullptr;
    // Blocks deleted with the scene below find no canvas instead of this half-gone one.
    m_blockHost.reset();
    m_undoStack.clear();
    delete scene();
}

void ScriptsPane::installServices()
{
    m_blockHost.reset(new CanvasBlockHost(this));
    m_blockHost->install();
}

void ScriptsPane::setupCanvas()
{
    m_root = new QGraphicsRectItem(0, 0, kSceneSide, kSceneSide);
    m_root->setPen(Qt::NoPen);
    scene()->addItem(m_root);

    const QStringList row = BlockCatalogue::findRow(kOpMain);
    const QString shape = row.value(1).isEmpty() ? QStringLiteral("h") : row.value(1);
    KVBlockBase *hat = KVBlock::create(row.value(0), shape, QColor(0, 215, 207), kOpMain, {}, nullptr);
    hat->setPos(mapToScene(QPoint(300, 30)));
    hat->setParentItem(m_root);
    m_mainHat = hat;
    m_defaultHat = hat;
    setProgramName(kDefaultProgramName);
    if (m_eventHandle)
        m_eventHandle->prepare();
}

void ScriptsPane::resetCanvas()
{
    // Commands name blocks by id; none may outlive the scene it edits.
    m_undoStack.clear();
    if (m_eventHandle)
        m_eventHandle->reset();
    scene()->clear();
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_root = nullptr;
    m_mainHat = nullptr;
    m_defaultHat = nullptr;
    m_scripts.clear();
    m_comments.clear();
    setupCanvas();
}

void ScriptsPane::setMainHat(KVBlockBase *hat)
{
    m_mainHat = hat;
    if (hat != m_defaultHat)
        m_defaultHat = nullptr;
}

bool ScriptsPane::mainHatIsDefault() const
{
    return m_defaultHat && m_defaultHat == m_mainHat && !m_defaultHat->next &&
           m_defaultHat->parentItem() == m_root && m_defaultHat->attachedComments().isEmpty();
}

void ScriptsPane::addToCanvas(QGraphicsItem *item)
{
    if (item && m_root)
        item->setParentItem(m_root);
}

void ScriptsPane::refreshScripts()
{
    m_scripts.clear();
    if (m_root)
        for (QGraphicsItem *child : m_root->childItems()) {
            KVBlockBase *b = KVBlockBase::asBlock(child);
            if (!b || b == feedbackBlock())
                continue;
            KVBlockBase *top = b->topBlock();
            if (top && !m_scripts.contains(top))
                m_scripts.append(top);
        }
    m_comments.clear();
    for (QGraphicsItem *item : scene()->items(Qt::AscendingOrder))
        if (BrikkaComment *c = BrikkaComment::asComment(item)) {
            m_comments.append(c);
            c->updateLink();
        }
}

QList<KVBlockBase *> &ScriptsPane::scripts()
{
    refreshScripts();
    return m_scripts;
}

void ScriptsPane::ensureSceneSize(int width, int height)
{
    QSizeF s = scene()->sceneRect().size();
    if (s.width() < width)
        s.setWidth(qBound(10000, width, 90000));
    if (s.height() < height)
        s.setHeight(qBound(10000, height, 90000));
    scene()->setSceneRect(0, 0, s.width(), s.height());
}

// Project -----------------------------------------------------------------------------------

bool ScriptsPane::loadProject(const QByteArray &json)
{
    ProjectIO io(this, nullptr);
    if (!io.load(json)) {
        if (reportError)
            reportError(tr("错误"), io.errorText);
        return false;
    }
    m_undoStack.clear();
    return true;
}

bool ScriptsPane::saveProject(QByteArray &out)
{
    ProjectIO io(this, nullptr);
    return io.save(out);
}

bool ScriptsPane::saveProjectFile(const QString &path, const QByteArray &actionJson, QString *errorText)
{
    QByteArray json;
    QString error;
    bool ok = saveProject(json);
    if (ok && !ProjectIO::writeZip(path, json, actionJson, &error))
        ok = false;
    if (!ok) {
        if (errorText)
            *errorText = error;
        if (reportError)
            reportError(tr("错误"), tr("文件保存失败") + QStringLiteral(", ") + error);
        return false;
    }
    markSaved();
    return true;
}

void ScriptsPane::markSaved()
{
    m_undoStack.clear();
    m_undoStack.setClean();
}

QString ScriptsPane::programName() const
{
    return programNameGetter ? programNameGetter() : QString();
}

void ScriptsPane::setProgramName(const QString &name)
{
    if (programNameSetter)
        programNameSetter(name);
}

// Procedures --------------------------------------------------------------------------------

QList<KVBlockBase *> ScriptsPane::procedureDefinitions()
{
    QList<KVBlockBase *> out;
    for (KVBlockBase *top : scripts())
        if (top->opcode == kOpProcDef)
            out << top;
    return out;
}

QStringList ScriptsPane::procedureNames()
{
    QStringList out;
    for (KVBlockBase *def : procedureDefinitions())
        if (!def->spec.isEmpty())
            out << def->spec.split(QLatin1Char(' ')).first();
    return out;
}

KVBlockBase *ScriptsPane::findProcDef(const QString &spec)
{
    for (KVBlockBase *def : procedureDefinitions())
        if (def->spec == spec)
            return def;
    return nullptr;
}

QList<KVBlockBase *> ScriptsPane::procedureCalls(const QString &spec, bool includeDefinition)
{
    QList<KVBlockBase *> out;
    for (KVBlockBase *top : scripts()) {
        if (!includeDefinition && top->opcode == kOpProcDef && top->spec == spec)
            continue;
        KVBlockBase::visit(top, [&](KVBlockBase *b) {
            if (b->opcode == kOpCall && b->spec == spec)
                out << b;
        });
    }
    return out;
}

void ScriptsPane::createProcedure(const QString &spec, const QStringList &argNames, const QStringList &defaults,
                                  bool atomic)
{
    if (spec.isEmpty())
        return;
    KVBlockBase *def = KVBlock::create(spec, QStringLiteral("p"), QColor(49, 112, 240), kOpProcDef, {}, nullptr);
    def->argNames = argNames;
    def->argValues = defaults;
    def->atomic = atomic;
    def->setSpec(spec, {});
    def->setPos(qrand() % 200 + 10, qrand() % 200 + 10);
    addToCanvas(def);
    requestCodeUpdate();
}

// Comments ----------------------------------------------------------------------------------

void ScriptsPane::createComment(KVBlockBase *block, int x, int y)
{
    auto *c = new BrikkaComment(QString(), true, 200, -1, nullptr);
    c->attachedBlock = block;
    m_undoStack.push(new CommentCreateCommand(c, x, y));
}

QList<BrikkaComment *> ScriptsPane::commentsOfTree(KVBlockBase *top)
{
    QList<BrikkaComment *> out;
    if (!top)
        return out;
    KVBlockBase::visit(top, [&out](KVBlockBase *b) {
        for (QGraphicsItem *child : b->childItems())
            if (BrikkaComment *c = BrikkaComment::asComment(child))
                out << c;
    });
    return out;
}

void ScriptsPane::saveCommentStates(KVBlockBase *top)
{
    for (BrikkaComment *c : commentsOfTree(top))
        c->captureState();
}

QList<QGraphicsItem *> ScriptsPane::commentsOfBlocks(KVBlockBase *top)
{
    refreshScripts();
    const QList<KVBlockBase *> blocks = KVBlockBase::collectBlocks({top});
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : qAsConst(m_comments)) {
        BrikkaComment *c = BrikkaComment::asComment(item);
        if (c && c->attachedBlock && blocks.contains(c->attachedBlock.data()))
            out << item;
    }
    return out;
}

void ScriptsPane::updateComments()
{
    for (QGraphicsItem *item : scene()->items())
        if (BrikkaComment *c = BrikkaComment::asComment(item))
            c->updateLink();
}

// Canvas edits with undo --------------------------------------------------------------------

void ScriptsPane::addStackWithUndo(KVBlockBase *top, const QPoint &pos)
{
    if (!top)
        return;
    auto *group = new UndoCommandGroup;
    new BlockCreateCommand(top->id, top, QString(), group);
    new BlockMoveCommand(top->id, top->pos().toPoint(), pos, group);
    m_undoStack.push(group);
}

void ScriptsPane::removeStackWithUndo(KVBlockBase *block)
{
    if (!block)
        return;
    auto *group = new UndoCommandGroup;
    for (BrikkaComment *c : commentsOfTree(block)) {
        c->captureState();
        new CommentDeleteCommand(c, group);
    }
    if (KVBlockBase *parent = block->parentBlock()) {
        int argPos = -1;
        int insertPos = -1;
        if (block->isReporter) {
            parent->rebuildArgs();
            argPos = parent->args().indexOf(block);
        } else if (parent->next == block) {
            insertPos = 0;
        } else if (parent->subStack1 == block) {
            insertPos = 2;
        } else if (parent->subStack2 == block) {
            insertPos = 3;
        }
        new BlockInsertCommand(block->id, QString(), QString(), -1, QString(), QString(), -1, parent->id, argPos,
                               insertPos, group);
    }
    const QPoint at = m_root ? m_root->mapFromScene(block->scenePos()).toPoint() : block->scenePos().toPoint();
    new BlockMoveCommand(block->id, at, at, group);
    new BlockDeleteCommand(block->id, QString(), group);
    m_undoStack.push(group);
}

// View --------------------------------------------------------------------------------------

void ScriptsPane::setZoom(double value)
{
    const double z = qMax(0.5, qMin(value, 2.0));
    m_zoom = z;
    if (z == 2.0 || z == 0.5)
        return;
    const QTransform t = transform();
    setTransform(QTransform(z + kViewScaleOffset, 0, 0, z + kViewScaleOffset, t.dx(), t.dy()));
    Config::setString(QString::fromLatin1(kZoomKey), QString::asprintf("%f", float(z)));
    Config::save();
}

void ScriptsPane::zoomView(int n)
{
    double z = m_zoom;
    if (n > 0)
        z += qAbs(0.1 * n);
    else if (n < 0)
        z -= qAbs(0.1 * n);
    else
        z = 1.0;
    m_zoom = z;
    setZoom(z);
}

void ScriptsPane::onZoomButtonClicked(int t)
{
    if (t == 1) {
        setZoom(m_zoom + 0.1);
    } else if (t == 2) {
        setZoom(m_zoom - 0.1);
    } else if (t == 3) {
        m_zoom = 1.0;
        setZoom(1.0);
    }
}

void ScriptsPane::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        zoomView(delta / 120);
        event->accept();
        return;
    }
    const QPoint p = event->position().toPoint();
    if (QRect(0, height() - 50, width() - 50, 50).contains(p)) {
        QScrollBar *h = horizontalScrollBar();
        h->setValue(int(h->value() - delta * 0.8));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void ScriptsPane::centerMainBlock()
{
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    if (!m_mainHat)
        return;
    const int x = int(width() * 0.5 - m_mainHat->boundingRect().width() * 0.5);
    m_mainHat->setPos(m_root->mapFromScene(mapToScene(QPoint(x, 30))));
    ensureVisible(m_mainHat);
}

void ScriptsPane::goToNextBlock(bool)
{
    refreshScripts();
    if (m_scripts.isEmpty())
        return;
    ++m_nextScript;
    if (m_nextScript < 0 || m_nextScript >= m_scripts.size())
        m_nextScript = 0;
    centerOn(m_scripts.at(m_nextScript));
}

void ScriptsPane::showToolTip(const QPoint &pos, const QString &text)
{
    m_toolTip = showMessageLabel(this, m_toolTip, pos, text);
    m_toolTipTimer->start(3000);
}

void ScriptsPane::onToolTipTimeout()
{
    if (m_toolTip)
        m_toolTip->hide();
}

void ScriptsPane::updateAutoScroll()
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    int d = 0;
    if (p.x() < 30)
        d |= 4;
    else if (p.x() > width() - 30)
        d |= 8;
    if (p.y() < 30)
        d |= 1;
    else if (p.y() > height() - 30)
        d |= 2;
    m_scrollDirections = d;
    if (d == 0)
        m_scrollTimer->stop();
    else if (!m_scrollTimer->isActive())
        m_scrollTimer->start(100);
}

void ScriptsPane::onScrollTimeout()
{
    QScrollBar *v = verticalScrollBar();
    QScrollBar *h = horizontalScrollBar();
    if (m_scrollDirections & 1)
        v->setValue(v->value() - 20);
    else if (m_scrollDirections & 2)
        v->setValue(v->value() + 20);
    if (m_scrollDirections & 4)
        h->setValue(h->value() - 20);
    else if (m_scrollDirections & 8)
        h->setValue(h->value() + 20);
}

void ScriptsPane::undo()
{
    if (m_undoStack.index() < 1)
        QApplication::beep();
    m_undoStack.undo();
}

void ScriptsPane::redo()
{
    if (m_undoStack.index() >= m_undoStack.count())
        QApplication::beep();
    m_undoStack.redo();
}

// Pointer handling --------------------------------------------------------------------------

KVBlockBase *ScriptsPane::feedbackBlock() const
{
    return m_eventHandle ? m_eventHandle->feedbackBlock() : nullptr;
}

void ScriptsPane::mousePressEvent(QMouseEvent *event)
{
    beginEventContext(this);
    QGraphicsView::mousePressEvent(event);
    m_pressed = true;
    m_released = false;
    m_moved = false;
    QList<QGraphicsItem *> items =
        scene()->items(mapToScene(event->pos()), Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    items.removeAll(m_root);
    eventhandle::MouseEvent e(event, items, true);
    m_eventHandle->mousePress(&e);
    m_pressScreenPos = event->screenPos().toPoint();
}

void ScriptsPane::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_moved) {
        // The press itself may come back as a move; only a real move starts a drag.
        if (event->screenPos().toPoint() == m_pressScreenPos)
            return;
        m_moved = true;
    }
    eventhandle::MouseEvent e(event, {}, event->buttons() & Qt::LeftButton);
    if (e.leftHeld)
        m_eventHandle->mouseMove(&e);
    if (!m_eventHandle->isDragging())
        QGraphicsView::mouseMoveEvent(event);
}

void ScriptsPane::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_pressed = false;
    m_released = true;
    eventhandle::MouseEvent e(event, {}, false);
    m_scrollTimer->stop();
    m_eventHandle->mouseRelease(&e);
}

void ScriptsPane::startPaletteDrag(KVBlockBase *newBlock, const QPointF &scenePos)
{
    if (!newBlock || !m_root)
        return;
    addToCanvas(newBlock);
    newBlock->setPos(m_root->mapFromScene(scenePos));
    newBlock->isNewDrag = true;
    const QPoint global = QCursor::pos();
    QMouseEvent press(QEvent::MouseButtonPress, viewport()->mapFromGlobal(global), global, Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    eventhandle::MouseEvent e(&press, {newBlock}, true);
    forwardPress(e);
}

void ScriptsPane::forwardPress(eventhandle::MouseEvent &event)
{
    m_eventHandle->mousePress(&event);
}

void ScriptsPane::forwardMove(eventhandle::MouseEvent &event)
{
    m_eventHandle->mouseMove(&event);
}

void ScriptsPane::forwardRelease(eventhandle::MouseEvent &event)
{
    m_scrollTimer->stop();
    m_eventHandle->mouseRelease(&event);
}

void ScriptsPane::forwardMove(QMouseEvent *event)
{
    eventhandle::MouseEvent e(event, {}, true);
    forwardMove(e);
}

void ScriptsPane::forwardRelease(QMouseEvent *event)
{
    eventhandle::MouseEvent e(event, {}, false);
    forwardRelease(e);
}

void ScriptsPane::execLedMatrixEditor(KVBlockBase *block, BlockArgBase *slot)
{
    QPointer<KVBlockBase> b(block);
    QPointer<BlockArgBase> a(slot);
    QPointer<ScriptsPane> self(this);
    QTimer::singleShot(0, this, [b, a, self] {
        if (!b || !a || !self)
            return;
        LedMatrixEditor editor(eventhandle::EventHandle::slotTarget(b, a), self);
        editor.exec();
    });
}

void ScriptsPane::onSymbolPickerItemClicked()
{
    if (currentEventContext)
        currentEventContext->consumed = true;
    emit generateCode(1);
    LedSymbolPicker::closeAll();
}

void ScriptsPane::onEmotionPickerItemClicked()
{
    if (currentEventContext)
        currentEventContext->consumed = true;
    emit generateCode(1);
    LedEmotionPicker::closeAll();
}

// Clipboard ---------------------------------------------------------------------------------

QJsonObject ScriptsPane::projectOfStack(KVBlockBase *block)
{
    if (!block)
        return QJsonObject();
    ProjectContent content;
    content.scripts << block;
    const QList<QGraphicsItem *> items = commentsOfBlocks(block);
    for (QGraphicsItem *item : items)
        if (BrikkaComment *c = BrikkaComment::asComment(item))
            content.comments << c;
    ProjectIO::indexCommentBlocks(KVBlockBase::collectBlocks({block}), items);
    content.controller = controllerType;
    content.programName = programName();
    content.sceneSize = scene()->sceneRect().size().toSize();
    return ProjectIO::toJson(content);
}

int ScriptsPane::pasteProject(const QJsonObject &project)
{
    ProjectContent content;
    QString error;
    const int result = ProjectIO::fromJson(project, &content, &error, false);
    if (result != 0) {
        qDeleteAll(content.scripts);
        qDeleteAll(content.comments);
        return result;
    }
    if (!m_root)
        return 0;
    auto *group = new BaseUndoCommand;
    const QPointF cursor = mapToScene(viewport()->mapFromGlobal(QCursor::pos()));
    // Every script comes along, keeping its place relative to the first one.
    const QPointF first = content.scripts.isEmpty() ? QPointF() : content.scripts.first()->pos();
    for (KVBlockBase *top : qAsConst(content.scripts)) {
        const QPointF at = cursor + (top->pos() - first);
        addToCanvas(top);
        top->setPos(m_root->mapFromScene(at));
        top->setVisible(true);
        new BlockCreateCommand(top->id, top, QString(), group);
        new BlockMoveCommand(top->id, QPoint(0, 0), at.toPoint(), group);
    }
    QList<QGraphicsItem *> comments;
    for (BrikkaComment *c : qAsConst(content.comments)) {
        addToCanvas(c);
        comments << c;
    }
    ProjectIO::attachComments(KVBlockBase::collectBlocks(content.scripts), comments);
    for (BrikkaComment *c : qAsConst(content.comments))
        new CommentCreateCommand(c, 0, 0, group);
    updateComments();
    m_undoStack.push(group);
    return 0;
}
