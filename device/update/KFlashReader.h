#pragma once
// Reads the version out of a K210 firmware package: a ZIP archive whose manifest
// "flash-list.json" holds the package's "version".

#include <QObject>
#include <QString>

namespace update {

class KFlashReader : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // True when the package holds a manifest; version() then holds its "version" (empty
    // when the manifest has none).
    bool readVersion(const QString &packagePath);

    QString version() const { return m_version; }
    // Why the last package was refused (empty after a success), for the log and the user.
    QString problem() const { return m_problem; }
    QString packagePath() const { return m_packagePath; }

private:
    QString m_version;
    QString m_packagePath;
    QString m_problem;
};

} // namespace update
