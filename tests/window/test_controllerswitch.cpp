/*
 * Tests the whole controller switch: the picker dialog, the type stored in the configuration file,
 * the restart question and the restart itself. ControllerSwitch::run() opens modal windows one
 * after another, so the answers are queued in a ModalDriver before it is called. The restart
 * request goes to a fake main window that only counts it. The stored type is read back from the
 * file and not from memory, since the file is what outlives a restart.
 */
#include "app/core/Constants.h"
#include "app/window/ControllerDialog.h"
#include "app/window/ControllerSelector.h"
#include "app/window/ControllerSwitch.h"
#include "common/JsonHelpers.h"
#include "ModalDriver.h"
#include "TestSupport.h"

#include <QPushButton>
#include <QTest>

namespace {
// Picks a tile (0: leaves the selection alone) and ends the dialog with OK or Cancel.
ModalDriver::Step answerDialog(int type, bool ok, int *preselected)
{
    // Everything is captured by copy, since the step runs after this function has returned. That
    // copies only the pointer, so the caller's preselected variable has to outlive the run. The
    // preselection is saved before a new tile is picked.
    return [=](QWidget *modal) {
        auto *dialog = qobject_cast<ControllerDialog *>(modal);
        if (!dialog)
            return false;
        *preselected = dialog->selector->currentType();
        if (type)
            dialog->selector->setCurrentType(type);
        const char *name = ok ? "ControllerSelector_ok" : "ControllerSelector_cancel";
        QTest::mouseClick(dialog->findChild<QPushButton *>(QString::fromLatin1(name)), Qt::LeftButton);
        return true;
    };
}

// The context has to be the one the question is translated in; with another one translate() would
// return the source text unchanged.
QString switchTr(const char *source)
{
    return QCoreApplication::translate("ControllerSwitch", source);
}
} // namespace

class TestControllerSwitch : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        resetConfig();
        sMainWindow = &window;
        // The fake window is shared by all tests of the class, so its count has to start from zero
        // each time.
        window.restarts = 0;
    }
    void cleanup()
    {
        sMainWindow = nullptr;
        setControllerType(4);
    }

    void switchSequence_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("choose");     // 0: keep the preselection
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("answer");  // "": no question expected
        QTest::addColumn<int>("preselected");
        QTest::addColumn<QString>("stored");  // null: nothing stored
        QTest::addColumn<int>("restarts");

        // The switch itself never asks about unsaved work: the restart closes the main window,
        // whose close handling asks (once).
        QTest::newRow("cancel stores nothing") << 4 << 16 << false << "" << 4 << QString() << 0;
        QTest::newRow("same type stored again, no question") << 16 << 0 << true << "" << 16 << "Nerivo4" << 0;
        // The answer No only holds back the restart: the new type is stored all the same and
        // counts from the next start.
        QTest::newRow("other type, answer No") << 4 << 16 << true << "k_No" << 4 << "Nerivo4" << 0;
        QTest::newRow("other type, answer Yes") << 4 << 16 << true << "k_yes" << 4 << "Nerivo4" << 1;
        QTest::newRow("back to 4, answer Yes") << 16 << 4 << true << "k_yes" << 16 << "Nerivo1" << 1;
        // With no tile selected, OK stores an empty string. As 0 also differs from 14, the
        // question is asked. In this column an empty text means that the key is present, a null
        // one that it is absent.
        QTest::newRow("14 has no tile: empty stored") << 14 << 0 << true << "k_No" << 0 << "" << 0;
        QTest::newRow("6 preselects as 1, none") << 6 << 0 << false << "" << 0 << QString() << 0;
    }
    void switchSequence()
    {
        QFETCH(int, current);
        QFETCH(int, choose);
        QFETCH(bool, ok);
        QFETCH(QString, answer);
        QFETCH(int, preselected);
        QFETCH(QString, stored);
        QFETCH(int, restarts);

        setControllerType(current);
        // No type is -1, so a step that never ran can't pass for a preselection of 0.
        int seen = -1;
        QString question;
        ModalDriver driver;
        driver.add(answerDialog(choose, ok, &seen));
        // The second step is added only where a question is due; otherwise it would wait for a box
        // that never comes and done() would not hold.
        if (!answer.isEmpty())
            driver.add(ModalDriver::clickBoxButton(keyText(answer.toUtf8().constData()), &question));

        ControllerSwitch::run(nullptr);

        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(seen, preselected);
        if (!answer.isEmpty())
            QCOMPARE(question, switchTr("已经切换控制器,是否重启软件?"));
        QCOMPARE(window.restarts, restarts);
        // The running program keeps its type until the restart.
        QCOMPARE(CommonHelper::instance()->type, current);

        // What reached the file is what the next start reads.
        const QJsonObject file = jsonFromFile(Config::filePath());
        // Presence is checked apart from the value, because toString() gives an empty string for a
        // missing key too. Without it, "nothing stored" and "empty stored" would look alike.
        QCOMPARE(file.contains(CONFIG_ID_CONTROLLER_TYPE), !stored.isNull());
        QCOMPARE(file.value(CONFIG_ID_CONTROLLER_TYPE).toString(), stored.isNull() ? QString() : stored);
    }

    void restartQuestionOffersOnlyYesAndNo()
    {
        setControllerType(4);
        int seen = 0;
        QStringList buttons;
        bool escapeIgnored = false;
        QString defaultText;
        ModalDriver driver;
        driver.add(answerDialog(16, true, &seen));
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
            defaultText = box->defaultButton()->text();
            QTest::keyClick(box, Qt::Key_Escape);
            // Read before the default button is clicked, because that click closes the box. Still
            // being visible here shows that Escape did not answer the question.
            escapeIgnored = box->isVisible();
            box->defaultButton()->click();
            return true;
        });
        ControllerSwitch::run(nullptr);
        QVERIFY(driver.done());
        QCOMPARE(buttons, (QStringList{keyText("k_yes"), keyText("k_No")}));
        QCOMPARE(defaultText, keyText("k_yes"));
        QVERIFY(escapeIgnored);
        // The default button is Yes, so the click on it has to lead to exactly one restart; the
        // Escape before it must not have counted as an answer.
        QCOMPARE(window.restarts, 1);
    }

private:
    FakeMainWindow window;
};

QObject *makeControllerSwitchTest()
{
    return new TestControllerSwitch;
}

#include "test_controllerswitch.moc"
