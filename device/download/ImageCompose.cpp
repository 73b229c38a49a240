/*
 * Joins program and action data into one image, or returns the reason it cannot; the row's
 * ActionImage flag decides between plain appending and a placed tail.
 */
#include "device/download/ImageCompose.h"
#include "actionimage/ActionImage.h"
#include "common/ControllerModel.h"

#include <QCoreApplication>

namespace device::download {

namespace {
ComposedImage refused(const QString &reason)
{
    return ComposedImage{QByteArray(), reason};
}
QString text(const char *source)
{
    return QCoreApplication::translate("device::download::ImageCompose", source);
}
} // namespace

ComposedImage composeImage(const ControllerModel &row, const QByteArray &program, const QByteArray &actions)
{
    // Tests null, not empty: a non-null array of zero bytes still takes the paths below.
    if (actions.isNull())
        return ComposedImage{program, QString()};
    if (!row.has(ControllerModel::ActionImage))
        return ComposedImage{program + actions, QString()};
    // Receives from programTail() what follows the program, so the program's own bytes go in front
    // unchanged.
    QByteArray tail;
    switch (actionimage::programTail(program.size(), actions, tail)) {
    case actionimage::PlaceResult::Ok:
        return ComposedImage{program + tail, QString()};
    case actionimage::PlaceResult::ProgramTooLong:
        return refused(text(QT_TRANSLATE_NOOP("device::download::ImageCompose", "程序太大：程序映像超过 %1 字节，放不下动作数据")).arg(actionimage::kProgramOffset));
    case actionimage::PlaceResult::WrongImageSize:
        // Leaves the switch for the size refusal after it.
        break;
    }
    // Only a fault of the caller gives another size; nothing half-placed goes out.
    return refused(text(QT_TRANSLATE_NOOP("device::download::ImageCompose", "动作数据大小不对：%1 字节")).arg(actions.size()));
}

} // namespace device::download
