#pragma once
// The checks a downloaded firmware file must pass before it is stored for a model.

#include "device/update/DownloadCheck.h"

#include <QString>

namespace update {

// The project id the file carries (20 bytes at offset, Latin-1 up to the first zero byte);
// empty when the file cannot be read there.
QString firmwareProjectId(const QString &path, qint64 offset);

// A controller firmware image for one model: its project id must be the model's code.
class ProjectIdCheck : public DownloadCheck
{
public:
    ProjectIdCheck(const QString &modelCode, qint64 projectIdOffset)
        : m_code(modelCode), m_offset(projectIdOffset) {}
    bool accepts(const QString &path, QString *reason) const override;

private:
    QString m_code;
    qint64 m_offset;
};

// A K210 package: a ZIP archive with its manifest.
class KFlashPackageCheck : public DownloadCheck
{
public:
    bool accepts(const QString &path, QString *reason) const override;
};

} // namespace update
