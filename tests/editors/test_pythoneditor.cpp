// The Python editor window and the translation of Python programs into C: the line-based
// translator on its worked lines and with the real py_compile checker, the script-based
// translator on the embedded runtime with every palette program, each C result checked by the
// real ARM compiler, the manager, and the window as the main window opens it.
#include "GccBuild.h"
#include "../window/ModalDriver.h"

#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Constants.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/CodeWindows.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "codegen/GenEnvironment.h"
#include "codegen/PythonCode.h"
#include "codegen/TopScript.h"
#include "device/python/PythonScript.h"
#include "editors/CodeEditor.h"
#include "editors/EmbeddedPython.h"
#include "editors/FunctionTree.h"
#include "editors/TranslatorBase.h"
#include "editors/codeedittoolbar.h"
#include "editors/pythonEditView.h"
#include "editors/pythonToC.h"

#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMenu>
#include <QStandardItemModel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QSignalSpy>
#include <QTest>

using namespace code_gen;

namespace {
// Stands in for a project's variables when paletteProgram generates code. The names speed and n
// are the ones its setVar:to: blocks use, so each of them finds a code name here.
struct Env : code_gen::GenEnvironment {
    QStringList variableCodeNames() const override { return {"var_speed", "var_n"}; }
    // Maps "speed" to "var_speed" and "n" to "var_n". Any other name gives a null string, so a
    // block that needs another variable must have it added here and in variableCodeNames.
    QString variableCodeName(const QString &name) const override
    {
        return name == QLatin1String("speed") || name == QLatin1String("n") ? QStringLiteral("var_") + name : QString();
    }
    bool isEventOpcode(const QString &opcode) const override { return BlockCatalogue::categoryOf(opcode) == 21; }
};

// Counts the arguments a block takes, one for each word that starts with % and has at least one
// more character. "say %s at %n" gives 2, and a lone % counts as text. The split is on blanks
// only, so two slots written without a blank between them would count as one.
int slotCount(const QString &spec)
{
    int count = 0;
    for (const QString &word : spec.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word.startsWith(QLatin1Char('%')) && word.size() >= 2)
            ++count;
    return count;
}

// Text that does not parse gives an empty array and no message, so a typing error in a literal
// shows only as a missing script.
QJsonArray json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).array();
}

