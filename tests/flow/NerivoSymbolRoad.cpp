// The roads of a drawn LED picture: an LED symbol step from the palette under the main step,
// its own-drawing page chosen, dots set by two clicks and a stroke along the bottom row, and the
// project saved; and the free picture step of the chart the command line opened (the palette
// offers none), two dots of its picture switched in its dialog, and the chart saved.
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepDialogDriving.h"

#include "flow/actions/LedMatrixDrawer.h"
#include "flow/actions/LedMatrixEditor.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/LedDialogs.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace nerivo_driver {

using namespace flow;

namespace {

// A mouse event with the buttons held, as a drag over a widget sends them.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

void drawSymbolAndSave(MainWindow &window)
{
    const QString path = qEnvironmentVariable("NV_DRIVE_FILE");
    ModalDriver driver;
    supermodule *main = window.programView()->mainStep();
    supermodule *step = dropFromPalette(window, 0, 112, main->scenePos() + QPointF(70, 60));
    if (!step || main->m_pNext != step) {
        say(QStringLiteral("no symbol step under the main step"));
        finish(driver, 2);
        return;
    }
    driver.add(drive::on<LedSymbolDialog>([](LedSymbolDialog *dialog) {
        click(dialog->pageButtons().at(1));
        LedMatrixEditor *editor = dialog->customSheet()->editor();
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(15, 15));
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(105, 75));
        sendMouse(editor, QEvent::MouseButtonPress, QPoint(15, 225), Qt::LeftButton);
        sendMouse(editor, QEvent::MouseMove, QPoint(45, 225), Qt::LeftButton);
        sendMouse(editor, QEvent::MouseMove, QPoint(75, 225), Qt::LeftButton);
        sendMouse(editor, QEvent::MouseButtonRelease, QPoint(75, 225), Qt::NoButton);
        say(QStringLiteral("drew %1").arg(editor->drawer()->toHexString()));
        drive::clickLater(dialog->okButton());
    }));
    doubleRelease(window, step);
    waitUntilDriven(driver);
    say(QStringLiteral("step text %1").arg(step->getCCode().trimmed()));
    driver.add(chooseFile(path));
    window.projectFiles()->OnSaveAsFile();
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    finish(driver, window.projectFiles()->fileName() == path ? 0 : 3);
}

void editScreenPictureAndSave(MainWindow &window)
{
    ModalDriver driver;
    say(QStringLiteral("palette offers 108: %1").arg(paletteIcon(window, 0, 108) ? "yes" : "no"));
    supermodule *step = window.programView()->mainStep()->m_pNext;
    if (!step || step->typeId != 108) {
        say(QStringLiteral("no picture step under the main step"));
        finish(driver, 2);
        return;
    }
    say(QStringLiteral("opened step 108 %1: %2").arg(step->name, step->getCCode().trimmed()));
    driver.add(drive::on<screenDialog>([](screenDialog *dialog) {
        LedMatrixEditor *editor = dialog->editor();
        say(QStringLiteral("dialog %1 shows %2").arg(dialog->windowTitle().trimmed(), editor->drawer()->toHexString()));
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(15, 15));
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(225, 225));
        say(QStringLiteral("drew %1").arg(editor->drawer()->toHexString()));
        drive::clickLater(dialog->okButton());
    }));
    doubleRelease(window, step);
    waitUntilDriven(driver);
    say(QStringLiteral("step text %1").arg(step->getCCode().trimmed()));
    window.toolBar()->OnSave();
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    finish(driver, 0);
}

} // namespace nerivo_driver
