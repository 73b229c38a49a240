// The roads of a project with servo actions. One: the project the command line opened gets a
// play step from the palette at the end of its main chain, its page typed in its dialog, and is
// saved under a new name through Save As (the parent compares the action blocks of both files).
// Two: the action editor's Connect without a controller and with one, and its torque switches
// clicked across each pill. Three: every page of the opened project's actions shown by a click,
// with every step of it, one repeat count typed, and the project saved.
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepDialogDriving.h"

#include "actionimage/widgets/TQDial.h"
#include "flow/actions/editActionWindow.h"
#include "flow/actions/editactionstoolbar.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/playPageDialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include "../peers/FakeHid.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <cstring>

namespace nerivo_driver {

using namespace flow;

void playPageAndSaveAs(MainWindow &window)
{
    const QString path = qEnvironmentVariable("NV_DRIVE_FILE");
    ModalDriver driver;
    say(QStringLiteral("opened %1").arg(window.projectFiles()->fileName()));
    // A step joins only a free link: the play step goes at the end of the main chain.
    supermodule *last = window.programView()->mainStep();
    while (last->m_pNext)
        last = last->m_pNext;
    supermodule *step = dropFromPalette(window, 0, 114, last->scenePos() + QPointF(70, 60));
    if (!step || last->m_pNext != step) {
        say(QStringLiteral("no play step under the main chain's last step"));
        finish(driver, 2);
        return;
    }
    say(QStringLiteral("placed %1").arg(step->name));
    driver.add(drive::on<playPageDialog>([](playPageDialog *dialog) {
        QLineEdit *page = dialog->pageEdit();
        say(QStringLiteral("page shown %1").arg(page->text()));
        QTest::mouseClick(page, Qt::LeftButton);
        page->selectAll();
        QTest::keyClicks(page, QStringLiteral("57"));
        drive::clickLater(dialog->okButton());
    }));
    doubleRelease(window, step);
    waitUntilDriven(driver);
    say(QStringLiteral("step text %1").arg(step->getCCode().trimmed()));

    driver.add(chooseFile(path));
    window.projectFiles()->OnSaveAsFile();
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    // Editing and saving the project is no business of the controller's.
    say(QStringLiteral("controller opened %1 times, sent %2 reports")
            .arg(fakeController()->opens())
            .arg(fakeController()->written().size()));
    sayProgramText();
    finish(driver, window.projectFiles()->fileName() == path ? 0 : 3);
}

namespace {

// The action editor, opened by the main toolbar's button as a user opens it.
editActionWindow *openActionEditor(MainWindow &window)
{
    QTest::mouseClick(window.toolBar()->actionEditorButton(), Qt::LeftButton);
    editActionWindow *editor = window.actionEditor();
    if (editor && !QTest::qWaitForWindowExposed(editor))
        say(QStringLiteral("the action editor was not shown"));
    return editor;
}

// A message box said with its title and text, answered by its one button.
ModalDriver::Step sayBox()
{
    return [](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box || box->buttons().size() != 1)
            return false;
        say(QStringLiteral("box %1: %2").arg(box->windowTitle(), box->text()));
        QTest::mouseClick(box->buttons().constFirst(), Qt::LeftButton);
        return true;
    };
}

// The torque commands the controller got, in the order written, each once.
QString torqueFrames(FakeHidState &controller)
{
    QStringList frames;
    for (const QByteArray &payload : controller.payloads()) {
        const QString frame = QString::fromLatin1(payload.toHex());
        if (payload.size() == 8 && payload.startsWith(QByteArray("\x02\x00\x01", 3)) && payload.at(4) == 2
            && !frames.contains(frame))
            frames << frame;
    }
    return frames.join(QLatin1Char(' '));
}

void clickAt(QWidget *widget, int x)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(x, widget->height() / 2));
}

// A click in the middle of a table cell, the cell scrolled into view first.
void clickCell(QTableWidget *table, int row, int column)
{
    QTableWidgetItem *item = table->item(row, column);
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
    // Two clicks on two cells are two clicks, never a double one.
    QTest::qWait(QApplication::doubleClickInterval() / 4);
}

} // namespace