// Every block of the controller's palettes with its catalogue defaults, as the code
// generator's own palette test builds it.
QString paletteProgram(int type)
{
    // The command list is a shared instance, so this load decides which categories the loop below
    // walks and stays in force after the function returns.
    CommandList::instance()->load(type);
    // Appended, not braced: with one element, QJsonArray{inner} is a copy of inner for clang.
    QJsonArray mainStack = QJsonArray() << QJsonArray{"main", "m"};
    // Scripts that start with a hat block go in here during the loop. The main stack and the
    // procedure are added after it, once the stack holds its blocks.
    TopScriptList scripts;
    int blocks = 0;
    for (const PaletteCategory &category : qAsConst(CommandList::instance()->categories)) {
        for (const QString &opcode : category.opcodes) {
            if (opcode.startsWith(QLatin1String("separator")))
                continue;
            // Column 0 of a catalogue row is the block's text with its slots, column 1 its shape,
            // and the defaults start at column 4. Rows of fewer than four columns are passed over.
            const QStringList row = BlockCatalogue::findRow(opcode);
            if (row.size() < 4)
                continue;
            const QString shape = row.at(1);
            QJsonArray block{opcode, QStringLiteral("b%1").arg(++blocks)};
            const int slotTotal = slotCount(row.at(0));
            // Slot i takes column 4 + i. A row with too few defaults gets null strings for the
            // rest, so the block still carries one argument for each slot and the bodies appended
            // below land at the right position.
            for (int i = 0; i < slotTotal; ++i)
                block.append(4 + i < row.size() ? row.at(4 + i) : QString());
            // A single wait serves as the content of the blocks that enclose others: shapes c and
            // f get it once, shape e twice, for its two branches.
            const QJsonArray body = QJsonArray() << QJsonArray{"controlWait", "w", "1"};
            if (shape == QLatin1String("c") || shape == QLatin1String("f"))
                block.append(body);
            if (shape == QLatin1String("e")) {
                block.append(body);
                block.append(body);
            }
            // A value block cannot stand as a statement, so each one is placed three times:
            // assigned to a variable, tested as a condition and shown on the display. The
            // translator thus meets each expression in all three places.
            if (shape == QLatin1String("r") || shape == QLatin1String("b")) {
                mainStack.append(QJsonArray{"setVar:to:", "s", "speed", block});
                mainStack.append(QJsonArray{"controlIf", "i", block, body});
                mainStack.append(QJsonArray{"actionDisplay", "d", "k_line1", block});
            } else if (shape == QLatin1String("h")) {
                // A hat block begins a script of its own. The running block number goes into its y
                // position, so no two of these scripts share a place.
                scripts << TopScript{QPointF(0, 100 + blocks), QJsonArray{block, QJsonArray{"controlWait", "w", "1"}}};
            } else if (opcode == QLatin1String("controlBreak")) {
                // A break is valid only inside a loop, in Python as in C, so it gets a forever
                // loop around it and does not go into the main stack bare.
                mainStack.append(QJsonArray{"controlForever", "f", QJsonArray() << block});
            } else {
                mainStack.append(block);
            }
        }
    }
    scripts << TopScript{QPointF(0, 0), mainStack};
    // One procedure with a text, a number and a truth parameter, whose body reads back the last
    // two. The palette rows alone would not cover definitions and their parameters.
    scripts << TopScript{QPointF(0, 50), json(R"([["procDef","p","say %s at %n ok %b",["text","line","ok"],[],false],
        ["actionDisplay","d","k_line1",["getParam","g","line","n"]],["setVar:to:","s","n",["getParam","g","ok","b"]]])")};
    // The generator is handed the address of env, so env is declared first and outlives it.
    Env env;
    PythonCode gen;
    gen.setEnvironment(&env);
    return gen.generate(scripts);
}

// Keeps empty lines, and a text ending in a newline yields a last empty entry.
QStringList lines(const QString &text)
{
    return text.split(QLatin1Char('\n'));
}

// The files a run leaves behind in a folder, without the folder itself.
void writeText(const QString &path, const QByteArray &text)
{
    // A failed check in here returns from this helper only. The test is marked as failed, but its
    // caller carries on.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
}

// The list holds names only and is sorted by name, so the lists from before and after a run can be
// compared directly. Subfolders do not show up in it.
QStringList filesIn(const QString &dir)
{
    return QDir(dir).entryList(QDir::Files | QDir::NoDotAndDotDot);
}
} // namespace

// Runs the editor from single translator rules up to the window. Translator 1 starts a checker
// process, so its tests wait in the event loop for endSignal. Translator 2 has finished when
// translate returns, so its tests read the results at once. Downloads go to the shared build
// member, which really compiles the C.
class TestPythonEditor : public QObject
{
    Q_OBJECT
private:
    // Serves all tests from initTestCase to cleanupTestCase. Its build counter runs on from case
    // to case, so a test must compare it with a value taken at its own start.
    GccBuild build;

private slots:
    void initTestCase()
    {
        Config::load();
        Config::setString(CONFIG_ID_LANG, QString::number(Language::English));
        Config::save();
        startBlockIdeServices();
        // Installed after the start-up, so this is the service in force when the tests run and
        // OnDownload compiles without a controller attached.
        device::DownloadService::install(&build);
    }
    // The service was given the address of a member of this object, so it is replaced before that
    // object goes away.
    void cleanupTestCase() { device::DownloadService::install(&device::LinkServices::instance()); }

