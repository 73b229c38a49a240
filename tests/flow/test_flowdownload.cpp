// The download road through the real main window: the toolbar's download button, the build
// dialog waiting for the controller's disk (the disk peer's sysfs tree, a folder or a
// loop-mounted file system), make with the real ARM compiler in a copy of the SDK tree this
// build lays out, the image with its action block and trailer read back by a Python reader,
// and the HID link over the fake HID backend. Also the toolbar's remaining controls.
#include "../peers/FakeDisk.h"
#include "../peers/FakeHid.h"
#include "../window/ModalDriver.h"
#include "SdkBuild.h"
#include "TranslationScope.h"

#include "actionimage/ActionImage.h"
#include "flow/actions/ActionImage.h"
#include "flow/hid/hidCommuncation.h"
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/StepFactory.h"
#include "flow/canvas/supermodule.h"
#include "flow/canvas/tqprogramscene.h"
#include "flow/canvas/StepKinds.h"
#include "flow/canvas/TQBlockWidget.h"
#include "flow/canvas/tqlabel.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/dialogs/newSubProgram.h"
#include "flow/dialogs/subProdialog.h"
#include "flow/project/ProgramText.h"
#include "flow/window/ProjectFiles.h"
#include "flow/core/CommonHelper.h"
#include "flow/window/ControllerLink.h"
#include "flow/window/DownloadRunner.h"
#include "flow/window/MainWindow.h"
#include "flow/window/TQToolBar.h"
#include "flow/window/buildDialog.h"
#include "flow/actions/editActionWindow.h"
#include "flow/actions/editactionstoolbar.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGraphicsSceneDragDropEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QFile>
#include <QKeyEvent>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStorageInfo>
#include <QProgressBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <unistd.h>

using namespace flow;

namespace {

// A download waits for the controller only with a program that compiled, and says both.
const QString kWaiting = QString::fromUtf8("编译成功，等待控制器……");
// The state texts are compared whole, so the dots count too: this one ends in six ASCII dots,
// kConnecting in four, and kWaiting in two ellipsis characters. DialogWatch treats kDone,
// kDownloadFailed and kCompileFailed as final; the others leave the dialog open.
const QString kCompiling = QString::fromUtf8("正在编译......");
const QString kConnecting = QString::fromUtf8("连接控制器....");
const QString kDone = QString::fromUtf8("下载成功！");
const QString kCompileFailed = QString::fromUtf8("编译失败！");
const QString kDownloadFailed = QString::fromUtf8("下载失败！");

// A file that cannot be opened reads as an empty array, just like an empty file. Comparing two
// results therefore proves something only when at least one side is known to exist, which is why
// the first download test checks make's image before comparing bytes.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing parent folders are made first, and an existing file is truncated. This lets a test
// replace the SDK's Makefile in the copied tree, or plant an old image, with one call.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A program folder with a copy of the SDK tree the build lays out (Nerivo1 and Nerivo1753).
struct ProgramFolder
{
    // Owns the copied tree. As a member it is destroyed after the destructor's body has run, so
    // buildDialog stops pointing into the tree before the tree is deleted.
    QTemporaryDir dir;
    // Says why ready stayed false. Tests pass it to QSKIP, so a machine without the SDK skips
    // these tests instead of failing them.
    QString why;
    bool ready = false;

    ProgramFolder()
    {
        const QString example = sdk_build::exampleFolder(QStringLiteral("Nerivo1"), &why);
        if (example.isEmpty())
            return;
        // The example folder lies two levels below the SDK root, so root/Nerivo1/example/../..
        // comes back as root. The canonical form also resolves symbolic links, so cp gets the real
        // path.
        const QString sdk = QFileInfo(example + QStringLiteral("/../..")).canonicalFilePath();
        QDir().mkpath(dir.filePath(QStringLiteral("Nerivo_GCC")));
        for (const char *kind : {"Nerivo1", "Nerivo1753"}) {
            // The -a option copies the tree recursively and keeps links, modes and file times.
            // QProcess::execute returns a negative code when cp cannot start or crashes, so
            // testing for anything but 0 covers those cases too.
            const int rc = QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), sdk + QLatin1Char('/') + QLatin1String(kind),
                                                                   dir.filePath(QStringLiteral("Nerivo_GCC"))});
            if (rc != 0) {
                why = QStringLiteral("cannot copy the SDK tree");
                return;
            }
        }
        // This is a static setting that applies to every buildDialog, including the one the main
        // window opens by itself. It is set only after both copies succeeded, so no build runs in
        // a half-copied tree.
        buildDialog::setApplicationFolder(dir.path());
        ready = true;
    }
    ~ProgramFolder() { buildDialog::setApplicationFolder(QString()); }
    // Asks buildDialog itself for the folder, so the tests look where the build really works. The
    // answer lies in the copy only while this object lives.
    QString example(int type) const { return buildDialog::exampleFolder(type); }
};

// Follows the download dialog the window opens: every state it shows (repeats dropped), make's
// arguments, and what stands in the dialog when a final state is reached; then closes it.
class DialogWatch : public QObject
{
public:
    // Holds the states in order with direct repeats folded into one. Tests compare the whole list,
    // so an extra or missing state fails them as much as a wrong one.
    QStringList states;
    QStringList arguments;
    QString finalIcon;
    QString finalButton;
    QString finalReason;
    QStringList compileErrors;
    // Starts as true so that a test expecting a hidden progress bar passes only if a final state
    // was reached and the bar was really looked at.
    bool progressShownAtEnd = true;
    // The last dialog seen, not owned. It stays null if no build dialog was shown, which is how
    // refusedDownloads proves that none opened. After the dialog has closed, the pointer is good
    // only for that null check.
    buildDialog *dialog = nullptr;
    // Runs when the state is shown (on the dialog's thread, from inside exec).
    std::function<void(buildDialog *, const QString &)> onState;
    // Runs after arguments has been filled, still inside the dialog's signal, so a test can act or
    // take a snapshot at the moment the build starts.
    std::function<void(buildDialog *)> onBuildStarted;

    // The filter sits on the application because the window creates the dialog itself and the test
    // has no pointer to connect to beforehand. A watch must therefore exist before the click that
    // starts a download.
    DialogWatch() { qApp->installEventFilter(this); }
    ~DialogWatch() override { qApp->removeEventFilter(this); }

protected:
    // Waits for the Show event of a buildDialog and hooks up to its signals there. It returns
    // false on every path, so watching never swallows an event.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *shown = qobject_cast<buildDialog *>(watched);
        // A dialog that is shown a second time is ignored; otherwise its signals would be
        // connected twice.
        if (!shown || event->type() != QEvent::Show || shown == dialog)
            return false;
        dialog = shown;
        // A state set before the dialog became visible was announced before the connection below
        // existed, so it is read directly. A download that fails before make starts could
        // otherwise go unnoticed.
        if (!shown->stateText().isEmpty())
            seen(shown->stateText());
        connect(shown, &buildDialog::stateShown, this, [this](const QString &state) { seen(state); });
        connect(shown, &buildDialog::buildStarted, this, [this](const QStringList &args) {
            arguments = args;
            if (onBuildStarted)
                onBuildStarted(dialog);
        });
        // Nothing in these tests may leave the dialog up for good.
        QTimer::singleShot(150000, shown, [shown] { shown->close(); });
        return false;
    }

