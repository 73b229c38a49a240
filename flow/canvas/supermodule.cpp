#include "flow/canvas/supermodule.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/ReleaseClock.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/branchWordItem.h"
#include "flow/canvas/collisionItem.h"
#include "flow/canvas/tqprogramscene.h"

#include <QDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QStaticText>
#include <QtMath>

#include <cmath>

namespace flow {

namespace {

const QColor kConnectorColour(0, 175, 204);
const QColor kColumnChangeColour(73, 151, 245);

QString selectionPicture(int typeId)
{
    if ((typeId >= 100 && typeId <= 119) || typeId == 304 || typeId == 305
        || (typeId >= 500 && typeId <= 503) || (typeId >= 600 && typeId <= 613)
        || (typeId >= 700 && typeId <= 707) || (typeId >= 800 && typeId <= 812))
        return QStringLiteral(":/select1.png");
    if (typeId >= 200 && typeId <= 215)
        return QStringLiteral(":/select3.png");
    if (typeId >= 300 && typeId <= 303)
        return QStringLiteral(":/select4.png");
    if (typeId >= 401 && typeId <= 433)
        return QStringLiteral(":/select2.png");
    return QString();
}

// The two pens a connector is drawn with, made once: a relayout draws thousands of connectors
// again, and a pen made for each one costs more than the line it draws.
const QPen &connectorPen(bool columnChange)
{
    static const QPen plain(QBrush(kConnectorColour), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    static const QPen change(QBrush(kColumnChangeColour), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    return columnChange ? change : plain;
}

bool isNewLine(const supermodule *step)
{
    return step && step->typeId == kNewLineTypeId;
}

// Hidden while the next step is the one being dragged.
bool arrowWanted(const supermodule *next)
{
    if (!next)
        return false;
    return !(next == programModel().lastPressedStep && next->moving);
}

supermodule *lastOfChain(supermodule *head)
{
    while (head && head->m_pNext)
        head = head->m_pNext;
    return head;
}

bool inTree(const supermodule *root, const supermodule *step)
{
    if (!root)
        return false;
    return root == step || inTree(root->m_pNext, step) || inTree(root->m_pLeft, step)
           || inTree(root->m_pRight, step);
}

void unlinkFromParent(supermodule *step)
{
    supermodule *parent = step->m_pParent;
    if (!parent)
        return;
    if (parent->m_pNext == step)
        parent->m_pNext = nullptr;
    if (parent->m_pLeft == step)
        parent->m_pLeft = nullptr;
    if (parent->m_pRight == step)
        parent->m_pRight = nullptr;
    step->m_pParent = nullptr;
    parent->relayoutChain();
    parent->chainHead()->updateConnector();
}

// What tells whether a chain stands as its layout puts it (supermodule::forgetLaidOutChains).
struct LaidOutChains
{
    // Counts forgetLaidOutChains: a chain marked laid out at this count stands so still.
    quint64 count = 1;
    // Inside a layout, or an edit that lays out again what it moves: moves forget nothing.
    int laidOutAfter = 0;
};
LaidOutChains laidOutChains;

} // namespace

supermodule::supermodule(const ModuleTypeEntry &entry)
    : supermodule(entry.typeId, entry.iconPath, entry.picturePath, entry.name)
{
}

supermodule::supermodule(int typeId_, const QString &iconPath_, const QString &picturePath_,
                         const QString &name_)
    : iconPath(iconPath_), picturePath(picturePath_), typeId(typeId_), name(name_)
{
    commonSetUp();
}

supermodule::supermodule(const supermodule &other)
    : QGraphicsItem(), iconPath(other.iconPath), picturePath(other.picturePath),
      typeId(other.typeId), name(other.name), ownid(other.ownid)
{
    commonSetUp();
}

namespace {

// Every step of a type shows the same pictures: they are read once per path. Reading a resource
// picture for each step of a large project cost more than the rest of building it, since each
// read asks for the resource's time stamp.
QPixmap sharedPicture(const QString &path)
{
    static QHash<QString, QPixmap> pictures;
    auto found = pictures.constFind(path);
    if (found == pictures.constEnd())
        found = pictures.insert(path, QPixmap(path));
    return *found;
}

} // namespace

void supermodule::commonSetUp()
{
    // A step made may join any chain, in any place: until the edit that makes it lays out
    // again, no chain is known to stand laid out. Its moves are watched for the same reason.
    if (!laidOutChains.laidOutAfter)
        forgetLaidOutChains();
    setFlag(ItemSendsGeometryChanges);
    m_picture = sharedPicture(picturePath);
    connector.setParentItem(this);
    connector.setZValue(-10);
    setData(kRoleKey, QStringLiteral("module"));
    // The copy mark joins the step the first time it shows (setChainSelectionShown): hidden, it
    // would only be one more item for the scene's index to move along with every step.
    const QString selection = selectionPicture(typeId);
    if (!selection.isEmpty())
        selectionImage.setPixmap(sharedPicture(selection));
    selectionImage.setPos(0, 0);
    selectionImage.hide();
    setToolTip(name);
}

supermodule::~supermodule()
{
    // The scene's own removal, which follows, no longer reaches this class.
    if (auto *canvas = qobject_cast<tqprogramscene *>(scene()))
        canvas->stepLeaving(this);
    delete nextPoint;
    delete leftPoint;
    delete rightPoint;
    delete dialog;
}

QRectF supermodule::boundingRect() const
{
    return QRectF(0, 0, m_picture.width(), m_picture.height());
}

void supermodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, m_picture);
    QFont font;
    font.setPixelSize(12);
    // Shaping the name costs more than drawing the rest of the step: the shaped text is kept
    // until the name changes.
    if (m_nameWidth < 0 || m_nameText.text() != name) {
        m_nameText.setText(name);
        m_nameWidth = QFontMetrics(font).horizontalAdvance(name);
    }
    painter->setFont(font);
    painter->setPen(Qt::white);
    painter->drawStaticText(40 + (width() - 40 - m_nameWidth) / 2, 2, m_nameText);
}

void supermodule::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mousePressEvent(event);
}

