#include "workspace/DragWidget.h"

#include "blocks/BlockJson.h"
#include "workspace/BrikkaComment.h"
#include "blocks/KVBlockBase.h"
#include "catalogue/ReporterRangeTable.h"
#include "blocks/BlockMetrics.h"
#include "workspace/OffscreenStacks.h"

#include <QFontMetrics>
#include <QGraphicsEffect>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QWidgetItem>

#include <memory>

DragWidget *sDragWidget = nullptr;

namespace {
QGraphicsView *firstView(QGraphicsItem *item)
{
    if (!item || !item->scene() || item->scene()->views().isEmpty())
        return nullptr;
    return item->scene()->views().first();
}

// Draws only its source, so grabbing through it changes nothing in the picture.
class GrabHandle : public QGraphicsEffect
{
public:
    // clip: the part of the source to grab, in its coordinates; null for all of it.
    explicit GrabHandle(const QRectF &clip) : m_clip(clip) {}

    QRectF boundingRectFor(const QRectF &rect) const override { return m_clip.isNull() ? rect : rect & m_clip; }

    QPixmap grab()
    {
        QPoint offset;
        return sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
    }

protected:
    void draw(QPainter *painter) override { drawSource(painter); }

private:
    QRectF m_clip;
};

// Hides or shows the item and all that hangs below it. A stack's blocks are children of the blocks
// above them, and Qt, telling each item below of the change, walks the whole chain above it
// twice (effects and repaint): a long stack would cost its length squared. While the item clips
// its children Qt tells them without asking each for a repaint, and the scene is repainted whole.
void setShown(QGraphicsItem *item, bool shown)
{
    const KVBlockBase *block = KVBlockBase::asBlock(item);
    const bool stack = block && (block->next || block->subStack1 || block->subStack2);
    if (!stack || (item->flags() & QGraphicsItem::ItemClipsChildrenToShape) || !item->scene()) {
        item->setVisible(shown);
        return;
    }
    item->scene()->update();
    item->setFlag(QGraphicsItem::ItemClipsChildrenToShape, true);
    item->setVisible(shown);
    item->setFlag(QGraphicsItem::ItemClipsChildrenToShape, false);
}

// Render scenes that live for the whole process (each render adds one copy and deletes it).
QGraphicsScene &commentScene()
{
    static QGraphicsScene *s = new QGraphicsScene;
    return *s;
}
QGraphicsScene &blockScene()
{
    static QGraphicsScene *s = new QGraphicsScene;
    return *s;
}
} // namespace

DragWidget *DragWidget::instance()
{
    return sDragWidget;
}