private:
    // Records a state, runs the test's hook, and for a final state schedules the reading and
    // closing of the dialog. The hook also runs for a repeated state, although the list does not
    // grow.
    void seen(const QString &state)
    {
        if (states.isEmpty() || states.last() != state)
            states << state;
        if (onState)
            onState(dialog, state);
        if (state == kDone || state == kDownloadFailed || state == kCompileFailed) {
            // The icon and the button follow the state text in the same turn.
            QTimer::singleShot(0, dialog, [this] {
                // Everything is copied out before the click, because the click ends the dialog and
                // the tests look at these values only after it has gone.
                finalIcon = dialog->iconPath();
                finalButton = dialog->button()->text();
                finalReason = dialog->reasonText();
                compileErrors = dialog->compileErrors();
                progressShownAtEnd = dialog->progressBar()->isVisible();
                // Ends the dialog's nested event loop. Only then does the call that opened it,
                // such as click() on the download button, return to the test.
                dialog->button()->click();
            });
        }
    }
};

// Puts a task head both on the scene and into the global program model. The download counts the
// tasks: two calls give USER_TASK_NUMBER=2, and sixteen are refused. Call it after the MainWindow
// exists, since it needs the window's scene.
supermodule *addTask(MainWindow &window)
{
    supermodule *head = createModuleById(kTaskHeadTypeId);
    window.programView()->programScene()->addItem(head);
    programModel().taskHeads.append(head);
    return head;
}

// Lets an independent Python script compare the delivered image with make's own. The script is
// found beside this source: a relative __FILE__ is resolved against the parent of KT_TEST_BIN_DIR,
// while an absolute one is used unchanged. The script's output goes to said, for the failure
// message.
bool pythonAccepts(const QString &delivered, const QString &made, QString *said)
{
    QProcess reader;
    // The build folder's bin/ lies beside the sources this file names relative to the build folder.
    const QString script = QDir(QString::fromLocal8Bit(qgetenv("KT_TEST_BIN_DIR")) + QStringLiteral("/.."))
                               .absoluteFilePath(QFileInfo(QString::fromUtf8(__FILE__)).path() + QStringLiteral("/read_delivered_image.py"));
    reader.start(QStringLiteral("python3"), {script, delivered, made});
    // A reader that did not end has a code of 0 too.
    const bool ended = reader.waitForFinished(30000);
    *said = QString::fromUtf8(reader.readAllStandardOutput()).trimmed();
    // All four conditions are needed: the reader ended in time, did not crash, returned 0 and
    // printed exactly "ok". A script that stops early without a verdict is thus not taken for
    // acceptance.
    return ended && reader.exitStatus() == QProcess::NormalExit && reader.exitCode() == 0
           && *said == QLatin1String("ok");
}

} // namespace

// The tests share one fake HID device and one controller link for the whole run, while each test
// builds its own SDK copy, disk and window. Most start a download that blocks in the dialog's
// event loop, so watches, timers and modal handlers must be in place before the click.
class TestFlowDownload : public QObject
{
    Q_OBJECT
    std::shared_ptr<FakeHidState> m_hid = std::make_shared<FakeHidState>();
    // Installed by address in initTestCase, so it has to be uninstalled before this object is
    // destroyed; cleanupTestCase does that.
    HidControllerLink m_link;

private slots:
    void initTestCase()
    {
        // The type travels through a signal argument that QSignalSpy stores in a QVariant;
        // toolbarControls reads it back from there.
        qRegisterMetaType<modulesId>("modulesId");
        m_hid->present = false;
        // The fake backend goes in when the single hidCommuncation object is created, before any
        // window exists, so no test talks to real hardware. The state object is shared, so tests
        // can change it later through m_hid.
        hidCommuncation::create(makeFakeHidBackend(m_hid));
        installControllerLink(&m_link);
    }
    void cleanupTestCase()
    {
        // The reverse of the set-up order: the link is taken out first, so that nothing reaches
        // the HID object through it while that object is released.
        installControllerLink(nullptr);
        hidCommuncation::release();
    }
    // Runs before every test function and every data row. It resets the shared state that would
    // leak between them; the prepared HID replies are not cleared, so tests with a controller set
    // their own.
    void init()
    {
        m_hid->present = false;
        m_hid->clearWritten();
        // The controller type lives in a process-wide object and a download can change it: the
        // type 14 test leaves it at 14. Without this reset, later tests would look in the wrong
        // example folder.
        CommonHelper::instance()->setControllerType(4, false);
    }