void supermodule::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseMoveEvent(event);
}

void supermodule::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseDoubleClickEvent(event);
}

QVariant supermodule::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Whoever sets the flags keeps the one the watch of moves needs.
    if (change == ItemFlagsChange)
        return QGraphicsItem::itemChange(change, value.toUInt() | ItemSendsGeometryChanges);
    if (change == ItemPositionHasChanged && !laidOutChains.laidOutAfter)
        forgetLaidOutChains();
    // The canvas scrolls over every step it shows.
    if (change == ItemPositionHasChanged || change == ItemSceneHasChanged || change == ItemVisibleHasChanged) {
        if (auto *canvas = qobject_cast<tqprogramscene *>(scene()))
            canvas->stepPlaced(this, change == ItemSceneHasChanged);
    } else if (change == ItemSceneChange) {
        if (auto *canvas = qobject_cast<tqprogramscene *>(scene()))
            canvas->stepLeaving(this);
    }
    return QGraphicsItem::itemChange(change, value);
}

void supermodule::forgetLaidOutChains()
{
    ++laidOutChains.count;
}

supermodule::LaidOutAgainAfter::LaidOutAgainAfter()
{
    ++laidOutChains.laidOutAfter;
}

supermodule::LaidOutAgainAfter::~LaidOutAgainAfter()
{
    --laidOutChains.laidOutAfter;
}

bool supermodule::chainLaidOut() const
{
    return m_laidOutAt == laidOutChains.count;
}

void supermodule::markChainLaidOut()
{
    m_laidOutAt = laidOutChains.count;
}

void supermodule::forgetChainLaidOut()
{
    chainHead()->m_laidOutAt = 0;
}

void supermodule::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsItem::mouseReleaseEvent(event);
    handleRelease(event->scenePos());
}

// One timer for all steps, one last position per step.
void supermodule::handleRelease(const QPointF &scenePos)
{
    static qint64 startedAt = -1;
    const qint64 now = releaseClock().nowMs();
    if (startedAt >= 0 && now - startedAt < 1000 && scenePos == lastReleasePos) {
        // The canvas makes what the dialog changes an undo step; a step on no canvas only
        // shows its dialog.
        if (currentProgramView && scene() && scene() == currentProgramView->scene())
            currentProgramView->editWithUndo(this);
        else
            openDialog();
        lastReleasePos = QPointF(-1, -1);
    } else {
        lastReleasePos = scenePos;
    }
    startedAt = now;
}

// --- tree walks -----------------------------------------------------------------------------

void supermodule::setChainVisible(bool visible)
{
    setVisible(visible);
    for (supermodule *child : {m_pNext, m_pLeft, m_pRight})
        if (child)
            child->setChainVisible(visible);
}

void supermodule::setChainSelectionShown(bool shown)
{
    if (shown && !selectionImage.parentItem()) {
        selectionImage.setParentItem(this);
        // Stacked as if it had joined the step when it was made: over the connector, under the
        // attach points.
        for (QGraphicsItem *child : childItems())
            if (child != &connector && child != &selectionImage) {
                selectionImage.stackBefore(child);
                break;
            }
    }
    selectionImage.setVisible(shown);
    for (supermodule *child : {m_pNext, m_pLeft, m_pRight})
        if (child)
            child->setChainSelectionShown(shown);
}

void supermodule::setTreeDimmed(bool dimmed)
{
    // Asked of every step of a chain after each edit: a step that shows as it should is not
    // told again, which would cost a round through its change handler.
    const qreal wanted = dimmed ? 0.5 : 1.0;
    if (opacity() != wanted)
        setOpacity(wanted);
    for (supermodule *child : {m_pNext, m_pLeft, m_pRight})
        if (child)
            child->setTreeDimmed(dimmed);
}

supermodule *supermodule::chainHead() const
{
    const supermodule *step = this;
    while (step->m_pParent)
        step = step->m_pParent;
    return const_cast<supermodule *>(step);
}

void supermodule::updateTreeOpacity()
{
    supermodule *head = chainHead();
    const ProgramModel &model = programModel();
    head->setTreeDimmed(!model.programRoots.contains(head) && !model.taskHeads.contains(head));
}

bool supermodule::isInSubProgram() const
{
    const QList<supermodule *> &roots = programModel().programRoots;
    const int at = roots.indexOf(chainHead());
    return at > 0;
}

void supermodule::deleteChain(supermodule *step)
{
    if (!step)
        return;
    step->onRemove();
    deleteChain(step->m_pLeft);
    deleteChain(step->m_pRight);
    deleteChain(step->m_pNext);
    programModel().forget(step);
    if (step->scene())
        step->scene()->removeItem(step);
    delete step;
}

// --- attach points and snapping -------------------------------------------------------------

void supermodule::initCollisionPoints()
{
    nextPoint = new collisionItem(collisionItem::NextKind, this);
    nextPoint->setData(kRoleKey, QStringLiteral("Next"));
    nextPoint->setPos((width() - collisionItem::kSide) / 2, height());
    leftPoint = nullptr;
    rightPoint = nullptr;
}