    // The editor's check may start the runtime before the flashing interpreter does (both are
    // opened when first used): the flashing script still finds the program's progress module,
    // and the standard library's extension modules still load.
    void flashingJoinsTheEditorsRuntime()
    {
        QTemporaryDir dir;
        const QString program = dir.filePath(QStringLiteral("user.py"));
        writeText(program, "x = 1\n");
        // This call has to come before PythonScript::instance, because the runtime being started
        // by the editor first is the very case under test.
        QVERIFY(EmbeddedPython::instance().compileSource(program));

        writeText(dir.filePath(QStringLiteral("kflashwrapper.py")),
                  "import termios\n"
                  "from PythonQt.QtCore import KFlashProgress\n"
                  "def kFlash_process(port, baudrate, board, package):\n"
                  "    KFlashProgress.callback('Downloading', 5, 10, '')\n");
        PythonScript *python = PythonScript::instance();
        QVERIFY(python);
        PythonScript::setScriptFolder(dir.path());
        QSignalSpy progress(python, &PythonScript::kFlashProgress);
        QSignalSpy finished(python, &PythonScript::kFlashFinished);
        python->kFlashDownload(QStringLiteral("/dev/null"), 115200, dir.filePath(QStringLiteral("none.kfpkg")));
        // Reset before the first check, since a failed check leaves the function and the next
        // tests would keep the folder of this one.
        PythonScript::setScriptFolder(QString());
        QCOMPARE(finished.count(), 1);
        QVERIFY2(finished.at(0).at(0).toBool(), python->errorOutput().constData());
        QCOMPARE(progress.count(), 1);
        // The script reports 5 of 10, which arrives as 50 percent.
        QCOMPARE(progress.at(0).at(0).toInt(), 50);
    }
    // Runs after each test and each data row, failed ones included, so a controller type set in
    // one case does not reach the next.
    void cleanup() { CommonHelper::instance()->type = 4; }

    // --- Translator 1 ---------------------------------------------------------------------------

    void lineRules_data()
    {
        // Each row gives a program and one line its translation must contain. The line is compared
        // as a whole, so blanks count: the for row ends in a blank and && has none around it.
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("line");
        QTest::newRow("if") << "    if x > 0 and x < 5:\n        pass" << "    if (x > 0&&x < 5)";
        QTest::newRow("while") << "while True:" << "while (true)";
        QTest::newRow("for") << "for i in range(n):" << "for (i = 0;i < n; i += 1) ";
        QTest::newRow("def") << "def blink(n):\n    wait(n)" << "void blink(float n)";
        // C cannot assign to an array, so a text is copied. The sizeof of a literal includes the
        // closing zero, which makes 6 bytes for "robot".
        QTest::newRow("text") << "name = 'robot'" << "memcpy(name , \"robot\", sizeof(\"robot\"));";
        QTest::newRow("print variable") << "x = 1\nprint(x)" << "Printf(\"%f \", x);";
        QTest::newRow("print text and variable") << "x = 1\nprint(\"x is\", x)" << "Printf(\"x is%f \" , x);";
        QTest::newRow("print percent") << "print(\"x %d\" % x)" << "Printf(\"x %d\" , x);";
        QTest::newRow("led") << "display_custom(P1,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))"
                             << "display_custom(P1,(LedMaritx){{0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0}});";
        QTest::newRow("loop variable cut at in") << "for point in range(3):" << "int po = 0;";
        QTest::newRow("elif") << "if x > 2:\n    a()\nelif x > 1:\n    b()" << "else if (x > 1)";
        // The name begins with the letters of the operator not and must still come through whole.
        QTest::newRow("note keeps its name") << "note = 1" << "note = 1;";
        QTest::newRow("if without blank") << "if(x>1):" << "if(x>1);";
        QTest::newRow("pass at the same level stays") << "a()\npass" << "pass;";
    }
    void lineRules()
    {
        QFETCH(QString, python);
        QFETCH(QString, line);
        // Called directly, without the manager, so no checker process starts and the result is
        // there on return.
        const QString c = pythonToC::translateLines(python);
        // This looks for an equal list entry, not a part of the text. The whole C text is printed
        // on failure, since the wanted line alone would not show what came out instead.
        QVERIFY2(lines(c).contains(line), qPrintable(c));
    }

