/*
 * Finds a controller disk, picks the firmware image by the controller's type, checks the image's
 * model and copies it to the disk. A step that fails ends the run with its own outcome and message
 * box, so the copy starts only after both the controller and the image were accepted.
 */
#include "flow/window/FirmwareUpgrade.h"
#include "flow/core/CommonHelper.h"
#include "flow/window/FirmwareModelCheck.h"
#include "device/DeviceInfo.h"
#include "device/update/FirmwareStore.h"

#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>

namespace flow {

bool FirmwareUpgrade::checkController()
{
    // The first known disk wins and later ones are not looked at. A known disk that is not type 14
    // counts as type 4.
    for (const device::RemovableDrive &drive : device::DeviceInfo().findRemovableDrives()) {
        if (!device::DeviceInfo::isKnownControllerDisk(drive.friendlyName))
            continue;
        m_diskPath = drive.letter;
        m_type = device::DeviceInfo::isType14Disk(drive.friendlyName) ? 14 : 4;
        CommonHelper::instance()->setControllerType(m_type, true);
        return true;
    }
    QMessageBox::warning(m_parent, QString(), tr("未检测到控制器.请确保控制器已通过USB线连接至电脑."), QMessageBox::Ok);
    return false;
}

FirmwareUpgrade::Outcome FirmwareUpgrade::upgradeFirmware()
{
    if (!checkController())
        return Outcome::NoController;
    const QString image = CommonHelper::firmwarePath(m_type);
    // The controller takes whatever image it finds: one made for another model must never
    // reach it.
    QString reason;
    // A missing image is refused here too, so the copy below starts from an existing file.
    if (!FirmwareModelCheck(CommonHelper::controllerName(m_type)).accepts(image, &reason)) {
        qWarning() << "firmware update refused" << image << reason;
        QMessageBox::warning(m_parent, QString(), tr("固件与控制器型号不符，没有写入控制器。"), QMessageBox::Ok);
        return Outcome::WrongModel;
    }
    // Only the last suffix is kept: with m_diskPath "E:" and an image "fw.1.bin" the target is
    // "E:/UPDATE.bin".
    const QString target = m_diskPath + QStringLiteral("/UPDATE.") + QFileInfo(image).suffix();
    if (!update::replaceWithCopy(image, target, &reason)) {
        qInfo() << "写入控制器失败" << image << reason;
        QMessageBox::warning(m_parent, QString(), tr("下载失败！"), QMessageBox::Ok);
        return Outcome::CopyFailed;
    }
    qInfo() << "写入控制器成功" << target;
    m_target = target;
    QMessageBox::information(m_parent, QString(), tr("下载成功！"), QMessageBox::Ok);
    return Outcome::Copied;
}

} // namespace flow
