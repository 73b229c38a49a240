// The flowchart IDE's own start-up, run by this test program as a child with a pupil's hand
// on it: runNerivo builds and runs the program as nerivo does, and the hand, hooked in when the
// application object is made, acts once the window is up.
#include "NerivoDriver.h"

#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/actions/LedMatrixDrawer.h"
#include "flow/actions/LedMatrixEditor.h"
#include "flow/dialogs/LedDialogs.h"
#include "flow/dialogs/SensorDialogs.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/Startup.h"

#include "../window/ModalDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

namespace nerivo_driver {

namespace {

using namespace flow;

const char *const kModeVariable = "NV_DRIVE";

void say(const QString &line)
{
    std::fprintf(stdout, "%s\n", qPrintable(line));
    std::fflush(stdout);
}

void click(QWidget *widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, widget->height() / 2));
}

// A mouse event with the buttons held, as a drag over a widget sends them.
void sendMouse(QWidget *widget, QEvent::Type type, const QPoint &at, Qt::MouseButtons buttons)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// Places a step of the type under the main step as the palette hands it over when dropped (a
// drag of the window system, which this hand cannot make); null, and the program ended, when
// it is not there.
supermodule *placeUnderMain(TQProgramView *view, int typeId)
{
    QMimeData data;
    data.setData(QLatin1String(tqprogramscene::kPaletteFormat), TQBlockWidget::payload(*findModuleType(typeId)));
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(view->mainStep()->scenePos() + QPointF(70, 60));
    drop.setMimeData(&data);
    drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    drop.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(view->programScene(), &drop);
    supermodule *step = view->mainStep()->m_pNext;
    if (!step || step->typeId != typeId) {
        say(QStringLiteral("no step %1 under the main step").arg(typeId));
        QCoreApplication::exit(2);
        return nullptr;
    }
    say(QStringLiteral("placed %1").arg(step->name));
    return step;
}

// Writes the path into the save dialog and takes it.
void addSaveAs(ModalDriver &driver, const QString &path)
{
    driver.add([path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name)
            return false;
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });
}

// Opens the step's dialog with two releases at one place.
void openDialog(TQProgramView *view, supermodule *step)
{
    const QPoint at = view->mapFromScene(step->scenePos() + QPointF(70, 20));
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
}

// Saves the project under the path, tells how the dialogs went and ends the program.
void saveAndEnd(MainWindow &window, ModalDriver *driver, const QString &path)
{
    window.projectFiles()->OnSaveAsFile();
    say(QStringLiteral("saved as %1, %2 modal dialogs unexpected, %3 left")
            .arg(window.projectFiles()->fileName())
            .arg(driver->unexpected())
            .arg(driver->done() ? "none" : "some"));
    delete driver;
    QCoreApplication::exit(window.projectFiles()->fileName() == path ? 0 : 3);
}

// Places a brightness step, picks port 4 and the second variable in its dialog by mouse and
// saves the project under the path.
void placeAndSave(MainWindow &window, const QString &path)
{
    TQProgramView *view = window.programView();
    supermodule *step = placeUnderMain(view, 200);
    if (!step)
        return;

    auto *driver = new ModalDriver;
    driver->add([](QWidget *modal) {
        auto *dialog = dynamic_cast<ambientlightdialog *>(modal);
        if (!dialog)
            return false;
        for (QCheckBox *box : dialog->portBoxes())
            if (box->text() == QStringLiteral("端口4"))
                click(box);
        QComboBox *list = dialog->variableList();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rect().center());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        QAbstractItemView *popup = list->view();
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {},
                          popup->visualRect(popup->model()->index(1, 0)).center());
        say(QStringLiteral("chose %1").arg(list->currentText()));
        click(dialog->okButton());
        return true;
    });
    addSaveAs(*driver, path);
    openDialog(view, step);
    say(QStringLiteral("step text %1").arg(step->getCCode().trimmed()));
    saveAndEnd(window, driver, path);
}

// Places an LED symbol step, draws on its own-drawing page by mouse (two clicks and a stroke
// along the bottom row) and saves the project under the path.
void drawSymbolAndSave(MainWindow &window, const QString &path)
{
    TQProgramView *view = window.programView();
    supermodule *step = placeUnderMain(view, 112);
    if (!step)
        return;

    auto *driver = new ModalDriver;
    driver->add([](QWidget *modal) {
        auto *dialog = qobject_cast<LedSymbolDialog *>(modal);
        if (!dialog)
            return false;
        click(dialog->pageButtons().at(1));
        LedMatrixEditor *editor = dialog->customSheet()->editor();
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(15, 15));
        QTest::mouseClick(editor, Qt::LeftButton, {}, QPoint(105, 75));
        sendMouse(editor, QEvent::MouseButtonPress, QPoint(15, 225), Qt::LeftButton);
        sendMouse(editor, QEvent::MouseMove, QPoint(45, 225), Qt::LeftButton);
        sendMouse(editor, QEvent::MouseMove, QPoint(75, 225), Qt::LeftButton);
        sendMouse(editor, QEvent::MouseButtonRelease, QPoint(75, 225), Qt::NoButton);
        say(QStringLiteral("drew %1").arg(editor->drawer()->toHexString()));
        click(dialog->okButton());
        return true;
    });
    addSaveAs(*driver, path);
    openDialog(view, step);
    say(QStringLiteral("step text %1").arg(step->getCCode().trimmed()));
    saveAndEnd(window, driver, path);
}

// The C text of the project the command line opened, as the code panel shows it.
void showText(MainWindow &window)
{
    window.OnShowCode(1);
    say(QStringLiteral("opened %1").arg(window.fileName()));
    say(window.codeBrowser()->toPlainText());
    QCoreApplication::exit(0);
}

// Acts once the window is shown, from the program's own event loop.
void actWhenShown()
{
    MainWindow *window = mainWindowInstance;
    if (!window || !window->isVisible() || QApplication::activeModalWidget()) {
        QTimer::singleShot(100, actWhenShown);
        return;
    }
    const QString mode = qEnvironmentVariable(kModeVariable);
    if (mode == QLatin1String("place"))
        placeAndSave(*window, qEnvironmentVariable("NV_DRIVE_FILE"));
    else if (mode == QLatin1String("symbol"))
        drawSymbolAndSave(*window, qEnvironmentVariable("NV_DRIVE_FILE"));
    else
        showText(*window);
}

void startHand()
{
    QTimer::singleShot(0, actWhenShown);
}

} // namespace

bool wanted()
{
    return qEnvironmentVariableIsSet(kModeVariable);
}

int run(int argc, char **argv)
{
    qAddPreRoutine(startHand);
    return flow::runNerivo(argc, argv);
}

} // namespace nerivo_driver
