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
#include "flow/dialogs/SensorDialogs.h"
#include "flow/project/RecentFiles.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/Startup.h"

#include "../window/ModalDriver.h"
#include "NerivoHand.h"
#include "NerivoRoads.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>

#include <cstdio>

namespace nerivo_driver {

namespace {

using namespace flow;

const char *const kModeVariable = "NV_DRIVE";

// Places a brightness step under the main step as the palette hands it over when dropped (a
// drag of the window system, which this hand cannot make), then opens its dialog with two
// releases at one place, picks port 4 and the second variable by mouse and saves the project
// under NV_DRIVE_FILE.
void placeAndSave(MainWindow &window)
{
    const QString path = qEnvironmentVariable("NV_DRIVE_FILE");
    TQProgramView *view = window.programView();
    QMimeData data;
    data.setData(QLatin1String(tqprogramscene::kPaletteFormat), TQBlockWidget::payload(*findModuleType(200)));
    QGraphicsSceneDragDropEvent drop(QEvent::GraphicsSceneDrop);
    drop.setScenePos(view->mainStep()->scenePos() + QPointF(70, 60));
    drop.setMimeData(&data);
    drop.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
    drop.setProposedAction(Qt::CopyAction);
    QCoreApplication::sendEvent(view->programScene(), &drop);
    supermodule *step = view->mainStep()->m_pNext;
    if (!step || step->typeId != 200) {
        say(QStringLiteral("no brightness step under the main step"));
        QCoreApplication::exit(2);
        return;
    }
    say(QStringLiteral("placed %1").arg(step->name));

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
    driver->add([path](QWidget *modal) {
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
    const QPoint at = view->mapFromScene(step->scenePos() + QPointF(70, 20));
    for (int i = 0; i < 2; ++i) {
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
    }
    say(QStringLiteral("step text %1").arg(step->getCCode().trimmed()));
    window.projectFiles()->OnSaveAsFile();
    say(QStringLiteral("saved as %1, %2 modal dialogs unexpected, %3 left")
            .arg(window.projectFiles()->fileName())
            .arg(driver->unexpected())
            .arg(driver->done() ? "none" : "some"));
    delete driver;
    QCoreApplication::exit(window.projectFiles()->fileName() == path ? 0 : 3);
}

// The C text of the project the command line opened (and the recent list then): the whole
// program's, then the code panel's. Each text asks the counted loops for their text, which
// numbers them on through the run: the whole program's comes first, as a road that saves says it.
void showText(MainWindow &window)
{
    say(QStringLiteral("opened %1").arg(window.fileName()));
    say(QStringLiteral("recent %1").arg(recentFiles().paths().join(QLatin1Char('|'))));
    sayProgramText();
    window.OnShowCode(1);
    say(window.codeBrowser()->toPlainText());
    QCoreApplication::exit(0);
}

struct Road
{
    const char *mode;
    void (*act)(MainWindow &window);
    // Whether the fake controller stands behind the program's own HID link.
    bool fakeController;
};

// One row per road; new roads are added at the end.
const Road kRoads[] = {
    {"place", placeAndSave, false},
    {"text", showText, false},
    {"condition", setTwoClauses, false},
    {"actions", playPageAndSaveAs, true},
    {"subprogram", callSubProgram, false},
    {"download", downloadOpened, false},
    {"symbol", drawSymbolAndSave, false},
    {"undo", undoDialogEdits, false},
    {"pictures", lookAtPictures, false},
    {"example", openExampleAndSave, false},
    {"screen", editScreenPictureAndSave, false},
    {"savetyped", saveTypedNameAndReopen, false},
    {"unsaved", leaveUnsavedChanges, false},
    {"recover", showRecovered, false},
    {"actionlink", connectAndSwitchTorque, true},
    {"actionpages", clickThroughPagesAndSave, false},
    {"lessons", saveLessonsAndQuit, false},
    {"editors", downloadFromTheEditors, false},
    {"longchain", appendLongChainAndReopen, false},
    {"reopen", openAndOpenAgain, false},
    {"release", dropWhereReleased, false},
    {"stick", downloadToAStick, false},
    {"nofiles", updateWithoutFiles, false},
    {"words", lookAtBranchWords, false},
    {"branchdrop", dropOnBranches, false},
    {"exampleway", openExampleAnotherWay, false},
};

// The message boxes start-up shows before the window is free, answered in order.
ModalDriver *startAnswers = nullptr;

ModalDriver::Step answerAndSay(const QString &answer)
{
    return [answer](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        QStringList buttons;
        for (QAbstractButton *button : box->buttons())
            buttons << button->text();
        say(QStringLiteral("box %1: %2 [%3]").arg(box->windowTitle(), box->text(), buttons.join(QStringLiteral(", "))));
        for (QAbstractButton *button : box->buttons())
            if (button->text() == answer) {
                button->click();
                return true;
            }
        say(QStringLiteral("no button %1").arg(answer));
        box->buttons().last()->click();
        return true;
    };
}

const Road *chosenRoad()
{
    const QString mode = qEnvironmentVariable(kModeVariable);
    for (const Road &road : kRoads)
        if (mode == QLatin1String(road.mode))
            return &road;
    return nullptr;
}

// Acts once the window is shown, from the program's own event loop.
void actWhenShown()
{
    MainWindow *window = mainWindowInstance;
    if (!window || !window->isVisible() || QApplication::activeModalWidget()) {
        QTimer::singleShot(100, actWhenShown);
        return;
    }
    if (startAnswers) {
        if (!startAnswers->done())
            say(QStringLiteral("a box start-up was to show did not come"));
        if (startAnswers->unexpected() > 0)
            say(QStringLiteral("%1 boxes at start unexpected").arg(startAnswers->unexpected()));
        delete startAnswers;
        startAnswers = nullptr;
    }
    chosenRoad()->act(*window);
}

// Runs when the application object is made, before start-up makes the HID link.
void startHand()
{
    if (chosenRoad()->fakeController)
        plugInFakeController();
    if (qEnvironmentVariableIsSet("NV_DRIVE_ANSWERS")) {
        startAnswers = new ModalDriver;
        for (const QString &answer : qEnvironmentVariable("NV_DRIVE_ANSWERS").split(QLatin1Char('|')))
            startAnswers->add(answerAndSay(answer));
    }
    QTimer::singleShot(0, actWhenShown);
}

} // namespace

bool wanted()
{
    return qEnvironmentVariableIsSet(kModeVariable);
}

int run(int argc, char **argv)
{
    if (!chosenRoad()) {
        std::fprintf(stderr, "no road named %s\n", qPrintable(qEnvironmentVariable(kModeVariable)));
        return 4;
    }
    qAddPreRoutine(startHand);
    return flow::runNerivo(argc, argv);
}

} // namespace nerivo_driver
