// The flowchart project file through the real main window: written and read against an outside
// reader and writer (tests/flow/kqf_peer.py) and xmllint; the limits, the checksum, the action
// block, the recent list, the file-modified prompt, Save into a read-only folder and the
// recovery copy.
#include "flow/canvas/ChainDocument.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/core/StaticTables.h"
#include "flow/actions/ActionImage.h"
#include "flow/hid/hidCommuncation.h"
#include "../peers/FakeHid.h"
#include "flow/project/ProgramText.h"
#include "flow/project/ProjectFile.h"
#include "flow/project/RecentFiles.h"
#include "flow/steps/formodule.h"
#include "flow/window/MainWindow.h"
#include "flow/window/ProjectFiles.h"
#include "flow/window/TQToolBar.h"

#include "../window/ModalDriver.h"
#include "StepWithAttributes.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMessageBox>
#include <QProcess>
#include <QStorageInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>
#include <unistd.h>

using namespace flow;

namespace {

void resetSubPrograms()
{
    for (SubProgramEntry &entry : subProgramTable)
        entry.name = subProgramDefaultName(entry.id - 403);
    for (int &count : subProgramUseCount)
        count = 0;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

QString peer(const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(QStringLiteral("python3"), QStringList{QStringLiteral(NV_KQF_PEER)} + arguments);
    // A peer that did not end (or start) has a code of 0 too.
    const bool ended = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    if (exitCode)
        *exitCode = ended ? process.exitCode() : -1;
    return QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
}


// A file dialog answered with a path, or cancelled for an empty one; its filter is recorded.
ModalDriver::Step chooseFile(const QString &path, QString *filter = nullptr, QString *title = nullptr)
{
    return [path, filter, title](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        if (filter)
            *filter = dialog->nameFilters().join(QStringLiteral(";;"));
        if (title)
            *title = dialog->windowTitle();
        if (path.isEmpty()) {
            dialog->reject();
        } else {
            // The name typed in full, as a user may type it, whatever folder the dialog shows.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return false;
            name->setText(path);
            static_cast<QDialog *>(dialog)->accept();
            return !dialog->isVisible();
        }
        return true;
    };
}

// A message box: its title and text recorded, then the button clicked.
ModalDriver::Step answerBox(const QString &button, QString *title, QString *text, QStringList *buttons = nullptr)
{
    return [button, title, text, buttons](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (!box)
            return false;
        *title = box->windowTitle();
        *text = box->text();
        if (buttons) {
            buttons->clear();
            for (QAbstractButton *b : box->buttons())
                *buttons << b->text();
        }
        for (QAbstractButton *b : box->buttons())
            if (b->text() == button) {
                b->click();
                return true;
            }
        return false;
    };
}

// The main window as start-up builds it, the recent list kept in a test folder.
struct Window
{
    std::unique_ptr<MainWindow> window;
    ModalDriver driver;

    Window()
    {
        programModel() = ProgramModel();
        resetSubPrograms();
        window.reset(new MainWindow);
        window->resize(1366, 768);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    ~Window()
    {
        window.reset();
        resetSubPrograms();
    }
    TQProgramView *view() { return window->programView(); }
    ProjectFiles *files() { return window->projectFiles(); }
    TQToolBar *toolBar() { return window->toolBar(); }
    supermodule *add(supermodule *after, supermodule *step, supermodule **link = nullptr)
    {
        view()->programScene()->addItem(step);
        if (after) {
            (link ? *link : after->m_pNext) = step;
            step->m_pParent = after;
            step->ownid = after->chainHead()->ownid;
        }
        return step;
    }
    int stepCount()
    {
        int n = 0;
        for (QGraphicsItem *item : view()->programScene()->items())
            n += dynamic_cast<supermodule *>(item) != nullptr;
        return n;
    }
    // The chart the outside writer writes, drawn step by step on the canvas.
    void drawReferenceChart()
    {
        supermodule *main = view()->mainStep();
        supermodule *condition = add(main, stepWith(300, {{"b2", "0"}, {"sensor1_1", "1"}, {"operate_1", ">"}, {"value2_1", "40"}}));
        supermodule *loop = add(condition, stepWith(301, {{"times", "3"}}), &condition->m_pLeft);
        add(loop, stepWith(305), &loop->m_pLeft);
        add(condition, stepWith(305), &condition->m_pRight);
        add(condition, stepWith(404));
        for (int steps : {1, 2}) {
            supermodule *task = add(nullptr, createModuleById(kTaskHeadTypeId));
            // The tasks read are ordered by their places: the file's first task stands left.
            programModel().taskHeads.append(task);
            supermodule *last = task;
            for (int i = 0; i < steps; ++i)
                last = add(last, stepWith(305));
        }
        auto *head = subProRootModule::make(404, QStringLiteral("alpha"));
        head->ownid = 404;
        add(nullptr, head);
        programModel().programRoots.append(head);
        add(head, stepWith(305));
        add(nullptr, stepWith(305));
    }
};

// A timer's timeout as its expiry sends it.
void fireTimer(const QTimer &timer)
{
    QMetaObject::invokeMethod(const_cast<QTimer *>(&timer), "timeout", Qt::DirectConnection);
}

QByteArray nested(int levels)
{
    QByteArray inner = "<module id=\"305\"/>";
    for (int i = 0; i < levels; ++i)
        inner = "<module id=\"303\"><left id=\"-1\">" + inner + "</left></module>";
    return "<!DOCTYPE volturn>\n<volturn><basenode>" + inner + "</basenode></volturn>\n";
}

QByteArray manySteps(int count)
{
    QByteArray steps;
    for (int i = 0; i < count; ++i)
        steps += "<module id=\"305\"/>";
    return "<volturn><basenode>" + steps + "</basenode></volturn>";
}

} // namespace

class TestFlowProject : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        buildModuleTypeTables();
    }
    void cleanup()
    {
        QFile::remove(RecentFiles::defaultFile());
        recentFiles() = RecentFiles();
    }

