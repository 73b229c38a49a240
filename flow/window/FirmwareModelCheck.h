#pragma once
// A controller firmware image belongs to a model when the project id it carries (read as
// the firmware reader reads it) is that model's name.

#include "device/update/DownloadCheck.h"

#include <QString>

namespace flow {

class FirmwareModelCheck : public update::DownloadCheck
{
public:
    // What the check finds at a path: the model's image, no image at all (the program carries
    // none for the model), or an image of another model or none that can be read.
    enum class Verdict { Fits, Missing, OtherModel };

    explicit FirmwareModelCheck(const QString &modelName) : m_model(modelName) {}
    // The project id of an image; empty when the file cannot be read.
    static QString projectIdOf(const QString &path);
    Verdict verdict(const QString &path, QString *reason = nullptr) const;
    bool accepts(const QString &path, QString *reason) const override;

private:
    QString m_model;
};

} // namespace flow
