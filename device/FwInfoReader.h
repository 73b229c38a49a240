#pragma once
// Reads the version and the project id (the model code the file is made for) that a
// controller firmware file carries at fixed places, so the build and update dialogs can tell
// whether a file fits the connected controller and whether it is newer.

#include <QByteArray>
#include <QObject>
#include <QString>

namespace device {

// "V3.2.1" for the bytes 01 02 03 56: byte 3 is the letter, bytes 2, 1, 0 the numbers (as
// signed bytes); empty for fewer than four bytes.
QString formatFirmwareVersion(const QByteArray &version);

class FwInfoReader : public QObject
{
    Q_OBJECT
public:
    // Offsets of the two fields: most controllers keep them at 512 and 516, the types that
    // `usesEarlyHeader` names at 32 and 80.
    static constexpr qint64 kVersionOffset = 512;
    static constexpr qint64 kProjectIdOffset = 516;
    static constexpr qint64 kEarlyVersionOffset = 32;
    static constexpr qint64 kEarlyProjectIdOffset = 80;
    static bool usesEarlyHeader(int controllerType);

    explicit FwInfoReader(QObject *parent = nullptr) : QObject(parent) {}

    // True when the file could be opened; version and project id then hold what was read
    // (fewer version bytes when the file ends early). A failed read keeps the earlier values.
    bool readInfo(const QString &filePath, qint64 versionOffset, qint64 projectIdOffset);

    QByteArray version() const { return m_version; }
    QString projectId() const { return m_projectId; }
    QString filePath() const { return m_filePath; }
    QString versionText() const { return formatFirmwareVersion(m_version); }

private:
    QByteArray m_version;
    QString m_projectId;
    QString m_filePath;
};

} // namespace device
