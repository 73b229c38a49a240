// The road of the code editors opened from a chart: the project the command line opened is
// handed to the C editor through the code button's menu, whose download builds it with the SDK
// beside the program and delivers it onto a removable disk of the controller's make (the disk
// peer's sysfs tree with a folder as its mount: the machine has no such disk); back on the
// chart, a Python file (NV_DRIVE_FILE) is opened through the file menu's Open, which hands
// over to the Python editor. Each editor's program name is said as its field shows it.
#include "NerivoHand.h"
#include "NerivoRoads.h"

#include "flow/editors/codeEditView.h"
#include "flow/editors/codeedittoolbar.h"
#include "flow/editors/pythonEditView.h"
#include "flow/window/EditorWindows.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/buildDialog.h"

#include "../peers/FakeDisk.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace nerivo_driver {

using namespace flow;


void downloadFromTheEditors(MainWindow &window)
{
    ModalDriver driver;
    say(QStringLiteral("chart name %1").arg(window.toolBar()->programName()));
    if (!clickMenuEntry(window.toolBar()->codeButton(), window.toolBar()->codeMenu(), QString::fromUtf8("切换到C代码编辑"))) {
        say(QStringLiteral("no C editor entry"));
        return finish(driver, 2);
    }
    codeEditView *code = window.editorWindows()->existingCodeEditor();
    if (!code || !QTest::qWaitForWindowExposed(code)) {
        say(QStringLiteral("no C editor"));
        return finish(driver, 2);
    }
    const QString name = code->toolBar->programNameEdit->text();
    say(QStringLiteral("C editor name %1").arg(name));

    FakeDisk disk;
    const QString mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
    disk.install();
    answerDownloadEnd(driver);
    QTest::mouseClick(code->toolBar->button(QStringLiteral("downloadButton")), Qt::LeftButton);
    if (!QTest::qWaitFor([&driver] { return driver.done(); }, 120000))
        say(QStringLiteral("the download did not end"));
    say(QStringLiteral("on the disk: %1").arg(QDir(mounted).entryList(QDir::Files).join(QLatin1Char(' '))));

    QTest::mouseClick(code->toolBar->button(QStringLiteral("toFlowButton")), Qt::LeftButton);
    say(QStringLiteral("back on the chart: %1").arg(window.isVisible() && !code->isVisible() ? "yes" : "no"));

    driver.add(chooseFile(qEnvironmentVariable("NV_DRIVE_FILE")));
    for (QAction *action : window.toolBar()->fileMenu()->actions())
        if (action->shortcut() == QKeySequence(QStringLiteral("Ctrl+O")))
            action->trigger();
    waitUntilDriven(driver);
    pythonEditView *python = window.editorWindows()->existingPythonEditor();
    if (!python || !python->isVisible()) {
        say(QStringLiteral("no Python editor"));
        return finish(driver, 3);
    }
    say(QStringLiteral("Python editor name %1").arg(python->toolBar->programNameEdit->text()));
    finish(driver, 0);
}

} // namespace nerivo_driver
