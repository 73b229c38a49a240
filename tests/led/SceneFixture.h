#pragma once
// A scene with one block and one LED or colour slot in it, and mouse events sent to the scene
// the way a view would send them.

#include "FakeSlotTarget.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>

struct SceneFixture {
    QGraphicsScene scene{0, 0, 2000, 2000};
    SlotRecord rec;

    SceneFixture()
    {
        // No pens: a pen widens the bounding rectangles that placement reads.
        rec.block = scene.addRect(0, 0, 200, 40, Qt::NoPen);
        rec.block->setPos(100, 50);
        rec.slot = new QGraphicsRectItem(0, 0, 54, 27, rec.block);
        rec.slot->setPen(Qt::NoPen);
        rec.slot->setPos(60, 6);
    }
    std::unique_ptr<SlotValueTarget> target() { return FakeSlotTarget::make(&rec); }

    void mouse(QEvent::Type type, const QPointF &at, Qt::MouseButtons held)
    {
        QGraphicsSceneMouseEvent e(type);
        e.setScenePos(at);
        e.setScreenPos(at.toPoint());
        e.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        e.setButtons(held);
        e.setButtonDownScenePos(Qt::LeftButton, at);
        QApplication::sendEvent(&scene, &e);
    }
    void press(const QPointF &at) { mouse(QEvent::GraphicsSceneMousePress, at, Qt::LeftButton); }
    void move(const QPointF &at) { mouse(QEvent::GraphicsSceneMouseMove, at, Qt::LeftButton); }
    void release(const QPointF &at) { mouse(QEvent::GraphicsSceneMouseRelease, at, Qt::NoButton); }
    void click(const QPointF &at, const QPointF &releaseAt)
    {
        press(at);
        release(releaseAt);
    }
    bool wheel(const QPointF &at, int delta)
    {
        QGraphicsSceneWheelEvent e(QEvent::GraphicsSceneWheel);
        e.setScenePos(at);
        e.setScreenPos(at.toPoint());
        e.setDelta(delta);
        e.setOrientation(Qt::Vertical);
        e.ignore();
        QApplication::sendEvent(&scene, &e);
        return e.isAccepted();
    }
};
