// The Python editor window and its translator into C: the translation rules as a table of
// Python text and exact C, the check by the real Python interpreter (and by a stand-in script
// for an interpreter that writes to standard error and still succeeds), the API tree, and the
// download road from the main window through the check, the translation and the real build
// dialog with the ARM compiler and make, the disk peer standing for the controller's disk.
#include "../peers/FakeDisk.h"
#include "../window/ModalDriver.h"
#include "SdkBuild.h"

#include "common/Config.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/CommonHelper.h"
#include "flow/editors/codeEditView.h"
#include "flow/editors/codeedittoolbar.h"
#include "flow/editors/pythonEditView.h"
#include "flow/editors/pythonToC.h"
#include "flow/project/ProgramText.h"
#include "flow/window/EditorWindows.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/buildDialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTextBrowser>
#include <QTreeView>

#include <Qsci/qsciscintilla.h>

using namespace flow;

namespace {

const QString kDone = QString::fromUtf8("下载成功！");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The interpreter named in the configuration for the life of the scope.
struct InterpreterScope
{
    explicit InterpreterScope(const QString &path) { Config::setString(pythonToC::kInterpreterKey, path); }
    ~InterpreterScope() { Config::setString(pythonToC::kInterpreterKey, QString()); }
};

// Runs the translator's check to its one result; counts every result that comes.
struct CheckRun
{
    int results = 0;
    int last = -1;
    bool run(pythonToC &translator, const QString &python)
    {
        QSignalSpy spy(&translator, &pythonToC::endSignal);
        translator.setText(python);
        translator.OnTo();
        if (!spy.wait(20000))
            return false;
        // Nothing more follows the one result.
        QTest::qWait(300);
        results = spy.size();
        last = spy.last().at(0).toInt();
        return true;
    }
};

// A program folder with a copy of the SDK tree the build lays out, and a controller disk.
struct Controller
{
    QTemporaryDir dir;
    FakeDisk disk;
    QString why;
    QString mounted;
    bool ready = false;

    Controller()
    {
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &why);
        if (example.isEmpty())
            return;
        const QString sdk = QFileInfo(example + QStringLiteral("/../..")).canonicalFilePath();
        QDir().mkpath(dir.filePath(QStringLiteral("Nerivo_GCC")));
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), sdk + QStringLiteral("/Nerivo1"),
                                                    dir.filePath(QStringLiteral("Nerivo_GCC"))}) != 0) {
            why = QStringLiteral("cannot copy the SDK tree");
            return;
        }
        buildDialog::setApplicationFolder(dir.path());
        mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        CommonHelper::instance()->setControllerType(4, false);
        ready = true;
    }
    ~Controller() { buildDialog::setApplicationFolder(QString()); }
};

// Closes the build dialog once it shows a final state; counts the dialogs.
class BuildWatch : public QObject
{
public:
    QStringList states;
    int dialogs = 0;
    // The dialog reached a final state and was closed.
    bool finished = false;
    BuildWatch() { qApp->installEventFilter(this); }
    ~BuildWatch() override { qApp->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *dialog = qobject_cast<buildDialog *>(watched);
        if (!dialog || event->type() != QEvent::Show)
            return false;
        ++dialogs;
        connect(dialog, &buildDialog::stateShown, this, [this, dialog](const QString &state) {
            states << state;
            if (state == kDone || state == QString::fromUtf8("下载失败！") || state == QString::fromUtf8("编译失败！"))
                QTimer::singleShot(0, dialog, [this, dialog] {
                    dialog->button()->click();
                    finished = true;
                });
        });
        QTimer::singleShot(120000, dialog, [dialog] { dialog->close(); });
        return false;
    }
};

QString header() { return QStringLiteral("#include \"volturn.h\"\n"); }

} // namespace

