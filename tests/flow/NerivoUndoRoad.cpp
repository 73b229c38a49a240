// The road of undo and redo as a pupil meets them: a wait step from the palette, the C panel
// open beside the chart, the project saved; the wait's dialog cancelled and closed unchanged,
// then its time typed anew; Ctrl+Z and Ctrl+Y on the canvas; the step dragged off its chain
// and the drag undone; the project saved again.
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepDialogDriving.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/waitdialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>
#include <QUndoStack>

namespace nerivo_driver {

using namespace flow;

namespace {
constexpr int kControlPage = 2;
constexpr int kWait = 305;

// The wait's line in the C panel, as a pupil reads it; "none" when it has none.
QString panelWait(MainWindow &window)
{
    const QString text = window.codeBrowser()->isVisible() ? window.codeBrowser()->toPlainText() : QString();
    const int at = text.indexOf(QLatin1String("wait("));
    return at < 0 ? QStringLiteral("none") : text.mid(at, text.indexOf(QLatin1Char('\n'), at) - at);
}

// What the road reports after each act: the step's own value, whether it hangs under the
// main step, the C panel's line, the modified mark and the undo steps of the program shown.
void report(MainWindow &window, const QString &act, supermodule *wait)
{
    TQProgramView *view = window.programView();
    say(QStringLiteral("%1: step %2, under main %3, panel %4, modified %5, undo steps %6")
            .arg(act, wait->getCCode().trimmed(), view->mainStep()->m_pNext == wait ? "yes" : "no",
                 panelWait(window), window.isWindowModified() ? "yes" : "no")
            .arg(view->currentUndoStack()->index()));
}

// Types into the wait dialog's field over what it held and presses OK; says what it showed.
ModalDriver::Step typeWait(const QString &text)
{
    return drive::on<waitdialog>([text](waitdialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        say(QStringLiteral("dialog showed %1").arg(field->text()));
        if (!text.isEmpty()) {
            QTest::mouseClick(field, Qt::LeftButton);
            field->selectAll();
            QTest::keyClicks(field, text);
        }
        drive::clickLater(dialog->okButton());
    });
}

ModalDriver::Step cancelWait()
{
    return drive::on<waitdialog>([](waitdialog *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
        say(QStringLiteral("dialog showed %1").arg(field->text()));
        // Typed, then thrown away.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("3"));
        drive::clickLater(dialog->cancelButton());
    });
}
} // namespace

void undoDialogEdits(MainWindow &window)
{
    const QString path = qEnvironmentVariable("NV_DRIVE_FILE");
    TQProgramView *view = window.programView();
    ModalDriver driver;
    auto fail = [&driver](const QString &why) {
        say(why);
        finish(driver, 2);
    };
    for (QAction *action : window.toolBar()->codeMenu()->actions())
        if (action->text() == QString::fromUtf8("C代码对照"))
            action->trigger();
    supermodule *main = view->mainStep();
    supermodule *wait = dropFromPalette(window, kControlPage, kWait, main->scenePos() + QPointF(70, 60));
    if (!wait || main->m_pNext != wait)
        return fail(QStringLiteral("no wait step under the main step"));
    driver.add(chooseFile(path));
    window.projectFiles()->OnSaveFile();
    report(window, QStringLiteral("saved"), wait);

    driver.add(cancelWait());
    doubleRelease(window, wait);
    waitUntilDriven(driver);
    report(window, QStringLiteral("cancelled"), wait);
    driver.add(typeWait(QString()));
    doubleRelease(window, wait);
    waitUntilDriven(driver);
    report(window, QStringLiteral("unchanged"), wait);

    driver.add(typeWait(QStringLiteral("1.25")));
    doubleRelease(window, wait);
    waitUntilDriven(driver);
    report(window, QStringLiteral("edited"), wait);

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    report(window, QStringLiteral("undone"), wait);
    // The dialog opens with what the step holds now.
    driver.add(cancelWait());
    doubleRelease(window, wait);
    waitUntilDriven(driver);
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier);
    report(window, QStringLiteral("redone"), wait);

    // Dragged off the main step to stand alone, then the drag undone.
    const QPoint from = view->mapFromScene(wait->scenePos() + QPointF(70, 20));
    const QPoint to = from + QPoint(250, 150);
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, from);
    for (int i = 1; i <= 4; ++i) {
        QMouseEvent move(QEvent::MouseMove, from + (to - from) * i / 4, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &move);
    }
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, to);
    report(window, QStringLiteral("dragged"), wait);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    report(window, QStringLiteral("drag undone"), wait);

    window.projectFiles()->OnSaveFile();
    report(window, QStringLiteral("saved again"), wait);
    finish(driver, window.projectFiles()->fileName() == path ? 0 : 3);
}

} // namespace nerivo_driver
