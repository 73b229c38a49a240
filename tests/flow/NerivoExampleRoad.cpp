// The road of an example: the file menu's examples entry, clicked in the menu of the toolbar's
// file button, opens NV_DRIVE_EXAMPLE from the examples folder beside the program; the chart
// is shown as C, its actions in the action editor (the toolbar's button, and back), and it is
// saved through the menu's Save, which asks for a name (answered with NV_DRIVE_FILE) in a
// dialog that says where it starts. Then the toolbar's Download builds it with the SDK beside
// the program and delivers it onto a removable disk of the controller's make, the disk peer's
// sysfs tree with a folder as its mount (the machine has no such disk); the delivered image is
// copied to NV_DRIVE_DELIVERED for the parent to read.
//
// Reached another way (NV_DRIVE_WAY: the file menu's Open, the first entry of the recent list,
// or the command line), the example is said as it opened, and Ctrl+S asks for a name, answered
// with NV_DRIVE_FILE.
#include "NerivoHand.h"
#include "NerivoRoads.h"

#include "common/InstalledExamples.h"
#include "flow/actions/ActionImage.h"
#include "flow/actions/editActionWindow.h"
#include "flow/actions/editactionstoolbar.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/buildDialog.h"

#include "../peers/FakeDisk.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMap>
#include <QMenu>
#include <QPainterPath>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>

