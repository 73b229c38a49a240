// The USB disk way: the controller shows up as a removable drive, and the file is copied onto
// it (staged, forced onto the disk, renamed) on a thread of its own, so a slow disk never
// stalls the window.
#include "device/download/PollingDelivery.h"
#include "common/ControllerModel.h"
#include "common/DiskRoom.h"
#include "device/DiskCopy.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QThread>

namespace device::download {

namespace {
constexpr int kPollMs = 200;

class DiskDelivery : public PollingDelivery
{
    Q_OBJECT
public:
    explicit DiskDelivery(DeliveryQuestions &questions) : PollingDelivery(kPollMs), m_questions(questions) {}
    ~DiskDelivery() override
    {
        // The copy cannot be broken off half-way; it ends on its own and nobody hears it.
        if (m_copy)
            m_copy->disconnect(this);
    }

    void prepare() override
    {
        // A drive the user kept out stays out for the whole download: the first look may
        // have asked before the build, and the wait after it must not ask again.
        m_drive = RemovableDrive();
        PollingDelivery::prepare();
    }

    void send(const Parcel &parcel) override
    {
        const QString source = parcel.file;
        const QString target = m_drive.letter + QLatin1Char('/') + parcel.name + QLatin1Char('.') + QFileInfo(source).suffix();
        auto reason = std::make_shared<QString>();
        auto ok = std::make_shared<bool>(false);
        QThread *copy = QThread::create([source, target, reason, ok] {
            *ok = copyOntoDisk(source, target, reason.get());
            if (*ok)
                return;
            // A full disk is what a pupil can mend: say which disk and how much more it needs.
            const DiskRoom room = diskRoomFor(target, QFileInfo(source).size());
            if (room.missing > 0)
                *reason = deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "控制器磁盘 %1 已满，还需要 %2。"))
                              .arg(QDir::toNativeSeparators(room.disk),
                                   QLocale().formattedDataSize(room.missing, 1, QLocale::DataSizeTraditionalFormat));
        });
        m_copy = copy;
        connect(copy, &QThread::finished, copy, &QObject::deleteLater);
        connect(copy, &QThread::finished, this, [this, target, reason, ok] {
            m_copy = nullptr;
            qInfo() << "disk delivery" << target << (*ok ? "written" : "failed") << *reason;
            emit finished(*ok, *ok ? QString() : *reason);
        });
        copy->start();
    }

    QString waitingText() const override
    {
        return deliveryText(QT_TRANSLATE_NOOP("device::download::Delivery", "请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。"));
    }

    int reachedType() const override
    {
        // Only a controller's disk tells a model: a memory stick the user let the file go to
        // says nothing of the controller, which stays the one chosen.
        if (m_drive.letter.isEmpty() || !DeviceInfo::isKnownControllerDisk(m_drive.friendlyName))
            return -1;
        return ControllerModel::typeOfDisk(m_drive.friendlyName);
    }

    int presentType() const override
    {
        for (const RemovableDrive &drive : DeviceInfo().findRemovableDrives())
            if (DeviceInfo::isKnownControllerDisk(drive.friendlyName))
                return ControllerModel::typeOfDisk(drive.friendlyName);
        return -1;
    }

    Reach reachNow() override
    {
        const QList<RemovableDrive> drives = DeviceInfo().findRemovableDrives();
        if (drives.isEmpty())
            return Reach{};
        // Controllers' disks come first, so a stick is only offered when no controller is there.
        const RemovableDrive &drive = drives.first();
        if (!DeviceInfo::isKnownControllerDisk(drive.friendlyName)) {
            // A memory stick looks the same as a controller's disk; a file of the same name on
            // it would be replaced, so the user decides, once.
            const auto answer = m_passed.contains(drive.letter) ? DeliveryQuestions::DriveAnswer::Pass
                                                                : m_questions.writeToUnknownDrive(drive);
            if (answer == DeliveryQuestions::DriveAnswer::Decline) {
                qInfo() << "disk delivery: the user kept" << drive.letter << drive.friendlyName << "out";
                return Reach{Reach::Declined, Question::UnknownDrive, QString()};
            }
            if (answer == DeliveryQuestions::DriveAnswer::Pass) {
                m_passed.insert(drive.letter);
                return Reach{};
            }
        }
        m_drive = drive;
        return Reach{Reach::Ready, Question::UnknownDrive, QString()};
    }

    Awaited awaited() const override { return Awaited::Disk; }
    // The disk's name hints the model; the program is built before, and again when it differs.
    bool answersItsModel() const override { return false; }
    QString firmwareVersion() override { return QString(); }

private:
    DeliveryQuestions &m_questions;
    RemovableDrive m_drive;
    // Drives the user's answer left aside, for the life of this delivery (one download).
    QSet<QString> m_passed;
    QPointer<QThread> m_copy;
};
} // namespace

Delivery *makeDiskDelivery(const ControllerModel &, DeliveryQuestions &questions)
{
    return new DiskDelivery(questions);
}

} // namespace device::download

#include "DiskDelivery.moc"