void supermodule::addBranchPoints()
{
    leftPoint = new collisionItem(collisionItem::ThenKind, this);
    leftPoint->setData(kRoleKey, QStringLiteral("Left"));
    leftPoint->setPos(-collisionItem::kSide, height() / 2 - 30);
    rightPoint = new collisionItem(collisionItem::ElseKind, this);
    rightPoint->setData(kRoleKey, QStringLiteral("Right"));
    rightPoint->setPos(width(), height() / 2 - 30);
    for (collisionItem *point : {leftPoint, rightPoint})
        point->wordItem()->place(false);
}

void supermodule::addBodyPoint()
{
    leftPoint = new collisionItem(collisionItem::BodyKind, this);
    leftPoint->setData(kRoleKey, QStringLiteral("Left"));
    leftPoint->setPos((width() - collisionItem::kSide) / 2, height());
    rightPoint = nullptr;
}

bool supermodule::chainHasNewLine() const
{
    for (const supermodule *step = this; step; step = step->m_pNext)
        if (isNewLine(step))
            return true;
    return false;
}

namespace {

struct snapCandidate
{
    supermodule *owner;
    collisionItem *point;
    int kind;
    // From the point's centre to where the dragged step hangs from it: the middle of its top
    // edge, where the line into it ends. The nearest point a drop touches takes it.
    int distance;
    // From the point's centre to its owner's top-right corner, fixed for each kind of point
    // (else-branch 50, next or body 140, then-branch 190): the rank between points equally near.
    int rank;
};

bool insideChildChain(const supermodule *step)
{
    for (; step && step->m_pParent; step = step->m_pParent)
        if (step->m_pParent->m_pLeft == step || step->m_pParent->m_pRight == step)
            return true;
    return false;
}

} // namespace

bool supermodule::snapToNeighbour(supermodule **target, int *kind)
{
    if (!scene())
        return false;
    QList<snapCandidate> candidates;
    const QPointF hangsAt = pos() + QPointF(width() / 2.0, 0);
    const QList<QGraphicsItem *> items = collidingItems(Qt::IntersectsItemShape);
    for (QGraphicsItem *item : items) {
        auto *point = dynamic_cast<collisionItem *>(item);
        auto *owner = point ? dynamic_cast<supermodule *>(point->parentItem()) : nullptr;
        if (!owner)
            continue;
        // A step never joins its own tree: that would make the chain a loop.
        if (inTree(this, owner))
            continue;
        if (isNewLine(this) && isNewLine(owner))
            continue;
        const QString role = point->data(kRoleKey).toString();
        int candidateKind;
        if (role == QLatin1String("Left")) {
            if (chainHasNewLine())
                continue;
            candidateKind = collisionItem::ThenKind;
        } else if (role == QLatin1String("Right")) {
            if (chainHasNewLine())
                continue;
            candidateKind = collisionItem::ElseKind;
        } else if (role == QLatin1String("Next")) {
            if (chainHasNewLine() && insideChildChain(owner))
                continue;
            candidateKind = collisionItem::NextKind;
        } else {
            continue;
        }
        const QPointF centre = point->sceneCentre();
        const QPointF o = owner->pos();
        const int distance = int(std::fabs(hangsAt.x() - centre.x()) + std::fabs(hangsAt.y() - centre.y()));
        const int rank = int(std::fabs(o.x() + owner->width() - centre.x()) + std::fabs(o.y() - centre.y()));
        candidates.append({owner, point, candidateKind, distance, rank});
    }
    if (candidates.isEmpty()) {
        unlinkFromParent(this);
        return false;
    }
    // Ties go to the point found first, the topmost.
    const snapCandidate *best = &candidates.first();
    for (const snapCandidate &candidate : candidates)
        if (candidate.distance < best->distance
            || (candidate.distance == best->distance && candidate.rank < best->rank))
            best = &candidate;
    *kind = best->kind;
    supermodule *owner = best->owner;
    supermodule **link = best->kind == collisionItem::ThenKind ? &owner->m_pLeft
                         : best->kind == collisionItem::ElseKind ? &owner->m_pRight
                                                                 : &owner->m_pNext;
    // A condition's branch that holds steps takes the step at its end, the one place in it
    // that is free: nothing is put between two linked steps. A step already in that branch
    // stays where it is.
    const int pointKind = best->point->kind();
    if (*link && (pointKind == collisionItem::ThenKind || pointKind == collisionItem::ElseKind)) {
        supermodule *last = lastOfChain(*link);
        if (!inTree(this, last)) {
            owner = last;
            link = &last->m_pNext;
        }
    }
    if (!*link) {
        unlinkFromParent(this);
        // A chain of its own no longer: what it knew of its layout is that of another chain.
        forgetChainLaidOut();
        *link = this;
        m_pParent = owner;
        *target = owner;
    }
    return true;
}

// --- layout ---------------------------------------------------------------------------------

// Steps are top-level items and never transformed: a step's pos() is its place in the scene.
// The layout reads it so, without the upkeep of a scene transform for each step it passes.

QRect supermodule::ownRect() const
{
    const QPointF p = pos();
    return QRect(QPoint(int(p.x()), int(p.y())),
                 QPoint(int(p.x() + width()), int(p.y() + height())));
}

QRect supermodule::uniteSceneRect(int *left, int *top, int *right, int *bottom)
{
    const QPointF p = pos();
    if (p.x() <= *left)
        *left = int(p.x());
    if (p.y() <= *top)
        *top = int(p.y());
    if (*right <= p.x() + width())
        *right = int(p.x() + width());
    if (*bottom <= p.y() + height())
        *bottom = int(p.y() + height());
    return QRect(QPoint(*left, *top), QPoint(*right, *bottom));
}

