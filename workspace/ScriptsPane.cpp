/*
 * Shows the scene of a block program, zooms and scrolls it, and passes mouse input to the handler
 * that drags blocks. Scripts, comments, procedures and undo steps live in m_model, and many
 * methods simply forward to it; the view adds what depends on the viewport, such as where a new or
 * pasted stack lands. Pointer input reaches m_eventHandle by two paths: the view's own mouse
 * events, and the forward calls that follow startPaletteDrag. Positions from mapToScene hold only
 * for the current zoom and scroll, so several methods set those first and map afterwards.
 */
#include "workspace/ScriptsPane.h"
#include "common/widgets/MessageLabel.h"

#include "workspace/BaseUndoCommand.h"
#include "workspace/BlockAnimetion.h"
#include "catalogue/BlockCatalogue.h"
#include "codegen/blockCode.h"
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
#include "common/Config.h"
#include "app/core/Constants.h"
#include "common/WindowRequests.h"
#include "blocks/KVBlock.h"
#include "workspace/ProjectIO.h"
#include "workspace/ScriptModel.h"
#include "workspace/CanvasCode.h"
#include "workspace/DragBackdrop.h"
#include "workspace/DragWidget.h"
#include "common/widgets/ZoomButtons.h"
#include "workspace/FocusManager.h"
#include "workspace/LiveRun.h"
#include "workspace/MonitorPanels.h"
#include "workspace/OffscreenStacks.h"
#include "workspace/Variables.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsRectItem>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QResizeEvent>
#include <QWheelEvent>
#include <QtGlobal>

namespace {
// Returns a reference, so the constructor and destructor can assign through it. A second canvas
// takes the pointer over from the first.
ScriptsPane *&canvasPointer()
{
    static ScriptsPane *p = nullptr;
    return p;
}
// Added to the zoom to get the scale really drawn: zoom 1.0 draws at 1.25. m_zoom and the saved
// setting hold the value without this offset.
constexpr double kViewScaleOffset = 0.25;
const char kZoomKey[] = "scriptspane.zoom";
} // namespace

ScriptsPane *ScriptsPane::instance()
{
    return canvasPointer();
}

// The order of the steps matters. The model must exist before its scene is set, the event handler
// before setupCanvas, which prepares it, and the saved zoom is read once the canvas has been
// filled.
ScriptsPane::ScriptsPane(QWidget *parent) : QGraphicsView(parent)
{
    canvasPointer() = this;
    m_model = new ScriptModel(this);
    m_model->setControllerType(CommonHelper::instance()->type);
    connect(m_model, &ScriptModel::codeUpdateRequested, this, [this] { emit generateCode(1); });
    connect(m_model, &ScriptModel::revealRequested, this, [this](QGraphicsItem *item) { centerOn(item); });
    // The signal carries the top of a stack, so the whole stack is walked to reach each debugger
    // or chart block in it.
    connect(m_model, &ScriptModel::stackPlaced, this, [this](KVBlockBase *top) {
        KVBlockBase::visit(top, [this](KVBlockBase *b) { setupDebugListener(b); });
    });
    setAcceptDrops(false);
    setScene(m_model->scene());
    // Only what changed is repainted: a whole-viewport repaint on every drag step costs as
    // much as the blocks on screen.
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    setObjectName(QStringLiteral("ScriptsPane"));
    viewport()->setObjectName(QStringLiteral("ScriptsPane_viewport"));
    viewport()->setStyleSheet(
        QStringLiteral("QWidget#ScriptsPane_viewport{border:none; background-image: url(%1); "
                       "background-repeat:no-repeat;  background-position: center center;}")
            .arg(QStringLiteral(":/bg_logo_pro.png")));
    scale(m_zoom + kViewScaleOffset, m_zoom + kViewScaleOffset);
    updateDropRoom();
    m_backdrop.reset(new DragBackdrop(this));
    m_eventHandle = new eventhandle::EventHandle(this, this);
    setupCanvas();
    setDragMode(QGraphicsView::ScrollHandDrag);

    m_toolTipTimer = new QTimer(this);
    m_toolTipTimer->setSingleShot(true);
    connect(m_toolTipTimer, &QTimer::timeout, this, &ScriptsPane::onToolTipTimeout);
    m_scrollTimer = new QTimer(this);
    m_scrollTimer->setInterval(100);
    connect(m_scrollTimer, &QTimer::timeout, this, &ScriptsPane::onScrollTimeout);

    // The zoom column over the canvas's right edge (placed by resizeEvent).
    auto *zoomButtons = new ZoomButtons(this);
    connect(zoomButtons, &ZoomButtons::zoomButtonClicked, this, &ScriptsPane::onZoomButtonClicked);

    // toFloat gives 0 for text that is not a number, so the test for more than 0 also keeps the
    // default zoom when the setting cannot be read.
    const QString saved = Config::getString(QString::fromLatin1(kZoomKey));
    if (!saved.isEmpty() && saved.toFloat() > 0)
        setZoom(saved.toFloat());
    // setupCanvas placed the hat using the default scale. A restored zoom changes which scene
    // point lies under view point (300, 30), so the hat is placed again.
    if (KVBlockBase *hat = m_model->mainHat())
        hat->setPos(mapToScene(QPoint(300, 30)));
    installServices();
    ScriptRunner::installNameChecks(m_model);
    // After the canvas's own name checks: the panels plug theirs in over them.
    if (MonitorPanels *panels = MonitorPanels::installed())
        panels->build(this);
}

