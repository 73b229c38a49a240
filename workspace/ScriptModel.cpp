#include "workspace/ScriptModel.h"

#include "app/core/CommonHelper.h"
#include "app/core/Constants.h"
#include "blocks/BlockCanvas.h"
#include "blocks/KVBlock.h"
#include "catalogue/BlockCatalogue.h"
#include "workspace/BaseUndoCommand.h"
#include "workspace/BlockCommands.h"
#include "workspace/BrikkaComment.h"
#include "workspace/CommentCommands.h"
#include "workspace/ProjectIO.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QSet>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>
#include <QtWidgets/private/qgraphicsitem_p.h>

#include <algorithm>
#include <cmath>

namespace {
// The scene's first and least size on each axis.
constexpr int kLeastSceneSide = 10000;
const char kModelProperty[] = "scriptModel";

// The canvas root: the rectangle of the scene's first size, drawing nothing; its children lie
// wherever the scene has grown to. Next blocks are children of the blocks above them, so a
// long stack is a chain of items as deep as it is long, and the scene asks every ancestor of
// an item whenever it measures it (painting, hit tests, its index) unless an ancestor declares
// that its children stay inside its shape. The root declares it, with a shape that takes in
// every place a block can be: the largest scene, a stack hanging down from its far edge, and
// as much again above and left of the origin, where an old file may have put a script.
class CanvasRootItem : public QGraphicsRectItem
{
public:
    CanvasRootItem() : QGraphicsRectItem(0, 0, kLeastSceneSide, kLeastSceneSide)
    {
        setPen(Qt::NoPen);
        setFlag(QGraphicsItem::ItemContainsChildrenInShape);
    }
    QRectF boundingRect() const override { return everywhere(); }
    QPainterPath shape() const override
    {
        QPainterPath p;
        p.addRect(everywhere());
        return p;
    }
    bool contains(const QPointF &) const override { return true; }
    void paint(QPainter *, const QStyleOptionGraphicsItem *, QWidget *) override {}

private:
    static QRectF everywhere()
    {
        return QRectF(-kMostCanvasSide, -kMostCanvasSide, 3.0 * kMostCanvasSide, 3.0 * kMostCanvasSide);
    }
};

// Whether the scene draws a below b (the order of QGraphicsScene::items(Qt::AscendingOrder)),
// found from the two parent chains instead of sorting every item of the scene. Both items
// must have the same top-level item.
bool drawnBelow(QGraphicsItem *a, QGraphicsItem *b)
{
    QVarLengthArray<QGraphicsItem *, 64> up, other;
    for (QGraphicsItem *i = a; i; i = i->parentItem())
        up.append(i);
    for (QGraphicsItem *i = b; i; i = i->parentItem())
        other.append(i);
    int i = up.size() - 1;
    int j = other.size() - 1;
    while (i > 0 && j > 0 && up[i - 1] == other[j - 1]) {
        --i;
        --j;
    }
    // up[i] == other[j] is the nearest common ancestor.
    if (i == 0) // a holds b
        return j > 0 && !(other[j - 1]->flags() & QGraphicsItem::ItemStacksBehindParent);
    if (j == 0) // b holds a
        return up[i - 1]->flags() & QGraphicsItem::ItemStacksBehindParent;
    QGraphicsItem *x = up[i - 1];
    QGraphicsItem *y = other[j - 1];
    const bool xBehind = x->flags() & QGraphicsItem::ItemStacksBehindParent;
    const bool yBehind = y->flags() & QGraphicsItem::ItemStacksBehindParent;
    if (xBehind != yBehind)
        return xBehind;
    const QList<QGraphicsItem *> siblings = up[i]->childItems(); // in stacking order
    return siblings.indexOf(x) < siblings.indexOf(y);
}

// Whether the moving children stand above every other child of their parent in the same
// layer, so that putting them back last, in their order, restores the stacking order.
bool onTopOfTheirLayer(const QList<QGraphicsItem *> &children, const QVarLengthArray<KVBlockBase *, 3> &moving)
{
    auto isMoving = [&moving](QGraphicsItem *item) {
        return std::find(moving.begin(), moving.end(), item) != moving.end();
    };
    auto layer = [](QGraphicsItem *item) {
        return std::make_pair(item->zValue(), bool(item->flags() & QGraphicsItem::ItemStacksBehindParent));
    };
    for (int i = 0; i < children.size(); ++i) {
        if (!isMoving(children.at(i)))
            continue;
        for (int j = i + 1; j < children.size(); ++j)
            if (layer(children.at(j)) == layer(children.at(i)) && !isMoving(children.at(j)))
                return false;
    }
    return true;
}

// A block linked under its parent in an active scene is activated. Where neither the scene
// nor the stack has a panel, activation finds none and leaves only the block's wish to be
// active, and the scene's focus and last panel as the scene's activation leaves them: a stack
// taken in at once is activated at its top only, so each block below is given that wish, and
// the scene's activation is done once at the end.
class QuietActivation
{
public:
    QuietActivation(KVBlockBase *top, const QVector<QPair<KVBlockBase *, KVBlockBase *>> &links)
    {
        QGraphicsScene *scene = top->scene();
        if (!scene || !scene->isActive() || scene->activePanel() || top->panel())
            return;
        for (const auto &link : links)
            if (link.first->isPanel())
                return;
        m_scene = scene;
    }
    ~QuietActivation()
    {
        if (m_scene && m_activated)
            m_scene->setActivePanel(nullptr);
    }
    // What activation leaves on a block linked under an active parent.
    void linked(KVBlockBase *block)
    {
        if (!m_scene || !block->isVisible())
            return;
        QGraphicsItemPrivate *d = QGraphicsItemPrivate::get(block);
        d->explicitActivate = 1;
        d->wantsActive = 1;
        m_activated = true;
    }

private:
    QGraphicsScene *m_scene = nullptr;
    bool m_activated = false;
};

// Puts a stack that is in no scene yet under parent, taken in at once: a block passes the
// scene's font and palette on to its own items only, not down its stack, so taking in a whole
// stack costs its length. The blocks below the top are given what linking each of them under
// its block in the active scene would leave on them.
void addWholeStack(KVBlockBase *top, QGraphicsItem *parent)
{
    QVector<QPair<KVBlockBase *, KVBlockBase *>> links; // (block, its parent), parents first
    QVector<KVBlockBase *> pending{top};
    for (int i = 0; i < pending.size(); ++i) {
        KVBlockBase *b = pending.at(i);
        QVarLengthArray<KVBlockBase *, 3> moving;
        for (KVBlockBase *s : {b->subStack1, b->subStack2, b->next})
            if (s && s->parentItem() == b)
                moving.append(s);
        if (moving.isEmpty())
            continue;
        const QList<QGraphicsItem *> children = b->childItems(); // in stacking order
        // Blocks that linking one by one would lift above their block's other children count
        // as children taken in with their block: Qt leaves those as they are, so they are not
        // given the wish of a block linked under an active parent.
        if (!onTopOfTheirLayer(children, moving))
            continue;
        for (QGraphicsItem *child : children)
            if (std::find(moving.begin(), moving.end(), child) != moving.end()) {
                KVBlockBase *s = static_cast<KVBlockBase *>(child->toGraphicsObject());
                links.append(qMakePair(s, b));
                pending.append(s);
            }
    }
    // Each item the scene takes in is marked for repainting up through every block above it,
    // unless the scene is to be repainted as a whole anyway: asked for now, a long stack costs
    // its length instead of its length squared.
    if (QGraphicsScene *scene = parent->scene())
        scene->update();
    top->setParentItem(parent);
    QuietActivation quiet(top, links);
    for (const auto &link : qAsConst(links))
        quiet.linked(link.first);
}

// The comments of the scene, bottom first.
QList<BrikkaComment *> sceneComments(QGraphicsScene *scene, QGraphicsItem *root)
{
    QList<BrikkaComment *> found;
    bool underRoot = true;
    for (BrikkaComment *c : BrikkaComment::live())
        if (c->scene() == scene) {
            found << c;
            underRoot = underRoot && root && c->topLevelItem() == root;
        }
    if (found.size() < 2)
        return found;
    if (underRoot) {
        std::stable_sort(found.begin(), found.end(),
                         [](BrikkaComment *a, BrikkaComment *b) { return drawnBelow(a, b); });
        return found;
    }
    // A comment outside the canvas root (being dragged): the scene's own order.
    found.clear();
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
        if (BrikkaComment *c = BrikkaComment::asComment(item))
            found << c;
    return found;
}
} // namespace