    // No disk at first: the program is built at once, then the dialog waits and says what to
    // plug in; the disk attached later gets make's image, the block and the trailer; make ran
    // with the chart's name and task count; a second download delivers the same bytes.
    void downloadWaitsForTheDiskThenDelivers()
    {
        // Declared before the window, so it is destroyed after it, and the application folder
        // stays valid for as long as the window can use it.
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        // Installed with no disk on it. This is what sends the download into the waiting state
        // after a successful build.
        disk.install();
        MainWindow window;
        window.show();
        addTask(window);
        addTask(window);
        window.toolBar()->programNameField()->setText(QStringLiteral("Demo42"));

        DialogWatch watch;
        QString mounted;
        QString hint;
        int waitingChecks = 0;
        // Runs inside the dialog's event loop while click() below is still blocked. That is why it
        // may capture the test's locals by reference.
        watch.onState = [&](buildDialog *dialog, const QString &state) {
            if (state != kWaiting)
                return;
            hint = dialog->reasonText();
            // Still waiting a while later, then the controller's disk comes.
            QTimer::singleShot(700, [&] {
                // Adds 1 only if the list still holds just the compiling and waiting states after
                // 700 ms. A dialog that went on without a disk would leave the count at 0, and the
                // check below expects exactly 1.
                waitingChecks += watch.states == (QStringList{kCompiling, kWaiting});
                mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
            });
        };
        // Blocks until the watch has closed the dialog, so everything below sees the finished
        // download.
        window.toolBar()->downloadButton()->click();

        QCOMPARE(waitingChecks, 1);
        QVERIFY(!mounted.isEmpty());
        QCOMPARE(hint, QString::fromUtf8("请用 USB 线连接控制器：控制器的磁盘出现后就开始下载。"));
        QCOMPARE(watch.states, (QStringList{kCompiling, kWaiting, kConnecting, kDone}));
        // Element 1 of make's arguments is the folder it works in, checked on the next line; the
        // variables start at element 2. The value 2 comes from the two addTask calls above.
        QCOMPARE(watch.arguments.mid(2), (QStringList{"TARGET_NAME=Demo42", "USER_TASK_NUMBER=2"}));
        QCOMPARE(watch.arguments.value(1), folder.example(4) + QStringLiteral("/build/gcc"));
        QCOMPARE(watch.finalIcon, QStringLiteral(":/xiazaiwancheng-icon-30x30.png"));
        QCOMPARE(watch.finalButton, QString::fromUtf8("确定"));
        QVERIFY(!watch.progressShownAtEnd);

        const QString made = folder.example(4) + QStringLiteral("/build/gcc/objects/Demo42.bin");
        const QString onDisk = mounted + QStringLiteral("/Demo42.bin");
        QVERIFY(QFile::exists(made));
        const QByteArray first = readAll(onDisk);
        // Fixes the exact layout of a delivered file: make's image, then a fresh action block,
        // then the trailer, with nothing between or after them.
        QCOMPARE(first, readAll(made) + ActionImage::freshFilling() + actionimage::trailer());
        QString said;
        QVERIFY2(pythonAccepts(onDisk, made, &said), qPrintable(said));
        // The second task's function appears in the generated source, so the build used this chart
        // and not the user_main.c that came with the SDK.
        QVERIFY(readAll(folder.example(4) + QStringLiteral("/user_main.c")).contains("user_task2"));

        // make's image is left as make wrote it, so the second download delivers it once more
        // with one block and one trailer, not two.
        DialogWatch again;
        window.toolBar()->downloadButton()->click();
        // The disk is already there, so the waiting state is missing this time and the dialog goes
        // straight from compiling to connecting.
        QCOMPARE(again.states, (QStringList{kCompiling, kConnecting, kDone}));
        QCOMPARE(readAll(onDisk), first);
        // One file only: the second delivery replaced the first, and no temporary copy stays
        // behind on the disk.
        QCOMPARE(QDir(mounted).entryList(QDir::Files), QStringList{"Demo42.bin"});
    }

