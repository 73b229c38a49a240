#include "flow/window/FirmwareModelCheck.h"
#include "device/FwInfoReader.h"

namespace flow {

QString FirmwareModelCheck::projectIdOf(const QString &path)
{
    device::FwInfoReader reader;
    if (!reader.readInfo(path, device::FwInfoReader::kVersionOffset, device::FwInfoReader::kProjectIdOffset))
        return QString();
    return reader.projectId();
}

bool FirmwareModelCheck::accepts(const QString &path, QString *reason) const
{
    const QString id = projectIdOf(path);
    if (!m_model.isEmpty() && id == m_model)
        return true;
    if (reason)
        *reason = QStringLiteral("project id \"%1\" is not the model \"%2\"").arg(id, m_model);
    return false;
}

} // namespace flow