ScriptModel::ScriptModel(QObject *parent) : QObject(parent)
{
    // The scene is a child of its model: items find the model through their scene.
    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(0, 0, kLeastSceneSide, kLeastSceneSide);
    m_programName = kDefaultProgramName;
    // Every edit, its undo and its redo is a step of the history: the scene then holds what
    // the step placed, lengthened or widened. Merged steps (typing) report the same index.
    connect(&m_undoStack, &QUndoStack::indexChanged, this, &ScriptModel::holdTouched);
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this] {
        const bool now = isModified();
        if (now != m_lastModified) {
            m_lastModified = now;
            emit modifiedChanged(now);
        }
    });
}

ScriptModel::~ScriptModel()
{
    // A model going away tells no one that it changed: its listeners may be half destroyed.
    disconnect(&m_undoStack, nullptr, this, nullptr);
    // Commands name blocks by id; none may outlive the scene it edits.
    m_undoStack.clear();
    delete m_scene;
    m_scene = nullptr;
}

ScriptModel *ScriptModel::of(const QGraphicsItem *item)
{
    if (!item || !item->scene())
        return nullptr;
    QGraphicsScene *scene = item->scene();
    if (auto *model = qobject_cast<ScriptModel *>(scene->parent()))
        return model;
    return qobject_cast<ScriptModel *>(scene->property(kModelProperty).value<QObject *>());
}

