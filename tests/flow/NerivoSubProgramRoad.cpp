// The road of a sub-program: made from the palette's program page and named in its dialog,
// given a wait step; back in the main program a call to it from the palette, its first
// argument typed in its dialog; the project saved.
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepDialogDriving.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/newSubProgram.h"
#include "flow/dialogs/subProdialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace nerivo_driver {

using namespace flow;

namespace {
constexpr int kProgramPage = 3;
constexpr int kControlPage = 2;
constexpr int kNewSubProgram = 400;
constexpr int kWait = 305;

// Types into a field over what it held, by mouse and keyboard; text outside ASCII comes as an
// input method commits it.
void typeInto(QLineEdit *field, const QString &text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QInputMethodEvent committed;
    committed.setCommitString(text);
    QCoreApplication::sendEvent(field, &committed);
}
} // namespace

void callSubProgram(MainWindow &window)
{
    const QString path = qEnvironmentVariable("NV_DRIVE_FILE");
    ModalDriver driver;
    auto fail = [&driver](const QString &why) {
        say(why);
        finish(driver, 2);
    };
    QLabel *newSub = paletteIcon(window, kProgramPage, kNewSubProgram);
    if (!newSub)
        return fail(QStringLiteral("no new-sub-program icon"));
    driver.add(drive::on<newSubProgram>([](newSubProgram *dialog) {
        typeInto(dialog->nameEdit(), QString::fromUtf8("绕场一周"));
        drive::clickLater(dialog->okButton());
    }));
    QTest::mouseClick(newSub, Qt::LeftButton);
    waitUntilDriven(driver);
    const QList<supermodule *> &roots = programModel().programRoots;
    if (roots.size() != 2)
        return fail(QStringLiteral("%1 programs after the new sub-program").arg(roots.size()));
    supermodule *root = roots.at(1);
    say(QStringLiteral("made %1 (%2)").arg(root->name).arg(root->typeId));
    supermodule *wait = dropFromPalette(window, kControlPage, kWait, root->scenePos() + QPointF(20, 50));
    if (!wait || root->m_pNext != wait)
        return fail(QStringLiteral("no wait step under the sub-program's head"));

    QTest::mouseClick(window.toolBar()->mainButton(), Qt::LeftButton);
    supermodule *main = window.programView()->mainStep();
    say(QStringLiteral("main program shown: %1").arg(main->isVisible() && !root->isVisible() ? "yes" : "no"));
    supermodule *call = dropFromPalette(window, kProgramPage, root->typeId, main->scenePos() + QPointF(20, 50));
    if (!call || main->m_pNext != call)
        return fail(QStringLiteral("no call under the main step"));
    say(QStringLiteral("placed %1").arg(call->name));
    driver.add(drive::on<subProdialog>([](subProdialog *dialog) {
        typeInto(dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_1")), QStringLiteral("2.5"));
        drive::clickLater(dialog->okButton());
    }));
    doubleRelease(window, call);
    waitUntilDriven(driver);
    say(QStringLiteral("call text %1").arg(call->getCCode().trimmed()));

    driver.add(chooseFile(path));
    window.projectFiles()->OnSaveFile();
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    sayProgramText();
    finish(driver, window.projectFiles()->fileName() == path ? 0 : 3);
}

} // namespace nerivo_driver
