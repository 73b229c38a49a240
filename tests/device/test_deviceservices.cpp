// The device services are an installed interface: a program that never installs them
// stops at the first use instead of running with buttons that do nothing.
#include "device/DeviceServices.h"
#include "device/LinkServices.h"

#include <QProcess>
#include <QTest>

class TestDeviceServices : public QObject
{
    Q_OBJECT
private slots:
    void missingServicesStopTheProgram()
    {
        QProcess child;
        child.start(qEnvironmentVariable("KT_TEST_HELPER_DIR") + QStringLiteral("/services_child"), QStringList());
        QVERIFY(child.waitForFinished(10000));
        QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
        QVERIFY(child.readAllStandardError().contains("The device services were not installed"));
    }

    void installedServicesAreTheProgramOnes()
    {
        QVERIFY(!device::servicesInstalled());
        device::LinkServices::install();
        QCOMPARE(&device::services(), static_cast<device::DeviceServices *>(&device::LinkServices::instance()));
    }
};

QTEST_GUILESS_MAIN(TestDeviceServices)
#include "test_deviceservices.moc"
