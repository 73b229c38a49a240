// The road of a project with servo actions: the project the command line opened gets a play
// step from the palette at the end of its main chain, its page typed in its dialog, and is
// saved under a new name through Save As (the parent compares the action blocks of both files).
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepDialogDriving.h"

#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/playPageDialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"

#include "../peers/FakeHid.h"

#include <QLineEdit>
#include <QTest>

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

} // namespace nerivo_driver