ScriptsPane::~ScriptsPane()
{
    // If a later canvas has taken over, the pointer and the name checks are left for it.
    if (canvasPointer() == this) {
        canvasPointer() = nullptr;
        ScriptRunner::clearNameChecks();
    }
    // Blocks deleted with the scene below find no canvas instead of this half-gone one.
    m_blockHost.reset();
    // scrollContentsBy tests m_backdrop for null, so a scroll caused by taking the scene away
    // below does no harm.
    m_backdrop.reset();
    // The model and its scene go before the view.
    if (m_eventHandle)
        m_eventHandle->reset();
    // The view lets go of the scene before the model that supplied it is deleted. Deleting the
    // model here, and not leaving it to the base class, keeps this object a whole ScriptsPane
    // while the blocks go.
    setScene(nullptr);
    delete m_model;
    m_model = nullptr;
}

void ScriptsPane::installServices()
{
    m_blockHost.reset(new CanvasBlockHost(this));
    m_blockHost->install();
}

// Shared by the constructor and resetCanvas. The handler is prepared after the model's reset, so
// it starts from the new contents.
void ScriptsPane::setupCanvas()
{
    m_model->reset(mapToScene(QPoint(300, 30)));
    if (m_eventHandle)
        m_eventHandle->prepare();
}

void ScriptsPane::resetCanvas()
{
    // No interpreter thread may go on reading blocks that are about to be deleted.
    stopScripts();
    // The handler lets go of its state while the old blocks still exist; setupCanvas replaces them
    // further down.
    if (m_eventHandle)
        m_eventHandle->reset();
    // Scrolled back before setupCanvas, because the main hat's place is mapped from a view point
    // and would otherwise depend on where the old project had been scrolled to.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    m_model->setControllerType(CommonHelper::instance()->type);
    setupCanvas();
}

// Model -------------------------------------------------------------------------------------

QList<KVBlockBase *> &ScriptsPane::scripts() { return m_model->scripts(); }
void ScriptsPane::refreshScripts() { m_model->refresh(); }
QList<QGraphicsItem *> ScriptsPane::comments() const { return m_model->comments(); }
void ScriptsPane::addToCanvas(QGraphicsItem *item) { m_model->add(item); }
QGraphicsRectItem *ScriptsPane::canvasRoot() const { return m_model->root(); }
KVBlockBase *ScriptsPane::mainHat() const { return m_model->mainHat(); }
void ScriptsPane::setMainHat(KVBlockBase *hat) { m_model->setMainHat(hat); }
bool ScriptsPane::mainHatIsDefault() const { return m_model->mainHatIsDefault(); }
void ScriptsPane::ensureSceneSize(int width, int height) { m_model->ensureSceneSize(width, height); }
QUndoStack *ScriptsPane::undoStack() { return m_model->undoStack(); }