    void workedProgram()
    {
        // Pins the complete output, including the order of its parts: the include, the variables,
        // the functions and then user_main with the remaining statements. The module prefix
        // disappears from calls, and the loop variable i is declared at the top, which is why the
        // for line carries no type.
        const QString python = QStringLiteral(
            "import Volturn\ndef blink(n):\n    for i in range(n):\n        Volturn.set_light(P1, switch_on)\n"
            "x = 3\nname = 'robot'\nwhile True:\n    blink(x)\n");
        QCOMPARE(pythonToC::translateLines(python),
                 QStringLiteral("#include \"korvanite.h\"\nint i = 0;\nchar name[100] = {0};\nfloat x = 0;\n"
                                "void blink(float n)\n{\nfor (i = 0;i < n; i += 1) \n{\n        set_light(P1, switch_on);\n}\n}\n"
                                "void user_main()\n{\nx = 3;\nmemcpy(name , \"robot\", sizeof(\"robot\"));\nwhile (true)\n{\n"
                                "    blink(x);\n}\n\n}"));
        // Imports and blank lines alone still have to give a program with an empty user_main.
        QCOMPARE(pythonToC::translateLines(QStringLiteral("import Volturn\n\nfrom korvanite import *\n\n")),
                 QStringLiteral("#include \"korvanite.h\"\nvoid user_main()\n{\n}\n"));
    }

    void defAfterIndentedMainCode()
    {
        // The main program's open level closes in the main program, not in the function.
        const QString c = pythonToC::translateLines(
            QStringLiteral("while True:\n    wait(1)\ndef f():\n    wait(2)\n"));
        // The def stands last in the Python text but first in the C text, so braces of the two
        // parts could easily end up in the wrong one.
        QCOMPARE(c, QStringLiteral("#include \"korvanite.h\"\nvoid f()\n{\n    wait(2);\n}\n"
                                   "void user_main()\n{\nwhile (true)\n{\n    wait(1);\n}\n}\n"));
    }