    void checksumOfBytes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("sum");
        QTest::newRow("empty") << QByteArray() << -2;
        QTest::newRow("ascii") << QByteArray("AB") << -(65 + 66) - 2;
        // Bytes above 127 count as negative values.
        QTest::newRow("signed bytes") << QByteArray("\xe8\xbd\xa6") << -(-24 - 67 - 90) - 2;
    }
    void checksumOfBytes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, sum);
        QCOMPARE(ProjectFile::projectChecksum(bytes), sum);
    }

    // Saved through the window's Save; read by the outside reader and xmllint.
    void savedFileReadOutside()
    {
        Window w;
        w.drawReferenceChart();
        w.toolBar()->setProgramName(QStringLiteral("car7"));
        programModel().markModified();
        const QString file = path(QStringLiteral("demo.kqf"));
        w.driver.add(chooseFile(file));
        QCOMPARE(w.files()->OnSaveFile(), 0);
        QVERIFY(w.driver.done());
        QCOMPARE(w.window->windowTitle(), titleFor(file));
        QVERIFY(!w.window->isWindowModified());

        const QByteArray bytes = readAll(file);
        QCOMPARE(bytes.right(ProjectFile::kActionBlockSize), ActionImage::freshFilling());
        int code = -1;
        const QString summary = peer({QStringLiteral("read"), file}, &code);
        QCOMPARE(code, 0);
        const QJsonObject read = QJsonDocument::fromJson(summary.toUtf8()).object();
        QCOMPARE(read.value("root").toString(), QStringLiteral("volturn"));
        const QJsonObject attrs = read.value("attrs").toObject();
        QCOMPARE(attrs.value("version").toString(), QStringLiteral("1.5.19"));
        QCOMPARE(attrs.value("company").toString(), QStringLiteral("Korvanite"));
        QCOMPARE(attrs.value("app").toString(), QStringLiteral("volturn.exe"));
        QCOMPARE(attrs.value("downname").toString(), QStringLiteral("car7"));
        QCOMPARE(read.value("checksumOk").toBool(), true);
        QCOMPARE(read.value("blockSize").toInt(), ProjectFile::kActionBlockSize);
        QCOMPARE(read.value("xmlStartsWith").toString(), QStringLiteral("<!DOCTYPE volturn>\n"));
        QCOMPARE(read.value("children").toArray().last().toString(), QStringLiteral("tagCheck"));
        // One basenode per chain head: main, two tasks, the sub-program, the loose step.
        QStringList heads;
        for (const QJsonValue &base : read.value("basenodes").toArray())
            heads << QString::number(base.toArray().first().toObject().value("id").toInt());
        heads.sort();
        QCOMPARE(heads, (QStringList{"0", "305", "401", "401", "404"}));

        QProcess lint;
        lint.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("head -c -57472 '%1' | xmllint --noout -").arg(file)});
        QVERIFY(lint.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(lint.readAllStandardError()), QString());
        QCOMPARE(lint.exitCode(), 0);
    }

    // A file of the outside writer opens and gives the program text of the same chart drawn.
    void outsideFileOpens()
    {
        const QString file = path(QStringLiteral("outside.kqf"));
        peer({QStringLiteral("write"), file, QStringLiteral("abc")});
        QVERIFY(QFileInfo(file).size() <= ProjectFile::kActionBlockSize);
        QString drawn;
        {
            Window w;
            w.drawReferenceChart();
            // Loop counters run on over the process; both texts start from the same one.
            forLoopCounter = 0;
            drawn = buildProgramText();
        }
        Window w;
        w.view()->currentUndoStack()->push(new QUndoCommand);
        QVERIFY(w.files()->openProject(file));
        forLoopCounter = 0;
        QCOMPARE(buildProgramText().split('\n'), drawn.split('\n'));
        QVERIFY(drawn.contains(QLatin1String("user_task2")));
        QVERIFY(drawn.contains(QLatin1String("subProgram_1")));
        QCOMPARE(w.toolBar()->programName(), QStringLiteral("abc"));
        QCOMPARE(w.window->fileName(), file);
        // Keys from 1 in load order, no undo history, the loose chain still loose.
        const QList<int> keys = programModel().moduleMap.keys();
        QCOMPARE(keys.first(), 1);
        QCOMPARE(keys.last(), keys.size());
        QCOMPARE(w.view()->currentUndoStack()->count(), 0);
        QCOMPARE(programModel().taskHeads.size(), 3);
        QCOMPARE(programModel().programRoots.size(), 2);
        QCOMPARE(programModel().programRoots.at(1)->name, QStringLiteral("alpha"));
        int loose = 0;
        for (QGraphicsItem *item : w.view()->programScene()->items())
            if (auto *step = dynamic_cast<supermodule *>(item))
                if (!step->m_pParent && step->typeId == 305) {
                    ++loose;
                    QCOMPARE(step->opacity(), 0.5);
                }
        QCOMPARE(loose, 1);
    }

    // Tasks are numbered left to right as they stand, whatever order the file lists them in: a
    // project with two tasks opened, saved and opened again, twice, writes the same task
    // functions each time.
    void tasksKeepTheirNumbers()
    {
        const QString file = path(QStringLiteral("tasks.kqf"));
        peer({QStringLiteral("write"), file, QStringLiteral("abc")});
        Window w;
        QVERIFY(w.files()->openProject(file));
        forLoopCounter = 0;
        const QString opened = buildProgramText();
        // The file's first task, at x 700 with one wait, is the left one.
        QVERIFY2(opened.contains(QLatin1String("void user_task1()\n{\n      wait(0);\n}\nvoid user_task2()\n")), qPrintable(opened));
        for (int round = 0; round < 2; ++round) {
            programModel().markModified();
            QCOMPARE(w.files()->OnSaveFile(), 0);
            QVERIFY(w.files()->openProject(file));
            forLoopCounter = 0;
            QCOMPARE(buildProgramText().split('\n'), opened.split('\n'));
        }
    }

    // Saved, opened and saved again, over and over: the same file and the same C and Python
    // text each time; the sub-programs keep the order of their list, the first one made first.
    void saveOpenSaveKeepsTheFile()
    {
        Window w;
        w.drawReferenceChart();
        auto *second = subProRootModule::make(405, QStringLiteral("beta"));
        second->ownid = 405;
        w.add(nullptr, second);
        programModel().programRoots.append(second);
        w.add(second, stepWith(301, {{"times", "2"}}));
        const QString file = path(QStringLiteral("again.kqf"));
        programModel().markModified();
        w.driver.add(chooseFile(file));
        QCOMPARE(w.files()->OnSaveFile(), 0);
        forLoopCounter = 0;
        const QString drawn = buildProgramText();
        QVERIFY(drawn.indexOf(QLatin1String("void subProgram_1")) < drawn.indexOf(QLatin1String("void subProgram_2")));
        QByteArray saved;
        QString c, python;
        for (int round = 0; round < 3; ++round) {
            QVERIFY(w.files()->openProject(file));
            forLoopCounter = 0;
            const QString openedC = buildProgramText();
            const QString openedPython = buildCurrentProgramText(TextKind::Python);
            QCOMPARE(openedC.split('\n'), drawn.split('\n'));
            programModel().markModified();
            QCOMPARE(w.files()->OnSaveFile(), 0);
            if (round > 0) {
                QCOMPARE(openedC.split('\n'), c.split('\n'));
                QCOMPARE(openedPython.split('\n'), python.split('\n'));
                QCOMPARE(readAll(file).split('\n'), saved.split('\n'));
            }
            c = openedC;
            python = openedPython;
            saved = readAll(file);
        }
        // Another session writes the same bytes: the attributes stand in one order, not in
        // the order of a hash seeded anew by every run.
        QVERIFY2(saved.contains("<volturn version=\"1.5.19\" company=\"Korvanite\" app=\"volturn.exe\" downname="), saved.constData());
        QCOMPARE(saved.count("<module x=\""), saved.count("<module "));
        QVERIFY2(saved.contains("\" id=\"301\" ownid=\"405\" moduleKey=\""), saved.constData());
    }

    // Files that do not open leave the chart, the title and the modified mark as they were;
    // the box says which kind of damage the reader found, and where.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        const QString file = QDir::temp().filePath(QStringLiteral("nv-ref-%1.kqf").arg(getpid()));
        peer({QStringLiteral("write"), file, QStringLiteral("abc")});
        const QByteArray good = readAll(file);
        QFile::remove(file);
        QByteArray edited = good;
        edited.replace("times=\"3\"", "times=\"4\"");
        const QString failed = QString::fromUtf8("文件打开失败\n");
        QTest::newRow("one character changed") << edited << QString::fromUtf8("文件校验错误");
        QTest::newRow("not XML") << QByteArray("volturn, but not as XML <")
                                 << failed + QString::fromUtf8("文件不是流程图，或者已经损坏：第 1 行第 1 列的 XML 有误。");
        QTest::newRow("broken off") << QByteArray("<!DOCTYPE volturn>\n<volturn>\n    <basenode>\n        <module id=\"0\"")
                                    << failed + QString::fromUtf8("文件不是流程图，或者已经损坏：第 4 行第 22 列的 XML 有误。");
        QTest::newRow("nested 65 deep") << nested(65) << failed + QString::fromUtf8("流程图中的步骤嵌套超过 64 层（第 2 行）。");
        QTest::newRow("10001 steps") << manySteps(10001) << failed + QString::fromUtf8("流程图中的步骤超过 10000 个（第 1 行）。");
        // Saved by the program, a chart ends with its action block: the reason is the XML
        // part's, not that of the whole file, which the block makes no text at all.
        const QByteArray block = ActionImage::resetFilling();
        QTest::newRow("nested 65 deep, with its action block")
            << nested(65) + block << failed + QString::fromUtf8("流程图中的步骤嵌套超过 64 层（第 2 行）。");
        QTest::newRow("10001 steps, with its action block")
            << manySteps(10001) + block << failed + QString::fromUtf8("流程图中的步骤超过 10000 个（第 1 行）。");
        QTest::newRow("10001 steps, its action block cut off")
            << manySteps(10001) + block.left(1000) << failed + QString::fromUtf8("流程图中的步骤超过 10000 个（第 1 行）。");
        const QString blockOf = QString::fromUtf8("文件末尾的舵机动作数据有 %1 字节，应为 57,472 字节：文件不完整，或者被改动过。");
        QTest::newRow("action block cut off") << good + block.left(block.size() - 100) << failed + blockOf.arg("57,372");
        QTest::newRow("action block cut to a few bytes") << good + block.left(7) << failed + blockOf.arg(7);
        QTest::newRow("action block padded") << good + block + QByteArray(16, '\0') << failed + blockOf.arg("57,488");
        QByteArray broken = good;
        broken.replace("<basenode>", "<basenode");
        QTest::newRow("XML broken before a whole block")
            << broken + block << failed + QString::fromUtf8("文件不是流程图，或者已经损坏：第 4 行第 9 列的 XML 有误。");
        QTest::newRow("XML above 8 MiB")
            << QByteArray("<volturn>" + QByteArray(int(ChainLimits::kMaxXmlBytes), ' ') + "</volturn>")
            << failed + QString::fromUtf8("文件太大（超过 8 MB），不是本程序保存的流程图。");
        QTest::newRow("entities") << QByteArray("<!DOCTYPE volturn [<!ENTITY a \"aaaa\">]><volturn><basenode>&a;</basenode></volturn>")
                                  << failed + QString::fromUtf8("文件中的 XML 声明了实体（第 1 行），本程序保存的流程图中没有这种内容。");
        // Charts that would lose steps when built, and so at the next save: the main step's
        // element where it would take the main chain from the steps read before it, a step
        // that names no step type, a second head of one sub-program.
        const QByteArray main = "<basenode><module id=\"0\"/><module id=\"305\"/><module id=\"305\"/></basenode>\n";
        const auto chart = [](const QByteArray &chains) { return "<!DOCTYPE volturn>\n<volturn>\n" + chains + "</volturn>\n"; };
        const QString noType = QString::fromUtf8("第 %1 行的步骤没有步骤类型。");
        const QString secondMain = QString::fromUtf8("第 4 行是第二个主程序。");
        QTest::newRow("a step without its type")
            << chart("<basenode><module id=\"0\"/><module id=\"305\"/><module x=\"10\"/><module id=\"305\"/></basenode>")
            << failed + noType.arg(3);
        QTest::newRow("type not a number") << chart(main + "<basenode><module id=\"30x\"/></basenode>") << failed + noType.arg(4);
        QTest::newRow("main step inside a chain") << chart(main + "<basenode><module id=\"305\"/><module id=\"0\"/></basenode>")
                                                  << failed + secondMain;
        QTest::newRow("main step after the first")
            << chart("<basenode><module id=\"305\"/>\n<module id=\"0\"/><module id=\"305\"/></basenode>")
            << failed + QString::fromUtf8("第 4 行的主程序不在它的链的开头。");
        QTest::newRow("second chain from the main step") << chart(main + "<basenode><module id=\"0\"/><module id=\"305\"/></basenode>")
                                                         << failed + secondMain;
        QTest::newRow("unknown step type") << chart(main + "<basenode><module id=\"305\"/><module id=\"999\"/><module id=\"305\"/></basenode>")
                                           << failed + QString::fromUtf8("第 4 行的步骤类型 999 是本程序不认识的。");
        QTest::newRow("unknown step type in a loop")
            << chart("<basenode><module id=\"0\"/><module id=\"301\"><left id=\"-1\"><module id=\"305\"/>\n<module id=\"120\"/>"
                     "<module id=\"305\"/></left></module></basenode>")
            << failed + QString::fromUtf8("第 4 行的步骤类型 120 是本程序不认识的。");
        QTest::newRow("second head of a sub-program")
            << chart(main + "<basenode><module id=\"404\" proroot=\"1\"/><module id=\"305\"/></basenode>\n"
                            "<basenode><module id=\"404\" proroot=\"1\"/><module id=\"305\"/></basenode>")
            << failed + QString::fromUtf8("第 5 行是子程序 1 的第二个开头。");
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const QString file = path(QStringLiteral("refused.kqf"));
        writeAll(file, bytes);
        Window w;
        w.add(w.view()->mainStep(), stepWith(305));
        programModel().projectModified = false;
        const QString title = w.window->windowTitle();
        const int steps = w.stepCount();
        QString boxTitle, boxText;
        w.driver.add(answerBox(QStringLiteral("OK"), &boxTitle, &boxText));
        QVERIFY(!w.files()->openProject(file));
        QVERIFY(w.driver.done());
        QCOMPARE(boxTitle, QString::fromUtf8("打开文件"));
        QCOMPARE(boxText, message);
        QCOMPARE(w.stepCount(), steps);
        QCOMPARE(w.window->windowTitle(), title);
        QVERIFY(!w.window->isWindowModified());
        QCOMPARE(w.window->fileName(), QString());
    }

    // Files that open although they are not as the writer left them.
    void acceptedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("steps");
        const QString file = QDir::temp().filePath(QStringLiteral("nv-acc-%1.kqf").arg(getpid()));
        peer({QStringLiteral("write"), file, QStringLiteral("abc")});
        const QByteArray good = readAll(file);
        QFile::remove(file);
        QByteArray swapped = good;
        swapped.replace("x=\"1500\" y=\"600\"", "y=\"600\" x=\"1500\"");
        QVERIFY(swapped != good);
        QTest::newRow("two attributes swapped") << swapped << 14;
        QByteArray unchecked = good;
        unchecked.replace(tagCheckLine(good), "");
        QTest::newRow("no checksum") << unchecked << 14;
        QTest::newRow("nested 64 deep") << nested(64) << 66;
        QTest::newRow("10000 steps") << manySteps(10000) << 10001;
        // A short file is parsed whole; a block after the XML part is skipped by its size.
        QTest::newRow("with its action block") << good + ActionImage::resetFilling() << 14;
        QTest::newRow("nested 64 deep, with its action block") << nested(64) + ActionImage::resetFilling() << 66;
        QTest::newRow("10000 steps, with its action block") << manySteps(10000) + ActionImage::resetFilling() << 10001;
        QTest::newRow("its last line end missing before its block") << good.chopped(1) + ActionImage::resetFilling() << 14;
    }
    void acceptedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, steps);
        const QString file = path(QStringLiteral("accepted.kqf"));
        writeAll(file, bytes);
        Window w;
        QVERIFY(w.files()->openProject(file));
        QCOMPARE(w.stepCount(), steps);
    }

    // A number in a file outside what the step's dialog offers reads as the nearest end of the
    // dialog's range: the program text never carries a value the dialog cannot give (and a
    // clip, port or slot number is never made from one past the int range).
    void numbersHeldToTheirDialogs_data()
    {
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<QString>("line");
        QTest::newRow("speaker sound") << QByteArray("id=\"106\" type=\"0\" index=\"2147483647\"") << "PlaySpeech(8);";
        QTest::newRow("speaker category") << QByteArray("id=\"106\" type=\"-2147483648\" index=\"-1\"") << "PlaySpeech(1);";
        QTest::newRow("recorder slot") << QByteArray("id=\"215\" channel=\"2147483647\" type=\"-7\"") << "record_voice(6, 0);";
        QTest::newRow("read number") << QByteArray("id=\"117\" number=\"2147483647\"") << "read_number(65535);";
        QTest::newRow("display port") << QByteArray("id=\"109\" index=\"2147483647\"") << "set_disp_normal(11, 0xFFFF);";
        QTest::newRow("emoticon")
            << QByteArray("id=\"111\" emo_Id=\"-2147483648\" LEyePort=\"2147483647\" REyePort=\"-3\"") << "disp_emoji(11,2,1);";
    }
    void numbersHeldToTheirDialogs()
    {
        QFETCH(QByteArray, step);
        QFETCH(QString, line);
        const QString file = path(QStringLiteral("numbers.kqf"));
        writeAll(file, "<!DOCTYPE volturn>\n<volturn><basenode><module id=\"0\"/><module " + step + "/></basenode></volturn>\n");
        Window w;
        QVERIFY(w.files()->openProject(file));
        const QString text = buildProgramText();
        QVERIFY2(text.contains(line), qPrintable(text));
    }

    void storedDownloadName_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("six letters and digits") << "ab12CD" << "ab12CD";
        QTest::newRow("seven") << "abcdefg" << "RizI";
        QTest::newRow("shell text") << "a;rm" << "RizI";
        QTest::newRow("empty") << "" << "";
    }
    void storedDownloadName()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const QString file = path(QStringLiteral("name.kqf"));
        writeAll(file, "<volturn downname=\"" + stored.toUtf8() + "\"><basenode/></volturn>");
        Window w;
        w.toolBar()->setProgramName(QStringLiteral("old"));
        QVERIFY(w.files()->openProject(file));
        QCOMPARE(w.toolBar()->programName(), shown);
    }

    void actionBlockKeptWithTheFile_data()
    {
        QTest::addColumn<int>("marker");
        QTest::addColumn<bool>("kept");
        QTest::newRow("markers clear") << -1 << true;
        QTest::newRow("byte 5 set") << 5 << false;
        QTest::newRow("byte 57468 set") << 57468 << false;
        QTest::newRow("byte 6 set") << 6 << true;
    }
    void actionBlockKeptWithTheFile()
    {
        QFETCH(int, marker);
        QFETCH(bool, kept);
        QByteArray block(ProjectFile::kActionBlockSize, '\0');
        for (int i = 0; i < block.size(); i += 7)
            block[i] = char(i * 31);
        block[5] = 0;
        block[57468] = 0;
        if (marker >= 0)
            block[marker] = 1;
        const QString file = path(QStringLiteral("block.kqf"));
        writeAll(file, "<volturn><basenode/></volturn>" + block);
        Window w;
        // A block that cannot be read is said so on opening; the editor shows blank actions,
        // and the file keeps its bytes through a save until an action is edited.
        QString boxTitle, boxText;
        if (!kept)
            w.driver.add(answerBox(QStringLiteral("OK"), &boxTitle, &boxText));
        QVERIFY(w.files()->openProject(file));
        QVERIFY(w.driver.done());
        if (!kept) {
            QCOMPARE(boxTitle, QString::fromUtf8("打开文件"));
            QVERIFY2(boxText.contains(QString::fromUtf8("无法读取此文件中的舵机动作")), qPrintable(boxText));
        }
        QCOMPARE(w.files()->actionImage().bytes(), kept ? block : ActionImage::resetFilling());
        programModel().markModified();
        QCOMPARE(w.files()->OnSaveFile(), 0);
        QCOMPARE(readAll(file).right(block.size()), block);
        w.files()->actionImage().setName(1, QStringLiteral("wave"));
        programModel().markModified();
        QCOMPARE(w.files()->OnSaveFile(), 0);
        QCOMPARE(readAll(file).right(block.size()), w.files()->actionImage().bytes());
        QCOMPARE(w.files()->actionImage().name(1), QStringLiteral("wave"));
        w.files()->OnNewFile();
        QCOMPARE(w.files()->actionImage().bytes(), ActionImage::resetFilling());
    }

    // The pupil's actions travel with the project: opened with the file, saved under a new
    // name byte for byte after the XML part, which stays plain XML; an outside struct reader
    // finds page 1 as it was stored. The HID link is there as start-up makes it, over the
    // fake device (no real HID peer exists).
    void actionsTravelWithTheProject()
    {
        auto hid = std::make_shared<FakeHidState>();
        hidCommuncation::create(makeFakeHidBackend(hid));
        ActionImage actions;
        actions.setName(1, QString::fromUtf8("挥手"));
        actions.setNextPage(1, 2);
        actions.setExitPage(1, 3);
        actions.setRepeatTimes(1, 4);
        actions.setRate(1, 150);
        actions.setUsed(1, 0, true);
        actions.setDuration(1, 0, 30);
        actions.setWaitTime(1, 0, 20);
        actions.setPosition(1, 0, 1, ActionImage::positionOfAngle(15000));
        actions.setEnableMask(1, 0, 0x1);
        const QString opened = path(QStringLiteral("wave.kqf"));
        writeAll(opened, "<volturn><basenode/></volturn>" + actions.bytes());
        const QString saved = path(QStringLiteral("wave copy.kqf"));
        QFile::remove(saved);
        {
            Window w;
            QCOMPARE(w.window->openFile(opened), MainWindow::FileKind::Project);
            QCOMPARE(w.files()->actionImage().bytes(), actions.bytes());
            w.driver.add(chooseFile(saved));
            w.files()->OnSaveAsFile();
            QVERIFY(w.driver.done());
        }
        hidCommuncation::release();
        const QByteArray bytes = readAll(saved);
        QCOMPARE(bytes.right(ProjectFile::kActionBlockSize), actions.bytes());
        QProcess lint;
        lint.start(QStringLiteral("bash"), {QStringLiteral("-c"), QStringLiteral("head -c -57472 '%1' | xmllint --noout -").arg(saved)});
        QVERIFY(lint.waitForFinished(10000));
        QCOMPARE(lint.exitCode(), 0);
        const char *reader = R"(
import struct, sys
data = open(sys.argv[1], 'rb').read()[-57472:]
p = 40
nxt, ext, rep, rate = struct.unpack_from('<BBHh', data, p)
dur, wait = struct.unpack_from('<hh', data, p + 6)
pos = struct.unpack_from('<20H', data, p + 10)
mask, used = struct.unpack_from('<IB', data, p + 50)
name = data[p + 422:p + 448].split(b'\0')[0].decode('utf-8')
print(nxt, ext, rep, rate, dur, wait, pos[0], pos[1], mask, used, name)
)";
        QProcess python;
        python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(reader), saved});
        QVERIFY(python.waitForFinished(10000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
                 QString::fromUtf8("2 3 4 150 30 20 68 512 1 1 挥手"));
    }

    // A project whose file holds no block after one that did: the new project starts from
    // the reset filling, and its save carries no actions of the one before.
    void projectWithoutBlockGetsNoOldActions()
    {
        ActionImage actions;
        actions.setName(1, QStringLiteral("old"));
        actions.setUsed(1, 0, true);
        const QString withBlock = path(QStringLiteral("with.kqf"));
        writeAll(withBlock, "<volturn><basenode/></volturn>" + actions.bytes());
        const QString without = path(QStringLiteral("without.kqf"));
        writeAll(without, "<volturn><basenode/></volturn>");
        Window w;
        QVERIFY(w.files()->openProject(withBlock));
        QCOMPARE(w.files()->actionImage().name(1), QStringLiteral("old"));
        QVERIFY(w.files()->openProject(without));
        QCOMPARE(w.files()->actionImage().bytes(), ActionImage::resetFilling());
        programModel().markModified();
        QCOMPARE(w.files()->OnSaveFile(), 0);
        QCOMPARE(readAll(without).right(ProjectFile::kActionBlockSize), ActionImage::resetFilling());
    }

    void missingRecentFile_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("listed");
        QTest::newRow("remove it") << QString::fromUtf8("是") << false;
        QTest::newRow("keep it") << QString::fromUtf8("否") << true;
    }
    void missingRecentFile()
    {
        QFETCH(QString, answer);
        QFETCH(bool, listed);
        const QString gone = path(QStringLiteral("gone.kqf"));
        Window w;
        recentFiles().noteUsed(gone);
        w.toolBar()->OnUpdateRecentMenuSignal();
        QAction *entry = w.toolBar()->recentMenu()->actions().value(0);
        QVERIFY(entry);
        QString title, text, title2, text2;
        QStringList buttons;
        w.driver.add(answerBox(answer, &title, &text, &buttons));
        if (listed)
            w.driver.add(answerBox(QStringLiteral("OK"), &title2, &text2));
        entry->trigger();
        QVERIFY(w.driver.done());
        QCOMPARE(text, QString::fromUtf8("文件不存在，是否在列表中删除？"));
        QCOMPARE(title, QString::fromUtf8("提示"));
        QCOMPARE(buttons, (QStringList{QString::fromUtf8("是"), QString::fromUtf8("否")}));
        if (listed)
            QCOMPARE(text2, QString::fromUtf8("文件打开失败\n文件不存在。"));
        QCOMPARE(recentFiles().paths().contains(gone), listed);
        QCOMPARE(w.toolBar()->recentMenu()->actions().size(), listed ? 1 : 0);
        QCOMPARE(w.driver.unexpected(), 0);
    }

    void recentListAndItsFile()
    {
        QStringList twelve;
        for (int i = 1; i <= 12; ++i)
            twelve << path(QStringLiteral("车%1/c.kqf").arg(i));
        {
            QFile list(RecentFiles::defaultFile());
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write((twelve.join('\n') + '\n').toUtf8());
        }
        // The list keeps what the menu shows: the twelfth path is not read.
        const QStringList eleven = twelve.mid(0, 11);
        {
            Window w;
            QCOMPARE(recentFiles().paths(), eleven);
            QCOMPARE(w.toolBar()->recentMenu()->actions().size(), 11);
            QCOMPARE(w.toolBar()->recentMenu()->actions().first()->text(), QStringLiteral("c.kqf"));
            // Saving the fifth listed path moves it to the front.
            QDir().mkpath(QFileInfo(twelve.at(4)).path());
            w.driver.add(chooseFile(twelve.at(4)));
            QCOMPARE(w.files()->OnSaveFile(), 0);
            QCOMPARE(w.toolBar()->recentMenu()->actions().first()->data().toString(), twelve.at(4));
            // A new path pushes the last one out.
            const QString fresh = path(QStringLiteral("新/c.kqf"));
            QDir().mkpath(QFileInfo(fresh).path());
            w.driver.add(chooseFile(fresh));
            w.files()->OnSaveAsFile();
            QCOMPARE(recentFiles().paths().size(), 11);
            QCOMPARE(recentFiles().paths().first(), fresh);
        }
        QStringList expected = eleven;
        expected.move(4, 0);
        expected.prepend(path(QStringLiteral("新/c.kqf")));
        QCOMPARE(QString::fromUtf8(readAll(RecentFiles::defaultFile())), expected.mid(0, 11).join('\n') + '\n');
    }

    // The prompt, and the commands that go on, stop or ask again after each answer.
    void newAfterEditsAsks_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("emptied");
        QTest::newRow("no") << QString::fromUtf8("否") << true;
        QTest::newRow("cancel") << QString::fromUtf8("取消") << false;
    }
    void newAfterEditsAsks()
    {
        QFETCH(QString, answer);
        QFETCH(bool, emptied);
        Window w;
        w.add(w.view()->mainStep(), stepWith(305));
        programModel().markModified();
        QString title, text;
        QStringList buttons;
        w.driver.add(answerBox(answer, &title, &text, &buttons));
        w.toolBar()->fileMenu()->actions().at(0)->trigger();
        QVERIFY(w.driver.done());
        QCOMPARE(title, QString::fromUtf8("保存"));
        QCOMPARE(text, QString::fromUtf8("文件已修改，是否保存"));
        QCOMPARE(buttons, (QStringList{QString::fromUtf8("是"), QString::fromUtf8("否"), QString::fromUtf8("取消")}));
        QCOMPARE(w.stepCount(), emptied ? 1 : 2);
        QCOMPARE(w.window->isWindowModified(), !emptied);
    }

    void openAfterNoAsksOnceMore()
    {
        const QString file = path(QStringLiteral("again.kqf"));
        writeAll(file, "<volturn><basenode/></volturn>");
        Window w;
        programModel().markModified();
        QString t1, x1, t2, x2, filter;
        w.driver.add(answerBox(QString::fromUtf8("否"), &t1, &x1));
        w.driver.add(chooseFile(file, &filter));
        w.driver.add(answerBox(QString::fromUtf8("否"), &t2, &x2));
        w.files()->OnOpenFile();
        QVERIFY(w.driver.done());
        QCOMPARE(x2, QString::fromUtf8("文件已修改，是否保存"));
        QCOMPARE(filter, QStringLiteral("file (*.kqf);;c lang (*.kqc);;python (*kqpy)"));
        QCOMPARE(w.window->fileName(), file);
    }

    void saveUntitledCancelled()
    {
        Window w;
        programModel().markModified();
        w.driver.add(chooseFile(QString()));
        QCOMPARE(w.files()->OnSaveFile(), 1);
        QVERIFY(w.window->windowTitle().endsWith(QLatin1String("untitled[*]")));
        QVERIFY(w.window->isWindowModified());
    }

    void saveAsNamesTheNewFile()
    {
        Window w;
        programModel().markModified();
        const QString file = path(QStringLiteral("as.kqf"));
        QString title;
        w.driver.add(chooseFile(file, nullptr, &title));
        w.files()->OnSaveAsFile();
        QVERIFY(w.driver.done());
        QCOMPARE(title, QString::fromUtf8("保存文件"));
        QCOMPARE(w.window->windowTitle(), titleFor(file));
        QVERIFY(!w.window->isWindowModified());
        QCOMPARE(readAll(file).right(ProjectFile::kActionBlockSize), ActionImage::freshFilling());
    }

    // A save that cannot be written keeps the old file and says why.
    void saveIntoReadOnlyFolder()
    {
        const QString folder = path(QStringLiteral("locked"));
        QVERIFY(QDir().mkpath(folder));
        const bool root = ::geteuid() == 0;
        if (root)
            QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=1m", "tmpfs", folder}), 0);
        const QString file = folder + QStringLiteral("/old.kqf");
        const QByteArray old = "<volturn><basenode/></volturn>" + ActionImage::resetFilling();
        writeAll(file, old);
        if (root)
            QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", folder}), 0);
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        {
            Window w;
            QVERIFY(w.files()->openProject(file));
            w.add(w.view()->mainStep(), stepWith(305));
            programModel().markModified();
            QString title, text;
            w.driver.add(answerBox(QStringLiteral("OK"), &title, &text));
            QCOMPARE(w.files()->OnSaveFile(), 1);
            QVERIFY(w.driver.done());
            QCOMPARE(title, QString::fromUtf8("保存文件"));
            QVERIFY2(text.contains(file), qPrintable(text));
            QVERIFY(w.window->isWindowModified());
        }
        QCOMPARE(readAll(file), old);
        if (root)
            QProcess::execute(QStringLiteral("umount"), {folder});
        else
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // A save onto a disk without room says that disk is full and how much more the save needs
    // (not the system's "Unknown error"); the old file stays byte for byte.
    void saveOntoAFullDisk()
    {
        if (::geteuid() != 0)
            QSKIP("mounting a small disk needs root");
        const QString folder = path(QStringLiteral("full"));
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=128k", "tmpfs", folder}), 0);
        const QString file = folder + QStringLiteral("/old.kqf");
        const QByteArray old = "<volturn><basenode/></volturn>" + ActionImage::resetFilling();
        writeAll(file, old);
        // What is left is less than the new file: it would fit in the old one's place only.
        writeAll(folder + QStringLiteral("/filler"), QByteArray(int(QStorageInfo(folder).bytesAvailable()) - 16 * 1024, 'x'));
        QString title, text;
        {
            Window w;
            QVERIFY(w.files()->openProject(file));
            w.add(w.view()->mainStep(), stepWith(305));
            programModel().markModified();
            w.driver.add(answerBox(QStringLiteral("OK"), &title, &text));
            QCOMPARE(w.files()->OnSaveFile(), 1);
            QVERIFY(w.driver.done());
            QVERIFY(w.window->isWindowModified());
        }
        const QByteArray after = readAll(file);
        QProcess::execute(QStringLiteral("umount"), {folder});
        QCOMPARE(title, QString::fromUtf8("保存文件"));
        QVERIFY2(text.contains(file) && text.contains(QString::fromUtf8("磁盘 %1 已满").arg(folder)), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String(" kB")), qPrintable(text));
        QVERIFY2(!text.contains(QLatin1String("Unknown error")), qPrintable(text));
        QCOMPARE(after, old);
    }

    // A name typed with another ending is saved with the project ending as well; a project of
    // that name is replaced only when the user agrees, since the dialog asked about the name
    // typed, not this one. Kept, the dialog comes again.
    void anotherEndingAsksBeforeReplacing_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("replace") << "&Yes" << true;
        QTest::newRow("keep") << "&No" << false;
    }
    void anotherEndingAsksBeforeReplacing()
    {
        QFETCH(QString, answer);
        QFETCH(bool, replaced);
        const QString typed = path(QStringLiteral("notes.v2"));
        const QString project = typed + QStringLiteral(".kqf");
        writeAll(project, "<volturn><basenode/></volturn>");
        const QByteArray old = readAll(project);
        Window w;
        w.add(w.view()->mainStep(), stepWith(305));
        programModel().markModified();
        QString title, text;
        w.driver.add(chooseFile(typed));
        w.driver.add(answerBox(answer, &title, &text));
        if (!replaced)
            w.driver.add(chooseFile(QString()));
        QCOMPARE(w.files()->OnSaveFile(), replaced ? 0 : 1);
        QVERIFY(w.driver.done());
        QCOMPARE(w.driver.unexpected(), 0);
        QVERIFY2(text.startsWith(QStringLiteral("notes.v2.kqf already exists.")), qPrintable(text));
        QCOMPARE(readAll(project) == old, !replaced);
        QCOMPARE(readAll(project).contains("id=\"305\""), replaced);
        QVERIFY(!QFile::exists(typed));
        QCOMPARE(w.files()->fileName(), replaced ? project : QString());
        QFile::remove(project);
    }

    // Once a minute while there are unsaved changes, the chart goes to the recovery copy in the
    // user's data folder, with the project it belongs to beside it; once saved, the copy goes.
    void recoveryCopyWhileModified()
    {
        Window w;
        RecoveryCopy &recovery = w.files()->recovery();
        QVERIFY(recovery.owned());
        // What a crashed earlier run of these tests may have left is not this test's.
        recovery.discard();
        QCOMPARE(QFileInfo(recovery.copyPath()).path(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        QVERIFY(w.files()->recoveryTimer().isActive());
        QCOMPARE(w.files()->recoveryTimer().interval(), 60 * 1000);
        fireTimer(w.files()->recoveryTimer());
        QCOMPARE(recovery.finishWrite(), QString());
        QVERIFY(!QFile::exists(recovery.copyPath()));
        const QString project = path(QStringLiteral("kept.kqf"));
        w.driver.add(chooseFile(project));
        QCOMPARE(w.files()->OnSaveFile(), 0);
        w.add(w.view()->mainStep(), stepWith(305));
        programModel().markModified();
        fireTimer(w.files()->recoveryTimer());
        QCOMPARE(recovery.finishWrite(), QString());
        const QByteArray copy = readAll(recovery.copyPath());
        QCOMPARE(copy.right(ProjectFile::kActionBlockSize), ActionImage::freshFilling());
        QVERIFY(copy.contains("id=\"305\""));
        QCOMPARE(ProjectFile::parseFile(recovery.copyPath()).result, ProjectFile::Loaded);
        const QJsonObject side = QJsonDocument::fromJson(readAll(recovery.sidePath())).object();
        QCOMPARE(side.value(QStringLiteral("project")).toString(), project);
        // The copy is no save: the title, the mark, the project and the recent list stay.
        QVERIFY(w.window->isWindowModified());
        QCOMPARE(recentFiles().paths(), QStringList{project});
        QVERIFY(!readAll(project).contains("id=\"305\""));
        QCOMPARE(w.files()->OnSaveFile(), 0);
        fireTimer(w.files()->recoveryTimer());
        QVERIFY(!QFile::exists(recovery.copyPath()));
        QVERIFY(!QFile::exists(recovery.sidePath()));
    }

    // "关闭" goes through the window's close, with the prompt.
    void closeCommandAsks()
    {
        Window w;
        programModel().markModified();
        QString title, text;
        w.driver.add(answerBox(QString::fromUtf8("取消"), &title, &text));
        QAction *close = w.toolBar()->fileMenu()->actions().last();
        QCOMPARE(close->text(), QString::fromUtf8("关闭"));
        close->trigger();
        QVERIFY(w.driver.done());
        QCOMPARE(text, QString::fromUtf8("文件已修改，是否保存"));
        QVERIFY(w.window->isVisible());
    }

    // Files dropped on the canvas: only the first whose name ends in "kqf" opens.
    void droppedFilesOpenTheFirstProject()
    {
        const QString upper = path(QStringLiteral("DEMO.KQF"));
        const QString first = path(QStringLiteral("first.kqf"));
        const QString second = path(QStringLiteral("second.kqf"));
        for (const QString &f : {upper, first, second})
            writeAll(f, "<volturn><basenode/></volturn>");
        Window w;
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(upper), QUrl::fromLocalFile(path("notes.txt")),
                      QUrl::fromLocalFile(first), QUrl::fromLocalFile(second)});
        QWidget *viewport = w.view()->viewport();
        QDragEnterEvent enter(QPoint(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(400, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &drop);
        QTRY_COMPARE(w.window->fileName(), first);
        QCOMPARE(w.window->windowTitle(), titleFor(first));
    }

    // Opening over a chart: every old step leaves the scene and the model, the logo and the main
    // step stay, a second open of the same file writes the same text, and each program shows
    // its own chains just as switching to it shows them.
    void openingOverAChart()
    {
        Window w;
        w.drawReferenceChart();
        const QString file = path(QStringLiteral("over.kqf"));
        const QString name = QStringLiteral("over");
        QVERIFY(ProjectFile::write(file, ProjectFile::xmlPart(*w.view(), &name), ActionImage::freshFilling(), nullptr));
        tqprogramscene *scene = w.view()->programScene();
        QByteArray first;
        for (int round = 0; round < 2; ++round) {
            QVERIFY(w.files()->openProject(file));
            const ProgramModel &model = programModel();
            QCOMPARE(w.stepCount(), model.moduleMap.size() + 1);
            QCOMPARE(model.keyByStep.size(), model.moduleMap.size());
            for (supermodule *step : model.moduleMap)
                QCOMPARE(step->scene(), scene);
            QCOMPARE(w.view()->mainStep()->scene(), scene);
            int logos = 0;
            for (QGraphicsItem *item : scene->items())
                logos += !item->parentItem() && dynamic_cast<QGraphicsPixmapItem *>(item) && item->zValue() == -10;
            QCOMPARE(logos, 1);
            const QByteArray text = ProjectFile::xmlPart(*w.view(), &name);
            if (round == 0)
                first = text;
            else
                QCOMPARE(text, first);
        }
        auto shown = [&] {
            QStringList heads;
            for (QGraphicsItem *item : scene->items(Qt::AscendingOrder))
                if (auto *step = dynamic_cast<supermodule *>(item))
                    if (!step->m_pParent)
                        heads << QStringLiteral("%1:%2").arg(step->typeId).arg(step->isVisible());
            return heads;
        };
        const QStringList opened = shown();
        QVERIFY(opened.contains(QStringLiteral("404:0")));
        QVERIFY(opened.contains(QStringLiteral("0:1")));
        QCOMPARE(opened.count(QStringLiteral("401:1")), 2);
        QVERIFY(opened.contains(QStringLiteral("305:1")));
        w.view()->OnSwitchProgram(404);
        QVERIFY(shown() != opened);
        w.view()->OnSwitchProgram(0);
        QCOMPARE(shown(), opened);
    }

private:
    static QString titleFor(const QString &file);
    static QByteArray tagCheckLine(const QByteArray &bytes);
};

QString TestFlowProject::titleFor(const QString &file)
{
    return QString::fromUtf8("柯梵流程图编程 v1.5.19 2022-11-25:  ") + file + QStringLiteral("[*]");
}

QByteArray TestFlowProject::tagCheckLine(const QByteArray &bytes)
{
    const int at = bytes.indexOf("    <tagCheck");
    return bytes.mid(at, bytes.indexOf('\n', at) - at + 1);
}

QObject *makeFlowProjectTest()
{
    return new TestFlowProject;
}

#include "test_flowproject.moc"