void ScriptModel::attachScene(QGraphicsScene *scene)
{
    if (scene)
        scene->setProperty(kModelProperty, QVariant::fromValue<QObject *>(this));
}

void ScriptModel::reset(const QPointF &hatPos)
{
    m_undoStack.clear();
    m_scene->clear();
    m_root = nullptr;
    m_mainHat = nullptr;
    m_defaultHat = nullptr;
    m_preview = nullptr;
    m_scripts.clear();
    m_comments.clear();

    m_root = new CanvasRootItem;
    m_scene->addItem(m_root);

    const QStringList row = BlockCatalogue::findRow(kOpMain);
    const QString shape = row.value(1).isEmpty() ? QStringLiteral("h") : row.value(1);
    KVBlockBase *hat = KVBlock::create(row.value(0), shape, QColor(0, 215, 207), kOpMain, {}, nullptr);
    hat->setPos(hatPos);
    hat->setParentItem(m_root);
    m_mainHat = hat;
    m_defaultHat = hat;
    m_actionData.clear();
    setProgramName(kDefaultProgramName);
    m_undoStack.setClean();
    setChangedOutsideUndo(false);
}

// Scripts and comments ------------------------------------------------------------------------

KVBlockBase *ScriptModel::mainHat() const
{
    return m_mainHat.data();
}

void ScriptModel::setMainHat(KVBlockBase *hat)
{
    m_mainHat = hat;
    if (hat != m_defaultHat)
        m_defaultHat = nullptr;
}

bool ScriptModel::mainHatIsDefault() const
{
    return m_defaultHat && m_defaultHat == m_mainHat && !m_defaultHat->next &&
           m_defaultHat->parentItem() == m_root && m_defaultHat->attachedComments().isEmpty();
}

void ScriptModel::setPreviewBlock(KVBlockBase *block)
{
    m_preview = block;
}

void ScriptModel::add(QGraphicsItem *item)
{
    if (!item || !m_root)
        return;
    KVBlockBase *top = KVBlockBase::asBlock(item);
    if (top && !item->scene() && !item->parentItem())
        addWholeStack(top, m_root);
    else
        item->setParentItem(m_root);
}

void ScriptModel::refresh()
{
    m_scripts.clear();
    QSet<KVBlockBase *> listed;
    if (m_root)
        for (QGraphicsItem *child : m_root->childItems()) {
            KVBlockBase *b = KVBlockBase::asBlock(child);
            if (!b || b == m_preview.data())
                continue;
            KVBlockBase *top = b->topBlock();
            if (top && !listed.contains(top)) {
                listed.insert(top);
                m_scripts.append(top);
            }
        }
    m_comments.clear();
    for (BrikkaComment *c : sceneComments(m_scene, m_root)) {
        m_comments.append(c);
        c->updateLink();
    }
}

