// The action editor as the main window opens it: its pages and steps written straight into the
// project's action image, names, New, the servo panel and read-back as the controller sees
// them, the lock boxes, online play, the toolbar, the dials and the layout. The controller is
// the fake HID device behind the real link (no real HID peer exists on a test machine).
#include "flow/actions/ActionImage.h"
#include "flow/actions/editActionWindow.h"
#include "flow/actions/editactionstoolbar.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/hid/hidCommuncation.h"
#include "flow/project/ProjectFile.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"
#include "actionimage/widgets/TQDial.h"
#include "actionimage/widgets/duojiWidget.h"

#include "../peers/FakeHid.h"
#include "../window/ModalDriver.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

using namespace flow;

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

// The controller's answer to a read: the servo id at byte 4, its angle as a float after it.
QByteArray readReply(int id, float degrees)
{
    QByteArray reply(65, '\0');
    reply[4] = char(id);
    std::memcpy(reply.data() + 5, &degrees, sizeof degrees);
    return reply;
}

// A file dialog answered with a typed path.
ModalDriver::Step chooseFile(const QString &path)
{
    return [path](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        auto *name = dialog ? dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return false;
        name->setText(path);
        static_cast<QDialog *>(dialog)->accept();
        return !dialog->isVisible();
    };
}

// The main window as start-up makes it, with the editor opened through its toolbar button.
struct Editor
{
    std::unique_ptr<MainWindow> window;
    editActionWindow *editor = nullptr;
    ModalDriver driver;

    Editor()
    {
        programModel() = ProgramModel();
        window.reset(new MainWindow);
        window->show();
        window->toolBar()->actionEditorButton()->click();
        editor = window->actionEditor();
    }
    ~Editor()
    {
        if (editor)
            editor->hide();
    }
    const Ui_editActionWindow &ui() const { return editor->form(); }
    ActionImage &image() { return window->projectFiles()->actionImage(); }
    QTableWidget *steps() const { return ui().tableWidget_action; }
    QTableWidget *pages() const { return ui().tableWidget_page; }
    QTableWidget *servos() const { return ui().tableWidget_motor; }
    QStringList column(int col) const
    {
        QStringList out;
        for (int r = 0; r < steps()->rowCount(); ++r)
            out << steps()->item(r, col)->text();
        return out;
    }
    // A page's steps with servo 1 at distinct positions, made through the step buttons.
    void addSteps(int count)
    {
        for (int i = 0; i < count; ++i)
            ui().btn_add->click();
    }
    void setServoOne(int slot, int position)
    {
        image().setPosition(1, slot, 1, position);
    }
    void pasteAfter(int row)
    {
        steps()->setCurrentCell(row, 0);
        QTest::keyClick(steps(), Qt::Key_V, Qt::ControlModifier);
    }
    void copy(int row)
    {
        steps()->setCurrentCell(row, 0);
        QTest::keyClick(steps(), Qt::Key_C, Qt::ControlModifier);
    }
};

} // namespace

class TestActionEditor : public QObject
{
    Q_OBJECT
    std::shared_ptr<FakeHidState> m_hid = std::make_shared<FakeHidState>();
    QTemporaryDir m_dir;

    // Connects the editor's toolbar to the fake controller and forgets what the open sent.
    void connectDevice(Editor &e)
    {
        m_hid->present = true;
        m_hid->openable = true;
        m_hid->setResponder(nullptr);
        m_hid->replies[FakeHidState::kAny] = QByteArray(65, '\0');
        e.editor->toolbar()->buttons().at(5)->click();
        QVERIFY(e.editor->toolbar()->buttons().at(4)->isEnabled());
        QTRY_VERIFY(!m_hid->payloads().isEmpty());
        m_hid->clearWritten();
    }
    // Waits until the link has written everything posted so far.
    void settle()
    {
        int count = -1;
        while (count != m_hid->written().size()) {
            count = m_hid->written().size();
            QTest::qWait(200);
        }
    }
    QList<QByteArray> payloadsOf(char first)
    {
        QList<QByteArray> out;
        for (const QByteArray &p : m_hid->payloads())
            if (!p.isEmpty() && p.at(0) == first)
                out << p;
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_hid->present = false;
        m_hid->openable = false;
        hidCommuncation::create(makeFakeHidBackend(m_hid));
    }
    void cleanupTestCase()
    {
        hidCommuncation::release();
    }
    void cleanup()
    {
        if (hidCommuncation *link = hidCommuncation::instance())
            link->closeDevice();
        m_hid->present = false;
        m_hid->openable = false;
        m_hid->setResponder(nullptr);
        m_hid->clearWritten();
    }