class TestPythonEditor : public QObject
{
    Q_OBJECT
private slots:
    // Python text in, exact C text out.
    void translation_data()
    {
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("c");
        QTest::newRow("assignment declares a float")
            << "speed = 40" << header() + "float speed = 0;\nvoid user_main()\n{\nspeed = 40;\n}\n";
        QTest::newRow("range loop, then a print of a float")
            << "speed = 40\nfor i in range(0,10):\n    speed = i\nprint(speed)"
            << header() + "int i = 0;\nfloat speed = 0;\nvoid user_main()\n{\nspeed = 40;\nfor (i = 0;i < 10; ++i) \n{\n"
                          "        speed = i;\n}\nPrintf(\"%f \", speed);\n}\n";
        // The flowchart's counted loop writes range with the count alone: it counts from 0.
        QTest::newRow("range with one argument counts from 0")
            << "for i in range (n + 1):\n    x = i"
            << header() + "int i = 0;\nfloat x = 0;\nvoid user_main()\n{\nfor (i = 0;i < n + 1; ++i) \n{\n        x = i;\n}\n\n}";
        // A lone pass writes no line but keeps its block, so the if still has a body.
        QTest::newRow("a block of only pass is an empty block; elif")
            << "x = 0\nif x > 1:\n    pass\nelif x > 1:\n    x = 2\n"
            << header() + "float x = 0;\nvoid user_main()\n{\nx = 0;\nif (x > 1)\n{\n}\nelse if (x > 1)\n{\n        x = 2;\n}\n\n}";
        QTest::newRow("names holding word tokens keep their letters")
            << "random = 3\nnote = 1\nimportant = 2\ncompass = 4"
            << header() + "float compass = 0;\nfloat important = 0;\nfloat note = 0;\nfloat random = 0;\nvoid user_main()\n{\n"
                          "random = 3;\nnote = 1;\nimportant = 2;\ncompass = 4;\n}\n";
        QTest::newRow("words in strings and comments stay; import statements go")
            << "import time\nimport Volturn\nx = 1\nif x > 1 and not x < 0 or x == 5:\n    print(\"and or not\")\n# print and pass\n"
            << header() + "float x = 0;\nvoid user_main()\n{\nx = 1;\nif (x > 1 && ! x < 0||x == 5)\n{\n"
                          "        Printf(\"and or not\");;\n}\n// print and pass;\n}\n";
        QTest::newRow("a comment after code stands above it")
            << "x = 1  # note and pass\n    # inside\nprint(x)"
            << header() + "float x = 0;\nvoid user_main()\n{\n// note and pass;\nx = 1;\n{\n        // inside;\n}\nPrintf(\"%f \", x);\n}\n";
        QTest::newRow("text assignment")
            << "name=\"ab\"" << header() + "char name[100] = {0};\nvoid user_main()\n{\nmemcpy(name, \"ab\", sizeof(\"ab\"));\n}\n";
        QTest::newRow("a function, then the main program")
            << "def go():\n    Volturn.set_motor(1,80)\n\ngo()\n"
            << header() + "void go()\n{\n        set_motor(1,80);\n}\nvoid user_main()\n{\ngo();\n}\n";
        QTest::newRow("a function open at the end is kept, closed")
            << "x = 1\ndef f():\n    y = 1\n    if y:\n        y = 2"
            << header() + "float x = 0;\nvoid f()\n{\n        y = 1;\n        if (y)\n{\n                y = 2;\n}\n}\n"
                          "void user_main()\n{\nx = 1;\n}\n";
    }
    void translation()
    {
        QFETCH(QString, python);
        QFETCH(QString, c);
        pythonToC translator(python);
        translator.translate();
        QCOMPARE(translator.text(), c);
        // A second run on the same text: the variable table starts empty again.
        translator.setText(python);
        translator.translate();
        QCOMPARE(translator.text(), c);
    }