void connectAndSwitchTorque(MainWindow &window)
{
    ModalDriver driver;
    FakeHidState &controller = *fakeController();
    controller.present = false;
    controller.openable = false;
    editActionWindow *editor = openActionEditor(window);
    if (!editor) {
        say(QStringLiteral("no action editor"));
        finish(driver, 2);
        return;
    }
    editactionstoolbar *bar = editor->toolbar();
    QPushButton *connectButton = bar->buttons().at(5);
    const auto deviceButtons = [bar] {
        return bar->buttons().at(3)->isEnabled() && bar->buttons().at(4)->isEnabled()
                       && bar->buttons().at(6)->isEnabled()
                   ? QStringLiteral("on")
                   : QStringLiteral("off");
    };
    driver.add(sayBox());
    QTest::mouseClick(connectButton, Qt::LeftButton);
    waitUntilDriven(driver);
    say(QStringLiteral("device buttons after a connect without a controller: %1").arg(deviceButtons()));

    // The controller plugged in answers reads with servo 1 at 12.5 and servo 2 at -30 degrees.
    controller.present = true;
    controller.openable = true;
    controller.setResponder([](const QByteArray &report) {
        QByteArray reply(65, '\0');
        const QByteArray payload = report.mid(5, quint8(report.at(4)));
        if (payload.size() == 11 && payload.startsWith(QByteArray("\x02\x00\x00", 3))) {
            const int id = quint8(payload.at(3));
            const float degrees = id == 1 ? 12.5f : -30.0f;
            reply[4] = char(id);
            std::memcpy(reply.data() + 5, &degrees, sizeof degrees);
        }
        return reply;
    });
    QTest::mouseClick(connectButton, Qt::LeftButton);
    say(QStringLiteral("device buttons after a connect: %1").arg(deviceButtons()));

    const Ui_editActionWindow &form = editor->form();
    QTest::mouseClick(form.btn_add, Qt::LeftButton);
    // Servos 1 and 2 locked by their boxes, the others free.
    for (int servo = 0; servo < form.lockBoxes.size(); ++servo)
        if (form.lockBoxes.at(servo)->isChecked() != (servo < 2))
            QTest::mouseClick(form.lockBoxes.at(servo), Qt::LeftButton);
    QTest::qWait(300);
    QTableWidget *servos = form.tableWidget_motor;
    const int width = form.checkBox_untorque->width();
    for (int x : {4, width / 2, width - 4}) {
        controller.clearWritten();
        clickAt(form.checkBox_untorque, x);
        const bool read = QTest::qWaitFor([&] { return !servos->item(1, 3)->text().isEmpty(); }, 5000);
        say(QStringLiteral("torque off at %1 of %2: %3, limp %4, read back %5 %6")
                .arg(x)
                .arg(width)
                .arg(torqueFrames(controller))
                .arg(editor->torqueOn() ? "no" : "yes")
                .arg(read ? servos->item(0, 3)->text() : QStringLiteral("nothing"))
                .arg(servos->item(1, 3)->text()));
        controller.clearWritten();
        clickAt(form.checkBox_torque, x);
        if (!QTest::qWaitFor([editor] { return !editor->pollTimer().isActive(); }, 5000))
            say(QStringLiteral("the angles were still polled"));
        QTest::qWait(200);
        say(QStringLiteral("torque on at %1 of %2: %3, held %4, read-back column %5")
                .arg(x)
                .arg(width)
                .arg(torqueFrames(controller))
                .arg(editor->torqueOn() ? "yes" : "no")
                .arg(servos->item(0, 3)->text().isEmpty() ? "empty" : "filled"));
    }
    bar->buttons().at(6)->click();
    finish(driver, 0);
}

void clickThroughPagesAndSave(MainWindow &window)
{
    ModalDriver driver;
    say(QStringLiteral("opened %1").arg(window.projectFiles()->fileName()));
    editActionWindow *editor = openActionEditor(window);
    if (!editor) {
        say(QStringLiteral("no action editor"));
        finish(driver, 2);
        return;
    }
    const Ui_editActionWindow &form = editor->form();
    QTableWidget *pages = form.tableWidget_page;
    QTableWidget *steps = form.tableWidget_action;
    int shownSteps = 0;
    for (int row = 0; row < pages->rowCount(); ++row) {
        clickCell(pages, row, 1);
        if (pages->currentRow() != row) {
            say(QStringLiteral("page %1 was not shown by its click").arg(row + 1));
            finish(driver, 3);
            return;
        }
        for (int step = 0; step < steps->rowCount(); ++step) {
            clickCell(steps, step, 0);
            ++shownSteps;
            QStringList angles;
            for (int servo = 0; servo < 3; ++servo)
                angles << form.tableWidget_motor->item(servo, 2)->text();
            const int firstDial = form.angleDial->value();
            // Choosing a servo is no edit either.
            clickCell(form.tableWidget_motor, 1, 1);
            say(QStringLiteral("page %1 step %2: times %3 %4, servos 1-3 %5, dial %6 then %7")
                    .arg(row + 1)
                    .arg(step + 1)
                    .arg(steps->item(step, 1)->text(), steps->item(step, 2)->text(), angles.join(QLatin1Char(' ')))
                    .arg(firstDial)
                    .arg(form.angleDial->value()));
        }
        if (row < 3)
            say(QStringLiteral("page %1 repeat shown %2").arg(row + 1).arg(form.spinBox_repeat->value()));
    }
    say(QStringLiteral("pages shown %1, steps shown %2").arg(pages->rowCount()).arg(shownSteps));

    // The one edit: page 2 repeats 7 times.
    clickCell(pages, 1, 1);
    QSpinBox *repeat = form.spinBox_repeat;
    QTest::mouseClick(repeat, Qt::LeftButton);
    QTest::keyClick(repeat, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(repeat, QStringLiteral("7"));
    QTest::keyClick(repeat, Qt::Key_Return);
    say(QStringLiteral("page 2 repeat typed %1").arg(repeat->value()));
    QTest::mouseClick(editor->toolbar()->buttons().at(2), Qt::LeftButton);
    say(QStringLiteral("saved %1, modified %2")
            .arg(window.projectFiles()->fileName())
            .arg(window.isWindowModified() ? "yes" : "no"));
    finish(driver, 0);
}

} // namespace nerivo_driver