bool ScriptsPane::saveProject(QByteArray &out)
{
    // Appends to out without clearing it, so a caller that wants the project alone passes an empty
    // array.
    out.append(m_model->saveProject());
    return true;
}

QString ScriptsPane::programName() const { return m_model->programName(); }
void ScriptsPane::setProgramName(const QString &name) { m_model->setProgramName(name); }

QStringList ScriptsPane::procedureNames() { return m_model->procedureNames(); }
QList<KVBlockBase *> ScriptsPane::procedureDefinitions() { return m_model->procedureDefinitions(); }
KVBlockBase *ScriptsPane::findProcDef(const QString &spec) { return m_model->findProcDef(spec); }
QList<KVBlockBase *> ScriptsPane::procedureCalls(const QString &spec, bool includeDefinition)
{
    return m_model->procedureCalls(spec, includeDefinition);
}

KVBlockBase *ScriptsPane::createProcedure(const QString &spec, const QStringList &argNames,
                                          const QStringList &defaults, bool atomic, const QRect &covered)
{
    // covered is in viewport coordinates and counts only if it reaches the left edge and ends
    // before the right one. With a viewport 800 wide and a page 300 wide at its left,
    // covered.right() is 299, so the room used starts at x 300 and is 500 wide. The default empty
    // rectangle intersects nothing and leaves the full viewport.
    QRect shown = viewport()->rect();
    // A page over the canvas's left side (the palette's) hides what would be put under it.
    if (covered.intersects(shown) && covered.left() <= shown.left() && covered.right() < shown.right())
        shown.setLeft(covered.right() + 1);
    KVBlockBase *def = m_model->createProcedure(spec, argNames, defaults, atomic, mapToScene(shown).boundingRect());
    // Only a definition larger than the room beside the page reaches out of sight.
    if (def)
        ensureVisible(def, 0, 0);
    return def;
}

void ScriptsPane::createComment(KVBlockBase *block, int x, int y) { m_model->createComment(block, x, y); }
QList<BrikkaComment *> ScriptsPane::commentsOfTree(KVBlockBase *top) { return m_model->commentsOfTree(top); }
void ScriptsPane::saveCommentStates(KVBlockBase *top) { m_model->saveCommentStates(top); }
QList<QGraphicsItem *> ScriptsPane::commentsOfBlocks(KVBlockBase *top) { return m_model->commentsOfBlocks(top); }
void ScriptsPane::updateComments() { m_model->updateComments(); }
void ScriptsPane::addStackWithUndo(KVBlockBase *top, const QPoint &pos) { m_model->addStackWithUndo(top, pos); }
void ScriptsPane::removeStackWithUndo(KVBlockBase *block) { m_model->removeStackWithUndo(block); }

// View --------------------------------------------------------------------------------------

void ScriptsPane::setZoom(double value)
{
    // Keeps m_zoom within 0.5 to 2.0, whatever the caller adds or the setting holds.
    const double z = qMax(0.5, qMin(value, 2.0));
    m_zoom = z;
    if (z == 2.0 || z == 0.5)
        return;
    const QTransform t = transform();
    // Replaces the matrix where scale() would multiply it, so repeated changes do not pile up:
    // zoom 1.2 gives a scale of 1.45 whatever came before. The drop room depends on the scale and
    // is worked out again right after.
    setTransform(QTransform(z + kViewScaleOffset, 0, 0, z + kViewScaleOffset, t.dx(), t.dy()));
    updateDropRoom();
    Config::setString(QString::fromLatin1(kZoomKey), QString::asprintf("%f", float(z)));
    Config::save();
}

// n counts steps of 0.1, and its sign gives the direction: 2 takes zoom 1.0 to 1.2. Zero means
// back to 1.0. setZoom then writes the limited value over the one stored here.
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
        // Must follow setZoom, since showScripts works out its scroll values from the current
        // transform.
        showScripts();
    }
}

void ScriptsPane::updateDropRoom()
{
    // Half of what the canvas shows: scrolled to its end, the last block stands in the upper
    // half of the view with the other half free to drop into.
    const qreal scale = qMax<qreal>(transform().m11(), 0.05);
    // Dividing by the scale turns view pixels into scene units. A viewport of 1000 by 600 at scale
    // 1.25 shows 800 by 480 units, so the room is 400 by 240. The lower bound of 0.05 on the scale
    // keeps the division away from zero.
    m_model->setDropRoom(QSizeF(viewport()->width(), viewport()->height()) / scale / 2);
}

