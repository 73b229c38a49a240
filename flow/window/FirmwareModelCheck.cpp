/*
 * Reads the project id out of an image and compares it with the model name given at construction.
 * The verdict keeps a missing file apart from a wrong one, and accepts reduces it to yes or no.
 */
#include "flow/window/FirmwareModelCheck.h"
#include "device/FwInfoReader.h"

#include <QFileInfo>

namespace flow {

QString FirmwareModelCheck::projectIdOf(const QString &path)
{
    device::FwInfoReader reader;
    if (!reader.readInfo(path, device::FwInfoReader::kVersionOffset, device::FwInfoReader::kProjectIdOffset))
        return QString();
    return reader.projectId();
}

FirmwareModelCheck::Verdict FirmwareModelCheck::verdict(const QString &path, QString *reason) const
{
    // A file that is not there is no image of the wrong model: nothing was carried for it.
    if (!QFileInfo(path).isFile()) {
        if (reason)
            *reason = QStringLiteral("no firmware file at \"%1\"").arg(path);
        return Verdict::Missing;
    }
    const QString id = projectIdOf(path);
    // An empty model fits nothing; without this test it would equal the empty id of an unreadable
    // image.
    if (!m_model.isEmpty() && id == m_model)
        return Verdict::Fits;
    if (reason)
        *reason = QStringLiteral("project id \"%1\" is not the model \"%2\"").arg(id, m_model);
    return Verdict::OtherModel;
}

bool FirmwareModelCheck::accepts(const QString &path, QString *reason) const
{
    return verdict(path, reason) == Verdict::Fits;
}

} // namespace flow