// A block's extent holds its child chains up to a New Line in one of them: the column such a
// New Line starts stands apart, at the top of the chart, placed from the extent of the column it
// leaves. Measured into that extent, the New Line would be placed from its own place, and every
// layout would push it one column further out.
QRect supermodule::branchSceneRect(int *left, int *top, int *right, int *bottom)
{
    for (supermodule *s = m_pLeft; s && !isNewLine(s); s = s->m_pNext)
        s->uniteSceneRect(left, top, right, bottom);
    for (supermodule *s = m_pRight; s && !isNewLine(s); s = s->m_pNext)
        s->uniteSceneRect(left, top, right, bottom);
    supermodule::uniteSceneRect(left, top, right, bottom);
    *bottom += 30;
    return QRect(QPoint(*left, *top), QPoint(*right, *bottom));
}

QRect supermodule::bodySceneRect(int *left, int *top, int *right, int *bottom)
{
    for (supermodule *s = m_pLeft; s && !isNewLine(s); s = s->m_pNext)
        s->uniteSceneRect(left, top, right, bottom);
    supermodule::uniteSceneRect(left, top, right, bottom);
    *left -= 25;
    *right += 25;
    *bottom += 40;
    return QRect(QPoint(*left, *top), QPoint(*right, *bottom));
}

QRect supermodule::localExtentRect()
{
    const QRect own = ownRect();
    int l = own.left(), t = own.top(), r = own.right(), b = own.bottom();
    uniteSceneRect(&l, &t, &r, &b);
    const QPointF p = pos();
    return QRect(QPoint(int(l - p.x()), int(t - p.y())), QPoint(int(r - p.x()), int(b - p.y())));
}

QRect supermodule::columnRect()
{
    const QRect own = ownRect();
    int l = own.left(), t = own.top(), r = own.right(), b = own.bottom();
    for (supermodule *s = this; s && !isNewLine(s); s = s->m_pNext)
        s->uniteSceneRect(&l, &t, &r, &b);
    return QRect(QPoint(l, t), QPoint(r, b));
}

QRect supermodule::lastColumnRect()
{
    supermodule *last = this;
    for (supermodule *s = m_pNext; s; s = s->m_pNext)
        if (isNewLine(s))
            last = s;
    return last->columnRect();
}

namespace {

// The highest step above `step` in its column.
supermodule *columnTop(supermodule *step)
{
    while (step->m_pParent && !isNewLine(step->m_pParent))
        step = step->m_pParent;
    return step;
}

int rightOf(const QRect &r)
{
    // Rectangles are built from corner points: the right bound is the corner's x.
    return r.left() + r.width() - 1;
}

int localBottom(supermodule *step)
{
    // The extent walks the step's child chains: it is found once.
    const QRect extent = step->localExtentRect();
    return extent.top() + extent.height() - 1;
}

// The first step the layout moved while a chain is laid out after a change, in the order the
// layout goes: no connector before that step's column can have changed.
struct MoveWatch
{
    bool watching = false;
    supermodule *first = nullptr;
};
MoveWatch moveWatch;

// While a step is dragged, the columns of its chain that start right of what the canvas shows
// stay where they stand: a long chain would otherwise move thousands of steps at every mouse
// move, each one refiled in the scene's index, to places nobody sees. The move that ends the
// drag lays the chain out whole.
struct DragHorizon
{
    bool active = false;
    // The scene x right of which nothing is shown.
    qreal right = 0;
    // Inside a block's child chains: a block is laid out whole.
    int childDepth = 0;
    // The New Line whose column was left out where it stands, with all that follows it.
    supermodule *leftOut = nullptr;
};
DragHorizon dragHorizon;

// Counts the child chains a block's layout is in, for the drag horizon.
struct ChildChainLayout
{
    ChildChainLayout() { ++dragHorizon.childDepth; }
    ~ChildChainLayout() { --dragHorizon.childDepth; }
};

// While a chain that stood laid out is laid out again after a change: a pass that has gone past
// every changed step and comes to a New Line that lands where it stands ends there. Everything
// after that New Line was placed from it, as it stands, by an earlier pass, and nothing after
// it has changed since: a pass on would put it all where it is.
struct SettledTail
{
    bool watching = false;
    // The last step of the head's own chain that holds a change.
    const supermodule *lastChanged = nullptr;
    bool pastChange = false;
    // The New Line the pass ended at; null when it ran to the chain's end.
    supermodule *endedAt = nullptr;
};
SettledTail settledTail;

// The connectors a relayout draws again end before this step, which stands as it stood with all
// that follows it; null: at the chain's end.
supermodule *connectorsEnd = nullptr;

bool tailSettled(supermodule *newLine, const QPointF &at)
{
    if (!settledTail.watching || !settledTail.pastChange || newLine->pos() != at)
        return false;
    settledTail.endedAt = newLine;
    return true;
}

// Where the layout puts a step; the canvas's index is kept wide enough to hold it.
void placeStep(supermodule *step, qreal x, qreal y)
{
    if (settledTail.watching && step == settledTail.lastChanged)
        settledTail.pastChange = true;
    const QPointF was = step->pos();
    step->setPos(x, y);
    if (moveWatch.watching && !moveWatch.first && step->pos() != was)
        moveWatch.first = step;
    if (auto *canvas = qobject_cast<tqprogramscene *>(step->scene()))
        canvas->keepIndexed(step->pos());
}

} // namespace

void supermodule::layoutNext()
{
    supermodule *next = m_pNext;
    if (!next)
        return;
    if (isNewLine(next) && !isNewLine(this)) {
        const QPointF at = newLinePlace();
        if (columnLeftOut(at) || tailSettled(next, at))
            return;
        placeStep(next, at.x(), at.y());
    } else {
        placeStep(next, pos().x(), pos().y() + height() + 30);
    }
    next->layoutNext();
}

