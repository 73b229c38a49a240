// The roads of the project files: a name typed without its ending in the save dialog and the
// project opened again from the recent list; unsaved changes left to the recovery copy (the
// parent then kills the program); the chart a restart shows after the recovery prompt; and
// lessons saved one after the other by a window that then shows its recent list and quits
// (or stays up to be killed).
#include "NerivoHand.h"
#include "NerivoRoads.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/StepKinds.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace nerivo_driver {

using namespace flow;

namespace {
constexpr int kControlPage = 2;
constexpr int kWait = 305;

// The file menu's command under its key, as the menu offers it.
QAction *fileCommand(MainWindow &window, const char *keys)
{
    for (QAction *action : window.toolBar()->fileMenu()->actions())
        if (action->shortcut() == QKeySequence(QLatin1String(keys)))
            return action;
    return nullptr;
}

// A wait step from the palette under the main step.
supermodule *dropWait(MainWindow &window)
{
    supermodule *main = window.programView()->mainStep();
    return dropFromPalette(window, kControlPage, kWait, main->scenePos() + QPointF(20, 50));
}

// The save dialog answered as a pupil does: in the folder of the path, its name typed.
ModalDriver::Step typeFileName(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return false;
        dialog->setDirectory(QFileInfo(path).path());
        name->clear();
        QTest::keyClicks(name, QFileInfo(path).fileName());
        static_cast<QDialog *>(dialog)->accept();
        return true;
    };
}

// The paths the recent-file menu lists when the file button's menu opens, as the pupil sees it.
QStringList recentMenuAsShown(MainWindow &window)
{
    QStringList paths;
    QMenu *menu = window.toolBar()->fileMenu();
    auto *reader = new QTimer;
    QObject::connect(reader, &QTimer::timeout, reader, [&window, &paths, menu, reader] {
        if (QApplication::activePopupWidget() != menu)
            return;
        reader->stop();
        reader->deleteLater();
        for (QAction *entry : window.toolBar()->recentMenu()->actions())
            paths << entry->data().toString();
        menu->close();
    });
    reader->start(20);
    QTest::mouseClick(window.toolBar()->fileButton(), Qt::LeftButton);
    return paths;
}

void sayState(MainWindow &window)
{
    say(QStringLiteral("file %1").arg(window.fileName()));
    say(QStringLiteral("modified %1").arg(programModel().projectModified ? "yes" : "no"));
    say(QStringLiteral("title %1").arg(window.windowTitle()));
}
} // namespace

void saveTypedNameAndReopen(MainWindow &window)
{
    const QString typed = qEnvironmentVariable("NV_DRIVE_FILE");
    ModalDriver driver;
    if (!dropWait(window)) {
        say(QStringLiteral("no wait step"));
        return finish(driver, 2);
    }
    driver.add(typeFileName(typed));
    fileCommand(window, "Ctrl+S")->trigger();
    waitUntilDriven(driver);
    say(QStringLiteral("saved as %1").arg(window.fileName()));
    fileCommand(window, "Ctrl+N")->trigger();
    QAction *recent = window.toolBar()->recentMenu()->actions().value(0);
    if (!recent) {
        say(QStringLiteral("the recent list is empty"));
        return finish(driver, 3);
    }
    say(QStringLiteral("recent %1 %2").arg(recent->text(), recent->data().toString()));
    recent->trigger();
    say(QStringLiteral("opened %1").arg(window.fileName()));
    sayProgramText();
    finish(driver, 0);
}

void leaveUnsavedChanges(MainWindow &window)
{
    say(QStringLiteral("opened %1").arg(window.fileName()));
    if (!dropWait(window)) {
        say(QStringLiteral("no wait step"));
        QCoreApplication::exit(2);
        return;
    }
    sayState(window);
    // A minute of work later the timer fires; its expiry is sent here instead of waited for.
    QMetaObject::invokeMethod(const_cast<QTimer *>(&window.projectFiles()->recoveryTimer()), "timeout",
                              Qt::DirectConnection);
    const QString failed = window.projectFiles()->recovery().finishWrite();
    say(failed.isEmpty() ? QStringLiteral("recovery copy written") : QStringLiteral("recovery copy failed: ") + failed);
    // The program stays up, its changes unsaved, until the parent kills it.
}

void showRecovered(MainWindow &window)
{
    sayState(window);
    say(QStringLiteral("copy kept %1").arg(QFile::exists(window.projectFiles()->recovery().copyPath()) ? "yes" : "no"));
    sayProgramText();
    // Save of a restored chart writes where the chart came from, without a question.
    if (programModel().projectModified && !window.fileName().isEmpty()) {
        ModalDriver driver;
        fileCommand(window, "Ctrl+S")->trigger();
        say(QStringLiteral("saved"));
        sayState(window);
        return finish(driver, 0);
    }
    QCoreApplication::exit(0);
}

void saveLessonsAndQuit(MainWindow &window)
{
    ModalDriver driver;
    const auto saveEach = [&window, &driver](const char *variable) {
        for (const QString &lesson : qEnvironmentVariable(variable).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
            if (!dropWait(window)) {
                say(QStringLiteral("no wait step"));
                return false;
            }
            driver.add(typeFileName(lesson));
            fileCommand(window, "Ctrl+Shift+S")->trigger();
            waitUntilDriven(driver);
            say(QStringLiteral("saved as %1").arg(window.fileName()));
        }
        return true;
    };
    if (!saveEach("NV_DRIVE_FILES"))
        return finish(driver, 2);
    const QString go = qEnvironmentVariable("NV_DRIVE_GO");
    if (!go.isEmpty()) {
        say(QStringLiteral("waiting"));
        while (!QFile::exists(go))
            QTest::qWait(50);
    }
    if (!saveEach("NV_DRIVE_FILES_AFTER"))
        return finish(driver, 2);
    say(QStringLiteral("menu %1").arg(recentMenuAsShown(window).join(QLatin1Char('|'))));
    if (qEnvironmentVariableIsSet("NV_DRIVE_STAY")) {
        // Up with its list until the parent kills it.
        say(QStringLiteral("staying"));
        return;
    }
    say(QStringLiteral("%1 modal dialogs unexpected").arg(driver.unexpected()));
    // Close in the file menu ends the program as a pupil ends it.
    fileCommand(window, "Ctrl+Q")->trigger();
}

} // namespace nerivo_driver