    // The main road through the program's own window: the action command shows the editor
    // and hides the flowchart; a step and an angle go into the saved project; back and close
    // return to the flowchart, and unsaved angles mark the project modified.
    void fromTheFlowchartAndBack()
    {
        Editor e;
        QVERIFY(e.editor);
        QVERIFY(e.editor->isVisible());
        QVERIFY(e.editor->windowState() & Qt::WindowMaximized);
        QVERIFY(!e.window->isVisible());
        QCOMPARE(e.editor->windowTitle(), QString::fromUtf8("动作编辑器"));

        e.ui().btn_add->click();
        e.steps()->setCurrentCell(0, 0);
        e.servos()->setCurrentCell(2, 2);
        e.ui().lineEdit_Angle->setText(QStringLiteral("45"));
        QMetaObject::invokeMethod(e.ui().lineEdit_Angle, "editingFinished");
        QCOMPARE(e.servos()->item(2, 2)->text(), QStringLiteral("45.00"));
        QVERIFY(e.editor->isModified());

        const QString file = m_dir.filePath(QStringLiteral("pose.kqf"));
        e.driver.add(chooseFile(file));
        e.editor->toolbar()->buttons().at(2)->click();
        QVERIFY(e.driver.done());
        QVERIFY(!e.editor->isModified());
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray block = saved.readAll().right(ProjectFile::kActionBlockSize);
        QCOMPARE(block, e.image().bytes());
        const QByteArray record = block.mid(actionimage::recordOffset(1, 0), actionimage::kRecordSize);
        QCOMPARE(record.at(48), char(1));
        // Servo 3 at 45 degrees: 512 - 4500 x 888 / 30000 = 379.
        QCOMPARE(quint8(record.at(4 + 4)) | quint8(record.at(4 + 5)) << 8, 379);

        e.editor->toolbar()->toFlowButton()->click();
        QVERIFY(!e.editor->isVisible());
        QVERIFY(e.window->isVisible());

        // Steps alone leave the project as it was; an angle change marks it.
        e.window->toolBar()->actionEditorButton()->click();
        e.ui().btn_add->click();
        e.editor->close();
        QVERIFY(e.window->isVisible());
        QVERIFY(!programModel().projectModified);
        e.window->toolBar()->actionEditorButton()->click();
        e.ui().btn_max->click();
        e.editor->close();
        QVERIFY(!e.editor->isVisible());
        QVERIFY(programModel().projectModified);
        QVERIFY(e.window->isWindowModified());

        // The editor follows the project: a new one empties it, an opened one fills it.
        e.pages()->item(0, 1)->setText(QStringLiteral("hop"));
        e.driver.add(ModalDriver::clickBoxButton(QString::fromUtf8("否")));
        e.window->projectFiles()->OnNewFile();
        QVERIFY(e.driver.done());
        QCOMPARE(e.steps()->rowCount(), 0);
        QCOMPARE(e.pages()->item(0, 1)->text(), QString());
        QVERIFY(!e.ui().lockBoxes.at(0)->isChecked());
        QVERIFY(e.window->projectFiles()->openProject(file));
        QCOMPARE(e.pages()->currentRow(), 0);
        QCOMPARE(e.steps()->rowCount(), 1);
        // Position 379 reads back as the angle typed.
        QCOMPARE(e.servos()->item(2, 2)->text(), QStringLiteral("45.00"));
    }

