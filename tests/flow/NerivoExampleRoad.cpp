// The road of an example: the file menu's examples entry, clicked in the menu of the toolbar's
// file button, opens NV_DRIVE_EXAMPLE from the examples folder beside the program; the chart
// is shown as C and then saved through the menu's Save, which asks for a name (answered with
// NV_DRIVE_FILE).
#include "NerivoHand.h"
#include "NerivoRoads.h"

#include "flow/window/ExampleOpener.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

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
    QAction *entry = fileMenuEntry(window, text);
    if (!entry)
        return false;
    QMenu *menu = window.toolBar()->fileMenu();
    auto *clicker = new QTimer;
    QObject::connect(clicker, &QTimer::timeout, clicker, [menu, entry, clicker] {
        if (QApplication::activePopupWidget() != menu)
            return;
        clicker->stop();
        clicker->deleteLater();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
    clicker->start(20);
    QTest::mouseClick(window.toolBar()->fileButton(), Qt::LeftButton);
    return true;
}

} // namespace

void openExampleAndSave(MainWindow &window)
{
    ModalDriver driver;
    const QString example = ExampleOpener::examplesFolder() + QLatin1Char('/') + qEnvironmentVariable("NV_DRIVE_EXAMPLE");
    QAction *entry = fileMenuEntry(window, QString::fromUtf8("例程"));
    say(QStringLiteral("examples entry: %1").arg(entry ? entry->shortcut().toString() : QStringLiteral("none")));
    driver.add(chooseFile(example));
    if (!clickFileMenuEntry(window, QString::fromUtf8("例程")) || !waitUntilDriven(driver)) {
        finish(driver, 2);
        return;
    }
    say(QStringLiteral("opened \"%1\" as \"%2\"").arg(window.projectFiles()->fileName(), window.windowTitle()));
    sayProgramText();

    driver.add(chooseFile(qEnvironmentVariable("NV_DRIVE_FILE")));
    clickFileMenuEntry(window, QString::fromUtf8("保存"));
    const bool saved = waitUntilDriven(driver);
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    finish(driver, saved ? 0 : 3);
}

} // namespace nerivo_driver