QPointF supermodule::newLinePlace()
{
    // Right of the column this step ends, and as far in again as the next column reaches left
    // of its first step.
    qreal x = rightOf(columnTop(this)->columnRect()) + 60;
    if (supermodule *after = m_pNext->m_pNext)
        x += after->pos().x() - after->columnRect().left();
    return QPointF(x, height() + 80);
}

bool supermodule::columnLeftOut(const QPointF &at)
{
    if (!dragHorizon.active || dragHorizon.childDepth > 0)
        return false;
    // The column the New Line heads reaches left of it by as much as it does now; it is left
    // out only where it stands and where it would go both lie right of the horizon, and so
    // does everything after it, each column lying right of the one before.
    supermodule *newLine = m_pNext;
    qreal reach = 0;
    if (supermodule *after = newLine->m_pNext)
        reach = after->pos().x() - after->columnRect().left();
    if (qMin(at.x(), newLine->pos().x()) - reach <= dragHorizon.right)
        return false;
    dragHorizon.leftOut = newLine;
    return true;
}

supermodule *supermodule::layoutNextWithin(qreal right)
{
    dragHorizon = {true, right, 0, nullptr};
    layoutNext();
    supermodule *leftOut = dragHorizon.leftOut;
    dragHorizon = {};
    return leftOut;
}

bool supermodule::newLineWouldMove()
{
    return isNewLine(m_pNext) && !isNewLine(this) && m_pNext->pos() != newLinePlace();
}

void supermodule::placeAfterBlock(int blockBottom)
{
    supermodule *next = m_pNext;
    if (!next)
        return;
    if (isNewLine(next)) {
        const QPointF at = newLinePlace();
        if (columnLeftOut(at) || tailSettled(next, at))
            return;
        placeStep(next, at.x(), at.y());
    } else {
        placeStep(next, pos().x(), pos().y() + 30 + blockBottom);
    }
    next->layoutNext();
}

void supermodule::layoutBranches()
{
    const QPointF p = pos();
    int a = 0;
    for (supermodule *s = m_pLeft; s; s = s->m_pNext)
        a = qMax(a, rightOf(s->localExtentRect()));
    int b = 0;
    for (supermodule *s = m_pRight; s; s = s->m_pNext)
        b = qMin(b, s->localExtentRect().left());
    {
        const ChildChainLayout inside;
        if (m_pLeft) {
            placeStep(m_pLeft, p.x() + 10 - a, p.y() + height() + 16);
            m_pLeft->layoutNext();
        }
        if (m_pRight) {
            placeStep(m_pRight, p.x() + m_pRight->width() - b - 10, p.y() + height() + 16);
            m_pRight->layoutNext();
        }
    }
    const int bottom = localBottom(this);
    placeAfterBlock(bottom);
    if (nextPoint)
        nextPoint->setPos(nextPoint->pos().x(), bottom);
}

void supermodule::layoutBody()
{
    const QPointF p = pos();
    if (m_pLeft) {
        const ChildChainLayout inside;
        placeStep(m_pLeft, p.x(), p.y() + height() + 30);
        m_pLeft->layoutNext();
    }
    const int bottom = localBottom(this);
    if (nextPoint)
        nextPoint->setPos(nextPoint->pos().x(), bottom);
    placeAfterBlock(bottom);
}

