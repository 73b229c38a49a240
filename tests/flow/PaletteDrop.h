#pragma once
// A step dropped from the palette onto the canvas, as the palette's drag hands it over (the
// window system's drag is out of a test's reach).

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"

#include <QCoreApplication>
#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>

// The step of the type dropped at the scene point, found by its key; none when none was made.
inline flow::supermodule *dropFromPalette(flow::TQProgramView *view, int typeId, QPointF at)
{
    using namespace flow;
    QMimeData data;
    data.setData(QLatin1String(tqprogramscene::kPaletteFormat), TQBlockWidget::payload(*findModuleType(typeId)));
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(at);
    drop.setMimeData(&data);
    drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    drop.setProposedAction(Qt::CopyAction);
    const int key = programModel().moduleKeyCounter;
    QCoreApplication::sendEvent(view->programScene(), &drop);
    return programModel().stepForKey(key);
}
