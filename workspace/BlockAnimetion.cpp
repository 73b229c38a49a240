/*
 * Drives the scale of one graphics item up to 1.4 and back with two animations, each starting the
 * other when it finishes, so the pulse runs until stop is called. The object is a child of its
 * target and is deleted with it.
 */
#include "workspace/BlockAnimetion.h"

#include <QGraphicsObject>
#include <QPropertyAnimation>

BlockAnimetion::BlockAnimetion(QGraphicsObject *target) : QObject(target), m_target(target) {}

void BlockAnimetion::start()
{
    // Both animations are created together on the first start, so a test of zoomIn also covers
    // zoomOut.
    if (!zoomIn) {
        zoomIn = new QPropertyAnimation(m_target, "scale", this);
        zoomIn->setStartValue(1.0);
        zoomIn->setEndValue(1.4);
        zoomIn->setDuration(200);
        zoomOut = new QPropertyAnimation(m_target, "scale", this);
        zoomOut->setStartValue(1.4);
        zoomOut->setEndValue(1.0);
        zoomOut->setDuration(200);
        connect(zoomIn, &QPropertyAnimation::finished, this, &BlockAnimetion::onZoominfinished);
        connect(zoomOut, &QPropertyAnimation::finished, this, &BlockAnimetion::onZoomoutfinished);
    }
    // A restart while shrinking would let both halves drive the scale at once.
    if (zoomIn->state() == QAbstractAnimation::Running || zoomOut->state() == QAbstractAnimation::Running)
        return;
    zoomIn->start();
}

void BlockAnimetion::stop()
{
    if (zoomIn) {
        zoomIn->stop();
        zoomOut->stop();
    }
    // Stopping midway leaves the scale anywhere between 1.0 and 1.4, so it is reset here.
    m_target->setScale(1);
}

bool BlockAnimetion::isRunning() const
{
    return zoomIn && (zoomIn->state() == QAbstractAnimation::Running || zoomOut->state() == QAbstractAnimation::Running);
}

void BlockAnimetion::onZoominfinished() { zoomOut->start(); }
void BlockAnimetion::onZoomoutfinished() { zoomIn->start(); }