namespace {

// A chain's layout after a change at one of its steps. Everything is placed from the head; a
// New Line above the change is placed from the shape of the column it heads, which is only
// known once that column has been placed, so then a second pass follows.
struct LayoutPlan
{
    supermodule *head = nullptr;
    bool passedNewLine = false;
    // The step before the New Line that heads the changed step's column, the head in the first
    // column: a step's place depends only on the steps before it and a New Line's also on its
    // column, so nothing before this one moves, and no connector before it changes.
    supermodule *columnStart = nullptr;
    // The step of the head's own chain that holds the change: the change itself, or the block
    // in whose child chains it lies.
    supermodule *onChain = nullptr;
};

LayoutPlan layoutPlan(supermodule *changed)
{
    LayoutPlan plan;
    supermodule *columnHead = isNewLine(changed) ? changed : nullptr;
    plan.head = changed;
    plan.onChain = changed;
    while (plan.head->m_pParent) {
        if (plan.head->m_pParent->m_pNext != plan.head)
            plan.onChain = plan.head->m_pParent;
        plan.head = plan.head->m_pParent;
        if (isNewLine(plan.head)) {
            plan.passedNewLine = true;
            if (!columnHead)
                columnHead = plan.head;
        }
    }
    plan.columnStart = columnHead && columnHead->m_pParent ? columnHead->m_pParent : plan.head;
    return plan;
}

// Of two steps of the head's own chain, the one that comes first along it; the head when
// either is not on it.
supermodule *earlierOnChain(supermodule *head, supermodule *a, supermodule *b)
{
    for (supermodule *s = head; s; s = s->m_pNext) {
        if (s != a && s != b)
            continue;
        supermodule *other = s == a ? b : a;
        for (supermodule *t = s; t; t = t->m_pNext)
            if (t == other)
                return s;
        return head;
    }
    return head;
}

supermodule *laterOnChain(supermodule *head, supermodule *a, supermodule *b)
{
    return earlierOnChain(head, a, b) == a ? b : a;
}

// Whether `mark` is the step or comes before it in its tree.
bool atOrAfter(const supermodule *step, const supermodule *mark)
{
    for (; step; step = step->m_pParent)
        if (step == mark)
            return true;
    return false;
}

bool newLineInside(const supermodule *step)
{
    for (; step; step = step->m_pNext)
        if (isNewLine(step) || newLineInside(step->m_pLeft) || newLineInside(step->m_pRight))
            return true;
    return false;
}

// A step of the head's chain whose layout a second pass would change, the step before the
// first New Line that pass would move: up to there it repeats the first pass. Null when the
// second pass would move nothing. A New Line inside a child chain is placed in the middle of its
// block's layout: then the second pass runs from the head. `from` is a step of the head's chain
// before which neither the change nor the first pass moved anything: a New Line before it is
// placed from columns that stayed as they were, so it is where a second pass would put it.
bool newLineInChildChain(const supermodule *head)
{
    for (const supermodule *s = head; s; s = s->m_pNext)
        if (newLineInside(s->m_pLeft) || newLineInside(s->m_pRight))
            return true;
    return false;
}

supermodule *secondPassStart(supermodule *head, supermodule *from, bool newLineInChild,
                             const supermodule *settledAt)
{
    if (newLineInChild)
        return head;
    // A New Line the last pass ended at, and all after it, stand where a pass would put them.
    for (supermodule *s = from; s && s->m_pNext && s->m_pNext != settledAt; s = s->m_pNext)
        if (s->newLineWouldMove())
            return s;
    return nullptr;
}

// The connectors a layout changed: from the first step's on, up to the last one's.
struct LaidOutSpan
{
    supermodule *from = nullptr;
    // Nothing from this step on moved; null: anything up to the chain's end may have.
    supermodule *end = nullptr;
    // Whether the layout's last pass moved a step.
    bool lastPassMoved = false;
};

// Lays the plan's chain out.
LaidOutSpan runLayout(const LayoutPlan &plan)
{
    const supermodule::LaidOutAgainAfter layingOut;
    supermodule *head = plan.head;
    supermodule *from = plan.columnStart;
    // A chain that stands laid out keeps the places of everything before the change's column,
    // where a pass from its head would put them again: its layout starts there, and ends
    // where the rest of it is found standing as laid out. A New Line in a child chain is placed
    // in the middle of its block's layout, from a column not yet placed: such a chain is always
    // laid out from its head.
    const bool newLineInChild = newLineInChildChain(head);
    const bool wasLaidOut = head->chainLaidOut() && !newLineInChild;
    supermodule *settledAt = nullptr;
    supermodule *end = nullptr;
    bool toTheEnd = false;
    bool lastPassMoved = false;
    // A pass moves nothing before the first step it moves, so no connector before that step's
    // column changes.
    auto pass = [&](supermodule *start) {
        moveWatch = {true, nullptr};
        settledTail = {wasLaidOut, plan.onChain, wasLaidOut && atOrAfter(start, plan.onChain), nullptr};
        start->layoutNext();
        settledAt = settledTail.endedAt;
        settledTail = {};
        supermodule *moved = moveWatch.first;
        moveWatch = {};
        lastPassMoved = moved != nullptr;
        if (moved)
            from = earlierOnChain(head, from, layoutPlan(moved).columnStart);
        if (!settledAt)
            toTheEnd = true;
        else if (!toTheEnd)
            end = end ? laterOnChain(head, end, settledAt) : settledAt;
    };
    pass(wasLaidOut ? plan.columnStart : head);
    if (programModel().programRoots.contains(head)) {
        // A program's first column keeps its left edge between 30 and 380 past the head.
        const int n = int(head->columnRect().left() - head->boundingRect().width());
        if (n <= 0 || n > 350) {
            head->moveBy(n <= 0 ? 30 - n : -(n - 380), 0);
            pass(head);
            from = head;
        }
    }
    if (plan.passedNewLine)
        if (supermodule *start = secondPassStart(head, from, newLineInChild, settledAt))
            pass(start);
    // Laid out now as a second pass from the head would leave it: every New Line placed from
    // its column as that column stands. A chart read from a file and changed in its first
    // column has had one pass only, over columns as the file put them.
    if (!newLineInChild && (wasLaidOut || plan.passedNewLine || !secondPassStart(head, head, false, nullptr)))
        head->markChainLaidOut();
    return {from, toTheEnd ? nullptr : end, lastPassMoved};
}

// Draws the connectors the layout changed.
void refreshSpan(const LaidOutSpan &span)
{
    connectorsEnd = span.end;
    span.from->updateConnector();
    connectorsEnd = nullptr;
}

} // namespace

void supermodule::relayoutChain()
{
    runLayout(layoutPlan(this));
}

void supermodule::relayoutAndRefresh()
{
    relayoutChanged(this, nullptr);
}

namespace {

int newLinesInside(const supermodule *step)
{
    int count = 0;
    for (; step; step = step->m_pNext)
        count += isNewLine(step) + newLinesInside(step->m_pLeft) + newLinesInside(step->m_pRight);
    return count;
}

} // namespace

void supermodule::relayoutWhole()
{
    supermodule *head = chainHead();
    head->m_laidOutAt = 0;
    LayoutPlan plan;
    plan.head = head;
    plan.passedNewLine = true;
    plan.columnStart = head;
    plan.onChain = head;
    // An edit leaves a chain as two passes from its head lay it out. From places that no layout
    // gave, a New Line inside a child chain can need more: it is placed from the column it
    // leaves, whose steps after its block a pass places only later. Each pass settles one more
    // such New Line, so passes are repeated until one moves nothing.
    const bool more = newLineInChildChain(head);
    LaidOutSpan span = runLayout(plan);
    for (int passes = more ? newLinesInside(head) : 0; span.lastPassMoved && passes > 0; --passes)
        span = runLayout(plan);
    refreshSpan({head, nullptr});
    head->updateTreeOpacity();
}