    // A pupil's road with a sub-program: made from the palette and named, given a wait step;
    // a call dropped into the main program and an argument typed into its dialog; the project
    // saved (read back outside), reopened with the same program text, and downloaded to the
    // controller's disk.
    void subProgramCallSavedReopenedDownloaded()
    {
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        const QString mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        // The model is global and may still hold steps from an earlier test. It is emptied before
        // the window is built, because the test relies on the new sub-program being root number 1
        // of exactly 2.
        programModel() = ProgramModel();
        MainWindow window;
        window.resize(1366, 768);
        window.show();
        // The test clicks at real positions in the palette and the canvas, so the window needs a
        // fixed size and must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TQProgramView *view = window.programView();
        auto driverOwner = std::make_unique<ModalDriver>();
        ModalDriver &driver = *driverOwner;
        // Gives the driver up to 5 seconds to work through its handlers while events keep running.
        // A dialog that never opens therefore fails the test instead of hanging it.
        auto waitDriven = [&driver] { return QTest::qWaitFor([&driver] { return driver.done(); }, 5000); };
        // Plays a palette drop at a scene position and returns the step it created, or null if the
        // scene took nothing. The type must be known to findModuleType, whose result is
        // dereferenced unchecked.
        auto drop = [view](int typeId, const QPointF &at) {
            QMimeData data;
            data.setData(QLatin1String(tqprogramscene::kPaletteFormat), TQBlockWidget::payload(*findModuleType(typeId)));
            // A new step takes the current counter value as its key. The value must be read before
            // the event is sent, since the drop moves the counter on: if it reads 7, the new step
            // is looked up under 7.
            const int before = programModel().moduleKeyCounter;
            QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
            event.setScenePos(at);
            event.setMimeData(&data);
            event.setPossibleActions(Qt::CopyAction | Qt::MoveAction);
            event.setProposedAction(Qt::CopyAction);
            // sendEvent delivers at once, so the step already exists when the next line looks it
            // up, and the mime data on the stack is still alive.
            QCoreApplication::sendEvent(view->programScene(), &event);
            return programModel().stepForKey(before);
        };

        // The palette's program page, then its new-sub-program icon.
        TQBlockWidget *palette = window.palette();
        QTest::mouseClick(static_cast<QWidget *>(palette->categoryLabels().at(3)), Qt::LeftButton);
        QLabel *newSub = nullptr;
        // The map goes from icon label to module type, so the label is found by searching the
        // values. The program page has to be opened first, by the click above.
        for (auto it = palette->stepIcons().cbegin(); it != palette->stepIcons().cend(); ++it)
            if (it.value()->typeId == 400)
                newSub = it.key();
        QVERIFY(newSub);
        // The handler is queued before the click because the dialog is modal and may hold up the
        // code that opened it. It returns false for a dialog of another kind, leaving that one
        // unhandled.
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<newSubProgram *>(modal);
            if (!dialog)
                return false;
            dialog->nameEdit()->setText(QStringLiteral("绕场"));
            dialog->okButton()->click();
            return true;
        });
        QTest::mouseClick(newSub, Qt::LeftButton);
        QVERIFY(waitDriven());
        QCOMPARE(programModel().programRoots.size(), 2);
        supermodule *root = programModel().programRoots.at(1);
        QCOMPARE(root->name, QStringLiteral("绕场"));
        // The offset places the step just under the sub-program's head, where the scene links it
        // in; the m_pNext check shows that it joined the chain and is not lying loose on the
        // canvas.
        supermodule *wait = drop(305, root->scenePos() + QPointF(20, 50));
        QVERIFY(wait);
        QCOMPARE(root->m_pNext, wait);

        // Back to the main program, so that the next drop lands there. The sub-program has a
        // module type of its own, and dropping that type creates a call to it.
        view->OnSwitchProgram(0);
        supermodule *call = drop(root->typeId, view->mainStep()->scenePos() + QPointF(20, 50));
        QVERIFY(call);
        QCOMPARE(view->mainStep()->m_pNext, call);
        QCOMPARE(call->name, QStringLiteral("绕场"));
        driver.add([](QWidget *modal) {
            auto *dialog = qobject_cast<subProdialog *>(modal);
            if (!dialog)
                return false;
            // The argument field is found by its object name. It is cleared first and then typed
            // key by key, so the text passes the field's own input checks as it would from a
            // keyboard.
            QLineEdit *first = dialog->findChild<QLineEdit *>(QStringLiteral("lineEdit_1"));
            first->clear();
            QTest::keyClicks(first, QStringLiteral("2.5"));
            dialog->okButton()->click();
            return true;
        });
        // A double-click on the step, as the canvas takes it.
        const QPoint onCall = view->mapFromScene(call->scenePos() + QPointF(70, 20));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onCall);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, onCall);
        QVERIFY(waitDriven());
        // The typed 2.5 takes the first place and the three untouched arguments stay 0, matching
        // the four parameters in the prototype checked below.
        QCOMPARE(call->getCCode(), QStringLiteral("subProgram_1(2.5, 0, 0, 0);\n"));
        // Kept until after the project is reopened, when the text is built again and must be
        // identical.
        const QString program = buildProgramText();
        QVERIFY2(program.contains(QStringLiteral("void subProgram_1(float param_1, float param_2, float param_3, float param_4);\n")), qPrintable(program));
        QVERIFY2(program.contains(QStringLiteral("subProgram_1(2.5, 0, 0, 0);")), qPrintable(program));

        QTemporaryDir files;
        const QString file = files.filePath(QStringLiteral("laps.kqf"));
        // Makes a handler that enters a path into a file dialog, for saving and for opening alike.
        // The path is captured by value because the handler runs later.
        auto chooseFile = [](const QString &path) {
            return [path](QWidget *modal) {
                auto *dialog = qobject_cast<QFileDialog *>(modal);
                if (!dialog)
                    return false;
                // This is the object name of the name field in Qt's own file dialog. A native
                // dialog has no such child, and the handler then returns false.
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                if (!name)
                    return false;
                name->setText(path);
                // accept() is protected in QFileDialog but public in QDialog, hence the cast. The
                // call is virtual, so the file dialog's own version with its checks still runs.
                static_cast<QDialog *>(dialog)->accept();
                // accept() can leave the dialog open when it does not like the name, so the
                // handler reports success only once the dialog has really gone.
                return !dialog->isVisible();
            };
        };
        driver.add(chooseFile(file));
        QCOMPARE(window.projectFiles()->OnSaveFile(), 0);
        QVERIFY(driver.done());

        // The file as an outside reader sees it: the head and the call with its argument.
        QProcess peer;
        peer.start(QStringLiteral("python3"), {QStringLiteral(NV_KQF_PEER), QStringLiteral("read"), file});
        QVERIFY(peer.waitForFinished(30000));
        QCOMPARE(peer.exitCode(), 0);
        const QJsonArray modules = QJsonDocument::fromJson(peer.readAllStandardOutput()).object().value("modules").toArray();
        QJsonObject head, called;
        for (const QJsonValue &module : modules) {
            const QJsonObject attributes = module.toObject();
            // The head and its call carry the same id, the type of the sub-program. Only proroot
            // tells them apart: "1" marks the head, and anything else is taken as the call.
            if (attributes.value("id").toString() == QString::number(root->typeId))
                (attributes.value("proroot").toString() == QLatin1String("1") ? head : called) = attributes;
        }
        QCOMPARE(head.value("proname").toString(), QStringLiteral("绕场"));
        QCOMPARE(called.value("proroot").toString(), QStringLiteral("0"));
        QCOMPARE(called.value("proname").toString(), QStringLiteral("绕场"));
        QCOMPARE(called.value("param_1").toString(), QStringLiteral("0"));
        QCOMPARE(called.value("value_1").toString(), QStringLiteral("2.5"));

        // Reopened: the same program text.
        driver.add(chooseFile(file));
        window.projectFiles()->OnOpenFile();
        QVERIFY(waitDriven());
        QCOMPARE(driver.unexpected(), 0);
        // Equal text means that steps, links, names and arguments survived the round trip as far
        // as the generated C shows them.
        QCOMPARE(buildProgramText(), program);

        // The download dialog is the watch's, not the driver's.
        driverOwner.reset();
        DialogWatch watch;
        window.toolBar()->programNameField()->setText(QStringLiteral("Laps"));
        window.toolBar()->downloadButton()->click();
        // Uses QVERIFY2 instead of QCOMPARE so that a failure also prints the dialog's reason and
        // the compiler's messages, not just two differing lists.
        QVERIFY2(watch.states == (QStringList{kCompiling, kConnecting, kDone}),
                 qPrintable(watch.states.join('|') + watch.finalReason + watch.compileErrors.join('\n')));
        QVERIFY(readAll(folder.example(4) + QStringLiteral("/user_main.c")).contains("subProgram_1(2.5, 0, 0, 0);"));
        QVERIFY(QFile::exists(mounted + QStringLiteral("/Laps.bin")));
    }

    // The controller of type 14 shows its disk under another name: the build runs in its SDK
    // folder and the disk, a real loop-mounted file system, gets the .tq1 image over the old one.
    void type14DiskBuildsInItsOwnFolder()
    {
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        QString whyNot;
        // Tries a real mount first and falls back to a plain folder, so the test still checks
        // folder choice and delivery on a machine that may not mount.
        QString mounted = disk.addLoopDisk(QStringLiteral("sdd"), QStringLiteral("Korvan"), QStringLiteral("RV153 RobotDev"), &whyNot);
        bool realMount = !mounted.isEmpty();
        if (!realMount) {
            qWarning() << "no loop mount here, a folder stands for the disk:" << whyNot;
            mounted = disk.addDisk(QStringLiteral("sdd"), QStringLiteral("Korvan"), QStringLiteral("RV153 RobotDev"));
        }
        disk.install();
        // An old image of the same name is planted so that delivery has to replace a file instead
        // of only creating one.
        QVERIFY(writeFile(mounted + QStringLiteral("/Demo42.tq1"), "old image"));
        MainWindow window;
        addTask(window);
        addTask(window);
        window.toolBar()->programNameField()->setText(QStringLiteral("Demo42"));
        DialogWatch watch;
        window.toolBar()->downloadButton()->click();

        // init() had set the type to 4, so the 14 can only come from this test: the disk's model
        // name made the download switch before it chose the SDK folder.
        QCOMPARE(CommonHelper::instance()->controllerType(), 14);
        QCOMPARE(watch.states, (QStringList{kCompiling, kConnecting, kDone}));
        QCOMPARE(watch.arguments.value(1), folder.example(14) + QStringLiteral("/build/gcc"));
        QVERIFY(watch.arguments.value(1).contains(QLatin1String("/Nerivo1753/")));
        const QString made = folder.example(14) + QStringLiteral("/build/gcc/objects/Demo42.tq1");
        QString said;
        QVERIFY2(pythonAccepts(mounted + QStringLiteral("/Demo42.tq1"), made, &said), qPrintable(said));
        QStringList files = QDir(mounted).entryList(QDir::Files);
        // Exactly one file, so the old image was replaced under its own name. Folders that a real
        // file system brings along are not counted by QDir::Files.
        QCOMPARE(files, QStringList{"Demo42.tq1"});
    }

    // A chart that does not compile shows the compiler's words at once, with no controller
    // anywhere: nothing waits for one.
    void compileErrorWithoutController()
    {
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        disk.install();
        // The Makefile is replaced by one that prints a compiler-style line on the error stream
        // and fails. This tests how messages are handled without depending on the compiler's
        // wording.
        QVERIFY(writeFile(folder.example(4) + QStringLiteral("/build/gcc/Makefile"),
                          "all:\n\t@echo '../../../example/user_main.c:7:5: error: expected expression before' >&2; exit 1\n"));
        MainWindow window;
        window.show();
        addTask(window);
        window.toolBar()->programNameField()->setText(QStringLiteral("Demo42"));
        DialogWatch watch;
        window.toolBar()->downloadButton()->click();
        QCOMPARE(watch.states, (QStringList{kCompiling, kCompileFailed}));
        // The path in front is cut off: "../../../example/user_main.c:7:5: error: ..." becomes
        // "7:5: error: ...", leaving line, column and message.
        QCOMPARE(watch.compileErrors, QStringList{"7:5: error: expected expression before"});
        QCOMPARE(watch.finalReason, QStringLiteral("7:5: error: expected expression before"));
        QCOMPARE(watch.finalIcon, QStringLiteral(":/cuowu-icon-30x30.png"));
    }

    // A removable drive that is no known controller disk is written to only after the user
    // agreed; turned down, nothing lands on it.
    void unknownDriveIsAsked_data()
    {
        QTest::addColumn<bool>("agree");
        QTest::newRow("user agrees") << true;
        QTest::newRow("user declines") << false;
    }
    void unknownDriveIsAsked()
    {
        QFETCH(bool, agree);
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        const QString stick = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("SanDisk"), QStringLiteral("Cruzer"));
        disk.install();
        QVERIFY(writeFile(folder.example(4) + QStringLiteral("/build/gcc/Makefile"),
                          "all:\n\tmkdir -p objects && echo x > objects/$(TARGET_NAME).bin\n"));
        MainWindow window;
        window.toolBar()->programNameField()->setText(QStringLiteral("Demo42"));
        ModalDriver modals;
        QString question;
        // Answers the question box and keeps its text, so the test can check afterwards that the
        // drive was named by vendor and model.
        modals.add(ModalDriver::clickBoxButton(agree ? "&Yes" : "&No", &question));
        // The download dialog itself stays up after the answer until the watch ends it: the
        // driver would otherwise close it as unexpected while a loaded machine still copies.
        modals.add([](QWidget *) { return false; });
        DialogWatch watch;
        window.toolBar()->downloadButton()->click();
        QVERIFY2(question.contains(QLatin1String("SanDisk Cruzer")), qPrintable(question));
        QCOMPARE(watch.states.last(), agree ? kDone : kDownloadFailed);
        // The file on the drive must match the answer: present after a yes, absent after a no.
        QCOMPARE(QFile::exists(stick + QStringLiteral("/Demo42.bin")), agree);
    }

    // The failures of the road, each with what the dialog ends showing.
    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("finalState");
        QTest::newRow("C that does not compile") << "bad C" << kCompileFailed;
        QTest::newRow("make not on PATH") << "no make" << kCompileFailed;
        QTest::newRow("disk removed before the copy") << "disk gone" << kDownloadFailed;
        QTest::newRow("example folder read-only") << "read-only" << kCompileFailed;
        QTest::newRow("make leaves no image") << "no image" << kCompileFailed;
        QTest::newRow("delivered image read-only") << "image read-only" << kDownloadFailed;
        QTest::newRow("disk too full for the copy beside the old image") << "disk full" << kDownloadFailed;
    }
    // Each row breaks one thing, then runs the same download through a buildDialog directly.
    // Everything changed outside the test's own folder, PATH and mounts, is undone before the
    // first result check, because a failing QCOMPARE or QVERIFY returns at once.
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, finalState);
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        const QString mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        MainWindow window;
        const QString example = folder.example(4);
        const QString source = example + QStringLiteral("/user_main.c");
        QString code = QStringLiteral("int user_main(void)\n{\n    return 0;\n}\n");
        const QByteArray pathBefore = qgetenv("PATH");
        QString readOnlyMount;
        if (kind == QLatin1String("bad C"))
            code = QStringLiteral("int user_main(void)\n{\n    return undefined_name;\n}\n");
        // PATH gets a folder inside the temporary tree that was never created, so make cannot be
        // found. QProcess then fails to start at once, which the 5 second limit further down
        // relies on.
        if (kind == QLatin1String("no make"))
            qputenv("PATH", QFile::encodeName(folder.dir.filePath(QStringLiteral("empty"))));
        if (kind == QLatin1String("no image"))
            QVERIFY(writeFile(example + QStringLiteral("/build/gcc/Makefile"), "all:\n\t@true\n"));
        if (kind == QLatin1String("read-only")) {
            const QByteArray before = readAll(source);
            // Root writes through file modes; a read-only bind mount stops even root.
            readOnlyMount = example;
            // The folder is bound onto itself first and remounted read-only second, since the
            // read-only option takes effect on the remount. Only this folder is affected, not the
            // file system beneath it.
            if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), example, example}) != 0
                || QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), example}) != 0) {
                // The first mount may have succeeded and only the remount failed. QSKIP leaves the
                // function, so the bind mount has to be undone here or the temporary folder could
                // not be removed.
                QProcess::execute(QStringLiteral("umount"), {example});
                QSKIP("no read-only bind mount here");
            }
            Q_UNUSED(before)
        }
        // The build keeps a copy for delivery apart from make's output in objects/. The action
        // block is added to this copy, which is why make's own image stays as it was.
        const QString delivered = example + QStringLiteral("/build/gcc/download/Demo42.bin");
        if (kind == QLatin1String("image read-only")) {
            // The action block cannot be added to the image: nothing may reach the disk.
            QVERIFY(QDir().mkpath(QFileInfo(delivered).path()));
            // Has to be written before the folder turns read-only. The content is compared at the
            // end to show that the failed attempt left it alone.
            QVERIFY(writeFile(delivered, "old image"));
            readOnlyMount = QFileInfo(delivered).path();
            if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), readOnlyMount, readOnlyMount}) != 0
                || QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro,bind"), readOnlyMount}) != 0) {
                QProcess::execute(QStringLiteral("umount"), {readOnlyMount});
                QSKIP("no read-only bind mount here");
            }
        }
        // Read after the row's preparation and before the download, so that any change found later
        // was made by the download.
        const QByteArray sourceBefore = readAll(source);
        const QByteArray oldImage(200 * 1024, 'o');
        bool diskMounted = false;
        if (kind == QLatin1String("disk full")) {
            // A small real disk that holds an old image and has less room left than the new
            // one needs: the new image would fit in the old one's place, but not beside it.
            if (::geteuid() != 0)
                QSKIP("mounting a small disk needs root");
            // Mounted over the fake disk's folder, so the download finds the small file system at
            // the same path. The limit is 512 KiB including the old image and the filler.
            QCOMPARE(QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=512k", "tmpfs", mounted}), 0);
            diskMounted = true;
            QVERIFY(writeFile(mounted + QStringLiteral("/Demo42.bin"), oldImage));
            // Fills the disk up to about 16 KiB. With the 200 KiB old image in place some 312 KiB
            // are free, so the filler takes roughly 296 KiB. Replacing in place would have about
            // 216 KiB to use, a second copy beside it only 16.
            QVERIFY(writeFile(mounted + QStringLiteral("/filler"),
                              QByteArray(int(QStorageInfo(mounted).bytesAvailable()) - 16 * 1024, 'x')));
        }

        DialogWatch watch;
        // The folder disappears once make is running. The build itself can still succeed, so the
        // failure must show up at delivery, as kDownloadFailed and not kCompileFailed.
        if (kind == QLatin1String("disk gone"))
            watch.onBuildStarted = [&](buildDialog *) { QDir(mounted).removeRecursively(); };
        QElapsedTimer clock;
        clock.start();
        {
            // Lives in its own block so that the dialog and its process are gone before the mounts
            // are removed below. Calling it directly lets the test supply its own C text instead
            // of a chart.
            buildDialog dialog(&window);
            dialog.downloadProgram(QStringLiteral("Demo42"), code, 0);
        }
        qputenv("PATH", pathBefore);
        if (!readOnlyMount.isEmpty())
            QProcess::execute(QStringLiteral("umount"), {readOnlyMount});
        // Must be read before the unmount, because the content of a tmpfs vanishes with it.
        const QByteArray imageAfter = readAll(mounted + QStringLiteral("/Demo42.bin"));
        if (diskMounted)
            QProcess::execute(QStringLiteral("umount"), {mounted});

        QCOMPARE(watch.states.last(), finalState);
        QCOMPARE(watch.finalIcon, QStringLiteral(":/cuowu-icon-30x30.png"));
        QVERIFY(!watch.progressShownAtEnd);
        QVERIFY(!watch.finalReason.isEmpty());
        if (kind == QLatin1String("bad C")) {
            // The compiler's own words, each at its place in user_main.c.
            QVERIFY2(watch.compileErrors.value(0).startsWith(QLatin1String("3:12: error: 'undefined_name' undeclared")),
                     qPrintable(watch.compileErrors.join('|')));
            for (const QString &line : qAsConst(watch.compileErrors))
                QVERIFY2(QRegularExpression(QStringLiteral("^\\d+:\\d+: ")).match(line).hasMatch(), qPrintable(line));
        }
        if (kind == QLatin1String("no make")) {
            QCOMPARE(watch.states, (QStringList{kCompiling, kCompileFailed}));
            QVERIFY(clock.elapsed() < 5000);
        }
        // Writing user_main.c is the first thing to fail here: the compiling state is never shown,
        // make is never started, and the reason names the file that could not be written.
        if (kind == QLatin1String("read-only")) {
            QCOMPARE(watch.states, QStringList{kCompileFailed});
            QVERIFY(watch.arguments.isEmpty());
            QCOMPARE(readAll(source), sourceBefore);
            QVERIFY(watch.finalReason.contains(QLatin1String("user_main.c")));
        }
        if (kind == QLatin1String("disk gone"))
            QCOMPARE(watch.finalButton, QString::fromUtf8("确定"));
        // The build ends well, but the missing connecting state shows that the download stopped at
        // its own copy, before turning to the disk.
        if (kind == QLatin1String("image read-only")) {
            QCOMPARE(watch.states, (QStringList{kCompiling, kDownloadFailed}));
            QVERIFY2(watch.finalReason.contains(delivered), qPrintable(watch.finalReason));
            QCOMPARE(readAll(delivered), QByteArray("old image"));
        }
        // The user is told which disk is full and how many kB are lacking. The old image must
        // still be whole, so a failed delivery does not cost the controller its working program.
        if (kind == QLatin1String("disk full")) {
            QCOMPARE(watch.states.last(), kDownloadFailed);
            QVERIFY2(watch.finalReason.contains(QString::fromUtf8("控制器磁盘 %1 已满，还需要 ").arg(mounted)), qPrintable(watch.finalReason));
            QVERIFY2(watch.finalReason.contains(QLatin1String(" kB")), qPrintable(watch.finalReason));
            QCOMPARE(imageAfter, oldImage);
        } else if (kind != QLatin1String("disk gone")) {
            QVERIFY(!QFile::exists(mounted + QStringLiteral("/Demo42.bin")));
        }
    }

    // Closing the dialog while make runs kills make, and no build end follows.
    void closingDuringTheBuildKillsMake()
    {
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        const QString mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        const QString example = folder.example(4);
        // Touched only at the very end of the recipe, after the sleep. Its absence proves that
        // make did not live on in the background and finish.
        const QString marker = folder.dir.filePath(QStringLiteral("make-ended"));
        QVERIFY(writeFile(example + QStringLiteral("/build/gcc/Makefile"),
                          "all:\n\tsleep 20\n\tmkdir -p objects && echo x > objects/$(TARGET_NAME).bin && touch " + marker.toUtf8() + "\n"));
        MainWindow window;
        DialogWatch watch;
        qint64 pid = 0;
        watch.onBuildStarted = [&](buildDialog *dialog) {
            // The inner lambda copies dialog because that parameter is gone when the timer fires,
            // while pid is a local of the test and outlives it. Tying the timer to the dialog
            // cancels it if the dialog goes first.
            QTimer::singleShot(300, dialog, [&, dialog] {
                // Taken before the click, since a process that has ended no longer reports its id.
                pid = dialog->buildProcess()->processId();
                dialog->button()->click();
            });
        };
        QElapsedTimer clock;
        clock.start();
        {
            buildDialog dialog(&window);
            dialog.downloadProgram(QStringLiteral("Demo42"), QStringLiteral("int user_main(void) { return 0; }\n"), 0);
            // Checked while the dialog still exists, so it was the closing that stopped make and
            // not the dialog's destructor.
            QCOMPARE(dialog.buildProcess()->state(), QProcess::NotRunning);
            QTest::qWait(300);
            // The 300 ms of event handling give a late end-of-process signal its chance. If the
            // dialog still acted on one, the state would change to a failure here.
            QCOMPARE(dialog.stateText(), kCompiling);
        }
        QVERIFY(pid > 0);
        // Well below the 20 seconds the recipe sleeps, so the test notices if closing waits for
        // make instead of killing it.
        QVERIFY(clock.elapsed() < 10000);
        QVERIFY(!QFile::exists(QStringLiteral("/proc/%1").arg(pid)));
        QCOMPARE(watch.states, QStringList{kCompiling});
        QVERIFY(!QFile::exists(marker));
        QVERIFY(QDir(mounted).entryList(QDir::Files).isEmpty());
    }

    // With a controller on the HID link, the link is opened (05 00 01, sent at once) before make
    // starts, and the 06 00 posted after it reaches the controller once, next; the worker thread
    // sends it, so on a busy machine it may go out after make has started. Without a
    // controller the download goes on all the same and says nothing of the device.
    void hidCommandsComeBeforeTheBuild_data()
    {
        QTest::addColumn<bool>("present");
        QTest::newRow("controller on the HID link") << true;
        QTest::newRow("no controller") << false;
    }
    void hidCommandsComeBeforeTheBuild()
    {
        QFETCH(bool, present);
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        QVERIFY(writeFile(folder.example(4) + QStringLiteral("/build/gcc/Makefile"),
                          "all:\n\tmkdir -p objects && echo x > objects/$(TARGET_NAME).bin\n"));
        m_hid->present = present;
        m_hid->replies[FakeHidState::kAny] = QByteArray(65, '\0');
        MainWindow window;
        window.toolBar()->programNameField()->setText(QStringLiteral("Demo42"));
        DialogWatch watch;
        QList<QByteArray> beforeMake;
        // Copies what the controller had received when make was started. The complete log is read
        // again after the download, because later commands may still arrive.
        watch.onBuildStarted = [&](buildDialog *) { beforeMake = m_hid->payloads(); };
        window.toolBar()->downloadButton()->click();
        QCOMPARE(watch.states.last(), kDone);
        if (present) {
            QVERIFY(!beforeMake.isEmpty());
            QCOMPARE(beforeMake.first(), QByteArray::fromHex("050001"));
            // Checks the order over the complete log: opening comes first and the 06 00 directly
            // after it. The count below rules out a second one further on.
            QCOMPARE(m_hid->payloads().mid(0, 2),
                     (QList<QByteArray>{QByteArray::fromHex("050001"), QByteArray::fromHex("0600")}));
        } else {
            QVERIFY(beforeMake.isEmpty());
        }
        QCOMPARE(m_hid->payloads().count(QByteArray::fromHex("0600")), present ? 1 : 0);
        QCOMPARE(watch.states, (QStringList{kCompiling, kConnecting, kDone}));
        // Empty in both rows, so an absent HID controller is neither a failure nor worth a message
        // to the user.
        QCOMPARE(watch.finalReason, QString());
    }

    // The action editor's Download is the program's: the controller hears 06 00 once.
    void actionEditorDownloadAnnouncesOnce()
    {
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        QVERIFY(writeFile(folder.example(4) + QStringLiteral("/build/gcc/Makefile"),
                          "all:\n\tmkdir -p objects && echo x > objects/$(TARGET_NAME).bin\n"));
        m_hid->present = true;
        m_hid->replies[FakeHidState::kAny] = QByteArray(65, '\0');
        MainWindow window;
        window.toolBar()->programNameField()->setText(QStringLiteral("Demo42"));
        window.toolBar()->actionEditorButton()->click();
        editactionstoolbar *bar = window.actionEditor()->toolbar();
        // Pressing this button is what makes the download button at index 3 usable, as the next
        // line confirms. The indexes follow the order of the editor's toolbar.
        bar->buttons().at(5)->click();
        QVERIFY(bar->buttons().at(3)->isEnabled());
        DialogWatch watch;
        QList<QByteArray> beforeMake;
        watch.onBuildStarted = [&](buildDialog *) { beforeMake = m_hid->payloads(); };
        bar->buttons().at(3)->click();
        QCOMPARE(watch.states.last(), kDone);
        // The editor's own download and the program's path behind it could each announce the
        // download, so exactly one 06 00 is expected by the time make starts.
        QCOMPARE(beforeMake.count(QByteArray::fromHex("0600")), 1);
        window.actionEditor()->hide();
        // The HID object outlives this test and init() does not close it. An open device left here
        // would let the following tests begin with a connected controller.
        hidCommuncation::instance()->closeDevice();
        m_hid->present = false;
    }

    // A name make cannot take, or more tasks than the runtime runs, is refused with a message
    // before anything is written or built.
    void refusedDownloads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("tasks");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty name") << "" << 1 << QString::fromUtf8("程序名称只能由 1 到 6 个字母或数字组成");
        QTest::newRow("sixteen tasks") << "Demo42" << 16 << QString::fromUtf8("一个程序最多有 15 个任务，这个程序有 16 个。");
    }
    void refusedDownloads()
    {
        QFETCH(QString, name);
        QFETCH(int, tasks);
        QFETCH(QString, message);
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        const QString mounted = disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        MainWindow window;
        for (int i = 0; i < tasks; ++i)
            addTask(window);
        window.toolBar()->programNameField()->setText(name);
        // The source as it was before the click; an unchanged file afterwards shows that the
        // refusal came before any code was written.
        const QByteArray sourceBefore = readAll(folder.example(4) + QStringLiteral("/user_main.c"));
        DialogWatch watch;
        QString shown;
        // Queued before the click because the message box blocks it. The timer fires inside the
        // box's event loop, waits until the box is the active modal window, keeps its text and
        // closes it.
        QTimer::singleShot(0, [&] {
            QTRY_VERIFY(qobject_cast<QMessageBox *>(QApplication::activeModalWidget()));
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            shown = box->text();
            box->accept();
        });
        window.toolBar()->downloadButton()->click();
        QCOMPARE(shown, message);
        QVERIFY(watch.dialog == nullptr);
        QCOMPARE(readAll(folder.example(4) + QStringLiteral("/user_main.c")), sourceBefore);
        QVERIFY(QDir(mounted).entryList(QDir::Files).isEmpty());
        // The dialog checks the name again, for callers that come from elsewhere.
        QCOMPARE(buildDialog::isValidTargetName(name), !name.isEmpty());
    }

    // Only messages about user_main.c, in both forms make may name it, are the program's.
    void compileErrorLines_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("errors");
        // The second line of this output names the file but has no line and column, so it is left
        // out of the result.
        QTest::newRow("example folder form") << "user_main.c:4:9: error: x\nuser_main.c: In function 'f':"
                                             << QStringList{"4:9: error: x"};
        QTest::newRow("build folder form") << "../../../example/user_main.c:12:1: warning: y"
                                           << QStringList{"12:1: warning: y"};
        // None of these three count: one belongs to another source, one comes from make, and one
        // has blanks before the file name. The build still fails, only with an empty list.
        QTest::newRow("other files") << "sdk/startup.c:1:1: error: z\nmake: *** [Makefile:30] Error 1\n  user_main.c:1:1: indented"
                                     << QStringList{};
    }
    void compileErrorLines()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, errors);
        ProgramFolder folder;
        if (!folder.ready)
            QSKIP(qPrintable(folder.why));
        FakeDisk disk;
        disk.addDisk(QStringLiteral("sdc"), QStringLiteral("Korvan"), QStringLiteral("Flash Robot Disk"));
        disk.install();
        // A makefile that prints these lines on its error stream and fails, as the compiler would.
        QVERIFY(writeFile(folder.dir.filePath(QStringLiteral("messages.txt")), output.toUtf8() + '\n'));
        QVERIFY(writeFile(folder.example(4) + QStringLiteral("/build/gcc/Makefile"),
                          "all:\n\t@cat " + folder.dir.filePath(QStringLiteral("messages.txt")).toUtf8() + " >&2; exit 1\n"));
        MainWindow window;
        DialogWatch watch;
        {
            buildDialog dialog(&window);
            // The C text does not matter, as the replaced Makefile never compiles it.
            dialog.downloadProgram(QStringLiteral("Demo42"), QStringLiteral("int x;\n"), 0);
        }
        QCOMPARE(watch.states.last(), kCompileFailed);
        QCOMPARE(watch.compileErrors, errors);
    }

    // The toolbar's strip and its view and download controls.
    void toolbarControls()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TQToolBar *bar = window.toolBar();
        QCOMPARE(bar->height(), 34);
        for (QPushButton *button : {bar->enlargeButton(), bar->zoomResetButton(), bar->shrinkButton(), bar->mainButton(),
                                    bar->actionEditorButton(), bar->downloadButton(), bar->blockIdeButton(), bar->moreButton()})
            QCOMPARE(button->width(), 68);
        // The signal carries a direction, not a factor: 1 to enlarge, -1 to shrink and 0 to reset,
        // in the order of the clicks below.
        QSignalSpy zoom(bar, &TQToolBar::zoomSceneSignal);
        bar->enlargeButton()->click();
        bar->shrinkButton()->click();
        bar->zoomResetButton()->click();
        QCOMPARE(zoom.size(), 3);
        QCOMPARE(zoom.at(0).at(0).toInt(), 1);
        QCOMPARE(zoom.at(1).at(0).toInt(), -1);
        QCOMPARE(zoom.at(2).at(0).toInt(), 0);
        // The window zoomed in and out again through the same signal.
        QCOMPARE(window.zoomFactor(), 1.0f);
        QSignalSpy program(bar, &TQToolBar::switchSubProgram);
        bar->mainButton()->click();
        QCOMPARE(program.size(), 1);
        QCOMPARE(program.at(0).at(0).value<modulesId>(), kMainProgramId);
        // Both hand-offs are there: the action editor's and the C editor's.
        QVERIFY(bar->actionEditorButton()->isEnabled());
        QCOMPARE(bar->codeMenu()->actions().size(), 2);
        QCOMPARE(bar->codeMenu()->actions().at(1)->text(), QString::fromUtf8("切换到C代码编辑"));
        QVERIFY(bar->codeMenu()->actions().at(1)->isEnabled());
        // The positions are compared with each other and not with fixed pixels: name field, block
        // IDE button, then the "more" button from left to right.
        QVERIFY(bar->blockIdeButton()->x() > bar->programNameField()->x());
        QVERIFY(bar->moreButton()->x() > bar->blockIdeButton()->x());
    }

    void programNameField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("six letters and digits") << "Ab12cd" << "Ab12cd";
        QTest::newRow("seventh character") << "Ab12cde" << "Ab12cd";
        QTest::newRow("blank") << "a b" << "ab";
        QTest::newRow("underscore and dot") << "a_b.c" << "abc";
        QTest::newRow("letters outside ASCII") << QString::fromUtf8("aé车1") << "a1";
    }
    // Types into the field one key at a time and checks what it keeps. A refused character must
    // not stop the ones after it: "a_b.c" ends as "abc", and of "Ab12cde" only the seventh
    // character is lost.
    void programNameField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        MainWindow window;
        window.show();
        QLineEdit *field = window.toolBar()->programNameField();
        QCOMPARE(field->text(), QStringLiteral("RizI"));
        QCOMPARE(field->size(), QSize(140, 24));
        field->setFocus();
        field->selectAll();
        // Empties the field through the keyboard, so that the default name neither uses up the six
        // places nor mixes with the typed text.
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text(), QString());
        // Typed key by key, each with its text, as a keyboard layout delivers it.
        for (const QChar c : typed) {
            // The key code is unknown on purpose; the line edit takes the character from the
            // event's text. This also works for letters that have no Qt key of their own.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        QCOMPARE(field->text(), kept);
        QCOMPARE(window.toolBar()->programName(), kept);
    }

    void toolTips_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QStringList>("tips");
        // Every button is a picture: its tool tip is the only word it has.
        QTest::newRow("Chinese") << QString()
                                 << QString::fromUtf8("文件|函数|代码|放大|重置缩放|缩小|返回主程序|动作编辑器|下载|跳转到 柯梵积木编程|更多")
                                        .split('|');
        QTest::newRow("English") << ":/volturn_en.qm"
                                 << QStringList{"File", "Sub-programs", "Code", "Zoom in", "Reset zoom", "Zoom out",
                                                "Main program", "Action editor", "Download", "Go to Korvanite Tessera", "More"};
    }
    void toolTips()
    {
        QFETCH(QString, translation);
        QFETCH(QStringList, tips);
        // Chinese is loaded in both rows, with English put on top in the second. Qt asks the
        // translator installed last first, so English wins where it has a text. The English scope
        // is declared later and so is removed first.
        TranslationScope zh(QStringLiteral(":/volturn_zh_cn.qm"));
        std::unique_ptr<TranslationScope> en;
        if (!translation.isEmpty()) {
            en = std::make_unique<TranslationScope>(translation);
            QVERIFY(en->loaded());
        }
        // Created after the translations are in place, so its texts are looked up in them while
        // the toolbar is being built.
        MainWindow window;
        TQToolBar *bar = window.toolBar();
        QStringList got;
        // The order here has to match the order of the words in toolTips_data, because the two
        // lists are compared position by position.
        for (QPushButton *button : {bar->fileButton(), bar->subProgramButton(), bar->codeButton(), bar->enlargeButton(),
                                    bar->zoomResetButton(), bar->shrinkButton(), bar->mainButton(), bar->actionEditorButton(),
                                    bar->downloadButton(), bar->blockIdeButton(), bar->moreButton()}) {
            got << button->toolTip();
            QVERIFY2(button->text().isEmpty(), qPrintable(button->text()));
        }
        QCOMPARE(got, tips);
        QCOMPARE(bar->programNameLabel()->text().trimmed(),
                 translation.isEmpty() ? QString::fromUtf8("程序名:") : QStringLiteral("Program name:"));
    }
};

// Hands the test object out as a plain QObject, so a runner elsewhere can use it without seeing
// the class. It is created without a parent, so the caller is responsible for deleting it.
QObject *makeFlowDownloadTest()
{
    return new TestFlowDownload;
}

#include "test_flowdownload.moc"