QList<KVBlockBase *> &ScriptModel::scripts()
{
    refresh();
    return m_scripts;
}

void ScriptModel::ensureSceneSize(int width, int height)
{
    QSizeF s = m_scene->sceneRect().size();
    if (s.width() < width)
        s.setWidth(qBound(kLeastSceneSide, width, kMostCanvasSide));
    if (s.height() < height)
        s.setHeight(qBound(kLeastSceneSide, height, kMostCanvasSide));
    m_scene->setSceneRect(0, 0, s.width(), s.height());
}

bool ScriptModel::isShownStack(const KVBlockBase *top) const
{
    return top && m_root && top->parentItem() == m_root && top != m_preview.data() && top->isVisible();
}

QList<QRectF> ScriptModel::shownStackRects() const
{
    QList<QRectF> out;
    if (m_root)
        for (QGraphicsItem *child : m_root->childItems()) {
            KVBlockBase *b = KVBlockBase::asBlock(child);
            if (isShownStack(b))
                out << b->stackSceneRect();
        }
    return out;
}

QRectF ScriptModel::contentRect() const
{
    QRectF box;
    for (const QRectF &r : shownStackRects())
        box |= r;
    // Free comments lie on the root, the others beside their blocks.
    for (BrikkaComment *c : BrikkaComment::live())
        if (c->scene() == m_scene && c->isVisible())
            box |= c->sceneBoundingRect();
    return box;
}

void ScriptModel::setDropRoom(const QSizeF &room)
{
    m_dropRoom = room.expandedTo(QSizeF(kLeastDropRoom, kLeastDropRoom));
}

void ScriptModel::holdContent()
{
    // What a step touched before lies in what is measured here.
    m_touchedBlocks.clear();
    m_touchedComments.clear();
    holdBox(contentRect());
}

void ScriptModel::touchStackOf(const QString &blockId)
{
    if (!blockId.isEmpty())
        m_touchedBlocks.insert(blockId);
}

void ScriptModel::touchComment(const QString &commentId)
{
    if (!commentId.isEmpty())
        m_touchedComments.insert(commentId);
}

void ScriptModel::holdTouched()
{
    if (m_touchedBlocks.isEmpty() && m_touchedComments.isEmpty())
        return;
    // Each stack once, however many of its blocks the step named; a block the step deleted
    // names nothing.
    QRectF box;
    QVarLengthArray<const QGraphicsItem *, 8> tops;
    for (const QString &id : qAsConst(m_touchedBlocks)) {
        KVBlockBase *b = KVBlockBase::findBlock(id);
        if (!b || b->scene() != m_scene)
            continue;
        KVBlockBase *top = b->topBlock();
        if (!isShownStack(top) || std::find(tops.begin(), tops.end(), top) != tops.end())
            continue;
        tops.append(top);
        box |= top->stackOutlineSceneRect();
    }
    // A comment moves with the stack it is attached to; one the step named may have moved,
    // grown or come back alone.
    for (BrikkaComment *c : BrikkaComment::live()) {
        if (c->scene() != m_scene || !c->isVisible())
            continue;
        bool touched = m_touchedComments.contains(c->id());
        if (!touched && !tops.isEmpty()) {
            const QGraphicsItem *stack = c;
            while (stack->parentItem() && stack->parentItem() != m_root)
                stack = stack->parentItem();
            touched = std::find(tops.begin(), tops.end(), stack) != tops.end();
        }
        if (touched)
            box |= c->sceneBoundingRect();
    }
    m_touchedBlocks.clear();
    m_touchedComments.clear();
    holdBox(box);
}

void ScriptModel::holdBox(const QRectF &box)
{
    if (box.isNull())
        return;
    const QSizeF now = m_scene->sceneRect().size();
    auto side = [](qreal edge, qreal room, qreal held) {
        const qreal wanted = edge + room;
        // Grown, the scene takes half the room again: a stack lengthened block by block does
        // not have the scene and its item index made anew at every drop, and scrolled to its
        // end the canvas still shows the last block.
        return int(std::ceil(qMin<qreal>(wanted <= held ? wanted : wanted + room / 2, kMostCanvasSide)));
    };
    ensureSceneSize(side(box.right(), m_dropRoom.width(), now.width()),
                    side(box.bottom(), m_dropRoom.height(), now.height()));
}

