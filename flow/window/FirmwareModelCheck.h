#pragma once
// A controller firmware image belongs to a model when the project id it carries (read as
// the firmware reader reads it) is that model's name.

#include "device/update/DownloadCheck.h"

#include <QString>

namespace flow {

class FirmwareModelCheck : public update::DownloadCheck
{
public:
    explicit FirmwareModelCheck(const QString &modelName) : m_model(modelName) {}
    // The project id of an image; empty when the file cannot be read.
    static QString projectIdOf(const QString &path);
    bool accepts(const QString &path, QString *reason) const override;

private:
    QString m_model;
};

} // namespace flow