void ScriptsPane::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    updateDropRoom();
    // Both columns are looked up among the direct children, so either may be absent. The zoom
    // buttons end at y 100 and the widget named ToolBox starts at y 120, 20 pixels below them.
    if (auto *zoomButtons = findChild<ZoomButtons *>(QString(), Qt::FindDirectChildrenOnly))
        zoomButtons->setGeometry(width() - 50, 10, 30, 90);
    if (auto *column = findChild<QWidget *>(QStringLiteral("ToolBox"), Qt::FindDirectChildrenOnly))
        column->move(width() - 50, 120);
}

QString ScriptsPane::sourceCode(int codeId)
{
    if (codeId != 1)
        return QString();
    blockCode generator(nullptr);
    return generateProgram(generator, scripts());
}

void ScriptsPane::paintEvent(QPaintEvent *event)
{
    // The whole viewport, not only the exposed part: the scene notes where it last drew each
    // item it walks, and repaints there when the item moves, so every item on screen must be
    // walked on every paint.
    const QRectF shown = mapToScene(viewport()->rect().adjusted(-4, -4, 4, 4)).boundingRect();
    // While a dragged stack's picture moves over the canvas, what it uncovers has not changed.
    const bool dragging = sDragWidget && sDragWidget->isVisible() && sDragWidget->dragItem();
    // The lambda holds shown by reference, so the backdrop must call it before paint returns and
    // must not keep it.
    m_backdrop->paint(event, dragging, [this, &shown](QPaintEvent *part) {
        // Lives for exactly one base-class paint and is destroyed as soon as that returns.
        OffscreenStacks offscreen(m_model->root(), shown);
        QGraphicsView::paintEvent(part);
    });
}

void ScriptsPane::scrollContentsBy(int dx, int dy)
{
    if (m_backdrop) // the view scrolls while it is being set up
        m_backdrop->forget();
    QGraphicsView::scrollContentsBy(dx, dy);
}

// Three cases, tested in order: with Ctrl the wheel zooms, over the strip along the bottom it
// scrolls sideways, and anywhere else the base class handles it. One notch of a common mouse wheel
// is 120, which makes one zoom step.
void ScriptsPane::wheelEvent(QWheelEvent *event)
{
    const int delta = event->angleDelta().y();
    if (event->modifiers() & Qt::ControlModifier) {
        zoomView(delta / 120);
        event->accept();
        return;
    }
    const QPoint p = event->position().toPoint();
    // The lowest 50 pixels, less the 50 at the right where resizeEvent puts the buttons. In a view
    // of 800 by 600 that is x 0 to 749 and y 550 to 599.
    if (QRect(0, height() - 50, width() - 50, 50).contains(p)) {
        QScrollBar *h = horizontalScrollBar();
        // One notch of 120 moves the bar by 96; turning the wheel up scrolls left.
        h->setValue(int(h->value() - delta * 0.8));
        event->accept();
        return;
    }
    QGraphicsView::wheelEvent(event);
}

void ScriptsPane::centerMainBlock()
{
    // Scrolled to the start first, because the hat's new place is mapped from a view point below.
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    KVBlockBase *hat = m_model->mainHat();
    if (!hat || !m_model->root())
        return;
    const int x = int(width() * 0.5 - hat->boundingRect().width() * 0.5);
    // setPos takes coordinates of the parent item, hence the second mapping, from the scene into
    // the root.
    hat->setPos(m_model->root()->mapFromScene(mapToScene(QPoint(x, 30))));
    ensureVisible(hat);
}

