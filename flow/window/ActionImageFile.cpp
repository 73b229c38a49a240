#include "flow/window/ActionImageFile.h"
#include "actionimage/ActionImage.h"
#include "flow/actions/ActionImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace flow {

namespace {
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}
} // namespace

bool writeImageWithActions(const QString &makeImage, const ActionImage &actions, const QString &deliveredImage,
                           QString *error)
{
    QFile program(makeImage);
    if (!program.open(QIODevice::ReadOnly))
        return fail(error, makeImage + QStringLiteral(": ") + program.errorString());
    const QByteArray code = program.readAll();
    if (program.error() != QFileDevice::NoError)
        return fail(error, makeImage + QStringLiteral(": ") + program.errorString());
    if (!QDir().mkpath(QFileInfo(deliveredImage).absolutePath()))
        return fail(error, QFileInfo(deliveredImage).absolutePath() + QStringLiteral(": ")
                               + QCoreApplication::translate("flow::MainWindow", "无法创建文件夹"));
    QSaveFile out(deliveredImage);
    const QByteArray tail = actionimage::trailer();
    if (!out.open(QIODevice::WriteOnly) || out.write(code) != code.size()
        || !actions.writeTo(out) || out.write(tail) != tail.size()) {
        const QString why = out.errorString();
        out.cancelWriting();
        return fail(error, deliveredImage + QStringLiteral(": ") + why);
    }
    if (!out.commit())
        return fail(error, deliveredImage + QStringLiteral(": ") + out.errorString());
    return true;
}

} // namespace flow