namespace nerivo_driver {

using namespace flow;

namespace {

QAction *fileMenuEntry(MainWindow &window, const QString &text)
{
    for (QAction *action : window.toolBar()->fileMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Presses the file button, whose menu then runs, and clicks the entry in the open menu.
bool clickFileMenuEntry(MainWindow &window, const QString &text)
{
    return clickMenuEntry(window.toolBar()->fileButton(), window.toolBar()->fileMenu(), text);
}

// The angles the action editor's servo table shows, each text once, in the order first shown.
QStringList shownAngles(const editActionWindow &editor)
{
    QStringList texts;
    QTableWidget *servos = editor.form().tableWidget_motor;
    for (int row = 0; row < servos->rowCount(); ++row) {
        const QTableWidgetItem *cell = servos->item(row, 2);
        const QString text = cell ? cell->text() : QStringLiteral("none");
        if (!texts.contains(text))
            texts << text;
    }
    return texts;
}

// Where each step of the chart stands and how its connector runs, by the step's key.
QMap<int, QPair<QPointF, QPainterPath>> chartGeometry(MainWindow &window)
{
    QMap<int, QPair<QPointF, QPainterPath>> geometry;
    for (QGraphicsItem *item : window.programView()->programScene()->items())
        if (auto *step = dynamic_cast<supermodule *>(item))
            geometry.insert(step->moduleKey, {step->scenePos(), step->connector.path()});
    return geometry;
}

// How many steps the canvas's own layout of the whole chart moves, and how many connectors it
// draws otherwise: none, for a chart that stands as the program lays it out.
QString movedByTheLayout(MainWindow &window)
{
    const auto before = chartGeometry(window);
    supermodule::forgetLaidOutChains();
    window.programView()->mainStep()->relayoutAndRefresh();
    const auto after = chartGeometry(window);
    int moved = 0;
    int redrawn = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        moved += after.value(it.key()).first != it.value().first;
        redrawn += after.value(it.key()).second != it.value().second;
    }
    return QStringLiteral("%1 steps, %2 moved, %3 connectors redrawn").arg(before.size()).arg(moved).arg(redrawn);
}

// The file menu's entry under its keys.
QAction *fileMenuCommand(MainWindow &window, const QKeySequence &keys)
{
    for (QAction *action : window.toolBar()->fileMenu()->actions())
        if (action->shortcut() == keys)
            return action;
    return nullptr;
}

// Save, with the folder its dialog started in.
bool saveSaying(MainWindow &window, ModalDriver &driver, const std::function<void()> &press)
{
    QString startedIn;
    const ModalDriver::Step answer = chooseFile(qEnvironmentVariable("NV_DRIVE_FILE"));
    driver.add([&startedIn, answer](QWidget *modal) {
        if (auto *dialog = qobject_cast<QFileDialog *>(modal))
            startedIn = dialog->directory().absolutePath();
        return answer(modal);
    });
    press();
    const bool saved = waitUntilDriven(driver);
    say(QStringLiteral("save dialog started in %1").arg(startedIn));
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    return saved;
}

} // namespace

void openExampleAndSave(MainWindow &window)
{
    ModalDriver driver;
    const QString example = examplesFolder() + QLatin1Char('/') + qEnvironmentVariable("NV_DRIVE_EXAMPLE");
    QAction *entry = fileMenuEntry(window, QString::fromUtf8("例程"));
    say(QStringLiteral("examples entry: %1").arg(entry ? entry->shortcut().toString() : QStringLiteral("none")));
    driver.add(chooseFile(example));
    if (!clickFileMenuEntry(window, QString::fromUtf8("例程")) || !waitUntilDriven(driver)) {
        finish(driver, 2);
        return;
    }
    say(QStringLiteral("opened \"%1\" as \"%2\"").arg(window.projectFiles()->fileName(), window.windowTitle()));
    sayProgramText();
    say(QStringLiteral("laid out again: %1").arg(movedByTheLayout(window)));

    QTest::mouseClick(window.toolBar()->actionEditorButton(), Qt::LeftButton);
    editActionWindow *editor = window.actionEditor();
    if (!editor || !QTest::qWaitForWindowExposed(editor)) {
        say(QStringLiteral("no action editor"));
        finish(driver, 2);
        return;
    }
    say(QStringLiteral("action editor servos %1 of %2, angles %3")
            .arg(editor->form().tableWidget_motor->rowCount())
            .arg(ActionImage::kServos)
            .arg(shownAngles(*editor).join(QLatin1Char(' '))));
    QTest::mouseClick(editor->toolbar()->toFlowButton(), Qt::LeftButton);
    say(QStringLiteral("back on the chart: %1").arg(window.isVisible() && !editor->isVisible() ? "yes" : "no"));

    if (!saveSaying(window, driver, [&window] { clickFileMenuEntry(window, QString::fromUtf8("保存")); })) {
        finish(driver, 3);
        return;
    }

    FakeDisk disk;
    const QString mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
    disk.install();
    const QString name = window.toolBar()->programName();
    answerDownloadEnd(driver);
    QTest::mouseClick(window.toolBar()->downloadButton(), Qt::LeftButton);
    if (!QTest::qWaitFor([&driver] { return driver.done(); }, 120000))
        say(QStringLiteral("the download did not end"));
    const QString image = mounted + QLatin1Char('/') + name + QStringLiteral(".bin");
    say(QStringLiteral("delivered %1: %2").arg(name, QFile::exists(image) ? "yes" : "no"));
    QFile::remove(qEnvironmentVariable("NV_DRIVE_DELIVERED"));
    QFile::copy(image, qEnvironmentVariable("NV_DRIVE_DELIVERED"));
    finish(driver, driver.done() ? 0 : 4);
}

void openExampleAnotherWay(MainWindow &window)
{
    ModalDriver driver;
    const QString example = examplesFolder() + QLatin1Char('/') + qEnvironmentVariable("NV_DRIVE_EXAMPLE");
    const QString way = qEnvironmentVariable("NV_DRIVE_WAY");
    if (way == QLatin1String("open")) {
        QAction *open = fileMenuCommand(window, QKeySequence(QStringLiteral("Ctrl+O")));
        driver.add(chooseFile(example));
        if (!open || !clickFileMenuEntry(window, open->text()) || !waitUntilDriven(driver))
            return finish(driver, 2);
    } else if (way == QLatin1String("recent")) {
        QAction *recent = window.toolBar()->recentMenu()->actions().value(0);
        if (!recent) {
            say(QStringLiteral("the recent list is empty"));
            return finish(driver, 2);
        }
        say(QStringLiteral("recent %1 %2").arg(recent->text(), recent->data().toString()));
        recent->trigger();
    }
    say(QStringLiteral("opened \"%1\" as \"%2\"").arg(window.projectFiles()->fileName(), window.windowTitle()));
    sayProgramText();
    // Ctrl+S pressed in the window, which the window system has given back the keyboard.
    const auto pressSave = [&window] {
        window.activateWindow();
        QTest::qWaitForWindowActive(&window);
        QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    };
    if (!saveSaying(window, driver, pressSave))
        return finish(driver, 3);
    finish(driver, 0);
}

} // namespace nerivo_driver