// Procedures ----------------------------------------------------------------------------------

QList<KVBlockBase *> ScriptModel::procedureDefinitions()
{
    QList<KVBlockBase *> out;
    for (KVBlockBase *top : scripts())
        if (top->opcode == kOpProcDef)
            out << top;
    return out;
}

QStringList ScriptModel::procedureNames()
{
    QStringList out;
    for (KVBlockBase *def : procedureDefinitions())
        if (!def->spec.isEmpty())
            out << def->spec.split(QLatin1Char(' ')).first();
    return out;
}

KVBlockBase *ScriptModel::findProcDef(const QString &spec)
{
    for (KVBlockBase *def : procedureDefinitions())
        if (def->spec == spec)
            return def;
    return nullptr;
}

QList<KVBlockBase *> ScriptModel::procedureCalls(const QString &spec, bool includeDefinition)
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

KVBlockBase *ScriptModel::createProcedure(const QString &spec, const QStringList &argNames,
                                          const QStringList &defaults, bool atomic, const QRectF &area)
{
    if (spec.isEmpty())
        return nullptr;
    KVBlockBase *def = KVBlock::create(spec, QStringLiteral("p"), QColor(49, 112, 240), kOpProcDef, {}, nullptr);
    def->argNames = argNames;
    def->argValues = defaults;
    def->atomic = atomic;
    def->setSpec(spec, {});
    const QPointF at = freeSpot(area, def->boundingRect().size());
    addStackWithUndo(def, (m_root ? m_root->mapFromScene(at) : at).toPoint());
    return def;
}

QPointF ScriptModel::freeSpot(const QRectF &area, const QSizeF &size) const
{
    // Apart from the stacks by this much, so that the new one is not taken for part of them.
    constexpr qreal kGap = 20;
    QList<QRectF> taken = shownStackRects();
    for (QRectF &r : taken)
        r.adjust(-kGap, -kGap, kGap, kGap);
    // Off the area's edges by up to this much, as far as the area has room to spare.
    constexpr qreal kMargin = 30;
    const QPointF corner(area.left() + qBound<qreal>(0, area.width() - size.width(), kMargin),
                         area.top() + qBound<qreal>(0, area.height() - size.height(), kMargin));
    // Down the area's left side first, then column by column to its right.
    for (qreal x = corner.x(); x == corner.x() || x + size.width() <= area.right(); x += size.width() + kGap) {
        qreal y = corner.y();
        while (y == corner.y() || y + size.height() <= area.bottom()) {
            const QRectF here(QPointF(x, y), size);
            qreal below = -1;
            for (const QRectF &r : qAsConst(taken))
                if (r.intersects(here))
                    below = qMax(below, r.bottom());
            if (below < 0)
                return here.topLeft();
            y = below;
        }
    }
    // Nowhere free in sight: the corner of the area, over what lies there, is still in view.
    return corner;
}

// Comments ------------------------------------------------------------------------------------

void ScriptModel::createComment(KVBlockBase *block, int x, int y)
{
    auto *c = new BrikkaComment(QString(), true, 200, -1, nullptr);
    c->attachedBlock = block;
    m_undoStack.push(new CommentCreateCommand(this, c, x, y));
}

QList<BrikkaComment *> ScriptModel::commentsOfTree(KVBlockBase *top)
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

void ScriptModel::saveCommentStates(KVBlockBase *top)
{
    for (BrikkaComment *c : commentsOfTree(top))
        c->captureState();
}

QList<QGraphicsItem *> ScriptModel::commentsOfBlocks(KVBlockBase *top)
{
    refresh();
    const QList<KVBlockBase *> blocks = KVBlockBase::collectBlocks({top});
    QList<QGraphicsItem *> out;
    for (QGraphicsItem *item : qAsConst(m_comments)) {
        BrikkaComment *c = BrikkaComment::asComment(item);
        if (c && c->attachedBlock && blocks.contains(c->attachedBlock.data()))
            out << item;
    }
    return out;
}

