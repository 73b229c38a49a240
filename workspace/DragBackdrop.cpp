#include "workspace/DragBackdrop.h"

#include <QBackingStore>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <QtWidgets/private/qgraphicsitem_p.h>
#include <QtWidgets/private/qgraphicsscene_p.h>
#include <QtWidgets/private/qgraphicsview_p.h>
#include <QtWidgets/private/qwidget_p.h>

namespace {
QGraphicsViewPrivate *viewPrivate(QGraphicsView *view)
{
    return static_cast<QGraphicsViewPrivate *>(QObjectPrivate::get(view));
}
} // namespace

DragBackdrop::DragBackdrop(QGraphicsView *view) : m_view(view), m_viewport(view->viewport()) {}

DragBackdrop::~DragBackdrop()
{
    stopListening();
}

void DragBackdrop::listen()
{
    if (m_listening || !m_view->scene())
        return;
    m_viewListened = viewPrivate(m_view)->connectedToScene;
    connect(m_view->scene(), &QGraphicsScene::changed, this, &DragBackdrop::sceneChanged);
    m_listening = true;
}

void DragBackdrop::stopListening()
{
    if (!m_listening)
        return;
    m_listening = false;
    QGraphicsScene *scene = m_view->scene();
    if (scene)
        disconnect(scene, &QGraphicsScene::changed, this, &DragBackdrop::sceneChanged);
    QGraphicsViewPrivate *d = viewPrivate(m_view);
    if (scene && d->connectedToScene && !m_viewListened) {
        // Back to the scene's direct repaints of the view. A change reported after this would
        // reach no one: the whole viewport is repainted once instead.
        disconnect(scene, SIGNAL(changed(QList<QRectF>)), m_view, SLOT(updateScene(QList<QRectF>)));
        d->connectedToScene = false;
        m_viewport->update();
    }
}

void DragBackdrop::sceneChanged(const QList<QRectF> &rects)
{
    for (const QRectF &r : rects)
        m_kept -= m_view->mapFromScene(r).boundingRect().adjusted(-3, -3, 3, 3);
}

void DragBackdrop::moveItem(QGraphicsItem *item, const QPointF &pos)
{
    QGraphicsScene *scene = item->scene();
    // Only a move that tells no one: an item told of its moves may move others that are seen.
    const bool tells = (item->flags() & (QGraphicsItem::ItemSendsGeometryChanges |
                                         QGraphicsItem::ItemSendsScenePositionChanges)) ||
                       QGraphicsItemPrivate::get(item)->scenePosDescendants;
    if (item->isVisible() || !scene || tells) {
        item->setPos(pos);
        return;
    }
    // The places the scene is to report: a set, to which the move adds the item's old place.
    auto &reported = static_cast<QGraphicsScenePrivate *>(QObjectPrivate::get(scene))->updatedRects;
    const auto before = reported;
    item->setPos(pos);
    for (auto it = reported.begin(); it != reported.end();)
        it = before.count(*it) ? std::next(it) : reported.erase(it);
}

void DragBackdrop::forget()
{
    m_pixels = QImage();
    m_kept = QRegion();
}

void DragBackdrop::letGo()
{
    stopListening();
    forget();
}

QImage *DragBackdrop::backingImage(QPoint *offset) const
{
    // The device of the viewport's paint: the window's backing store when the window repaints,
    // anything else for a grab or a render.
    QPaintDevice *device = QWidgetPrivate::get(m_viewport)->redirected(offset);
    QBackingStore *store = m_viewport->backingStore();
    if (!device || !store || device != store->paintDevice() || device->devType() != QInternal::Image)
        return nullptr;
    auto *image = static_cast<QImage *>(device);
    return image->devicePixelRatio() == 1 ? image : nullptr;
}

void DragBackdrop::keepPixels(const QImage &from, const QPoint &offset, const QRegion &region)
{
    if (m_pixels.size() != m_viewport->size() || m_pixels.format() != from.format()) {
        m_pixels = QImage(m_viewport->size(), from.format());
        m_kept = QRegion();
    }
    QPainter painter(&m_pixels);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRegion inside = region & m_viewport->rect();
    for (const QRect &r : inside)
        painter.drawImage(r.topLeft(), from, r.translated(-offset));
    m_kept += inside;
}

void DragBackdrop::paint(QPaintEvent *event, bool keep, const std::function<void(QPaintEvent *)> &paint)
{
    if (!keep) {
        letGo();
        paint(event);
        return;
    }
    QWidget *window = m_viewport->window();
    if (window != m_window) {
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        window->installEventFilter(this);
        forget();
    }
    if (m_pixels.size() != m_viewport->size())
        forget();
    QPoint offset;
    QImage *image = backingImage(&offset);
    if (!image) {
        // A grab or a render elsewhere: painted whole, and nothing kept changes.
        paint(event);
        return;
    }
    if (!m_noted || !m_listening) {
        // Painted without the changes known: nothing kept is trusted, the whole is painted.
        paint(event);
        m_kept = QRegion();
        listen();
        keepPixels(*image, offset, event->region());
        return;
    }
    const QRegion reused = event->region() & m_kept;
    const QRegion fresh = event->region() - reused;
    if (!fresh.isEmpty()) {
        QPaintEvent part(fresh);
        paint(&part);
    }
    if (!reused.isEmpty()) {
        // After the fresh part: what its items drew beyond it is put back as it was.
        QPainter painter(m_viewport);
        painter.setClipRegion(reused);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPoint(0, 0), m_pixels);
    }
    keepPixels(*image, offset, fresh);
}

bool DragBackdrop::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window || event->type() != QEvent::UpdateRequest || m_pixels.isNull())
        return false;
    // What the scene and anything else asked the viewport to repaint, in its coordinates; the
    // window's repaint below takes it.
    m_kept -= QWidgetPrivate::get(m_viewport)->dirty;
    m_noted = true;
    watched->event(event);
    m_noted = false;
    return true;
}