    void checkerRuns_data()
    {
        // An empty checker column keeps the translator's own checker. The error column is looked
        // up only when the exit code is not 0.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("checker");
        QTest::addColumn<int>("exitcode");
        QTest::addColumn<QString>("error");
        QTest::newRow("syntax error") << "x = = 1\n" << "" << 1 << "SyntaxError";
        QTest::newRow("missing checker") << "x = 1\n" << "/nonexistent/python3" << 1 << "/nonexistent/python3";
        QTest::newRow("success") << "x = 1\nwait(x)\n" << "" << 0 << "";
    }
    void checkerRuns()
    {
        QFETCH(QString, source);
        QFETCH(QString, checker);
        QFETCH(int, exitcode);
        QFETCH(QString, error);
        TranslatorMgr mgr;
        // The manager hands out its translator by id. The cast is needed because setCheckerProgram
        // belongs to the line-based translator.
        auto *lineTranslator = qobject_cast<pythonToC *>(mgr.translator(1));
        if (!checker.isEmpty())
            lineTranslator->setCheckerProgram(checker);
        QSignalSpy spy(&mgr, &TranslatorMgr::endSignal);
        mgr.translate(source, 1);
        // The checker is a separate process, so the signal arrives through the event loop, and 20
        // seconds is only the upper limit.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        // Waits on after the first signal, so that a run which reported its end twice would be
        // noticed by the count below.
        QTest::qWait(300);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), exitcode);
        if (exitcode)
            QVERIFY2(mgr.errorText().contains(error), qPrintable(mgr.errorText()));
        else
            QVERIFY(mgr.resultText().contains(QLatin1String("wait(x);")));
    }

    // A py_compile.py in the folder the IDE was started from (a project unpacked and opened
    // from a terminal there) is never run in place of the standard checker.
    void checkerIgnoresTheStartFolder()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString marker = folder.filePath(QStringLiteral("planted-ran"));
        QFile planted(folder.filePath(QStringLiteral("py_compile.py")));
        QVERIFY(planted.open(QIODevice::WriteOnly));
        // The planted script creates the marker when it runs. The path is absolute and quoted as a
        // Python string, so the marker appears in the same place whatever folder the script runs
        // in.
        planted.write(QStringLiteral("open(%1, 'w').write('ran')\n").arg(QLatin1Char('\'') + marker + QLatin1Char('\'')).toUtf8());
        planted.close();
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(folder.path()));
        TranslatorMgr mgr;
        QSignalSpy spy(&mgr, &TranslatorMgr::endSignal);
        mgr.translate(QStringLiteral("x = 1\nwait(x)\n"), 1);
        // A QTRY macro would return from the function on a timeout and skip the line that restores
        // the folder. This call hands back the outcome, which is checked once the folder is
        // restored.
        const bool ended = QTest::qWaitFor([&] { return spy.count() == 1; }, 20000);
        QDir::setCurrent(before);
        QVERIFY(ended);
        // Exit code 0 with the translated line shows that a real check took place. Without it, a
        // missing marker could just mean that no checker started.
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QVERIFY(mgr.resultText().contains(QLatin1String("wait(x);")));
        QVERIFY2(!QFile::exists(marker), "the planted py_compile.py ran");
    }

    void newRequestEndsTheRunningCheck()
    {
        TranslatorMgr mgr;
        QSignalSpy spy(&mgr, &TranslatorMgr::endSignal);
        // Only the first program is faulty, so the exit code tells the two runs apart: a 1 would
        // come from the run that should have been ended.
        mgr.translate(QStringLiteral("x = = 1\n"), 1);
        mgr.translate(QStringLiteral("y = 2\n"), 1);
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, 20000);
        QTest::qWait(300);
        // One signal for two requests: the run that was cut off must not report, not even late.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
    }

    // --- Translator 2 and the manager --------------------------------------------------------------

    void managerAnswersForTheCurrentTranslator()
    {
        TranslatorMgr mgr;
        QCOMPARE(mgr.currentId(), 1);
        QVERIFY(mgr.errorText().isEmpty());
        QVERIFY(mgr.resultText().isEmpty());
        QSignalSpy spy(&mgr, &TranslatorMgr::endSignal);
        mgr.translate(QStringLiteral("from korvanite import *\nvar_x = 0.0\nwait(var_x)\n"), 2);
        // No waiting here, because translator 2 sends its signal before translate returns.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 0);
        QCOMPARE(mgr.currentId(), 2);
        QVERIFY2(mgr.resultText().contains(QLatin1String("float var_x = 0.0;")), qPrintable(mgr.resultText()));
        // A failed run after a success leaves no C behind.
        mgr.translate(QStringLiteral("import os\n"), 2);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toInt(), 1);
        QCOMPARE(mgr.errorText(), QStringLiteral("line 1: import os is not supported"));
        QVERIFY(mgr.resultText().isEmpty());
        // An id without a translator runs and reports nothing.
        mgr.translate(QStringLiteral("x = 1\n"), 7);
        QCOMPARE(spy.count(), 2);
        // The import error of the previous run must not be answered for this id.
        QVERIFY(mgr.errorText().isEmpty());
    }

    void syntaxErrorNamesItsLine()
    {
        TranslatorMgr mgr;
        QSignalSpy spy(&mgr, &TranslatorMgr::endSignal);
        // Two good lines come before the bad one, so a line number that was always 1 would not
        // pass.
        mgr.translate(QStringLiteral("x = 1\ny = 2\nif x >:\n    pass\n"), 2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QVERIFY2(mgr.errorText().contains(QLatin1String("line 3")), qPrintable(mgr.errorText()));
        QVERIFY(mgr.errorText().contains(QLatin1String("SyntaxError")));
    }

    void programIsNeverRun()
    {
        const QString marker = QDir::temp().filePath(QStringLiteral("kt-pytoc-must-not-exist"));
        // A file left by an earlier run would look as if the program had been executed.
        QFile::remove(marker);
        TranslatorMgr mgr;
        QSignalSpy spy(&mgr, &TranslatorMgr::endSignal);
        // Opening a file for writing creates it, so running this program, even once, would leave
        // the marker behind.
        mgr.translate(QStringLiteral("open(%1, 'w')\n").arg(QLatin1Char('\'') + marker + QLatin1Char('\'')), 2);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 1);
        QVERIFY2(mgr.errorText().contains(QLatin1String("open() is not supported")), qPrintable(mgr.errorText()));
        mgr.translate(QStringLiteral("x = 1\n"), 1);
        // The spy still holds the signal of the first run, so a count of two means that this run
        // has ended.
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, 20000);
        QVERIFY(!QFile::exists(marker));
    }

    void chineseTextStaysUtf8()
    {
        TranslatorMgr mgr;
        // The text goes from a QString into the embedded runtime and back, and the characters
        // outside ASCII must return unchanged.
        mgr.translate(QStringLiteral("from korvanite import *\nshow(1,\"你好\")\n"), 2);
        QVERIFY2(mgr.resultText().contains(QStringLiteral("show(1,\"你好\");")), qPrintable(mgr.resultText()));
    }

    void palettesTranslateAndCompile_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("type 4") << 4;
        QTest::newRow("type 14") << 14;
        QTest::newRow("type 16") << 16;
    }
    void palettesTranslateAndCompile()
    {
        QFETCH(int, type);
        if (!GccBuild::available())
            QSKIP("arm-none-eabi-gcc is not installed");
        const QString python = paletteProgram(type);
        // Guards against a palette that did not load. The fixed procedure alone would translate
        // and compile as well, and the test would pass with no palette block in it.
        QVERIFY(python.count(QLatin1Char('\n')) > 40);
        TranslatorMgr mgr;
        QSignalSpy spy(&mgr, &TranslatorMgr::endSignal);
        mgr.translate(python, 2);
        QCOMPARE(spy.count(), 1);
        // The generated Python is printed along with the error, since the line number in the
        // message refers to that text.
        QVERIFY2(spy.at(0).at(0).toInt() == 0, qPrintable(mgr.errorText() + "\n---\n" + python));
        const QString c = mgr.resultText();
        build.startDownload(QStringLiteral("Py"), c, 0, QByteArray());
        // The compiler output is cut to 4000 characters so that a long run of messages does not
        // bury the C text after it.
        QVERIFY2(build.exitCode == 0, qPrintable(build.output.left(4000) + "\n---\n" + c));
    }

    // --- The window -----------------------------------------------------------------------------------

    void windowOperations()
    {
        pythonEditView view;
        view.initLayout();
        QVERIFY(qobject_cast<QTextBrowser *>(view.outputPane()));
        ModalDriver driver;
        QString filter;
        // Takes note of the dialog's name filters and then rejects it, so no file is written.
        // Returning false for other widgets tells the driver that this was not the dialog meant.
        driver.add([&filter](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog)
                return false;
            filter = dialog->nameFilters().join(QLatin1Char(';'));
            dialog->reject();
            return true;
        });
        view.OnSaveAs();
        QTRY_VERIFY(driver.done());
        QCOMPARE(filter, QStringLiteral("File(*.kqpy)"));

        CommonHelper::instance()->type = 4;
        pythonEditView tree4;
        tree4.initLayout();
        // A window can open with a starting text, so the editor is emptied and the final
        // comparison covers only what the tree inserts.
        tree4.setCode(QString());
        auto *tree = qobject_cast<FunctionTree *>(tree4.functionTree());
        auto *model = qobject_cast<QStandardItemModel *>(tree->model());
        QModelIndex custom;
        // The model has two levels, groups and their entries, and only the entries are compared
        // with the name.
        for (int r = 0; r < model->rowCount(); ++r)
            for (int e = 0; e < model->item(r)->rowCount(); ++e)
                if (model->item(r)->child(e)->text() == QLatin1String("display_custom"))
                    custom = model->item(r)->child(e)->index();
        // Sends the view's own signal in place of a mouse double click, so the entry does not have
        // to be visible or expanded.
        emit tree->doubleClicked(custom);
        QCOMPARE(tree4.editor()->text(), QStringLiteral("display_custom(P2,(0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0))\n"));
    }

    void downloadTranslatesAndBuilds()
    {
        if (!GccBuild::available())
            QSKIP("arm-none-eabi-gcc is not installed");
        const QString appDir = QCoreApplication::applicationDirPath();
        // Taken before the first download. The comparison further down shows that neither the
        // failed nor the good run left files beside the program.
        const QStringList appFiles = filesIn(appDir);
        pythonEditView view;
        view.initLayout();
        auto *pane = qobject_cast<QTextBrowser *>(view.outputPane());

        // A program that does not translate shows its error and builds nothing.
        const int before = build.builds;
        view.setCode(QStringLiteral("x = 1\ny = 2\nif x >:\n    pass\n"));
        view.OnDownload(QStringLiteral("Py1"));
        QCOMPARE(build.builds, before);
        QVERIFY2(pane->toPlainText().contains(QLatin1String("line 3")), qPrintable(pane->toPlainText()));

        // A good program is built; the compiler said nothing, so the pane stays empty.
        view.setCode(QStringLiteral("from korvanite import *\nvar_n = 0.0\ndef user_task2():\n    global var_n\n"
                                    "    var_n += 1\nwhile True:\n    show(1,\"%.2f\",(float)(var_n))\n    wait(1)\n"));
        view.OnDownload(QStringLiteral("Py2"));
        QCOMPARE(build.builds, before + 1);
        QCOMPARE(build.lastName, QStringLiteral("Py2"));
        // The main program and user_task2 make two tasks.
        QCOMPARE(build.lastTasks, 2);
        QVERIFY2(build.exitCode == 0, qPrintable(build.output));
        QCOMPARE(pane->toPlainText(), QString());
        QCOMPARE(filesIn(appDir), appFiles);
        // Other programs write to /tmp as well: look for the run's own files there.
        for (const QString &name : {QStringLiteral("temp.py"), QStringLiteral("temp.c")}) {
            // The working files must lie in the translator's own folder and not loose in the
            // temporary folder.
            QVERIFY(!filesIn(QDir::tempPath()).contains(name));
            QVERIFY(QFile::exists(TranslatorBase::workFolder() + QLatin1Char('/') + name));
        }
        const QFileInfo work(TranslatorBase::workFolder());
        // In Qt's permission flags 0x0070 covers the group and 0x0007 all others. Both must be
        // zero, so only the owner gets into the folder.
        QCOMPARE(int(work.permissions() & 0x0077), 0);
    }

    void openedFromTheMainWindowsMenu()
    {
        MainWindow window;
        window.show();
        // The window has to be on screen first, otherwise the later check that it is hidden would
        // prove nothing.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QAction *edit = nullptr;
        // The entry is found by its text in the current language, not by its position, so a
        // changed menu order does not matter.
        for (QAction *a : window.toolBar()->codeMenu.actions())
            if (a->text() == TRText::instance()->text(QStringLiteral("k_switch_Python_edit")))
                edit = a;
        QVERIFY(edit);
        edit->trigger();
        pythonEditView *py = window.codeEditors()->pythonWindow();
        QVERIFY(py);
        QTRY_VERIFY(py->isVisible());
        QVERIFY(!window.isVisible());
        QVERIFY2(py->editor()->text().startsWith(QLatin1String("from korvanite import *")), qPrintable(py->editor()->text()));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prog.kqpy"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("wait(1)\n");
        // Closing writes the buffered text out before the window reads the file.
        f.close();
        window.openFileByKind(path);
        // Asked for again, because opening a file may bring up a different window object.
        py = window.codeEditors()->pythonWindow();
        QTRY_VERIFY(py->isVisible());
        QCOMPARE(py->editor()->text(), QStringLiteral("wait(1)\n"));
    }
};

// The tests create widgets, so this needs the main function with a full QApplication.
QTEST_MAIN(TestPythonEditor)
#include "test_pythoneditor.moc"
