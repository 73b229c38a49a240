/*
 * Drives the program's window with synthetic mouse and drag-drop events and prints what happened
 * to standard output. Roads queue steps on a ModalDriver before the click that opens a dialog,
 * because that click may not return until the dialog closes. They then wait for the queue to empty
 * and end through finish, which reports leftovers and sets the exit code. The fake controller's
 * state is shared between the HID backend and the roads, so it has to be plugged in before it is
 * asked for.
 */
#include "NerivoHand.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqlabel.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/project/ProgramText.h"
#include "flow/hid/hidCommuncation.h"
#include "flow/window/MainWindow.h"
#include "flow/window/buildDialog.h"

#include "../peers/FakeHid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace nerivo_driver {

using namespace flow;

void say(const QString &line)
{
    // Flushed per line: output to a pipe is block buffered, and a process that is killed while it
    // stays up would lose whatever was still held.
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

void sayProgramText()
{
    say(QStringLiteral("--- C text"));
    say(buildProgramText());
    say(QStringLiteral("--- end"));
}

// Runs the event loop for up to 20 seconds until the queued steps are used up. A timeout is said
// but ends nothing; the caller decides from the result.
bool waitUntilDriven(const ModalDriver &driver)
{
    if (QTest::qWaitFor([&driver] { return driver.done(); }, 20000))
        return true;
    say(QStringLiteral("a dialog the road expected did not come"));
    return false;
}

void finish(const ModalDriver &driver, int exitCode)
{
    say(QStringLiteral("%1 modal dialogs unexpected, %2 left")
            .arg(driver.unexpected())
            .arg(driver.done() ? "none" : "some"));
    // This only asks the event loop to stop and then returns, so a road must return right after
    // finish.
    QCoreApplication::exit(exitCode);
}

namespace {
// Empty until plugInFakeController fills it, so fakeController gives null on roads that run
// without the fake.
std::shared_ptr<FakeHidState> &controllerState()
{
    static std::shared_ptr<FakeHidState> state;
    return state;
}
} // namespace

void plugInFakeController()
{
    controllerState() = std::make_shared<FakeHidState>();
    hidCommuncation::create(makeFakeHidBackend(controllerState()));
}

FakeHidState *fakeController()
{
    return controllerState().get();
}

void click(QWidget *widget)
{
    // Ten pixels from the left edge, since a check box reacts only on its indicator and text; the
    // centre of a wide one can miss both.
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, widget->height() / 2));
}

QLabel *paletteIcon(MainWindow &window, int category, int typeId)
{
    TQBlockWidget &palette = *window.palette();
    auto shown = [&palette, typeId]() -> QLabel * {
        for (auto it = palette.stepIcons().cbegin(); it != palette.stepIcons().cend(); ++it)
            if (it.value()->typeId == typeId)
                return it.key();
        return nullptr;
    };
    QLabel *icon = shown();
    // A click on the category shown closes it: at most two clicks show it.
    for (int clicks = 0; !icon && clicks < 2; ++clicks) {
        QTest::mouseClick(static_cast<QWidget *>(palette.categoryLabels().at(category)), Qt::LeftButton);
        icon = shown();
    }
    if (!icon)
        say(QStringLiteral("the palette shows no step %1").arg(typeId));
    return icon;
}

supermodule *dropFromPalette(MainWindow &window, int category, int typeId, const QPointF &at)
{
    QLabel *icon = paletteIcon(window, category, typeId);
    if (!icon)
        return nullptr;
    const ModuleTypeEntry *entry = window.palette()->stepIcons().value(icon);
    TQProgramView *view = window.programView();
    QMimeData data;
    data.setData(QLatin1String(tqprogramscene::kPaletteFormat), TQBlockWidget::payload(*entry));
    // Read before the drop, as the new step is looked up by the key the counter held then: with
    // the counter at 12, the step with key 12 is returned.
    const int before = programModel().moduleKeyCounter;
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(at);
    drop.setMimeData(&data);
    drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    drop.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(view->programScene(), &drop);
    return programModel().stepForKey(before);
}

void doubleRelease(MainWindow &window, supermodule *step)
{
    TQProgramView *view = window.programView();
    // Scrolling comes first, because the viewport position computed next depends on it.
    view->centerOn(step);
    const QPoint at = view->mapFromScene(step->scenePos() + QPointF(70, 20));
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
}

bool pickWithMouse(QComboBox *box, int row)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, box->rect().center());
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitFor([list] { return list->isVisible(); }, 2000))
        return false;
    // The list takes no release that comes as quickly as a double click after it opened.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QModelIndex index = list->model()->index(row, 0);
    // A row outside the visible part has a rectangle outside the viewport, where the click would
    // miss.
    list->scrollTo(index);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    // A closed list alone could also mean it was dismissed, so the current row is checked too.
    return QTest::qWaitFor([list] { return !list->isVisible(); }, 2000) && box->currentIndex() == row;
}

ModalDriver::Step chooseFile(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(path);
        // QFileDialog declares accept protected; the cast reaches QDialog's public one, and the
        // virtual call still runs the file dialog's version.
        static_cast<QDialog *>(dialog)->accept();
        return true;
    };
}

bool clickMenuEntry(QPushButton *button, QMenu *menu, const QString &text)
{
    QAction *entry = nullptr;
    for (QAction *action : menu->actions())
        if (action->text() == text)
            entry = action;
    if (!entry)
        return false;
    auto *clicker = new QTimer;
    QObject::connect(clicker, &QTimer::timeout, clicker, [menu, entry, clicker] {
        if (QApplication::activePopupWidget() != menu)
            return;
        // Stopped before the click, since the chosen action may run its own event loop, in which
        // another tick could fire.
        clicker->stop();
        clicker->deleteLater();
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
    });
    // Started before the button is pressed: the open menu holds up that press, and the timer fires
    // inside the menu's loop.
    clicker->start(20);
    QTest::mouseClick(button, Qt::LeftButton);
    return true;
}

void answerDownloadEnd(ModalDriver &driver)
{
    // The dialog stays up through the build and the delivery; its button closes it at the end.
    const QStringList ends = {QString::fromUtf8("下载成功！"), QString::fromUtf8("下载失败！"), QString::fromUtf8("编译失败！")};
    // The texts are captured by value, as the step runs after this function has returned. Any
    // other state text gives false and leaves the dialog untouched.
    driver.add([ends](QWidget *modal) {
        auto *dialog = qobject_cast<flow::buildDialog *>(modal);
        if (!dialog || !ends.contains(dialog->stateText()))
            return false;
        say(QStringLiteral("download ended: %1 %2").arg(dialog->stateText(), dialog->reasonText()));
        dialog->button()->click();
        return true;
    });
}

} // namespace nerivo_driver
