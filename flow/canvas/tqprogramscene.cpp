#include "flow/canvas/tqprogramscene.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"

#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsView>
#include <QMimeData>

namespace flow {

tqprogramscene::tqprogramscene(QObject *parent) : QGraphicsScene(parent)
{
    addItem(&m_logo);
    m_logo.setPixmap(QPixmap(QStringLiteral(":/logo.png")));
    m_logo.setZValue(-10);
}

void tqprogramscene::placeLogo(qreal x, qreal y)
{
    m_logo.setPos(QPointF(x, y) - m_logo.boundingRect().center());
}

void tqprogramscene::clearSteps()
{
    // Removing thousands of steps one by one costs the square of their number: each removal
    // searches the scene's index and its lists. clear() drops the index first and then deletes
    // in stacking order, so the items that stay are taken out and put back in their old order.
    QList<QGraphicsItem *> kept;
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        if (item->parentItem())
            continue;
        auto *step = dynamic_cast<supermodule *>(item);
        if (step && step->typeId != 0)
            programModel().forget(step);
        else
            kept << item;
    }
    for (QGraphicsItem *item : kept)
        removeItem(item);
    clear();
    for (QGraphicsItem *item : kept)
        addItem(item);
}

void tqprogramscene::dragEnterEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void tqprogramscene::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    event->accept();
}

void tqprogramscene::dragLeaveEvent(QGraphicsSceneDragDropEvent *event)
{
    QGraphicsScene::dragLeaveEvent(event);
}

void tqprogramscene::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    if (!data || !data->hasFormat(QLatin1String(kPaletteFormat))) {
        event->ignore();
        return;
    }
    QByteArray bytes = data->data(QLatin1String(kPaletteFormat));
    QDataStream stream(&bytes, QIODevice::ReadOnly);
    QString icon, picture, name;
    qint32 typeId = 0;
    stream >> icon >> picture >> name >> typeId;
    // A payload cut short names no step: nothing is made and nothing is marked.
    if (stream.status() != QDataStream::Ok) {
        event->ignore();
        return;
    }
    ProgramModel &model = programModel();
    if (typeId == kTaskHeadTypeId && !model.taskHeads.isEmpty() && !model.taskHeads.first()->isVisible())
        return;
    if (auto *view = views().isEmpty() ? nullptr : qobject_cast<TQProgramView *>(views().first())) {
        view->addStepWithUndo(event->scenePos().x(), event->scenePos().y(), typeId);
        emit view->moduleUpdateSignal();
        view->layoutTasks();
        emit view->mouseSignal(5);
    }
    event->acceptProposedAction();
    model.markModified();
}

} // namespace flow