void ScriptModel::updateComments()
{
    for (BrikkaComment *c : BrikkaComment::live())
        if (c->scene() == m_scene)
            c->updateLink();
}

// Edits with undo -----------------------------------------------------------------------------

void ScriptModel::undo()
{
    if (m_undoStack.index() < 1)
        QApplication::beep();
    m_undoStack.undo();
}

void ScriptModel::redo()
{
    if (m_undoStack.index() >= m_undoStack.count())
        QApplication::beep();
    m_undoStack.redo();
}

void ScriptModel::addStackWithUndo(KVBlockBase *top, const QPoint &pos)
{
    if (!top)
        return;
    auto *group = new UndoCommandGroup(this);
    new BlockCreateCommand(this, top->id, top, QString(), group);
    new BlockMoveCommand(this, top->id, top->pos().toPoint(), pos, group);
    m_undoStack.push(group);
}

void ScriptModel::removeStackWithUndo(KVBlockBase *block)
{
    if (!block)
        return;
    auto *group = new UndoCommandGroup(this);
    for (BrikkaComment *c : commentsOfTree(block)) {
        c->captureState();
        new CommentDeleteCommand(this, c, group);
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
        new BlockInsertCommand(this, block->id, QString(), QString(), -1, QString(), QString(), -1, parent->id,
                               argPos, insertPos, group);
    }
    const QPoint at = m_root ? m_root->mapFromScene(block->scenePos()).toPoint() : block->scenePos().toPoint();
    new BlockMoveCommand(this, block->id, at, at, group);
    new BlockDeleteCommand(this, block->id, QString(), group);
    m_undoStack.push(group);
}

// Project -------------------------------------------------------------------------------------

void ScriptModel::setProgramName(const QString &name, bool markChange)
{
    if (name == m_programName)
        return;
    m_programName = name;
    emit programNameChanged(name);
    if (markChange)
        markModified();
}

QJsonObject ScriptModel::snapshot()
{
    Q_ASSERT(QThread::currentThread() == thread());
    return ProjectIO(this).extract();
}

QByteArray ScriptModel::saveProject()
{
    return ProjectIO::toBytes(snapshot());
}

ProjectError ScriptModel::applyProject(const QJsonObject &document)
{
    const ProjectError error = ProjectIO(this).apply(document);
    if (error.ok()) {
        holdContent();
        const QList<KVBlockBase *> tops = scripts();
        for (KVBlockBase *top : tops)
            emit stackPlaced(top);
        m_undoStack.clear();
        m_undoStack.setClean();
        setChangedOutsideUndo(false);
    }
    return error;
}

ProjectError ScriptModel::loadProject(const QByteArray &bytes)
{
    QJsonObject document;
    const ProjectError error = ProjectIO::parse(bytes, &document);
    return error ? error : applyProject(document);
}

QJsonObject ScriptModel::projectOfStack(KVBlockBase *block)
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
    // A copy is no project of its own: the current controller, no program name and no scene
    // size (-1 x -1).
    content.controller = CommonHelper::instance()->type;
    content.programName = QString();
    content.sceneSize = QSize();
    return ProjectIO::toJson(content);
}

// Modified state ------------------------------------------------------------------------------

bool ScriptModel::isModified() const
{
    return m_changedOutsideUndo || !m_undoStack.isClean();
}

void ScriptModel::markModified()
{
    setChangedOutsideUndo(true);
}

void ScriptModel::markSaved()
{
    // The history stays: what was done before the save can still be undone, and undoing it
    // makes the project differ from its file again.
    m_undoStack.setClean();
    setChangedOutsideUndo(false);
}

void ScriptModel::setChangedOutsideUndo(bool changed)
{
    m_changedOutsideUndo = changed;
    const bool now = isModified();
    if (now != m_lastModified) {
        m_lastModified = now;
        emit modifiedChanged(now);
    }
}

// Views ---------------------------------------------------------------------------------------

void ScriptModel::requestCodeUpdate()
{
    emit codeUpdateRequested();
}

void ScriptModel::requestPaletteRefresh()
{
    emit paletteRefreshRequested();
}
