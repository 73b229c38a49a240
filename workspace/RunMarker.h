#pragma once
// While the canvas runs its scripts live, the block that each interpreter thread carries out
// is outlined on the canvas, and the outline follows the threads as they go on. The threads
// only name the canvas block they are at; the marker finds it among the canvas's own blocks
// before it draws, so a block deleted meanwhile is never touched.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVector>

class KVBlockBase;
class QGraphicsObject;
class ScriptsPane;

class RunMarker : public QObject
{
    Q_OBJECT
public:
    // The canvas's marker, made on first use as a child of the canvas.
    static RunMarker *of(ScriptsPane *canvas);

    // Follows the canvas's threads until the run ends (runStatusChanged false).
    void start();
    void stop();
    // Moves the outlines onto the blocks the threads are at now.
    void refresh();

    QList<KVBlockBase *> markedBlocks() const { return m_marked; }

private:
    explicit RunMarker(ScriptsPane *canvas);
    QGraphicsObject *markAt(int index);

    ScriptsPane *m_canvas;
    QTimer m_timer;
    QVector<QPointer<QGraphicsObject>> m_marks;
    QList<KVBlockBase *> m_marked;
};
