// The road of a download: the project the command line opened is named in the program name
// field and downloaded with the toolbar's button to a removable disk of the controller's make,
// the disk peer's sysfs tree with a folder as its mount (the machine has no such disk); make
// runs in the SDK folder beside the program. The delivered image is copied to
// NV_DRIVE_DELIVERED for the parent to read.
#include "NerivoHand.h"
#include "NerivoRoads.h"

#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/buildDialog.h"

#include "../peers/FakeDisk.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace nerivo_driver {

using namespace flow;

void downloadOpened(MainWindow &window)
{
    ModalDriver driver;
    say(QStringLiteral("opened %1").arg(window.projectFiles()->fileName()));
    sayProgramText();
    FakeDisk disk;
    const QString mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
    disk.install();

    QLineEdit *name = window.toolBar()->programNameField();
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Laps"));
    answerDownloadEnd(driver);
    QTest::mouseClick(window.toolBar()->downloadButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&driver] { return driver.done(); }, 120000))
        say(QStringLiteral("the download did not end"));

    const QString image = mounted + QStringLiteral("/Laps.bin");
    say(QStringLiteral("delivered: %1").arg(QFile::exists(image) ? "yes" : "no"));
    QFile::remove(qEnvironmentVariable("NV_DRIVE_DELIVERED"));
    QFile::copy(image, qEnvironmentVariable("NV_DRIVE_DELIVERED"));
    finish(driver, driver.done() ? 0 : 2);
}

} // namespace nerivo_driver
