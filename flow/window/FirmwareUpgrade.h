#pragma once
// Brings a connected controller's firmware up to date: the image the program carries for the
// controller type of the first controller disk is copied onto that disk as "UPDATE.<suffix>",
// which the controller takes at its next start.

#include <QCoreApplication>
#include <QString>

class QWidget;

namespace flow {

class FirmwareUpgrade
{
    Q_DECLARE_TR_FUNCTIONS(FirmwareUpgrade)
public:
    enum class Outcome { NoController, WrongModel, CopyFailed, Copied };

    explicit FirmwareUpgrade(QWidget *parent = nullptr) : m_parent(parent) {}

    // Checks and copies, telling the user the outcome in a message box.
    Outcome upgradeFirmware();

    // Where the image went (empty until one was copied).
    QString targetPath() const { return m_target; }

private:
    bool checkController();

    QWidget *m_parent;
    QString m_diskPath;
    int m_type = 4;
    QString m_target;
};

} // namespace flow
