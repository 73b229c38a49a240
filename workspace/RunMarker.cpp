/*
 * Outlines on the canvas the blocks that the live run's threads are carrying out. A timer polls
 * the threads, looks their blocks up among the model's scripts and lays one pooled outline item
 * over each block found. The scene owns the outline items and may delete them, so the pool holds
 * them through guarded pointers. When the run ends, the timer stops and the outlines are hidden,
 * kept for the next run.
 */
#include "workspace/RunMarker.h"

#include "blocks/KVBlockBase.h"
#include "blocks/KVBlockShape.h"
#include "workspace/LiveRun.h"
#include "workspace/ScriptModel.h"
#include "workspace/ScriptsPane.h"

#include <QGraphicsObject>
#include <QPainter>
#include <QPainterPath>
#include <QGraphicsScene>
#include <QPen>
#include <QSet>

namespace {
constexpr int kRefreshMs = 50;
const QColor kMarkColour(255, 214, 0);
constexpr qreal kMarkWidth = 4;

// An outline that the pointer passes through: presses and slot edits under it reach the
// blocks as if it were not there.
class MarkItem : public QGraphicsObject
{
public:
    void setPath(const QPainterPath &path)
    {
        // Must come before the path changes, while boundingRect() still gives the old area, or the
        // scene's index goes stale.
        prepareGeometryChange();
        m_path = path;
    }
    QRectF boundingRect() const override
    {
        // Half the pen lies outside the path: 4 / 2 + 1 leaves 3 units on each side.
        const qreal m = kMarkWidth / 2 + 1;
        return m_path.boundingRect().adjusted(-m, -m, m, m);
    }
    QPainterPath shape() const override { return QPainterPath(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->setRenderHint(QPainter::Antialiasing, true);
        painter->setPen(QPen(kMarkColour, kMarkWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_path);
    }

private:
    QPainterPath m_path;
};

QPainterPath outlineOf(KVBlockBase *block)
{
    QPainterPath path;
    if (auto *shape = dynamic_cast<KVBlockShape *>(block->outline))
        path = shape->outlinePath();
    else
        path.addRoundedRect(block->boundingRect(), 4, 4);
    // Mapped to scene coordinates, which are also the mark's own, since it is a top-level item
    // left at the origin.
    return block->sceneTransform().map(path);
}
} // namespace

RunMarker::RunMarker(ScriptsPane *canvas) : QObject(canvas), m_canvas(canvas)
{
    setObjectName(QStringLiteral("RunMarker"));
    m_timer.setInterval(kRefreshMs);
    connect(&m_timer, &QTimer::timeout, this, &RunMarker::refresh);
    connect(canvas, &ScriptsPane::runStatusChanged, this, [this](bool running) {
        if (!running)
            stop();
    });
}

RunMarker *RunMarker::of(ScriptsPane *canvas)
{
    if (auto *m = canvas->findChild<RunMarker *>(QString(), Qt::FindDirectChildrenOnly))
        return m;
    return new RunMarker(canvas);
}

void RunMarker::start()
{
    m_timer.start();
}

void RunMarker::stop()
{
    m_timer.stop();
    m_marked.clear();
    for (QGraphicsObject *mark : qAsConst(m_marks))
        if (mark)
            mark->hide();
}

QGraphicsObject *RunMarker::markAt(int index)
{
    // A new project clears the scene, and the outlines with it.
    m_marks.removeAll(nullptr);
    while (m_marks.size() <= index) {
        auto *mark = new MarkItem;
        mark->setAcceptedMouseButtons(Qt::NoButton);
        // Above the canvas root, a top-level item at the default 0, and so above all blocks under
        // it.
        mark->setZValue(1);
        m_canvas->scene()->addItem(mark);
        m_marks.append(mark);
    }
    return m_marks.at(index);
}

void RunMarker::refresh()
{
    QSet<KVBlockBase *> wanted;
    for (LiveRunThread *t : qAsConst(m_canvas->runner()->threads))
        if (KVBlockBase *key = t->runningBlock())
            wanted.insert(key);
    // The threads' pointers are only compared, not followed. Removing each match lists a block
    // once, even when two threads are at it.
    m_marked.clear();
    if (!wanted.isEmpty())
        for (KVBlockBase *top : m_canvas->model()->scripts())
            KVBlockBase::visit(top, [&](KVBlockBase *b) {
                if (wanted.remove(b))
                    m_marked.append(b);
            });
    for (int i = 0; i < m_marked.size(); ++i) {
        auto *mark = static_cast<MarkItem *>(markAt(i));
        mark->setPath(outlineOf(m_marked.at(i)));
        mark->show();
    }
    // With three outlines and one marked block, outline 0 is reused and 1 and 2 are hidden.
    for (int i = m_marked.size(); i < m_marks.size(); ++i)
        if (m_marks.at(i))
            m_marks.at(i)->hide();
}