    // An angle typed into the field, saved with the project and opened again shows as typed,
    // where one unit of the stored position holds it; where it does not, the roundest angle
    // that unit holds. The field keeps two decimals either way.
    void typedAngleReadsBackAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("45") << "45" << "45.00";
        QTest::newRow("-45") << "-45" << "-45.00";
        QTest::newRow("22.5") << "22.5" << "22.50";
        QTest::newRow("90") << "90" << "90.00";
        QTest::newRow("150") << "150" << "150.00";
        QTest::newRow("-0.5") << "-0.5" << "-0.50";
        QTest::newRow("12.34, between two units") << "12.34" << "12.50";
    }
    void typedAngleReadsBackAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Editor e;
        // The step added is the one the angle goes into: none was chosen before.
        e.ui().btn_add->click();
        QCOMPARE(e.steps()->currentRow(), 0);
        e.servos()->setCurrentCell(2, 2);
        QLineEdit *field = e.ui().lineEdit_Angle;
        QTest::mouseClick(field, Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(e.servos()->item(2, 2)->text(), QString::number(typed.toDouble(), 'f', 2));

        const QString file = m_dir.filePath(QStringLiteral("typed.kqf"));
        QFile::remove(file);
        e.driver.add(chooseFile(file));
        e.editor->toolbar()->buttons().at(2)->click();
        QVERIFY(e.driver.done());
        e.driver.add(ModalDriver::clickBoxButton(QString::fromUtf8("否")));
        e.window->projectFiles()->OnNewFile();
        QVERIFY(e.window->projectFiles()->openProject(file));
        e.steps()->setCurrentCell(0, 0);
        QCOMPARE(e.servos()->item(2, 2)->text(), shown);
        e.servos()->setCurrentCell(2, 2);
        QCOMPARE(field->text(), shown);
    }

    void pagesAndStepRows()
    {
        Editor e;
        QCOMPARE(e.pages()->rowCount(), 128);
        for (int r = 0; r < 128; ++r)
            QCOMPARE(e.pages()->item(r, 0)->text(), QString::number(r + 1));
        QCOMPARE(e.pages()->currentRow(), 0);

        // A fresh editor's first step is the fresh record's 0.50 s; the second duplicates it.
        e.setServoOne(0, 400);
        e.addSteps(1);
        e.steps()->item(0, 2)->setText(QStringLiteral("0.3"));
        e.addSteps(1);
        QCOMPARE(e.column(0), (QStringList{"步骤1", "步骤2"}));
        QCOMPARE(e.column(1), (QStringList{"0.50", "0.50"}));
        QCOMPARE(e.column(2), (QStringList{"0.3", "0.3"}));
        QCOMPARE(e.image().recordBytes(1, 1), e.image().recordBytes(1, 0));
        QVERIFY(e.image().used(1, 1));

        // Up to eight steps; Add and Ctrl+V leave a full page alone.
        e.addSteps(7);
        QCOMPARE(e.steps()->rowCount(), 8);
        e.copy(0);
        e.pasteAfter(3);
        QCOMPARE(e.steps()->rowCount(), 8);
        for (int s = 0; s < 8; ++s)
            QVERIFY(e.image().used(1, s));
        QVERIFY(!e.image().used(2, 0));
    }

    void deleteAndMoveSteps()
    {
        Editor e;
        e.addSteps(3);
        for (int s = 0; s < 3; ++s)
            e.setServoOne(s, 500 + s);
        e.steps()->setCurrentCell(1, 0);
        e.ui().btn_del->click();
        QCOMPARE(e.column(0), (QStringList{"步骤1", "步骤2"}));
        QCOMPARE(e.image().position(1, 1, 1), 502);
        QVERIFY(!e.image().used(1, 2));
        QCOMPARE(e.image().duration(1, 2), 1);
        QCOMPARE(e.image().position(1, 2, 1), 512);

        // Times 0.5 and 1: step 2 moves up with its time and its pose.
        e.steps()->item(0, 1)->setText(QStringLiteral("0.5"));
        e.steps()->item(1, 1)->setText(QStringLiteral("1"));
        e.steps()->setCurrentCell(1, 0);
        e.ui().btn_up->click();
        QCOMPARE(e.steps()->item(0, 1)->text(), QStringLiteral("1"));
        QCOMPARE(e.steps()->item(1, 1)->text(), QStringLiteral("0.5"));
        QCOMPARE(e.column(0), (QStringList{"步骤1", "步骤2"}));
        QCOMPARE(e.image().duration(1, 0), 100);
        QCOMPARE(e.image().position(1, 0, 1), 502);
        QCOMPARE(e.image().duration(1, 1), 50);
        QCOMPARE(e.image().position(1, 1, 1), 500);
        QCOMPARE(e.steps()->currentRow(), 0);
        e.ui().btn_down->click();
        QCOMPARE(e.image().position(1, 1, 1), 502);
        QCOMPARE(e.steps()->currentRow(), 1);
    }

    void pasteAfterTheCurrentStep()
    {
        Editor e;
        e.addSteps(3);
        // A, B, C by their servo 1 and their waits.
        const int positions[] = {600, 601, 602};
        const char *waits[] = {"1", "2", "3"};
        for (int s = 0; s < 3; ++s) {
            e.setServoOne(s, positions[s]);
            e.steps()->item(s, 2)->setText(QLatin1String(waits[s]));
        }
        e.copy(2);
        e.pasteAfter(0);
        QCOMPARE(e.column(0), (QStringList{"步骤1", "步骤2", "步骤3", "步骤4"}));
        QCOMPARE(e.column(2), (QStringList{"1", "3", "2", "3"}));
        QCOMPARE(e.image().position(1, 0, 1), 600);
        QCOMPARE(e.image().position(1, 1, 1), 602);
        QCOMPARE(e.image().position(1, 2, 1), 601);
        QCOMPARE(e.image().position(1, 3, 1), 602);
        QCOMPARE(e.image().waitTime(1, 1), 300);
        QVERIFY(e.image().used(1, 3));
        QCOMPARE(e.steps()->currentRow(), 0);
    }

    // A time typed into the step table's own editor, as the user commits it.
    void timeCommittedThroughTheCellEditor()
    {
        Editor e;
        e.editor->activateWindow();
        e.addSteps(1);
        e.steps()->setFocus();
        e.steps()->setCurrentCell(0, 1);
        e.steps()->editItem(e.steps()->item(0, 1));
        auto *spin = e.steps()->findChild<QDoubleSpinBox *>();
        QVERIFY(spin);
        QCOMPARE(spin->minimum(), 0.01);
        spin->setValue(0.29);
        // What Return or leaving the cell does: the delegate commits its editor.
        emit e.steps()->itemDelegateForColumn(1)->commitData(spin);
        QCOMPARE(e.steps()->item(0, 1)->text(), QStringLiteral("0.29"));
        QCOMPARE(e.image().duration(1, 0), 29);
    }

    void pageParameters()
    {
        Editor e;
        e.image().setRepeatTimes(3, 0);
        e.image().setRepeatTimes(4, 7);
        // A count outside the box's range shows within it; the page keeps its own until the
        // box is changed.
        e.pages()->setCurrentCell(2, 1);
        QCOMPARE(e.ui().spinBox_repeat->value(), 1);
        QCOMPARE(e.image().repeatTimes(3), 0);
        e.pages()->setCurrentCell(3, 1);
        QCOMPARE(e.ui().spinBox_repeat->value(), 7);
        QCOMPARE(e.image().repeatTimes(3), 0);
        e.ui().spinBox_repeat->setValue(9);
        e.pages()->setCurrentCell(0, 1);
        QCOMPARE(e.image().repeatTimes(4), 9);
        // The hidden rate box keeps its tenth exactly, and shows what a page holds.
        e.ui().doubleSpinBox_rate->setValue(2.3);
        QCOMPARE(e.image().rate(1), 230);
        e.image().setRate(2, 150);
        e.pages()->setCurrentCell(1, 1);
        QCOMPARE(e.ui().doubleSpinBox_rate->value(), 1.5);
        QCOMPARE(e.image().rate(1), 230);
        // Links as typed.
        e.pages()->item(5, 2)->setText(QStringLiteral("7"));
        e.pages()->item(5, 3)->setText(QStringLiteral("128"));
        QCOMPARE(e.image().nextPage(6), 7);
        QCOMPARE(e.image().exitPage(6), 128);
    }

    void importActions_data()
    {
        QTest::addColumn<int>("cut");
        QTest::addColumn<bool>("taken");
        QTest::newRow("a project") << 0 << true;
        QTest::newRow("exactly a block") << -1 << true;
        QTest::newRow("one byte short") << -2 << false;
    }
    void importActions()
    {
        QFETCH(int, cut);
        QFETCH(bool, taken);
        ActionImage other;
        other.setName(2, QStringLiteral("jump"));
        other.setUsed(2, 0, true);
        QByteArray bytes = other.bytes();
        if (cut == 0)
            bytes.prepend("<volturn/>");
        else if (cut == -2)
            bytes.remove(0, 1);
        const QString file = m_dir.filePath(QStringLiteral("import-%1.kqf").arg(cut));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();

        Editor e;
        e.addSteps(2);
        e.pages()->item(0, 1)->setText(QStringLiteral("mine"));
        e.pages()->setCurrentCell(4, 1);
        const QByteArray mine = e.image().bytes();
        e.driver.add(chooseFile(file));
        e.editor->toolbar()->buttons().at(1)->click();
        QVERIFY(e.driver.done());
        if (taken) {
            QCOMPARE(e.image().bytes(), other.bytes());
            QCOMPARE(e.pages()->item(0, 1)->text(), QString());
            QCOMPARE(e.pages()->item(1, 1)->text(), QStringLiteral("jump"));
            QCOMPARE(e.pages()->currentRow(), 0);
            QCOMPARE(e.steps()->rowCount(), 0);
        } else {
            QCOMPARE(e.image().bytes(), mine);
            QCOMPARE(e.pages()->item(0, 1)->text(), QStringLiteral("mine"));
            QCOMPARE(e.pages()->currentRow(), 4);
        }
    }

    void pageNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("bytes");
        const QString ten = QString::fromUtf8("机器人向前走然后转弯");
        QTest::newRow("ten characters keep six whole") << ten << ten.left(6) << 18;
        QTest::newRow("twenty letters") << QString(20, QLatin1Char('a')) << QString(20, QLatin1Char('a')) << 20;
        QTest::newRow("short") << QStringLiteral("wave_1") << QStringLiteral("wave_1") << 6;
    }
    void pageNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(int, bytes);
        Editor e;
        e.pages()->item(4, 1)->setText(QString(20, QLatin1Char('z')));
        e.pages()->item(4, 1)->setText(typed);
        QCOMPARE(e.pages()->item(4, 1)->text(), kept);
        QCOMPARE(e.image().name(5), kept);
        const QByteArray field = e.image().bytes().mid(actionimage::pageOffset(5) + actionimage::kNameOffset,
                                                       actionimage::kNameFieldSize);
        QCOMPARE(field.left(bytes), kept.toUtf8());
        QCOMPARE(field.mid(bytes), QByteArray(actionimage::kNameFieldSize - bytes, '\0'));
    }

    void newActions_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saveFails");
        QTest::addColumn<bool>("reset");
        QTest::newRow("cancel") << QString::fromUtf8("取消") << false << false;
        QTest::newRow("no") << QString::fromUtf8("否") << false << true;
        QTest::newRow("yes, the save fails") << QString::fromUtf8("是") << true << false;
        QTest::newRow("yes") << QString::fromUtf8("是") << false << true;
    }
    void newActions()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saveFails);
        QFETCH(bool, reset);
        Editor e;
        // A project with a name, so that Yes saves without asking for one.
        const QString folder = m_dir.filePath(QString::fromUtf8("new-") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').replace(',', '_'));
        QVERIFY(QDir().mkpath(folder));
        const QString file = folder + QStringLiteral("/p.kqf");
        e.driver.add(chooseFile(file));
        QCOMPARE(e.window->projectFiles()->OnSaveFile(), 0);
        QVERIFY(e.driver.done());
        e.addSteps(2);
        e.pages()->item(0, 1)->setText(QStringLiteral("walk"));
        e.ui().btn_max->click();
        QVERIFY(e.editor->isModified());
        const QByteArray before = e.image().bytes();
        if (saveFails) {
            // The project's folder became a plain file: nothing can be written there.
            QVERIFY(QDir(folder).removeRecursively());
            QFile plain(folder);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
        }
        e.driver.add(ModalDriver::clickBoxButton(answer));
        if (saveFails)
            e.driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK")));
        e.editor->toolbar()->buttons().at(0)->click();
        QVERIFY(e.driver.done());
        QCOMPARE(e.driver.unexpected(), 0);
        if (reset) {
            QCOMPARE(e.image().bytes(), ActionImage::resetFilling());
            QCOMPARE(e.steps()->rowCount(), 0);
            QCOMPARE(e.pages()->item(0, 1)->text(), QString());
            QVERIFY(!e.editor->isModified());
            // The flowchart is not touched.
            QCOMPARE(e.window->fileName(), file);
        } else {
            QCOMPARE(e.image().bytes(), before);
            QCOMPARE(e.steps()->rowCount(), 2);
            QCOMPARE(e.pages()->item(0, 1)->text(), QStringLiteral("walk"));
            QVERIFY(e.editor->isModified());
        }
    }

    // What the servo panel sends and shows, as the controller sees it.
    void servoPanel()
    {
        Editor e;
        connectDevice(e);
        // The step added is current without posing the robot; choosing it again poses it.
        e.addSteps(1);
        QTest::qWait(100);
        QVERIFY(payloadsOf(0x0A).isEmpty());
        e.steps()->setCurrentCell(-1, -1);
        e.steps()->setCurrentCell(0, 0);
        QTRY_COMPARE(payloadsOf(0x0A).size(), 1);
        const QByteArray pose = payloadsOf(0x0A).constFirst();
        QCOMPARE(pose.size(), 54);
        QCOMPARE(pose.mid(2), e.image().recordBytes(1, 0));
        m_hid->clearWritten();

        e.ui().btn_max->click();
        QCOMPARE(e.ui().lineEdit_Angle->text(), QStringLiteral("150.00"));
        QCOMPARE(e.servos()->item(0, 2)->text(), QStringLiteral("150.00"));
        QCOMPARE(e.ui().angleDial->value(), 15000);
        QCOMPARE(e.image().position(1, 0, 1), 68);
        QTRY_COMPARE(payloadsOf(0x02), (QList<QByteArray>{hex("0200010101440" "0ff0300")}));

        // +1 stops at the end of the range.
        e.ui().angleDial->setValue(14950);
        e.ui().btn_addAngle->click();
        QCOMPARE(e.ui().angleDial->value(), 14950);
        e.ui().angleDial->setValue(14900);
        e.ui().btn_addAngle->click();
        QCOMPARE(e.ui().lineEdit_Angle->text(), QStringLiteral("150.00"));
        e.ui().btn_reduceAngle->click();
        QCOMPARE(e.ui().angleDial->value(), 14900);

        // A typed angle, in hundredths everywhere.
        e.ui().lineEdit_Angle->setText(QStringLiteral("1.5"));
        QMetaObject::invokeMethod(e.ui().lineEdit_Angle, "editingFinished");
        QCOMPARE(e.servos()->item(0, 2)->data(Qt::UserRole).toInt(), 150);
        QCOMPARE(e.ui().angleDial->value(), 150);
        QCOMPARE(e.ui().motorDials.at(0)->dial()->value(), 150);

        // A stored 510 (two units, 0.51 to 0.84 degrees) shows as the roundest angle it holds
        // when the step is shown again.
        e.addSteps(1);
        e.image().setPosition(1, 1, 1, 510);
        e.steps()->setCurrentCell(1, 0);
        QCOMPARE(e.servos()->item(0, 2)->text(), QStringLiteral("0.70"));
        QCOMPARE(e.ui().motorDials.at(0)->dial()->value(), 70);
        QCOMPARE(e.editor->currentMotor(), 0);

        // While playing, showing a step sends nothing.
        settle();
        m_hid->clearWritten();
        e.editor->OnRunOnlineSignal(true);
        e.steps()->setCurrentCell(0, 0);
        e.editor->OnRunOnlineSignal(false);
        QTest::qWait(150);
        QVERIFY(payloadsOf(0x0A).isEmpty());
    }

    // A typed angle in another servo's cell: with torque on that servo becomes current; with
    // torque off only the edited servo takes the angle.
    void angleCellEdits()
    {
        Editor e;
        e.addSteps(1);
        e.steps()->setCurrentCell(0, 0);
        e.servos()->item(4, 2)->setText(QStringLiteral("-20.5"));
        QCOMPARE(e.editor->currentMotor(), 4);
        // -20.5 x 888 / 300 = -60.68, to the nearest unit.
        QCOMPARE(e.image().position(1, 0, 5), 512 + 61);
        QCOMPARE(e.ui().angleDial->value(), -2050);

        e.servos()->setCurrentCell(1, 2);
        QCOMPARE(e.editor->currentMotor(), 1);
        e.ui().checkBox_untorque->click();
        e.steps()->setCurrentCell(-1, -1);
        e.steps()->setCurrentCell(0, 0);
        e.servos()->item(7, 2)->setText(QStringLiteral("30"));
        QCOMPARE(e.editor->currentMotor(), 0);
        // 30 x 888 / 300 = 88.8.
        QCOMPARE(e.image().position(1, 0, 8), 512 - 89);
        QCOMPARE(e.image().position(1, 0, 1), 512);
        QCOMPARE(e.ui().angleDial->value(), 0);
        QCOMPARE(e.ui().motorDials.at(7)->dial()->value(), 3000);
    }

    // A limp robot read back every 500 ms: only the servos asked for are taken.
    void readBack()
    {
        Editor e;
        connectDevice(e);
        e.addSteps(1);
        e.steps()->setCurrentCell(0, 0);
        for (QCheckBox *box : e.ui().lockBoxes)
            box->setChecked(false);
        e.ui().lockBoxes.at(0)->click();
        e.ui().lockBoxes.at(2)->click();
        // Servo 1 answers for itself; servo 3's answer comes with the ids of a late or a
        // broken reply.
        m_hid->setResponder([](const QByteArray &report) {
            const QByteArray payload = report.mid(5, quint8(report.at(4)));
            if (payload.startsWith(hex("020000"))) {
                const int id = quint8(payload.at(3));
                return id == 1 ? readReply(1, 12.5f) : readReply(3, -40.25f);
            }
            return QByteArray(65, '\0');
        });
        m_hid->clearWritten();
        e.ui().checkBox_untorque->click();
        QVERIFY(!e.editor->torqueOn());
        QTRY_VERIFY(payloadsOf(0x02).size() >= 2);
        QCOMPARE(payloadsOf(0x02).mid(0, 2), (QList<QByteArray>{hex("0200010102000000"), hex("0200010302000000")}));
        QTRY_COMPARE(e.servos()->item(2, 3)->text(), QStringLiteral("-40.25"));
        QCOMPARE(e.servos()->item(0, 3)->text(), QStringLiteral("12.50"));
        QCOMPARE(e.servos()->item(0, 2)->text(), QStringLiteral("12.50"));
        QCOMPARE(e.servos()->item(2, 2)->data(Qt::UserRole).toInt(), -4025);
        QCOMPARE(e.image().position(1, 0, 1), ActionImage::commandPosition(12.5f));
        QCOMPARE(e.image().position(1, 0, 3), ActionImage::commandPosition(-40.25f));
        QCOMPARE(e.ui().motorDials.at(2)->dial()->value(), -4025);
        const QList<QByteArray> reads = payloadsOf(0x02).mid(2, 2);
        QCOMPARE(reads, (QList<QByteArray>{hex("0200000101000000000000"), hex("0200000301000000000000")}));
        // Each tick reads again.
        const int sent = m_hid->payloads().size();
        QTRY_VERIFY(m_hid->payloads().size() >= sent + 2);

        // Replies for servos not asked, or outside 1 ... 20, change nothing.
        m_hid->setResponder([](const QByteArray &report) {
            const QByteArray payload = report.mid(5, quint8(report.at(4)));
            const int id = quint8(payload.at(3));
            return id == 1 ? readReply(0, 99.0f) : readReply(id == 3 ? 21 : 5, 77.0f);
        });
        const QByteArray image = e.image().bytes();
        const int before = m_hid->payloads().size();
        QTRY_VERIFY(m_hid->payloads().size() >= before + 4);
        QTest::qWait(100);
        QCOMPARE(e.image().bytes(), image);
        QCOMPARE(e.servos()->item(4, 2)->text(), QStringLiteral("0.00"));
        QCOMPARE(e.servos()->item(0, 3)->text(), QStringLiteral("12.50"));

        // Torque on: once at once, once more at the next tick, then the polling ends.
        m_hid->setResponder(nullptr);
        e.ui().checkBox_torque->click();
        QVERIFY(e.editor->torqueOn());
        QCOMPARE(e.servos()->item(0, 3)->text(), QString());
        QTRY_VERIFY(!e.editor->pollTimer().isActive());
        QTRY_VERIFY(payloadsOf(0x02).contains(hex("0200010302010000")));
        QVERIFY(payloadsOf(0x02).contains(hex("0200010102010000")));
    }

    void lockBoxes()
    {
        Editor e;
        for (QCheckBox *box : e.ui().lockBoxes)
            QVERIFY(box->isChecked());
        QHeaderView *header = e.servos()->horizontalHeader();
        QTest::mousePress(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        QTest::mouseRelease(header->viewport(), Qt::LeftButton, {},
                            QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
        for (QCheckBox *box : e.ui().lockBoxes)
            QVERIFY(!box->isChecked());
        for (int page = 1; page <= 128; ++page)
            for (int slot = 0; slot < 8; ++slot)
                QCOMPARE(e.image().enableMask(page, slot), 0u);
        e.ui().lockBoxes.at(6)->click();
        for (int page = 1; page <= 128; ++page)
            for (int slot = 0; slot < 8; ++slot)
                QCOMPARE(e.image().enableMask(page, slot), 1u << 6);
        // With one box clear, the header checks them all.
        e.editor->OnSelectAll(0);
        QCOMPARE(e.image().enableMask(77, 3), 0xFFFFFFFFu);
        e.editor->OnSelectAll(2);
        QCOMPARE(e.image().enableMask(77, 3), 0xFFFFFFFFu);
    }

    // Play from the current page through its chain; the table follows the robot, and the end
    // gives the controls back.
    void onlinePlay()
    {
        Editor e;
        connectDevice(e);
        e.pages()->setCurrentCell(1, 1);
        e.addSteps(2);
        e.steps()->item(0, 1)->setText(QStringLiteral("0.01"));
        e.steps()->item(1, 1)->setText(QStringLiteral("0.01"));
        e.pages()->item(1, 2)->setText(QStringLiteral("3"));
        e.pages()->setCurrentCell(2, 1);
        e.addSteps(1);
        e.steps()->item(0, 1)->setText(QStringLiteral("0.01"));
        e.pages()->setCurrentCell(1, 1);
        settle();
        m_hid->clearWritten();

        editactionstoolbar *bar = e.editor->toolbar();
        QPushButton *play = bar->buttons().at(4);
        QSignalSpy progress(hidCommuncation::instance(), &hidCommuncation::runOnlineStateSignal);
        play->click();
        QVERIFY(e.editor->isPlaying());
        QCOMPARE(play->toolTip(), QString::fromUtf8("停止"));
        for (QWidget *control : e.ui().servoControls())
            QVERIFY(!control->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(!e.editor->isPlaying(), 8000);
        QCOMPARE(progress.size(), 3);
        QCOMPARE(progress.at(2).at(0).toInt(), 2);
        // The last step shown is the robot's: page 3, its only step.
        QCOMPARE(e.pages()->currentRow(), 2);
        QCOMPARE(e.steps()->currentRow(), 0);
        QCOMPARE(payloadsOf(0x04).size(), 3);
        QVERIFY(payloadsOf(0x0A).isEmpty());
        for (QWidget *control : e.ui().servoControls())
            QVERIFY(control->isEnabled());
        QVERIFY(e.ui().checkBox_torque->isChecked());
        QCOMPARE(play->toolTip(), QString::fromUtf8("播放"));
        QVERIFY(!bar->isPlaying());

        // A stop ends the play as well.
        play->click();
        QVERIFY(e.editor->isPlaying());
        play->click();
        QTRY_VERIFY_WITH_TIMEOUT(!e.editor->isPlaying(), 8000);
        QCOMPARE(play->toolTip(), QString::fromUtf8("播放"));
        QVERIFY(e.ui().btn_max->isEnabled());
    }

    // The device lost during play: the play button resets, the device buttons grey out, the
    // servo controls come back.
    void linkLostDuringPlay()
    {
        Editor e;
        connectDevice(e);
        e.addSteps(1);
        e.steps()->item(0, 1)->setText(QStringLiteral("20"));
        editactionstoolbar *bar = e.editor->toolbar();
        bar->buttons().at(4)->click();
        QVERIFY(e.editor->isPlaying());
        m_hid->present = false;
        m_hid->openable = false;
        m_hid->setResponder([](const QByteArray &) { return QByteArray(); });
        // The loss is found through the link's reply waits, which stretch on a loaded machine.
        QTRY_VERIFY_WITH_TIMEOUT(!e.editor->isPlaying(), 30000);
        QCOMPARE(bar->buttons().at(4)->toolTip(), QString::fromUtf8("播放"));
        // The play can end on a failed write before the link is taken for lost: the buttons
        // follow the loss, which a loaded machine finds later.
        QTRY_VERIFY_WITH_TIMEOUT(!bar->buttons().at(3)->isEnabled(), 30000);
        QVERIFY(!bar->buttons().at(6)->isEnabled());
        QVERIFY(e.ui().btn_min->isEnabled());
        QVERIFY(e.ui().checkBox_torque->isChecked());
    }

    void toolbar()
    {
        Editor e;
        editactionstoolbar *bar = e.editor->toolbar();
        QList<int> xs;
        for (QPushButton *b : bar->buttons()) {
            xs << b->x();
            QCOMPARE(b->size(), QSize(48, 34));
        }
        xs << bar->toFlowButton()->x();
        QCOMPARE(xs, (QList<int>{10, 58, 106, 164, 212, 260, 308, 366}));
        QCOMPARE(bar->height(), 34);
        QCOMPARE(bar->buttons().at(1)->toolTip(), QString::fromUtf8("导入"));
        for (int i : {3, 4, 6})
            QVERIFY(!bar->buttons().at(i)->isEnabled());
        // No controller: connect says so and changes nothing.
        QString said;
        e.driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &said));
        bar->buttons().at(5)->click();
        QVERIFY(e.driver.done());
        QCOMPARE(said, QString::fromUtf8("没有机器人应答。请检查控制器是否已用 USB 线连接到电脑并已开机，然后再点“连接”。"));
        for (int i : {3, 4, 6})
            QVERIFY(!bar->buttons().at(i)->isEnabled());
        QCOMPARE(e.driver.unexpected(), 0);

        QSignalSpy online(bar, &editactionstoolbar::runOnlineSignal);
        bar->OnOline();
        QCOMPARE(bar->buttons().at(4)->toolTip(), QString::fromUtf8("停止"));
        bar->OnOline();
        QCOMPARE(bar->buttons().at(4)->toolTip(), QString::fromUtf8("播放"));
        QCOMPARE(online.size(), 2);
        QCOMPARE(online.at(0).at(0).toBool(), true);
        QCOMPARE(online.at(1).at(0).toBool(), false);
        bar->OnOline();
        bar->OnHidnotconnectSignal();
        QVERIFY(!bar->isPlaying());
        QCOMPARE(bar->buttons().at(4)->toolTip(), QString::fromUtf8("播放"));

        QSignalSpy toFlow(bar, &editactionstoolbar::toFlowSignal);
        e.editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(e.editor));
        QTest::keyClick(e.editor, Qt::Key_F4);
        // A shortcut clicks its button with the short animation.
        QTRY_COMPARE(toFlow.size(), 1);
        QVERIFY(e.window->isVisible());

        e.editor->showNormal();
        for (int width : {1376, 1600, 900}) {
            e.editor->resize(width, 825);
            QCOMPARE(bar->width(), width);
            QCOMPARE(bar->moreButton()->x(), width - 78);
        }
        QCOMPARE(bar->moreMenu()->actions().size(), 1);
        QCOMPARE(bar->moreMenu()->actions().at(0)->text(), QString::fromUtf8("关于"));
    }

    void dials()
    {
        TQDial big;
        QCOMPARE(big.minimum(), -15000);
        QCOMPARE(big.maximum(), 15000);
        QSignalSpy bigChanged(&big, &QDial::valueChanged);
        big.setValue(0);
        QCOMPARE(bigChanged.size(), 0);
        big.setValue(20000);
        QCOMPARE(big.value(), 15000);
        QCOMPARE(bigChanged.size(), 1);

        duojiWidget tile;
        tile.resize(48, 96);
        QSignalSpy turned(&tile, &duojiWidget::duojiValueChanged);
        tile.dial()->setValue(0);
        QCOMPARE(turned.size(), 0);
        tile.dial()->setFocus();
        QTest::keyClick(tile.dial(), Qt::Key_Up);
        QCOMPARE(turned.size(), 1);
        QCOMPARE(turned.at(0).at(0).toInt(), 100);

        // The plate: orange with white text when selected, grey otherwise; the number centred.
        tile.setNumber(12);
        for (bool selected : {true, false}) {
            tile.setActive(selected);
            const QImage shot = tile.grab().toImage();
            const QColor plate = shot.pixelColor(10, 72);
            if (selected)
                QCOMPARE(plate, QColor(253, 117, 65));
            else
                // A grey, over the tile's own grey-blue body.
                QVERIFY2(qAbs(plate.red() - plate.green()) <= 8 && qAbs(plate.green() - plate.blue()) <= 8,
                         qPrintable(plate.name()));
            int left = shot.width(), right = -1;
            for (int y = 70; y < 90; ++y)
                for (int x = 8; x < 41; ++x)
                    if (shot.pixelColor(x, y).lightness() > (selected ? 240 : plate.lightness() + 30)) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
            QVERIFY(right > left);
            QVERIFY2(qAbs((left + right) / 2.0 - QPixmap(QStringLiteral(":/action/duoji.png")).width() / 2.0) <= 2.0,
                     qPrintable(QStringLiteral("%1 %2").arg(left).arg(right)));
        }
    }

    void dialLayout_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("columns");
        QTest::newRow("designed size") << 1376 << 4;
        QTest::newRow("maximised") << 1366 << 4;
        QTest::newRow("narrow") << 1100 << 1;
        QTest::newRow("wide") << 1920 << 11;
    }
    void dialLayout()
    {
        QFETCH(int, width);
        QFETCH(int, columns);
        Editor e;
        e.editor->showNormal();
        e.editor->resize(width, 825);
        QScrollArea *area = e.ui().scrollArea;
        QCOMPARE(area->geometry(), QRect(671, 34, width - 661 - 340 - 30, 825 - 44));
        QCOMPARE(qMax(1, (area->width() - 20) / 78), columns);
        for (int i = 0; i < 20; ++i)
            QCOMPARE(e.ui().motorDials.at(i)->pos(), QPoint((i % columns) * 78 + 10, (i / columns) * 116 + 10));
        QCOMPARE(e.ui().scrollAreaWidgetContents->width(), area->width());
        QCOMPARE(e.ui().scrollAreaWidgetContents->height(), e.ui().motorDials.last()->geometry().bottom() + 1 + 10);
        QVERIFY(area->isVisible());
        QCOMPARE(e.ui().groupBox_4->x(), width - 340 - 10);
        QCOMPARE(e.ui().groupBox->height(), 825 - 44);
    }
    void dialAreaHidesWhenNarrow()
    {
        Editor e;
        e.editor->showNormal();
        e.editor->resize(661 + 340 + 30 + 67, 825);
        QVERIFY(!e.ui().scrollArea->isVisible());
        e.editor->resize(661 + 340 + 30 + 68, 825);
        QVERIFY(e.ui().scrollArea->isVisible());
    }
};

QObject *makeActionEditorTest()
{
    return new TestActionEditor;
}

#include "test_actioneditor.moc"
