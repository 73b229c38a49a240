// The device services are installed interfaces: a program that never installs one stops at
// its first use, naming it, instead of running with buttons that do nothing.
#include "device/LinkServices.h"

#include <QProcess>
#include <QTest>

// Qt Test runs the slots in the order declared, and the order matters: the first works through
// child processes and installs nothing here, so the second can check that all five services are
// absent before it installs them.
class TestDeviceServices : public QObject
{
    Q_OBJECT
private slots:
    void missingServicesStopTheProgram_data()
    {
        QTest::addColumn<QString>("service");
        // The same name labels the row, tells the helper which service to use and must appear in
        // its error message.
        for (const char *name : {device::DownloadService::kName, device::SerialLinkService::kName,
                                 device::ChannelService::kName, device::BluetoothService::kName,
                                 device::UpdateService::kName})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void missingServicesStopTheProgram()
    {
        QFETCH(QString, service);
        QProcess child;
        // A missing service ends the whole process, so its first use happens in a helper program,
        // found through KT_TEST_HELPER_DIR.
        child.start(qEnvironmentVariable("KT_TEST_HELPER_DIR") + QStringLiteral("/services_child"), {service});
        // This also fails when the helper could not be started, so a wrong directory does not pass
        // as a stopped program.
        QVERIFY(child.waitForFinished(10000));
        // An abort may be reported as a crash or as a non-zero exit code, so either counts as
        // stopping.
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        const QString err = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(err.contains("The device services were not installed"), qPrintable(err));
        QVERIFY2(err.contains(QStringLiteral("the %1 service is missing").arg(service)), qPrintable(err));
    }

    void installedServicesAreTheProgramOnes()
    {
        QVERIFY(!device::DownloadService::installed());
        QVERIFY(!device::SerialLinkService::installed());
        QVERIFY(!device::ChannelService::installed());
        QVERIFY(!device::BluetoothService::installed());
        QVERIFY(!device::UpdateService::installed());
        device::LinkServices::install();
        device::LinkServices &link = device::LinkServices::instance();
        // The cast gives the address of the interface part of the object, which can differ from
        // that of the object itself.
        QCOMPARE(&device::downloadService(), static_cast<device::DownloadService *>(&link));
        QCOMPARE(&device::serialLinkService(), static_cast<device::SerialLinkService *>(&link));
        QCOMPARE(&device::channelService(), static_cast<device::ChannelService *>(&link));
        QCOMPARE(&device::bluetoothService(), static_cast<device::BluetoothService *>(&link));
        QCOMPARE(&device::updateService(), static_cast<device::UpdateService *>(&link));
    }

    // Installing gives back the one replaced; null uninstalls, and only that service.
    void installReplacesOneService()
    {
        // Installing again lets this slot work when it is run alone.
        device::LinkServices::install();
        device::LinkServices &link = device::LinkServices::instance();
        QCOMPARE(device::SerialLinkService::install(nullptr), static_cast<device::SerialLinkService *>(&link));
        QVERIFY(!device::SerialLinkService::installed());
        QCOMPARE(device::ChannelService::installed(), static_cast<device::ChannelService *>(&link));
        // Null comes back because the slot was empty, and the same call puts the service in place
        // again.
        QVERIFY(!device::SerialLinkService::install(&link));
        QCOMPARE(&device::serialLinkService(), static_cast<device::SerialLinkService *>(&link));
    }
};

QTEST_GUILESS_MAIN(TestDeviceServices)
#include "test_deviceservices.moc"