void ScriptsPane::showScripts()
{
    const QRectF box = m_model->contentRect();
    if (box.isNull())
        return;
    // The top-left corner is what stays put when the view grows later (the window reaching
    // its maximised size), so it is placed and the rest follows.
    constexpr int kMargin = 30;
    // Scroll bar values are in scaled coordinates, so the box is scaled before it is compared with
    // the viewport. A box at x 100, 400 wide, at scale 1.25 becomes x 125, 500 wide. In a viewport
    // of 1000 the left gap is 250 and the bar is set to -125, as far as its range allows. If the
    // box and both margins do not fit, the gap is 30.
    const QRectF shown = transform().mapRect(box);
    const int width = viewport()->width();
    const int left = shown.width() + 2 * kMargin <= width ? int((width - shown.width()) / 2) : kMargin;
    horizontalScrollBar()->setValue(int(shown.left()) - left);
    verticalScrollBar()->setValue(int(shown.top()) - kMargin);
}

void ScriptsPane::goToNextBlock(bool)
{
    const QList<KVBlockBase *> tops = m_model->scripts();
    if (tops.isEmpty())
        return;
    // The index starts at -1, so the first call shows stack 0. It is kept between calls while the
    // list may shrink, so the range test also covers a stale index: with three stacks the calls
    // give 0, 1, 2, 0.
    ++m_nextScript;
    if (m_nextScript < 0 || m_nextScript >= tops.size())
        m_nextScript = 0;
    centerOn(tops.at(m_nextScript));
}

void ScriptsPane::showToolTip(const QPoint &pos, const QString &text)
{
    // The previous label is handed in and the returned one kept for the next call. Starting the
    // timer again gives each new text its full three seconds.
    m_toolTip = showMessageLabel(this, m_toolTip, pos, text);
    m_toolTipTimer->start(3000);
}

void ScriptsPane::onToolTipTimeout()
{
    if (m_toolTip)
        m_toolTip->hide();
}

// Sets one bit for each edge the cursor is near or beyond: 1 top, 2 bottom, 4 left, 8 right. In a
// view of 800 by 600 a cursor at (10, 590) gives 4 | 2 = 6, which scrolls down and left together.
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
    // A running timer is not started again: each call would put off the next tick, and a steadily
    // moving mouse would never scroll.
    if (d == 0)
        m_scrollTimer->stop();
    else if (!m_scrollTimer->isActive())
        m_scrollTimer->start(100);
}

// Uses the bits from the last updateAutoScroll and does not look at the cursor, so scrolling goes
// on while the mouse rests near an edge. Each tick moves 20 pixels, about 200 a second, and the
// bars stop at their own limits.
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
    m_model->undo();
}

void ScriptsPane::redo()
{
    m_model->redo();
}

// Pointer handling --------------------------------------------------------------------------

KVBlockBase *ScriptsPane::feedbackBlock() const
{
    return m_eventHandle ? m_eventHandle->feedbackBlock() : nullptr;
}

void ScriptsPane::mousePressEvent(QMouseEvent *event)
{
    // Begun before the base class delivers the press to the scene.
    beginEventContext(this);
    QGraphicsView::mousePressEvent(event);
    m_pressed = true;
    m_released = false;
    m_moved = false;
    // A press on the canvas puts the palette away, whatever it hits.
    if (sMainWindow)
        sMainWindow->setPaletteVisible(false);
    // Topmost item first, tested by item shape and not by bounding rectangle.
    QList<QGraphicsItem *> items =
        scene()->items(mapToScene(event->pos()), Qt::IntersectsItemShape, Qt::DescendingOrder, QTransform());
    // The root is the parent of everything on the canvas; with it removed, a press that hits no
    // block or comment leaves an empty list.
    items.removeAll(m_model->root());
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
        // Stays set until the next press, so a drag that passes back over the press point is not
        // ignored.
        m_moved = true;
    }
    eventhandle::MouseEvent e(event, {}, event->buttons() & Qt::LeftButton);
    if (e.leftHeld)
        m_eventHandle->mouseMove(&e);
    // Asked after the handler has seen the move, since that move may have started the drag. The
    // base class would otherwise pan the view by hand drag while a block is being dragged.
    if (!m_eventHandle->isDragging())
        QGraphicsView::mouseMoveEvent(event);
}

void ScriptsPane::mouseReleaseEvent(QMouseEvent *event)
{
    QGraphicsView::mouseReleaseEvent(event);
    m_pressed = false;
    m_released = true;
    eventhandle::MouseEvent e(event, {}, false);
    // Stopped before the drop is handled, so no scroll tick moves the canvas once the button is
    // up.
    m_scrollTimer->stop();
    m_eventHandle->mouseRelease(&e);
}

