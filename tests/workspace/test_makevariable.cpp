// The variable dialog: creating with undo, renaming, and the messages of refused names.
#include "workspace/MakeVariable.h"
#include "PlayDialog.h"
#include "WorkspaceTestUtil.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUndoStack>
#include <QTest>

// Drives the variable dialog in two ways: directly, by filling the edit and calling the button
// handler, or through PlayDialog, which plays the user while a static run function has the dialog
// open. Results are read from the shared Variables registry and the undo stack.
class TestMakeVariable : public QObject
{
    Q_OBJECT
private slots:
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty") << "" << QString::fromUtf8("变量名不能为空");
        QTest::newRow("blanks only") << "   " << QString::fromUtf8("变量名不能为空");
        // A blank at the edge is refused, not trimmed away, although a name of blanks only counts
        // as empty.
        QTest::newRow("leading blank") << " speed" << QString::fromUtf8("不能包含空白字符");
        QTest::newRow("inner blank") << "my speed" << QString::fromUtf8("不能包含空白字符");
        QTest::newRow("taken") << "speed" << QString::fromUtf8("变量名已存在,请重新输入");
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        Canvas canvas;
        // Runs for every row and must succeed each time, so "speed" may not be left over from the
        // row before. Only the "taken" row collides with it.
        QVERIFY(Variables::instance()->addVariable("speed"));
        MakeVariable dialog(canvas->model());
        dialog.edit()->setText(name);
        dialog.onButtonClicked();
        QVERIFY(dialog.result() != QDialog::Accepted);
        QVERIFY(dialog.messageLabel());
        QCOMPARE(dialog.messageLabel()->text(), message);
        QCOMPARE(Variables::instance()->names(), QStringList{"speed"});
    }

    void createIsOneUndoStep()
    {
        Canvas canvas;
        MakeVariable dialog(canvas->model());
        dialog.edit()->setText("Speed");
        dialog.onButtonClicked();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(Variables::instance()->names(), QStringList{"Speed"});
        // Creating must push exactly one command, so a single undo removes the variable and a
        // single redo restores it.
        QCOMPARE(canvas->undoStack()->count(), 1);
        canvas->undoStack()->undo();
        QVERIFY(Variables::instance()->names().isEmpty());
        canvas->undoStack()->redo();
        QCOMPARE(Variables::instance()->names(), QStringList{"Speed"});
    }

    // Renaming changes the shown name only. "a" becomes "b" but keeps the code name "var_a", so a
    // new variable "a" is refused afterwards.
    void renameKeepsCodeName()
    {
        Canvas canvas;
        QVERIFY(Variables::instance()->addVariable("a"));
        {
            // The scripted user has to be in place before runRename() opens its dialog. The inner
            // block ends its life before the checks.
            PlayDialog<MakeVariable> user([](MakeVariable &dialog) {
                dialog.edit()->setText("b");
                dialog.onButtonClicked();
                return dialog.result();
            });
            QVERIFY(MakeVariable::runRename(canvas->model(), nullptr, "a"));
        }
        QCOMPARE(Variables::instance()->names(), QStringList{"b"});
        QCOMPARE(Variables::instance()->codeNameOf("b"), QString("var_a"));
        QVERIFY(!Variables::instance()->addVariable("a"));  // the kept code name still holds it
    }

    // Text is entered before cancelling, so there is a valid name that could wrongly be created.
    void cancelChangesNothing()
    {
        Canvas canvas;
        {
            PlayDialog<MakeVariable> user([](MakeVariable &dialog) {
                dialog.edit()->setText("x");
                dialog.findChild<QPushButton *>("MV_cancelBtn")->click();
                return dialog.result();
            });
            QVERIFY(!MakeVariable::runCreate(canvas->model(), nullptr));
        }
        QVERIFY(Variables::instance()->names().isEmpty());
        QCOMPARE(canvas->undoStack()->count(), 0);
    }
};

// Gives access to the test class, which is defined in this source file only.
QObject *makeMakeVariableTest()
{
    return new TestMakeVariable;
}
#include "test_makevariable.moc"