    // What the translator makes of a program with a loop, a condition, a sensor reading, a
    // display, a servo and the line-patrol calls builds with the SDK's make against the real
    // board library (patr_motor included).
    void translatedProgramBuilds()
    {
        QString why;
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &why);
        if (example.isEmpty())
            QSKIP(qPrintable(why));
        pythonToC translator(QStringLiteral(
            "import Volturn\n"
            "speed = 40  # the motor's power\n"
            "for i in range(0,3):\n"
            "    ult_1 = Volturn.get_ultra_distance(2)\n"
            "    if ult_1 > 10 and speed > 0:\n"
            "        Volturn.set_motor(1,80)\n"
            "    else:\n"
            "        Volturn.servo_ctrl(1, 716, 512, 0)\n"
            "print(speed)\n"
            // The shape the flowchart's own if step writes: an else of only pass.
            "if speed > 50:\n"
            "    speed = 50\n"
            "else:\n"
            "    pass\n"
            "Volturn.patr_init(100, -100, 1, 2, 1, 2, 3, 4, 5, 0)\n"
            "Volturn.patr_motor()\n"));
        translator.translate();
        QTemporaryDir work;
        const sdk_build::ToolRun made = sdk_build::makeProgram(example, work.path(), translator.text(), 1);
        QVERIFY2(made.exitCode == 0, qPrintable(translator.text() + made.errors));
        QVERIFY(QFile::exists(work.filePath(QStringLiteral("build/gcc/objects/T.bin"))));
    }

    // The flowchart's own Python text, from a chart on the real main window, through the
    // interpreter's check, the translator and the SDK's make: a loop holding a brightness step and a condition on a
    // sensor whose branches show a number and turn a servo.
    void chartTextBuilds_data()
    {
        QTest::addColumn<QString>("loop");
        QTest::addColumn<QString>("loopLine");
        QTest::addColumn<QStringList>("linked");
        const QStringList calls{"TQ_AI", "get_temperature", "set_disp_normal", "servo_ctrl"};
        QTest::newRow("endless") << "<module id='303'/>" << "while(1):" << calls;
        QTest::newRow("counted") << "<module id='301' times='5'/>" << " in range (5):" << calls;
        // The variable starts at 0 and nothing changes it: the compiler leaves the body out.
        QTest::newRow("counted by a variable")
            << "<module id='301' bVar='1' type='1' index='2'/>" << " in range (gi_3):" << QStringList();
    }
    void chartTextBuilds()
    {
        QFETCH(QString, loop);
        QFETCH(QString, loopLine);
        QFETCH(QStringList, linked);
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
        QString why;
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &why);
        if (example.isEmpty())
            QSKIP(qPrintable(why));
        programModel() = ProgramModel();
        MainWindow window;
        tqprogramscene *scene = window.programView()->programScene();
        auto add = [scene](supermodule *after, const QString &xml, supermodule **link) {
            QDomDocument doc;
            doc.setContent(xml);
            const QDomElement element = doc.documentElement();
            supermodule *step = createModuleById(element.attribute(QStringLiteral("id")).toInt());
            scene->addItem(step);
            step->loadElement(element);
            *link = step;
            step->m_pParent = after;
            step->ownid = after->chainHead()->ownid;
            return step;
        };
        supermodule *main = window.programView()->mainStep();
        supermodule *outer = add(main, loop, &main->m_pNext);
        supermodule *light = add(outer, QStringLiteral("<module id='200' value='2' index='0'/>"), &outer->m_pLeft);
        supermodule *condition =
            add(light,
                QStringLiteral("<module id='300' b2='0' sensor1_1='1' sensor1type_1='8' sensor1index_1='3' "
                               "operate_1='&gt;' value2_1='30' logicType_1='&amp;&amp;' operate_2='==' "
                               "logicType_2='&amp;&amp;'><left id='-1'/><right id='-1'/></module>"),
                &light->m_pNext);
        add(condition, QStringLiteral("<module id='109'/>"), &condition->m_pLeft);
        add(condition, QStringLiteral("<module id='107'/>"), &condition->m_pRight);

        const QString python = buildCurrentProgramText(TextKind::Python);
        QVERIFY2(python.contains(loopLine), qPrintable(python));
        QVERIFY2(python.contains(QLatin1String("Volturn.get_temperature(5)>30:")), qPrintable(python));
        // The road of Download: the real interpreter's check, then the translation.
        pythonToC translator{QString()};
        CheckRun check;
        QVERIFY(check.run(translator, python));
        QCOMPARE(check.results, 1);
        QVERIFY2(check.last == 0, qPrintable(translator.errorText() + python));
        const QString c = translator.text();
        QTemporaryDir work;
        const sdk_build::ToolRun made = sdk_build::makeProgram(example, work.path(), c, 1);
        QVERIFY2(made.exitCode == 0, qPrintable(python + c + made.errors.left(4000)));
        QVERIFY2(!made.errors.contains(QLatin1String("implicit declaration")), qPrintable(c + made.errors));
        const QString symbols =
            sdk_build::run(QStringLiteral("arm-none-eabi-nm"), {work.filePath(QStringLiteral("build/gcc/objects/T.elf"))})
                .output;
        for (const QString &name : qAsConst(linked))
            QVERIFY2(symbols.contains(QStringLiteral(" T ") + name + QLatin1Char('\n')), qPrintable(name));
        programModel() = ProgramModel();
    }

    // The real interpreter's check: one result per run; a syntax error names its line and
    // builds nothing; an interpreter that cannot start says so, with its path.
    void check()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
        pythonToC translator{QString()};
        CheckRun bad;
        QVERIFY(bad.run(translator, QStringLiteral("if x\n    y = 1\n")));
        QCOMPARE(bad.results, 1);
        QCOMPARE(bad.last, 1);
        QVERIFY2(translator.errorText().contains(QLatin1String("line 1")), qPrintable(translator.errorText()));
        QCOMPARE(readAll(pythonToC::checkedFile()), QByteArray("if x\n    y = 1\n"));

        CheckRun good;
        QVERIFY(good.run(translator, QString::fromUtf8("# 前进\nspeed = 40\n")));
        QCOMPARE(good.results, 1);
        QCOMPARE(good.last, 0);
        QCOMPARE(translator.text(), header() + "float speed = 0;\nvoid user_main()\n{\n// 前进;\nspeed = 40;\n}\n");

        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("no-python"));
        InterpreterScope none(missing);
        CheckRun notStarted;
        QVERIFY(notStarted.run(translator, QStringLiteral("x = 1\n")));
        QCOMPARE(notStarted.results, 1);
        QCOMPARE(notStarted.last, 1);
        QVERIFY2(translator.errorText().contains(missing), qPrintable(translator.errorText()));
    }

    // A program of every kind of line (keywords as words, inside names, strings and comments;
    // comments after code; nested blocks; triple-quoted text) translates to the C text the
    // translator has always given for it.
    void variedProgramKeepsItsText()
    {
        const QByteArray python = readAll(QStringLiteral(NV_PYTOC_FIXTURES "/varied.py"));
        const QByteArray expected = readAll(QStringLiteral(NV_PYTOC_FIXTURES "/varied.c"));
        QVERIFY(!python.isEmpty() && !expected.isEmpty());
        pythonToC translator(QString::fromUtf8(python));
        translator.translate();
        QCOMPARE(translator.text().split(QLatin1Char('\n')), QString::fromUtf8(expected).split(QLatin1Char('\n')));
    }

    // A py_compile.py or tokenize.py in the folder the IDE was started from (a project folder
    // opened from a terminal) never runs in place of the standard modules.
    void checkIgnoresTheStartFolder_data()
    {
        QTest::addColumn<QString>("module");
        QTest::newRow("py_compile") << "py_compile.py";
        QTest::newRow("tokenize") << "tokenize.py";
    }
    void checkIgnoresTheStartFolder()
    {
        QFETCH(QString, module);
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString marker = folder.filePath(QStringLiteral("planted-ran"));
        QFile planted(folder.filePath(module));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        planted.write(QStringLiteral("open('%1', 'w').write('ran')\n").arg(marker).toUtf8());
        planted.close();
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        pythonToC translator{QString()};
        CheckRun run;
        const bool ended = run.run(translator, QStringLiteral("speed = 40\n"));
        QDir::setCurrent(before);
        QVERIFY(ended);
        QCOMPARE(run.last, 0);
        QVERIFY2(!QFile::exists(marker), "the planted module ran");
        QVERIFY(translator.text().contains(QLatin1String("speed = 40;")));
    }

    // An interpreter that writes to standard error yet ends with 0: one result, the translation.
    // (A script stands in for the interpreter: the real one says nothing on a good text.)
    void warningsDoNotStopTheTranslation()
    {
        QTemporaryDir dir;
        const QString script = dir.filePath(QStringLiteral("warns.sh"));
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\necho 'warning: first' >&2\nsleep 0.2\necho 'warning: second' >&2\nexit 0\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        InterpreterScope warns(script);
        pythonToC translator{QString()};
        CheckRun run;
        QVERIFY(run.run(translator, QStringLiteral("speed = 40")));
        QCOMPARE(run.results, 1);
        QCOMPARE(run.last, 0);
        QVERIFY(translator.text().contains(QLatin1String("float speed = 0;")));
    }

    // The tree of calls: five categories; a category inserts nothing; an entry inserts its
    // example and leaves the cursor after it. The editor is opened through the toolbar's
    // hand-off, so its wiring to the window is checked too.
    void apiTree()
    {
        programModel().projectModified = false;
        MainWindow window;
        window.toolBar()->OnEditPython();
        pythonEditView *view = window.editorWindows()->existingPythonEditor();
        QVERIFY(view);
        QStandardItemModel *model = view->apiModel;
        QStringList categories;
        QList<int> counts;
        for (int row = 0; row < model->rowCount(); ++row) {
            categories << model->item(row)->text();
            counts << model->item(row)->rowCount();
        }
        QCOMPARE(categories, QString::fromUtf8("动作|传感器|运算|高级|巡线").split('|'));
        QCOMPARE(counts, (QList<int>{15, 10, 1, 9, 8}));

        view->setCode(QStringLiteral("x = 1\n"));
        view->editor->setCursorPosition(1, 0);
        view->OnDoubleClicked(model->item(1)->index());
        QCOMPARE(view->editor->text(), QStringLiteral("x = 1\n"));
        QStandardItem *humidity = model->item(1)->child(3);
        QCOMPARE(humidity->text(), QStringLiteral("Volturn.get_humidity"));
        view->OnDoubleClicked(humidity->index());
        QCOMPARE(view->editor->text(), QStringLiteral("x = 1\nhum_1 = Volturn.get_humidity(2)"));
        int line = 0, index = 0;
        view->editor->getCursorPosition(&line, &index);
        QCOMPARE(line, 1);
        QCOMPARE(index, 31);
        QStandardItem *print = model->item(0)->child(2);
        QCOMPARE(print->text(), QStringLiteral("Volturn.Print"));
        view->editor->setCursorPosition(0, 0);
        view->OnDoubleClicked(print->index());
        QVERIFY(view->editor->text().startsWith(QLatin1String("Volturn.Printf(,,,,,,,,)x = 1")));
        QVERIFY(!model->item(0)->child(1)->toolTip().isEmpty());

        // Only the compile window in the view menu; it shows and hides the pane.
        QList<QAction *> entries = view->toolBar->viewMenu()->actions();
        QVERIFY(!entries.at(0)->isVisible());
        QCOMPARE(entries.at(1)->text(), QString::fromUtf8("编译窗口"));
        QVERIFY(view->outputPane->isVisibleTo(view));
        entries.at(1)->trigger();
        QVERIFY(!view->outputPane->isVisibleTo(view));
        entries.at(1)->trigger();
        QVERIFY(view->outputPane->isVisibleTo(view));
        QVERIFY(view->windowTitle().endsWith(QLatin1String(":  untitled.txt[*]")));
    }

    // A typed block keeps the blanks it was indented with: the next line is indented with four
    // blanks, no tab, so the check takes the file.
    void autoIndentUsesBlanks()
    {
        programModel().projectModified = false;
        MainWindow window;
        window.show();
        window.OnEditPython();
        pythonEditView *view = window.editorWindows()->existingPythonEditor();
        QVERIFY(view);
        view->setCode(QString());
        QsciScintilla *editor = view->editor;
        editor->setFocus();
        QTest::keyClicks(editor, QStringLiteral("if x > 1:"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClick(editor, Qt::Key_Tab);
        QTest::keyClicks(editor, QStringLiteral("x = 2"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTest::keyClicks(editor, QStringLiteral("y = 3"));
        QCOMPARE(editor->text(), QStringLiteral("if x > 1:\n    x = 2\n    y = 3"));
        QVERIFY(!editor->text().contains(QLatin1Char('\t')));
    }

    // In both editors Ctrl+A selects the whole text and opens nothing; Ctrl+Shift+S opens the
    // save dialog of Save As.
    void selectAllAndSaveAsKeys_data()
    {
        QTest::addColumn<bool>("python");
        QTest::newRow("C editor") << false;
        QTest::newRow("Python editor") << true;
    }
    void selectAllAndSaveAsKeys()
    {
        QFETCH(bool, python);
        programModel().projectModified = false;
        MainWindow window;
        window.show();
        SourceEditorWindow *view = nullptr;
        if (python) {
            window.OnEditPython();
            view = window.editorWindows()->existingPythonEditor();
        } else {
            window.OnEditCode();
            view = window.editorWindows()->existingCodeEditor();
        }
        QVERIFY(view);
        QApplication::setActiveWindow(view);
        QVERIFY(QTest::qWaitForWindowActive(view));
        QsciScintilla *editor = view->editor;
        editor->setFocus();
        const QString text = editor->text();
        QVERIFY(!text.isEmpty());
        ModalDriver driver;
        QSignalSpy saveAs(view->toolBar, &codeedittoolbar::saveAsSignal);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::qWait(200);
        QCOMPARE(editor->selectedText(), text);
        QCOMPARE(saveAs.size(), 0);
        QCOMPARE(driver.unexpected(), 0);

        QString title;
        driver.add(ModalDriver::rejectFileDialog(&title));
        QTimer::singleShot(0, [editor] { QTest::keyClick(editor, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); });
        QTRY_VERIFY(driver.done());
        QCOMPARE(saveAs.size(), 1);
        QVERIFY(!title.isEmpty());
        QCOMPARE(driver.unexpected(), 0);
    }

    // kqpy files hold the text byte for byte; the save question guards a changed text.
    void filesAndSaveQuestion()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QString::fromUtf8("巡线.kqpy"));
        programModel().projectModified = false;
        MainWindow window;
        window.OnEditPython();
        pythonEditView *view = window.editorWindows()->existingPythonEditor();
        const QString text = QString::fromUtf8("# 巡线\r\nspeed = 40\n");
        view->setCode(QString());
        view->editor->insert(text);
        ModalDriver driver;
        QString filter;
        driver.add([&](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            filter = dialog->nameFilters().join(QStringLiteral(";;"));
            dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
            static_cast<QDialog *>(dialog)->accept();
            return !dialog->isVisible();
        });
        view->OnSave();
        QVERIFY(driver.done());
        QCOMPARE(filter, QStringLiteral("files (*.kqpy)"));
        QCOMPARE(readAll(path), text.toUtf8());
        QCOMPARE(view->windowTitle(), QString::fromUtf8("柯梵流程图编程 v1.5.19 2022-11-25:  巡线.kqpy[*]"));

        // Opened from the main window, as a kqpy file named to it.
        view->OnNew();
        window.show();
        QCOMPARE(window.openFile(path), MainWindow::FileKind::PythonSource);
        QCOMPARE(view->editor->text(), text);
        QVERIFY(view->isVisible());
        QVERIFY(!window.isVisible());

        view->editor->append(QStringLiteral("x = 1\n"));
        QString asked;
        driver.add(ModalDriver::clickBoxButton(QString::fromUtf8("取消"), &asked));
        view->toolBar->button(QStringLiteral("toFlowButton"))->click();
        QVERIFY(driver.done());
        QCOMPARE(asked, QString::fromUtf8("文件已经修改.\n是否保存？"));
        QVERIFY(view->isVisible());
        QCOMPARE(driver.unexpected(), 0);
    }

    // The main road: the chart's Python text (the main program alone), checked, translated and built with the real make
    // onto the disk; a typed syntax error shows the interpreter's message and builds nothing;
    // a failed build of the translated C shows the compiler's messages under a heading.
    void downloadThroughTheBuildDialog()
    {
        Controller controller;
        if (!controller.ready)
            QSKIP(qPrintable(controller.why));
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is not installed");
        programModel().projectModified = false;
        MainWindow window;
        window.showMaximized();
        window.OnEditPython();
        pythonEditView *view = window.editorWindows()->existingPythonEditor();
        QVERIFY(view->isVisible() && view->isMaximized());
        QVERIFY(!window.isVisible());
        const QString chart = buildCurrentProgramText(TextKind::Python);
        QCOMPARE(view->editor->text(), chart);
        view->toolBar->programNameEdit->setText(QStringLiteral("Py1"));

        BuildWatch watch;
        view->toolBar->button(QStringLiteral("downloadButton"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(watch.dialogs, 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(watch.finished, 120000);
        QCOMPARE(watch.states.last(), kDone);
        QTRY_VERIFY(QFile::exists(controller.mounted + QStringLiteral("/Py1.bin")));
        QTRY_VERIFY(view->outputPane->toPlainText().isEmpty());

        // A syntax error: the interpreter's message with the editor's line, no build.
        view->setCode(QStringLiteral("x = 1\nif x\n    x = 2\n"));
        view->toolBar->button(QStringLiteral("downloadButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(view->outputPane->toPlainText().contains(QLatin1String("line 2")), 20000);
        QTest::qWait(300);
        QCOMPARE(watch.dialogs, 1);

        // Good Python whose C does not build: the compiler's words, headed as the C's.
        view->setCode(QStringLiteral("undefined_call(1)\n"));
        view->toolBar->button(QStringLiteral("downloadButton"))->click();
        watch.finished = false;
        QTRY_COMPARE_WITH_TIMEOUT(watch.dialogs, 2, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(watch.finished, 120000);
        QTRY_VERIFY(view->outputPane->toPlainText().contains(QLatin1String("undefined_call")));
        QVERIFY(view->outputPane->toPlainText().startsWith(QString::fromUtf8("由 Python 程序翻译成的 C 程序的编译信息：")));
    }
};

QObject *makePythonEditorTest()
{
    return new TestPythonEditor;
}

#include "test_pythoneditor.moc"