void ScriptsPane::startPaletteDrag(KVBlockBase *newBlock, const QPointF &scenePos, const QPoint &pressGlobal)
{
    if (!newBlock || !m_model->root())
        return;
    // Added before it is placed, because setPos counts from the parent, which is the root from
    // here on.
    addToCanvas(newBlock);
    newBlock->setPos(m_model->root()->mapFromScene(scenePos));
    newBlock->isNewDrag = true;
    // The press point, not the cursor: by now the pointer may be far along, and the grab
    // offset taken from it would leave the block behind the pointer.
    QMouseEvent press(QEvent::MouseButtonPress, viewport()->mapFromGlobal(pressGlobal), pressGlobal,
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // The new block is the only item given, so no hit test decides what is dragged. The press goes
    // straight to the handler and not through mousePressEvent, which would put the palette away.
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
    // During a palette drag the release arrives here and not in mouseReleaseEvent, so the scroll
    // timer has to be stopped here too.
    m_scrollTimer->stop();
    m_eventHandle->mouseRelease(&event);
}

// Reports the left button as held whatever the event says, and skips the check for a real move
// that mouseMoveEvent makes.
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
    // A zero timer fires once control is back in the event loop. The block or its slot may be
    // deleted by then, so both are held by QPointer and tested before use.
    QTimer::singleShot(0, this, [b, a, self] {
        if (!b || !a || !self)
            return;
        LedMatrixEditor editor(eventhandle::EventHandle::slotTarget(b, a), self);
        editor.exec();
    });
}

void ScriptsPane::onSymbolPickerItemClicked()
{
    // Null when no pointer event is under way. Otherwise the flag marks that event as already used
    // by the picker.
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
    return m_model->projectOfStack(block);
}

// Reads the project, places its scripts and comments, and gathers the commands under one parent
// command, so a single undo takes the whole paste back.
int ScriptsPane::pasteProject(const QJsonObject &project)
{
    ProjectContent content;
    QString error;
    const int result = ProjectIO::fromJson(project, &content, &error, false);
    if (result != 0) {
        // A refused project may still have left some blocks or comments behind; nothing else owns
        // them yet.
        qDeleteAll(content.scripts);
        qDeleteAll(content.comments);
        return result;
    }
    QGraphicsRectItem *root = m_model->root();
    if (!root)
        return 0;
    ScriptModel *model = m_model;
    auto *group = new BaseUndoCommand(model);
    const QPointF cursor = mapToScene(viewport()->mapFromGlobal(QCursor::pos()));
    // Every script comes along, keeping its place relative to the first one.
    const QPointF first = content.scripts.isEmpty() ? QPointF() : content.scripts.first()->pos();
    for (KVBlockBase *top : qAsConst(content.scripts)) {
        // first was copied before the loop, as placing the first script changes its pos(). With
        // scripts at (100, 50) and (160, 200) and the cursor at (400, 300), they land at (400,
        // 300) and (460, 450).
        const QPointF at = cursor + (top->pos() - first);
        addToCanvas(top);
        top->setPos(root->mapFromScene(at));
        top->setVisible(true);
        // The commands are not stored because group, passed as parent, owns them. Children are
        // redone in the order they were made, so each create comes before its move.
        new BlockCreateCommand(model, top->id, top, QString(), group);
        new BlockMoveCommand(model, top->id, QPoint(0, 0), at.toPoint(), group);
    }
    QList<QGraphicsItem *> comments;
    for (BrikkaComment *c : qAsConst(content.comments)) {
        addToCanvas(c);
        comments << c;
    }
    // Runs after the scripts are placed and before the comment commands are made, with the blocks
    // of all pasted scripts, so a comment can find its block in any of them.
    ProjectIO::attachComments(KVBlockBase::collectBlocks(content.scripts), comments);
    for (BrikkaComment *c : qAsConst(content.comments))
        new CommentCreateCommand(model, c, 0, 0, group);
    updateComments();
    // Pushed last, when group holds all its children.
    model->push(group);
    return 0;
}
