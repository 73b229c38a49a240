// The road of a condition: an if step from the palette opened by two releases, its first
// clause set with the mouse to the temperature on port 5 above 30, a second clause added with
// an integer variable chosen in the variable chooser, and the project saved.
#include "NerivoHand.h"
#include "NerivoRoads.h"
#include "StepDialogDriving.h"

#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/supermodule.h"
#include "flow/dialogs/conditionSheet.h"
#include "flow/dialogs/ifdialog.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace nerivo_driver {

using namespace flow;

namespace {
// Temperature is the ninth sensor kind, its port 5 the fourth row, ">" the third operator.
constexpr int kTemperatureKind = 8;
constexpr int kPortFiveRow = 3;
constexpr int kAboveRow = 2;
constexpr int kNotEqualRow = 1;

template <class W>
W *named(QWidget *parent, const char *name)
{
    return parent->findChild<W *>(QLatin1String(name));
}

// The first clause by mouse and keyboard; then the second clause added and its variable chooser
// opened.
void setFirstClause(ifdialog *dialog)
{
    conditionSheet *first = dialog->firstSheet();
    QTest::mouseClick(named<QCheckBox>(first, "checkBox1"), Qt::LeftButton);
    const bool picked = pickWithMouse(named<QComboBox>(first, "sensor_1"), kTemperatureKind)
                        && pickWithMouse(named<QComboBox>(first, "index_1"), kPortFiveRow)
                        && pickWithMouse(named<QComboBox>(first, "operate"), kAboveRow);
    say(QStringLiteral("first clause picked: %1").arg(picked ? "yes" : "no"));
    auto *number = named<QLineEdit>(first, "lineEdit");
    QTest::mouseClick(number, Qt::LeftButton);
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("30"));
    QTest::mouseClick(named<QPushButton>(dialog, "addCondition"), Qt::LeftButton);
    conditionSheet *second = dialog->secondSheet();
    say(QStringLiteral("second clause shown: %1").arg(second && second->isVisible() ? "yes" : "no"));
    if (second)
        drive::clickLater(named<QPushButton>(second, "param1"));
}

void setSecondOperator(ifdialog *dialog)
{
    conditionSheet *second = dialog->secondSheet();
    say(QStringLiteral("second clause variable %1").arg(named<QPushButton>(second, "param1")->text()));
    pickWithMouse(named<QComboBox>(second, "operate"), kNotEqualRow);
    drive::clickLater(dialog->okButton());
}
} // namespace

void setTwoClauses(MainWindow &window)
{
    const QString path = qEnvironmentVariable("NV_DRIVE_FILE");
    ModalDriver driver;
    supermodule *main = window.programView()->mainStep();
    supermodule *step = dropFromPalette(window, 2, 300, main->scenePos() + QPointF(70, 60));
    if (!step || main->m_pNext != step) {
        say(QStringLiteral("no condition step under the main step"));
        finish(driver, 2);
        return;
    }
    say(QStringLiteral("placed %1").arg(step->name));
    driver.add(drive::on<ifdialog>(setFirstClause));
    // The second integer variable.
    driver.add(drive::chooseVariable(1, 1));
    driver.add(drive::on<ifdialog>(setSecondOperator));
    doubleRelease(window, step);
    waitUntilDriven(driver);
    say(QStringLiteral("step text %1").arg(step->getCCode().section('\n', 0, 0)));

    driver.add(chooseFile(path));
    window.projectFiles()->OnSaveAsFile();
    say(QStringLiteral("saved as %1").arg(window.projectFiles()->fileName()));
    sayProgramText();
    finish(driver, window.projectFiles()->fileName() == path ? 0 : 3);
}

} // namespace nerivo_driver