void supermodule::relayoutChanged(supermodule *first, supermodule *second)
{
    LayoutPlan plans[2];
    int count = 0;
    for (supermodule *changed : {first, second}) {
        if (!changed)
            continue;
        const LayoutPlan plan = layoutPlan(changed);
        if (count == 1 && plans[0].head == plan.head) {
            // One tree: one layout covers both changes.
            plans[0].passedNewLine = plans[0].passedNewLine || plan.passedNewLine;
            plans[0].columnStart = earlierOnChain(plan.head, plans[0].columnStart, plan.columnStart);
            plans[0].onChain = laterOnChain(plan.head, plans[0].onChain, plan.onChain);
            continue;
        }
        plans[count++] = plan;
    }
    for (int i = 0; i < count; ++i) {
        refreshSpan(runLayout(plans[i]));
        plans[i].head->updateTreeOpacity();
    }
}

void supermodule::refreshChainConnectors(supermodule *standing)
{
    refreshSpan({layoutPlan(this).columnStart, standing});
}

// --- connectors -----------------------------------------------------------------------------

QPainterPath supermodule::columnChangePath(qreal fromY, supermodule *next)
{
    // Down, right past the column, up above the next column's head, across and onto it.
    QPainterPath path;
    const QPointF rel = next->pos() - pos();
    const qreal c = rightOf(columnTop(this)->columnRect()) - pos().x() + 30;
    const qreal cx = rel.x() + next->width() / 2;
    path.moveTo(width() / 2, fromY);
    path.lineTo(width() / 2, fromY + 30);
    path.lineTo(int(c), fromY + 30);
    path.lineTo(int(c), rel.y() - 10);
    path.lineTo(int(cx), rel.y() - 10);
    path.lineTo(int(cx), rel.y());
    return path;
}

void supermodule::updateConnector()
{
    QPainterPath path;
    bool columnChange = false;
    if (supermodule *next = m_pNext) {
        const QPointF rel = next->pos() - pos();
        if (isNewLine(next)) {
            path = columnChangePath(height() + 2, next);
            columnChange = true;
        } else {
            path.moveTo(width() / 2, height() + 2);
            path.lineTo(int(rel.x() + next->width() / 2), int(rel.y() - 5));
        }
    }
    if (nextPoint)
        nextPoint->setArrowShown(arrowWanted(m_pNext));
    connector.setPen(connectorPen(columnChange));
    connector.setPath(path);
    if (m_pNext && m_pNext != connectorsEnd)
        m_pNext->updateConnector();
}

namespace {

// The onward line of a block from (W/2, B) to the next step. Only a line into a column break
// needs the column's right bound, and finding it walks the whole column: it is asked for there
// alone, or redrawing every block of a long chain would cost the square of its length.
void appendOnward(QPainterPath &path, supermodule *self, int W, int B, supermodule *next)
{
    path.moveTo(W / 2, B);
    if (!next) {
        path.lineTo(W / 2, B + 10);
        return;
    }
    const QPointF rel = next->pos() - self->pos();
    const int cx = int(rel.x() + next->boundingRect().width() / 2);
    if (isNewLine(next)) {
        const qreal columnX = rightOf(columnTop(self)->columnRect()) - self->pos().x() + 30;
        path.lineTo(W / 2, B + 30);
        path.lineTo(int(columnX), B + 30);
        path.lineTo(int(columnX), int(rel.y() - 10));
        path.lineTo(cx, int(rel.y() - 10));
        path.lineTo(cx, int(rel.y()));
    } else {
        path.lineTo(cx, int(rel.y() - 5));
    }
}

// The area each straight piece of a connector line covers as drawn, with its pen's width.
QVector<QRectF> linePieces(const QPainterPath &line)
{
    const qreal half = connectorPen(false).widthF() / 2;
    QVector<QRectF> pieces;
    for (int i = 1; i < line.elementCount(); ++i)
        if (line.elementAt(i).isLineTo())
            pieces << QRectF(QPointF(line.elementAt(i - 1)), QPointF(line.elementAt(i)))
                          .normalized()
                          .adjusted(-half, -half, half, half);
    return pieces;
}

// Where a child chain's line resumes: the top of its last step's Next point.
qreal resumeY(supermodule *self, supermodule *head)
{
    supermodule *last = lastOfChain(head);
    const QPointF at = last->nextPoint ? last->nextPoint->scenePos()
                                       : last->pos() + QPointF(0, last->boundingRect().height());
    return at.y() - self->pos().y();
}

} // namespace

void supermodule::updateBodyConnector()
{
    const QRect extent = localExtentRect();
    const int W = width(), H = height();
    const int L = extent.left(), R = rightOf(extent), B = localBottom(this);
    const int T = int(extent.top() - 20);
    QPainterPath path;
    path.moveTo(W / 2, H + 2);
    if (supermodule *body = m_pLeft) {
        const QPointF rel = body->pos() - pos();
        const int mx = int(rel.x() + body->width() / 2);
        path.lineTo(mx, int(rel.y()));
        path.moveTo(mx, int(resumeY(this, body)));
        path.lineTo(mx, B - 10);
    } else {
        path.lineTo(W / 2, B - 10);
    }
    path.lineTo(L, B - 10);
    path.lineTo(L, T);
    path.lineTo(W / 2, T);
    path.lineTo(W / 2, m_pParent ? -5 : -2);
    path.moveTo(W, H / 2);
    path.lineTo(R, H / 2);
    path.lineTo(R, B);
    path.lineTo(W / 2, B);
    appendOnward(path, this, W, B, m_pNext);
    if (nextPoint)
        nextPoint->setArrowShown(arrowWanted(m_pNext));
    connector.setPen(connectorPen(false));
    connector.setPath(path);
    if (m_pLeft)
        m_pLeft->updateConnector();
    if (m_pNext && m_pNext != connectorsEnd)
        m_pNext->updateConnector();
}

