// The road of the step pictures as a pupil meets them: every category of the palette opened in
// turn, each step's icon looked at (a picture of its own, at the size drawn), then a condition
// from the palette under the main step, whose two empty branches carry their words on the chart.
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepPictureProbes.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/window/MainWindow.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPixmap>

namespace nerivo_driver {

using namespace flow;

void lookAtPictures(MainWindow &window)
{
    ModalDriver driver;
    QHash<QByteArray, int> owners;
    int shown = 0;
    for (const ModuleTypeEntry &entry : qAsConst(kModuleTypes)) {
        QLabel *icon = paletteIcon(window, entry.category, entry.typeId);
        const QPixmap *picture = icon ? icon->pixmap() : nullptr;
        if (!picture || picture->isNull() || picture->size() != QSize(40, 40)) {
            say(QStringLiteral("step %1 shows no 40x40 picture").arg(entry.typeId));
            continue;
        }
        const QByteArray hash = pictureHash(picture->toImage());
        if (owners.contains(hash))
            say(QStringLiteral("step %1 shows step %2's picture").arg(entry.typeId).arg(owners.value(hash)));
        owners.insert(hash, entry.typeId);
        ++shown;
    }
    say(QStringLiteral("palette pictures: %1 of %2, %3 different")
            .arg(shown).arg(kModuleTypes.size()).arg(owners.size()));

    TQProgramView &view = *window.programView();
    supermodule *main = view.mainStep();
    supermodule *condition = dropFromPalette(window, 2, 300, main->scenePos() + QPointF(70, 60));
    if (!condition || main->m_pNext != condition) {
        say(QStringLiteral("no condition step under the main step"));
        finish(driver, 2);
        return;
    }
    const QImage image = view.viewport()->grab().toImage();
    const QRect body = view.mapFromScene(condition->sceneBoundingRect()).boundingRect();
    // Its branches empty: inside the stubs that run down 16 out from its sides, under its picture.
    const QRect yes(body.left() - 14, body.bottom() + 1, 44, 20);
    const QRect no(body.right() + 14 - 44, body.bottom() + 1, 44, 20);
    say(QStringLiteral("branch words: yes %1, no %2")
            .arg(branchWordPixels(image, yes) > 10 ? "shown" : "missing")
            .arg(branchWordPixels(image, no) > 10 ? "shown" : "missing"));
    finish(driver, 0);
}

} // namespace nerivo_driver