DragWidget::DragWidget(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("DragWidget"));
    setStyleSheet(QStringLiteral("QWidget#DragWidget{background-color:rgba(0, 0, 0, 0%); border: none ; }"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_image = new QLabel(this);
    m_image->setObjectName(QStringLiteral("DragWidget_m_imageView"));
    m_image->setStyleSheet(
        QStringLiteral("QLabel#DragWidget_m_imageView{background-color:rgba(0, 0, 0, 0%); border: none ; }"));
    m_hint = new QLabel(this);
    m_hint->setObjectName(QStringLiteral("toolTip"));
    m_hint->setStyleSheet(QStringLiteral("QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; "
                                         "border-radius: 14px; border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
    m_hint->setAlignment(Qt::AlignCenter);
    m_hint->hide();
}

DragWidget::~DragWidget()
{
    if (sDragWidget == this)
        sDragWidget = nullptr;
}

void DragWidget::setDragItem(QGraphicsItem *item)
{
    m_item = item;
    m_itemGuard = item ? item->toGraphicsObject() : nullptr;
    m_itemIsObject = !m_itemGuard.isNull();
    QPixmap pixmap;
    QSize size;
    if (KVBlockBase *block = KVBlockBase::asBlock(item)) {
        const QRectF scene = block->stackSceneRect();
        m_dragRect = QRectF(scene.topLeft() - block->stackRect().topLeft(), scene.size());
        pixmap = blockPixmap(block);
        size = pixmap.size();
        if (QGraphicsView *v = firstView(block))
            m_dragRect = v->transform().mapRect(m_dragRect);
        const QString text = block->next ? QString() : ReporterRangeTable::range(block->opcode);
        m_hint->setVisible(!text.isEmpty());
        m_hint->setText(text);
        m_hint->resize(QFontMetrics(m_hint->font()).horizontalAdvance(text) + 20, 30);
        m_hint->move(qMax(pixmap.width() - m_hint->width(), 0), pixmap.height());
        m_image->setPixmap(pixmap);
        m_image->resize(pixmap.size());
        if (!text.isEmpty()) {
            const QPoint br = m_hint->geometry().bottomRight() + QPoint(1, 1);
            size = QSize(qMax(br.x(), pixmap.width()), br.y());
        }
    } else if (BrikkaComment *comment = BrikkaComment::asComment(item)) {
        pixmap = commentPixmap(comment);
        size = pixmap.size();
        m_hint->hide();
        m_image->setPixmap(pixmap);
        m_image->resize(pixmap.size());
    } else {
        return;
    }
    resize(size);
    setShown(item, false);
    show();
    raise();
}

void DragWidget::moveToGlobal(const QPoint &global)
{
    const QPoint local = parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
    move(local + m_dragRect.topLeft().toPoint());
}

void DragWidget::hideDrag()
{
    hide();
    if (QGraphicsItem *item = dragItem())
        setShown(item, true);
    m_item = nullptr;
    m_itemGuard = nullptr;
    m_itemIsObject = false;
}

QPixmap ItemUtil::grabPixmapFromItem(QGraphicsItem *item, const QRectF &clip)
{
    // The effect source draws through the item's scene.
    if (!item || !item->scene())
        return QPixmap();
    // Installing an effect deletes the one it replaces, so the item's own effect (a comment's
    // shadow) is parked on a holder item meanwhile; moving an effect between items keeps it.
    QGraphicsEffect *previous = item->graphicsEffect();
    QGraphicsRectItem holder;
    if (previous)
        holder.setGraphicsEffect(previous);
    auto *handle = new GrabHandle(clip);
    item->setGraphicsEffect(handle);
    QPixmap pixmap;
    {
        // Next blocks are children of the blocks above them and the painter walks every one of
        // them: those wholly outside the clip are kept from it.
        std::unique_ptr<OffscreenStacks> outside;
        if (!clip.isNull())
            outside.reset(new OffscreenStacks(item, item->mapRectToScene(clip).adjusted(-1, -1, 1, 1)));
        pixmap = handle->grab();
    }
    // Putting the kept effect back (or none) deletes the temporary one.
    item->setGraphicsEffect(previous);
    return pixmap;
}

QPixmap DragWidget::blockPixmap(QGraphicsItem *item)
{
    // The stack hangs down from the pointer, which is inside the window: nothing of it further
    // below its top than the window is high can be seen. A long stack grabbed whole would make
    // a picture of hundreds of megabytes, its blocks drawn one inside the other.
    QRectF clip;
    QGraphicsView *view = firstView(item);
    if (view && parentWidget()) {
        const qreal scale = qMax<qreal>(view->transform().m22(), 0.05);
        const qreal reach = parentWidget()->height() / scale + kShapeNotchDepth;
        const QRectF whole = item->boundingRect() | item->childrenBoundingRect();
        if (whole.height() > reach)
            clip = QRectF(whole.topLeft(), QSizeF(whole.width(), reach));
    }
    QPixmap pixmap = ItemUtil::grabPixmapFromItem(item, clip);
    if (QGraphicsView *v = view) {
        const QRectF target = v->transform().mapRect(QRectF(0, 0, pixmap.width(), pixmap.height()));
        pixmap = pixmap.scaled(target.size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return pixmap;
}

QPixmap DragWidget::commentPixmap(BrikkaComment *comment)
{
    QRectF r = comment->boundingRect();
    r.setWidth(r.width() + 5);
    r.setHeight(r.height() + 5);
    const QSizeF base = r.size();
    if (QGraphicsView *v = firstView(comment))
        r = v->transform().mapRect(r);
    QPixmap pixmap(qMax(1, int(r.width())), qMax(1, int(r.height())));
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    QGraphicsScene &scene = commentScene();
    scene.setSceneRect(0, 0, r.width(), r.height());
    BrikkaComment *copy = BrikkaComment::fromJson(comment->toJson());
    copy->setPos(2, 2);
    scene.addItem(copy);
    scene.render(&painter, QRectF(0, 0, r.width(), r.height()), QRectF(QRect(0, 0, int(base.width()), int(base.height()))),
                 Qt::KeepAspectRatio);
    delete copy;
    painter.end();
    return pixmap;
}

QPixmap DragWidget::renderItemPixmap(KVBlockBase *block, const QRectF &stackSceneRect)
{
    if (!block)
        return QPixmap();
    QRectF r = block->stackRect();
    r.setWidth(r.width() + 5);
    r.setHeight(r.height() + 5);
    const QSizeF base = r.size();
    if (QGraphicsView *v = firstView(block))
        r = v->transform().mapRect(r);
    QPixmap pixmap(qMax(1, int(r.width())), qMax(1, int(r.height())));
    pixmap.fill(QColor(0, 0, 0, 0));
    QPainter painter(&pixmap);
    QGraphicsScene &scene = blockScene();
    scene.setSceneRect(0, 0, r.width(), r.height());
    KVBlockBase *copy = BlockJson::fromText(BlockJson::toText(block));
    if (copy) {
        copy->setPos(2, 2 - stackSceneRect.top());
        scene.addItem(copy);
        scene.render(&painter, QRectF(0, 0, r.width(), r.height()),
                     QRectF(QRect(0, 0, int(base.width()), int(base.height()))), Qt::KeepAspectRatio);
        delete copy;
    }
    painter.end();
    return pixmap;
}
