// Roads of the delivery: a download onto a memory stick after one onto the RV 153's disk, and
// the firmware update and the AI vision module's Download of a program that carries no files
// for them. The disks are real file systems, loop-mounted, found through the drive finder's
// sysfs seam for the facts a loop mount lacks (removable, vendor, model); make runs in the SDK
// folders beside the program.
#include "NerivoHand.h"
#include "NerivoRoads.h"

#include "device/updateui/KFlashDialog.h"
#include "flow/core/CommonHelper.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/UpdateMenu.h"
#include "flow/window/buildDialog.h"

#include "../peers/FakeDisk.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <memory>

namespace nerivo_driver {

using namespace flow;

namespace {

// Hears every download window as it is shown: the make runs it starts (their example folder)
// and the states it shows.
class DownloadWindows : public QObject
{
public:
    QStringList makeFolders;
    QStringList states;

    DownloadWindows() { qApp->installEventFilter(this); }
    ~DownloadWindows() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<buildDialog *>(watched);
        // Each window once: the next one may stand where the last one stood.
        if (event->type() == QEvent::Show && dialog && !dialog->property("heard").toBool()) {
            dialog->setProperty("heard", true);
            connect(dialog, &buildDialog::buildStarted, this,
                    [this](const QStringList &arguments) { makeFolders << arguments.value(1); });
            connect(dialog, &buildDialog::stateShown, this, [this](const QString &state) {
                if (states.isEmpty() || states.last() != state)
                    states << state;
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

// With NV_DRIVE_SHOTS set (a folder), the whole screen as the user sees it now, under a real
// X server, named after the moment and the interface language.
void picture(const QString &moment)
{
    const QString folder = qEnvironmentVariable("NV_DRIVE_SHOTS");
    if (folder.isEmpty() || !QGuiApplication::primaryScreen())
        return;
    QTest::qWait(400);
    const QString language = QLocale().language() == QLocale::Chinese ? QStringLiteral("zh") : QStringLiteral("en");
    QGuiApplication::primaryScreen()->grabWindow(0).save(QDir(folder).filePath(moment + QLatin1Char('_') + language + ".png"));
}

bool ended(const buildDialog *dialog)
{
    return !dialog->progressBar()->isVisible() && dialog->button()->text() == buildDialog::tr("确定");
}

// Ends a download window once it shows how the download ended, saying so.
ModalDriver::Step sayTheEnd(const QString &which)
{
    return [which](QWidget *modal) {
        auto *dialog = qobject_cast<buildDialog *>(modal);
        if (!dialog || !ended(dialog))
            return false;
        say(QStringLiteral("%1 ended: %2 | %3").arg(which, dialog->stateText(), dialog->reasonText()));
        picture(QString(which).replace(QLatin1Char(' '), QLatin1Char('_')));
        dialog->button()->click();
        return true;
    };
}

// make with the ARM compiler may take its time on a loaded machine.
bool waitForTheEnd(const ModalDriver &driver)
{
    if (QTest::qWaitFor([&driver] { return driver.done(); }, 120000))
        return true;
    say(QStringLiteral("a window the road expected did not come or did not end"));
    return false;
}

QString loopDisk(FakeDisk &disks, const QString &name, const QString &vendor, const QString &model)
{
    QString whyNot;
    const QString folder = disks.addLoopDisk(name, vendor, model, &whyNot);
    if (folder.isEmpty())
        say(QStringLiteral("no loop mount: %1").arg(whyNot));
    return folder;
}

} // namespace

void downloadToAStick(MainWindow &window)
{
    ModalDriver driver;
    DownloadWindows windows;
    QLineEdit *name = window.toolBar()->programNameField();
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Demo42"));

    // The RV 153's own disk first: the program is built for it and the model becomes RV 153.
    {
        auto controller = std::make_unique<FakeDisk>();
        if (loopDisk(*controller, QStringLiteral("sdd"), QStringLiteral("Korvan"), QStringLiteral("RV153 RobotDev")).isEmpty()) {
            finish(driver, 77);
            return;
        }
        controller->install();
        driver.add(sayTheEnd(QStringLiteral("first download")));
        QTest::mouseClick(window.toolBar()->downloadButton(), Qt::LeftButton);
        if (!waitForTheEnd(driver)) {
            finish(driver, 2);
            return;
        }
        say(QStringLiteral("model after the controller's disk: %1").arg(CommonHelper::instance()->controllerType()));
    }

    // The controller's disk is gone; nothing is plugged in when Download is pressed again. A
    // memory stick comes while the window waits.
    FakeDisk sticks;
    sticks.install();
    windows.makeFolders.clear();
    windows.states.clear();
    QString stick;
    int questions = 0;
    driver.add([&](QWidget *modal) {
        auto *dialog = qobject_cast<buildDialog *>(modal);
        if (!dialog || dialog->stateText() == buildDialog::tr("正在编译......") || dialog->reasonText().isEmpty())
            return false;
        say(QStringLiteral("waiting: %1 | %2").arg(dialog->stateText(), dialog->reasonText()));
        picture(QStringLiteral("compiled_waiting"));
        stick = loopDisk(sticks, QStringLiteral("sdc"), QStringLiteral("SanDisk"), QStringLiteral("Cruzer"));
        sticks.install();
        return true;
    });
    // Every question about the stick is answered Yes and counted, up to the window's end.
    const ModalDriver::Step end = sayTheEnd(QStringLiteral("second download"));
    driver.add([&](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            ++questions;
            say(QStringLiteral("question: %1").arg(box->text()));
            box->button(QMessageBox::Yes)->click();
            return false;
        }
        return end(modal);
    });
    QTest::mouseClick(window.toolBar()->downloadButton(), Qt::LeftButton);
    const bool driven = waitForTheEnd(driver);
    say(QStringLiteral("questions: %1").arg(questions));
    say(QStringLiteral("make runs: %1").arg(windows.makeFolders.join(QLatin1Char('|'))));
    say(QStringLiteral("states: %1").arg(windows.states.join(QLatin1Char('|'))));
    say(QStringLiteral("model at the end: %1").arg(CommonHelper::instance()->controllerType()));
    const QStringList files = stick.isEmpty() ? QStringList() : QDir(stick).entryList(QDir::Files);
    say(QStringLiteral("on the stick: %1").arg(files.join(QLatin1Char('|'))));
    const QString delivered = qEnvironmentVariable("NV_DRIVE_DELIVERED");
    QFile::remove(delivered);
    if (!files.isEmpty())
        QFile::copy(stick + QLatin1Char('/') + files.first(), delivered);
    finish(driver, driven ? 0 : 2);
}

void updateWithoutFiles(MainWindow &window)
{
    ModalDriver driver;
    FakeDisk disks;
    const QString disk = disks.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
    disks.install();
    const QList<QAction *> entries = window.toolBar()->updateMenu()->moreMenu()->actions();
    // The entries in the menu's order: about, firmware update, AI vision module, software update.
    QAction *firmware = entries.value(1);
    QAction *vision = entries.value(2);
    if (!firmware || !vision) {
        say(QStringLiteral("the more menu lacks its entries"));
        finish(driver, 2);
        return;
    }

    say(QStringLiteral("entry: %1").arg(firmware->text()));
    driver.add(sayTheEnd(QStringLiteral("firmware update")));
    QTimer::singleShot(0, firmware, &QAction::trigger);
    if (!waitForTheEnd(driver)) {
        finish(driver, 2);
        return;
    }
    say(QStringLiteral("on the controller's disk: %1").arg(QDir(disk).entryList(QDir::Files).join(QLatin1Char('|'))));

    say(QStringLiteral("entry: %1").arg(vision->text()));
    driver.add([](QWidget *modal) {
        auto *dialog = qobject_cast<KFlashDialog *>(modal);
        if (!dialog)
            return false;
        click(dialog->findChild<QPushButton *>(QStringLiteral("KFlashDialog_download")));
        say(QStringLiteral("vision module download: %1").arg(dialog->outcomeText()));
        picture(QStringLiteral("vision_module_download"));
        dialog->close();
        return true;
    });
    QTimer::singleShot(0, vision, &QAction::trigger);
    finish(driver, waitForTheEnd(driver) ? 0 : 2);
}

} // namespace nerivo_driver