void supermodule::updateBranchConnectors()
{
    const int W = width(), H = height();
    const int B = localBottom(this);
    QPainterPath path;
    auto side = [&](supermodule *head, collisionItem *point, int edgeX, int stubX) {
        branchWordItem *word = point ? point->wordItem() : nullptr;
        if (word)
            word->place(head != nullptr);
        // What shows of the branch where it starts: the line across to the top of its first
        // step, or an empty branch's whole stub round the step's corner.
        QPainterPath start;
        start.moveTo(edgeX, H / 2);
        int mx = 0;
        if (head) {
            const QPointF rel = head->pos() - pos();
            mx = int(rel.x() + head->width() / 2);
            start.lineTo(mx, H / 2);
            start.lineTo(mx, int(rel.y()));
        } else {
            start.lineTo(stubX, H / 2);
            start.lineTo(stubX, B);
            start.lineTo(W / 2, B);
        }
        path.addPath(start);
        if (head) {
            path.moveTo(mx, int(resumeY(this, head)));
            path.lineTo(mx, B);
            path.lineTo(W / 2, B);
        }
        // A drop on that line or on the word goes into the branch, as one on its point does.
        if (point) {
            QVector<QRectF> reach = linePieces(start.translated(-point->pos()));
            if (word)
                reach << word->mapRectToParent(word->boundingRect());
            point->setReach(reach);
        }
    };
    side(m_pLeft, leftPoint, 0, -collisionItem::kStubOut);
    side(m_pRight, rightPoint, W, W + collisionItem::kStubOut);
    appendOnward(path, this, W, B, m_pNext);
    if (nextPoint)
        nextPoint->setArrowShown(arrowWanted(m_pNext));
    connector.setPen(connectorPen(false));
    connector.setPath(path);
    for (supermodule *child : {m_pLeft, m_pRight, m_pNext})
        if (child && child != connectorsEnd)
            child->updateConnector();
}

// --- elements -------------------------------------------------------------------------------

int supermodule::readPosition(const QString &text)
{
    bool ok = false;
    double value = text.toInt(&ok);
    if (!ok) {
        value = text.toDouble(&ok);
        if (!ok)
            value = 0;
    }
    // An edited file may hold anything: bound the value before it becomes an int.
    if (std::isnan(value))
        value = 0;
    value = qBound(-double(kPositionLimit), value, double(kPositionLimit));
    return int(value);
}

QDomElement supermodule::saveCommon(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = doc.createElement(QStringLiteral("module"));
    element.setAttribute(QStringLiteral("x"), int(scenePos().x()));
    element.setAttribute(QStringLiteral("y"), int(scenePos().y()));
    element.setAttribute(QStringLiteral("id"), typeId);
    element.setAttribute(QStringLiteral("ownid"), ownid);
    element.setAttribute(QStringLiteral("moduleKey"), moduleKey);
    parent.appendChild(element);
    if (m_pNext)
        m_pNext->saveElement(parent, doc);
    return element;
}

void supermodule::loadCommon(const QDomElement &element)
{
    ownid = element.attribute(QStringLiteral("ownid")).toInt();
    moduleKey = element.attribute(QStringLiteral("moduleKey")).toInt();
    const int y = readPosition(element.attribute(QStringLiteral("y")));
    const int x = readPosition(element.attribute(QStringLiteral("x")));
    setPos(x, y);
}

void supermodule::saveBranches(QDomNode &, QDomDocument &doc, QDomElement &element)
{
    QDomElement left = doc.createElement(QStringLiteral("left"));
    left.setAttribute(QStringLiteral("id"), -1);
    element.appendChild(left);
    if (m_pLeft)
        m_pLeft->saveElement(left, doc);
    QDomElement right = doc.createElement(QStringLiteral("right"));
    right.setAttribute(QStringLiteral("id"), -1);
    element.appendChild(right);
    if (m_pRight)
        m_pRight->saveElement(right, doc);
}

void supermodule::saveBody(QDomNode &, QDomDocument &doc, QDomElement &element)
{
    QDomElement left = doc.createElement(QStringLiteral("left"));
    left.setAttribute(QStringLiteral("id"), -1);
    element.appendChild(left);
    if (m_pLeft)
        m_pLeft->saveElement(left, doc);
}

void supermodule::rebuildChildChain(const QDomElement &element, supermodule **link)
{
    ProgramModel &model = programModel();
    supermodule *prev = nullptr;
    for (QDomNode node = element.firstChild(); !node.isNull(); node = node.nextSibling()) {
        if (!node.isElement())
            continue;
        const QDomElement child = node.toElement();
        supermodule *step = createStepForElement(child);
        if (!step)
            continue;
        if (scene())
            scene()->addItem(step);
        step->setFlags(QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable);
        step->loadElement(child);
        step->moduleKey = model.keyFor(step->moduleKey);
        model.enter(step->moduleKey, step);
        if (!prev) {
            *link = step;
            step->m_pParent = this;
        } else {
            prev->m_pNext = step;
            step->m_pParent = prev;
        }
        prev = step;
    }
}

void supermodule::loadBody(const QDomElement &element)
{
    const QDomElement first = element.firstChild().toElement();
    if (!first.isNull())
        rebuildChildChain(first, &m_pLeft);
    layoutNext();
    chainHead()->updateConnector();
}

void supermodule::loadBranches(const QDomElement &element)
{
    const QDomNode first = element.firstChild();
    if (first.isElement())
        rebuildChildChain(first.toElement(), &m_pLeft);
    const QDomNode second = first.nextSibling();
    if (second.isElement())
        rebuildChildChain(second.toElement(), &m_pRight);
    layoutNext();
    chainHead()->updateConnector();
}

} // namespace flow
