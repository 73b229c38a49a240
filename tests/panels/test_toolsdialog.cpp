// The tools dialog against real peers: block pictures from the catalogue, projects written
// and read back by Python's zipfile and json, the local https update service for the
// firmware packing, the fake HID device for the servo id and the dance file, ImageMagick's
// identify on converted pictures, and a stand-in updater program for the hotfix check. The
// user's file choices go through the dialog's own file dialogs.
#include "FakeHid.h"
#include "UpdateServer.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "common/ControllerTables.h"
#include "app/core/TRText.h"
#include "common/WindowRequests.h"
#include "app/window/Startup.h"
#include "catalogue/BlockCatalogue.h"
#include "catalogue/CommandList.h"
#include "device/hidCommuncation.h"
#include "device/update/Hotfix.h"
#include "panels/PictureFiles.h"
#include "panels/ToolBatteryDialog.h"
#include "panels/ToolsDialog.h"
#include "common/widgets/NotificationWidget.h"
#include "../window/ModalDriver.h"

#include <QComboBox>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMovie>
#include <QPainter>
#include <QProcess>
#include <QProgressBar>
#include <QProgressDialog>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

namespace {
// Lets the tests write reports as spaced byte pairs: "02 01" becomes the two bytes 0x02 and 0x01.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

// The compact form has no line breaks or padding.
QByteArray json(const QJsonObject &o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Runs a program and gives its standard output; empty when it failed.
QString runProgram(const QString &program, const QStringList &arguments, int *exitCode = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    // Also false when the program could not be started. exitCode is then left as it was, so
    // callers set it to -1 beforehand to tell this case from a clean run.
    if (!process.waitForFinished(30000))
        return QString();
    // A program that ends with an error code still has its output returned; the caller has to look
    // at the code.
    if (exitCode)
        *exitCode = process.exitCode();
    // Trimmed, so that the closing line break does not get into the comparisons.
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// Runs the Python helper beside the tests. It writes and reads project files with code that has
// nothing in common with the program's own, so an error made in both directions cannot cancel
// itself out.
QString kvjPeer(const QStringList &arguments, int *exitCode = nullptr)
{
    return runProgram(QStringLiteral("/usr/bin/python3"),
                      QStringList{QStringLiteral(KT_TEST_SOURCE_DIR "/kvj_peer.py")} + arguments, exitCode);
}

// "<format> <width> <height>" as ImageMagick reads the file.
QString identify(const QString &path)
{
    return runProgram(QStringLiteral("identify"), {QStringLiteral("-format"), QStringLiteral("%m %w %h"), path});
}

// Picks the files (names in folder) in the file dialog the dialog opens, as the user would
// type them.
ModalDriver::Step pickFiles(const QString &folder, const QStringList &names, int *seen = nullptr)
{
    // The step runs later, when a dialog is open, so it holds copies of its arguments. It returns
    // false for a dialog it is not meant for and true once it has done its part.
    return [folder, names, seen](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        // The name belongs to the line edit of Qt's own file dialog. A native dialog of the
        // platform has no such child, and the step would then not match.
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return false;
        if (seen)
            ++*seen;
        // Set before the names are typed, because they are taken relative to the folder shown.
        dialog->setDirectory(folder);
        QStringList quoted;
        // A single name is typed bare. Several have to be quoted and set apart by spaces, as in
        // "pic.png" "notes.txt", for the dialog to read them as a list.
        for (const QString &name : names)
            quoted << (names.size() == 1 ? name : QLatin1Char('"') + name + QLatin1Char('"'));
        edit->setText(quoted.join(QLatin1Char(' ')));
        QTest::keyClick(edit, Qt::Key_Return);
        return true;
    };
}

// Picks a folder in the folder dialog.
ModalDriver::Step pickFolder(const QString &folder)
{
    // Works like pickFiles() but leaves the name empty.
    return [folder](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!edit)
            return false;
        // The folder shown, with no name typed, is the one chosen.
        dialog->setDirectory(folder);
        edit->clear();
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
        return true;
    };
}

ModalDriver::Step cancelFileDialog()
{
    // Rejecting gives the tools dialog an empty choice.
    return [](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        if (!dialog)
            return false;
        dialog->reject();
        return true;
    };
}

// Puts away any toast still on screen and waits until it is gone, so that a later check of
// "no new toast" does not see an earlier one expire under it.
bool clearToasts()
{
    if (NotificationWidget *old = NotificationWidget::current())
        old->hideAnimation();
    // False when the toast is still there after 5 seconds; callers check this.
    return QTest::qWaitFor([] { return !NotificationWidget::current(); }, 5000);
}

// Gives title and notice with a bar between them, so a toast without a title reads "|notice". An
// empty string means that no toast is up.
QString toastText()
{
    NotificationWidget *toast = NotificationWidget::current();
    if (!toast)
        return QString();
    return toast->titleLabel()->text() + QLatin1Char('|') + toast->noticeLabel()->text();
}

// The click is delivered before this returns, so a modal dialog that the button runs is open and
// closed again within the call. The driver's steps therefore have to be added before pressing.
void press(ToolsDialog &dialog, const char *button)
{
    auto *b = dialog.findChild<QPushButton *>(QLatin1String(button));
    // A failed check leaves only this helper: the test is marked as failed, but its next lines
    // still run.
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Replaces whatever the file held. The file is closed on return, so other programs can read all of
// it.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// A file that cannot be opened gives "<missing>", which keeps it apart from an empty one in the
// comparisons.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}
} // namespace

// One link, one update service and one parent window serve all tests; init() only clears their
// replies and routes. Catalogue rows, categories and settings changed by a test are shared as
// well, so that test has to put them back itself.
class TestToolsDialog : public QObject
{
    Q_OBJECT
    std::shared_ptr<FakeHidState> hid = std::make_shared<FakeHidState>();
    // Made in initTestCase(), once the temporary folder is in place.
    std::unique_ptr<UpdateServer> server;
    // The window that sPopupParent points to; it has to outlive every use of that pointer.
    std::unique_ptr<QWidget> host;
    // Every temporary folder of the tests lies in here, so a wrong pick stays inside.
    std::unique_ptr<QTemporaryDir> area;

private slots:
    void initTestCase()
    {
        // Sends the standard paths to test locations, away from the user's own files. It has to
        // come before anything asks for those paths.
        QStandardPaths::setTestModeEnabled(true);
        area.reset(new QTemporaryDir);
        QVERIFY(area->isValid());
        // From here on QTemporaryDir creates its folders inside area. area itself was made before
        // this line and lies in the usual place.
        qputenv("TMPDIR", area->path().toUtf8());
        // As for every dialog that uses the link, it has to exist first.
        device::hidCommuncation::create(makeFakeHidBackend(hid));
        server.reset(new UpdateServer);
        // A service that did not start would make the later checks fail in puzzling ways, so its
        // own error is shown here.
        QVERIFY2(server->isReady(), qPrintable(server->error()));
        // Comes before the setting below, which has to hold against whatever is loaded.
        Config::load();
        // The update service base of the configuration (StaticTables.h, which clashes with the catalogue header).
        Config::setString(QStringLiteral("update.service_base"), server->base());
        startBlockMode();
        TRText::instance()->init();
        startBlockModel();
        host.reset(new QWidget);
        host->resize(800, 600);
        host->show();
        sPopupParent = host.get();
    }

    void cleanupTestCase()
    {
        // The pointer does not own the window, so it is cleared before the window goes.
        sPopupParent = nullptr;
        host.reset();
        device::hidCommuncation::release();
    }

    void init()
    {
        hid->present = true;
        hid->openable = true;
        // With no reply scripted the device is there but silent; each test adds the answers it
        // needs.
        hid->replies.clear();
        hid->clearWritten();
        // A route left from another row would answer queries that this row means to go wrong.
        server->clearRoutes();
    }

    void formAndDefaults()
    {
        ToolsDialog dialog;
        QCOMPARE(dialog.size(), QSize(582, 479));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("工具"));
        QVERIFY(dialog.windowFlags() & Qt::Tool);
        auto *dance = dialog.findChild<QSpinBox *>(QStringLiteral("spinBox"));
        QCOMPARE(dance->minimum(), 1);
        QCOMPARE(dance->maximum(), 4);
        // The dance number runs from 1 to 4. danceFile() picks 2, so that a transfer using the
        // default 3 would be noticed.
        QCOMPARE(dance->value(), 3);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("hotfixUrlEdit"))->text(),
                 QStringLiteral("http://127.0.0.1:8960/com_korvanite_brikka/"));
        for (const char *name : {"outputImageType", "svg_outputImageType"}) {
            auto *box = dialog.findChild<QComboBox *>(QLatin1String(name));
            // The format can only be picked from the list, not typed.
            QVERIFY(!box->isEditable());
            QStringList items;
            for (int i = 0; i < box->count(); ++i)
                items << box->itemText(i);
            // The list may hold more than these three, such as the ppm used in imageConversion().
            // The whole list is printed on failure.
            QVERIFY2(items.contains("png") && items.contains("jpg") && items.contains("bmp"), qPrintable(items.join(',')));
        }
        // svgConversion() relies on this default for its expected size.
        QCOMPARE(dialog.findChild<QSpinBox *>(QStringLiteral("scaleSpinBox"))->value(), 10);
        // A servo id travels as one byte, which gives the range 0 to 255.
        for (const char *name : {"originServeId_SpinBox", "newServeId_SpinBox"}) {
            auto *box = dialog.findChild<QSpinBox *>(QLatin1String(name));
            QCOMPARE(box->minimum(), 0);
            QCOMPARE(box->maximum(), 255);
        }
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("loading"))->movie());
        // A movie can exist without usable data; isValid() shows that its picture was found and
        // can be read.
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("loading"))->movie()->isValid());
    }

    // The battery button runs the battery permission dialog modally in the tools dialog's
    // place.
    void batterySettings()
    {
        ToolsDialog dialog;
        dialog.show();
        ModalDriver driver;
        QString title;
        // Starts as true, so the check at the end also fails when the step has not run.
        bool toolsShown = true;
        // The references are valid because the step runs inside press(), while this function's
        // variables still exist.
        driver.add([&title, &toolsShown, &dialog](QWidget *modal) {
            auto *battery = qobject_cast<ToolBatteryDialog *>(modal);
            if (!battery)
                return false;
            title = battery->windowTitle();
            toolsShown = dialog.isVisible();
            // Ends the modal dialog. Without this press() would not return.
            battery->reject();
            return true;
        });
        press(dialog, "batterySetting");
        QVERIFY(driver.done());
        QCOMPARE(title, QStringLiteral("电池设置"));
        // In the tools dialog's place: it does not stay open behind the battery settings.
        QVERIFY(!toolsShown);
        // No other modal dialog came up along the way.
        QCOMPARE(driver.unexpected(), 0);
    }

    void safeFileName_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<QString>("name");
        QTest::newRow("colon and slash") << "a:b/c" << "a_1b_2c";
        // Each of the seven characters becomes an underscore and its number: colon 1, slash 2,
        // backslash 3, star 4, bar 5, less-than 6, greater-than 7. So "1:2/" turns into "1_1"
        // followed by "2_2".
        QTest::newRow("all seven") << "1:2/3\\4*5|6<7>" << "1_12_23_34_45_56_67_7";
        // Every occurrence is replaced, not just the first.
        QTest::newRow("repeated") << "::" << "_1_1";
        // Characters outside the seven pass unchanged.
        QTest::newRow("question mark and quote stay") << "a?\"b" << "a?\"b";
        QTest::newRow("plain") << "turnLeft" << "turnLeft";
    }
    void safeFileName()
    {
        QFETCH(QString, opcode);
        QFETCH(QString, name);
        QCOMPARE(picturefiles::safeFileName(opcode), name);
    }

    // Pictures land in one folder per category under their safe names; a category of
    // separators only gets its folder and no picture.
    void blockPictures()
    {
        QTemporaryDir out;
        CatalogueTable &rows = BlockCatalogue::rows();
        // A row of its own with category 900 and an opcode that needs a safe name. It goes at the
        // end, where removeLast() takes it away again.
        rows.append({QStringLiteral("move %n steps"), QStringLiteral(" "), QStringLiteral("900"), QStringLiteral("a:b/c"),
                     QStringLiteral("10")});
        // A copy, not a reference: the list is replaced below and restored from this.
        const QList<PaletteCategory> saved = CommandList::instance()->categories;
        QVERIFY(!saved.isEmpty());
        PaletteCategory fixture;
        // Categories of their own numbers, so the catalogue's rows keep their colours.
        fixture.category = 900;
        fixture.colour = QColor(200, 80, 40);
        fixture.label = QStringLiteral("夹具");
        // One separator, one real block and one opcode without a catalogue row; only the block may
        // give a picture.
        fixture.opcodes = QStringList{"separator=2", "a:b/c", "no_such_block"};
        PaletteCategory spacing;
        spacing.category = 901;
        spacing.label = QStringLiteral("spacing");
        spacing.opcodes = QStringList{"separator=1", "separator=3"};
        // A category of the program itself is run too, so that the real blocks are drawn and not
        // only the fixture.
        const PaletteCategory real = saved.first();
        CommandList::instance()->categories = {fixture, spacing, real};

        {
            ToolsDialog dialog;
            ModalDriver driver;
            // Answers the folder dialog; the step after it covers a modal dialog that is not the
            // progress window.
            driver.add(pickFolder(out.path()));
            // The progress runs to its end.
            driver.add([](QWidget *modal) { return !qobject_cast<QProgressDialog *>(modal); });
            press(dialog, "blockImage");
            QCOMPARE(driver.unexpected(), 0);
            // The progress window is either gone or hidden once all blocks are done.
            QVERIFY(!dialog.findChild<QProgressDialog *>() || !dialog.findChild<QProgressDialog *>()->isVisible());
        }
        // Restored before the checks below, which leave the function when they fail.
        CommandList::instance()->categories = saved;
        rows.removeLast();

        const QString picture = out.filePath(QStringLiteral("夹具/a_1b_2c.png"));
        QVERIFY(QFileInfo::exists(picture));
        // Exactly one file: neither the separator nor the unknown opcode left anything behind.
        QCOMPARE(QDir(out.filePath(QStringLiteral("夹具"))).entryList(QDir::Files), QStringList{"a_1b_2c.png"});
        // ImageMagick judges the content, so a wrong format under a .png name would show.
        QVERIFY(identify(picture).startsWith(QStringLiteral("PNG ")));
        QVERIFY(QImage(picture).width() > 50);
        QVERIFY(QDir(out.filePath(QStringLiteral("spacing"))).exists());
        QVERIFY(QDir(out.filePath(QStringLiteral("spacing"))).entryList(QDir::Files).isEmpty());
        int blocks = 0;
        for (const QString &opcode : real.opcodes) {
            // The opcode is the fourth field of a row, so a result of three fields or fewer is no
            // block, as for separators. No picture is expected then.
            if (BlockCatalogue::findRow(opcode).size() <= 3)
                continue;
            ++blocks;
            const QString path = QStringLiteral("%1/%2/%3.png").arg(out.path(), real.label, picturefiles::safeFileName(opcode));
            // A missing or unreadable file loads as a null image of width 0, so this covers
            // existence as well.
            QVERIFY2(QImage(path).width() > 10, qPrintable(path + QStringLiteral(" %1x%2").arg(QImage(path).width()).arg(QImage(path).height())));
        }
        // Makes sure that the loop above did not skip every opcode.
        QVERIFY(blocks > 0);
    }

    // Cancelling stops before the next block; the pictures written stay.
    void blockPicturesCancelled()
    {
        QTemporaryDir out;
        CatalogueTable &rows = BlockCatalogue::rows();
        rows.append({QStringLiteral("move %n steps"), QStringLiteral(" "), QStringLiteral("900"), QStringLiteral("many"),
                     QStringLiteral("10")});
        const QList<PaletteCategory> saved = CommandList::instance()->categories;
        PaletteCategory first;
        first.category = 900;
        first.colour = QColor(200, 80, 40);
        first.label = QStringLiteral("first");
        // The same block 400 times keeps the run going long enough for the progress window to come
        // up and be cancelled. All of them write the same file, many.png.
        for (int i = 0; i < 400; ++i)
            first.opcodes << QStringLiteral("many");
        // Shows where the run ended: its single block comes after the 400 and must not be drawn.
        PaletteCategory second;
        second.category = 901;
        second.label = QStringLiteral("second");
        second.opcodes = QStringList{"many"};
        CommandList::instance()->categories = {first, second};
        {
            ToolsDialog dialog;
            ModalDriver driver;
            driver.add(pickFolder(out.path()));
            driver.add([](QWidget *modal) {
                auto *progress = qobject_cast<QProgressDialog *>(modal);
                if (!progress)
                    return false;
                // Stands for the user's click on the cancel button.
                progress->cancel();
                return true;
            });
            press(dialog, "blockImage");
            QVERIFY(driver.done());
        }
        CommandList::instance()->categories = saved;
        rows.removeLast();
        QVERIFY(QFileInfo::exists(out.filePath(QStringLiteral("first/many.png"))));
        // The folder of the second category is still made after the cancel; just its picture is
        // missing.
        QVERIFY(QDir(out.filePath(QStringLiteral("second"))).exists());
        QVERIFY(!QFileInfo::exists(out.filePath(QStringLiteral("second/many.png"))));
    }

    // Projects written by Python's zipfile and json: only a text "Version" of 3 is rolled
    // back, into plain JSON beside the archive.
    void rollback_data()
    {
        // The value as it is written into the project's JSON: with inner quotes it is a text,
        // without them a number.
        QTest::addColumn<QString>("version");
        QTest::addColumn<bool>("rolledBack");
        QTest::newRow("text 3") << "\"3\"" << true;
        QTest::newRow("number 3") << "3" << false;
        QTest::newRow("text 2") << "\"2\"" << false;
    }
    void rollback()
    {
        QFETCH(QString, version);
        QFETCH(bool, rolledBack);
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("robot.kvj"));
        // Stays -1 when the helper could not be run, so the check for 0 covers that too.
        int rc = -1;
        kvjPeer({QStringLiteral("write"), project, version}, &rc);
        QCOMPARE(rc, 0);
        // A toast from an earlier row would spoil the check that this one shows none.
        QVERIFY(clearToasts());

        ToolsDialog dialog;
        ModalDriver driver;
        driver.add(pickFiles(dir.path(), {QStringLiteral("robot.kvj")}));
        press(dialog, "withdrawButton");
        QTRY_VERIFY(driver.done());

        // The copy gets "-old" before the ending: robot.kvj gives robot-old.kvj.
        const QString old = dir.filePath(QStringLiteral("robot-old.kvj"));
        QCOMPARE(QFileInfo::exists(old), rolledBack);
        // A project of another version is passed over without a message.
        if (!rolledBack) {
            QVERIFY(!NotificationWidget::current());
            return;
        }
        QCOMPARE(toastText(), QStringLiteral("✔|项目文件版本回退完成"));
        // Read back by the Python helper, so the result does not depend on the program's own
        // reader.
        const QString read = kvjPeer({QStringLiteral("read"), old}, &rc);
        QCOMPARE(rc, 0);
        const QJsonObject document = QJsonDocument::fromJson(read.toUtf8()).object();
        // The version goes down by one, from 3 to 2, and the fields beside it, like the
        // controller, are kept.
        QCOMPARE(document.value("Version").toVariant(), QVariant(QStringLiteral("2")));
        QCOMPARE(document.value("controller").toString(), QStringLiteral("demo"));
        const QByteArray scripts = QJsonDocument(document.value("Scripts").toArray()).toJson(QJsonDocument::Compact);
        // Compared as one compact text, so nesting, order and number values all have to survive.
        // The text of 31 characters stays: it is one character short of the 32-digit ids checked
        // for below.
        QCOMPARE(scripts, QByteArray("[[10,20,[[\"whenGreenFlag\"],[\"doForever\",[[\"turnLeft\",10,[\"add\",1,2]],"
                                     "[\"say\",\"a text of thirty-one characters\"]]],[\"wait\",5]]],"
                                     "[300,40,[[\"doIf\",[\"touching\"],[[\"stop\"]]]]]]"));
        const QByteArray comments = QJsonDocument(document.value("scriptComments").toArray()).toJson(QJsonDocument::Compact);
        // In the comments too, a short text such as "short id" is kept.
        QCOMPARE(comments, QByteArray("[[40,60,150,80,true,2,\"note\"],[\"short id\",1]]"));
        // Builds 31 zeros and a 1, the number 1 written as 32 hexadecimal digits. No such id may
        // be left anywhere in the rolled-back file.
        QVERIFY(!read.contains(QStringLiteral("%1").arg(1, 32, 16, QLatin1Char('0'))));
    }

    // A rolled-back copy that cannot be written is reported with its path, not as done; a
    // chooser cancelled or a file that is no archive do nothing.
    void rollbackFailures()
    {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("locked.kvj"));
        kvjPeer({QStringLiteral("write"), project, QStringLiteral("\"3\"")});
        const QString old = dir.filePath(QStringLiteral("locked-old.kvj"));
        // A folder cannot be opened for writing even by a privileged user, so the failure does not
        // depend on file permissions.
        QVERIFY(QDir().mkpath(old));  // a folder where the file would go
        // The right version in plain JSON. It must still be left alone, because the file is no
        // archive.
        writeBytes(dir.filePath(QStringLiteral("plain.kvj")), "{\"Version\": \"3\"}");
        {
            // The same dialog serves all three attempts, so a failure must not keep the next one
            // from running.
            ToolsDialog dialog;
            ModalDriver driver;
            driver.add(pickFiles(dir.path(), {QStringLiteral("locked.kvj")}));
            press(dialog, "withdrawButton");
            QTRY_VERIFY(driver.done());
            QCOMPARE(toastText(), QStringLiteral("✘|项目文件版本回退失败,无法写入 %1").arg(old));
            // With the error toast gone, the check after the next two attempts shows that both
            // stayed silent.
            QVERIFY(clearToasts());
            driver.add(pickFiles(dir.path(), {QStringLiteral("plain.kvj")}));
            press(dialog, "withdrawButton");
            QTRY_VERIFY(driver.done());
            driver.add(cancelFileDialog());
            press(dialog, "withdrawButton");
            QTRY_VERIFY(driver.done());
            QVERIFY(!NotificationWidget::current());
        }
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("plain-old.kvj"))));
    }

    // One "<code>-v<version>.bin" per code the service offers, fetched in code order; a code
    // without a newer release is passed over; the first error ends the packing.
    void firmwarePacking_data()
    {
        QTest::addColumn<int>("failAt");   // index of the code whose query fails; -1 none
        QTest::addColumn<int>("noneAt");   // index of the code without a release; -1 none
        QTest::newRow("all offered") << -1 << -1;
        QTest::newRow("one without release") << -1 << 3;
        // Index 5 is the sixth code. With index 2 lacking a release, files are expected for 0, 1,
        // 3 and 4 only.
        QTest::newRow("error at the sixth") << 5 << 2;
    }
    void firmwarePacking()
    {
        QFETCH(int, failAt);
        QFETCH(int, noneAt);
        QTemporaryDir files;
        QTemporaryDir out;
        const QStringList codes = kToolsFirmwareCodes;
        // Fixes the number of codes, which the progress bar's maximum below has to match.
        QCOMPARE(codes.size(), 18);
        for (int i = 0; i < codes.size(); ++i) {
            const QString query = QStringLiteral("/app/version?appid=") + codes.at(i);
            if (i == failAt) {
                // A server error, unlike the answer with state 0 further down, which is a valid
                // reply saying that there is no release.
                server->setRoute(query, QJsonObject{{"status", 500}, {"body", "down"}});
                continue;
            }
            if (i == noneAt) {
                server->setBody(query, json({{"state", 0}, {"msg", "no release"}}));
                continue;
            }
            const QString file = files.filePath(codes.at(i));
            // Each file names its own code, so a mix-up of downloads would show in the content.
            writeBytes(file, "firmware of " + codes.at(i).toLatin1());
            server->setFile("/fw/" + codes.at(i), file);
            // The version contains the index, so the final name tells which answer was used: index
            // 4 gives 1.4.0.
            server->setBody(query, json({{"state", 1}, {"appversion", QStringLiteral("1.%1.0").arg(i)},
                                         {"appurl", server->url("/fw/" + codes.at(i))}}));
        }
        // An older file under a final name is replaced.
        writeBytes(out.filePath(QStringLiteral("KP7757-v1.0.0.bin")), "stale");

        ToolsDialog dialog;
        ModalDriver driver;
        driver.add(pickFolder(out.path()));
        // No toast of an earlier run stays on screen.
        QVERIFY(clearToasts());
        // The service keeps its requests from earlier rows and tests, so only those after this
        // point are looked at.
        const int seen = server->requests().size();
        auto newRequests = [this, seen] { return server->requests().mid(seen); };
        press(dialog, "firmwareButton");
        QTRY_VERIFY(driver.done());
        // The last code asked for: the failing one, or the 18th when none fails.
        const int last = failAt >= 0 ? failAt : codes.size() - 1;
        const QString lastQuery = QStringLiteral("/app/version?appid=") + codes.at(last);
        QTRY_VERIFY_WITH_TIMEOUT(newRequests().contains(lastQuery), 30000);
        // A full run ends with a toast, which can be waited for. A failed one ends silently, so a
        // pause gives any query wrongly sent after the error time to arrive.
        if (failAt < 0) {
            QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("|固件下载完成"), 10000);
        } else {
            QTest::qWait(500);
        }

        QStringList expected;
        QStringList queries;
        // Every code up to the last is asked for, but the failing one and the one without a
        // release give no file.
        for (int i = 0; i <= last; ++i) {
            queries << QStringLiteral("/app/version?appid=") + codes.at(i);
            if (i != failAt && i != noneAt)
                expected << QStringLiteral("%1-v1.%2.0.bin").arg(codes.at(i)).arg(i);
        }
        QStringList found = QDir(out.path()).entryList(QDir::Files);
        // Both lists are sorted by the same rule, so the order in which the folder is read does
        // not matter.
        expected.sort(Qt::CaseInsensitive);
        found.sort(Qt::CaseInsensitive);
        QCOMPARE(found, expected);
        QCOMPARE(readBytes(out.filePath(QStringLiteral("KP7757-v1.0.0.bin"))), QByteArray("firmware of KP7757"));
        QStringList asked;
        // Leaves out the downloads and compares the queries alone, in their order.
        for (const QString &path : newRequests())
            if (path.startsWith(QStringLiteral("/app/version")))
                asked << path;
        QCOMPARE(asked, queries);
        auto *bar = dialog.findChild<QProgressBar *>(QStringLiteral("progressBar"));
        QCOMPARE(bar->maximum(), 18);
        // The bar counts codes dealt with, not files written: those passed over and the failing
        // one count too, so an error at index 5 leaves it at 6.
        QCOMPARE(bar->value(), last + 1);
        if (failAt >= 0)
            QVERIFY(!NotificationWidget::current());
    }

    void servoId_data()
    {
        QTest::addColumn<int>("oldId");
        QTest::addColumn<int>("newId");
        QTest::addColumn<QByteArray>("payload");
        // The leading 04 counts the bytes after it: command 0C, 00, the old id and the new id.
        QTest::newRow("5 to 9") << 5 << 9 << hex("04 0C 00 05 09");
        // Both ends of the range; 255 has to arrive as the single byte FF.
        QTest::newRow("0 to 255") << 0 << 255 << hex("04 0C 00 00 FF");
    }
    void servoId()
    {
        QFETCH(int, oldId);
        QFETCH(int, newId);
        QFETCH(QByteArray, payload);
        hid->replies[0x01] = hex("02 00 00 03 0C 00 01");  // the controller answers
        ToolsDialog dialog;
        dialog.findChild<QSpinBox *>(QStringLiteral("originServeId_SpinBox"))->setValue(oldId);
        dialog.findChild<QSpinBox *>(QStringLiteral("newServeId_SpinBox"))->setValue(newId);
        press(dialog, "set_serveId_button");
        // The link is opened first, so the report does not go out during the click.
        QTRY_VERIFY(!hid->written().isEmpty());
        const QByteArray report = hid->written().last();
        QCOMPARE(quint8(report.at(1)), quint8(0x01));
        // In a written report the counted part starts at byte 4, one place later than in the
        // scripted replies, whose length is at byte 3.
        QCOMPARE(report.mid(4, 5), payload);
    }

    // The chosen dance file goes over HID as file type 6 with the number of the spin box;
    // a failed transfer says so and connects again.
    void danceFile()
    {
        QTemporaryDir dir;
        // 70 bytes, so the whole size fits the low byte checked below.
        writeBytes(dir.filePath(QStringLiteral("steps.bin")), QByteArray(70, 'd'));
        // Answers the report that starts the transfer. The entry for kAny answers the others, so
        // the transfer can run to its end.
        hid->replies[0x0B] = hex("02 01");
        hid->replies[FakeHidState::kAny] = hex("02 01");
        ToolsDialog dialog;
        dialog.findChild<QSpinBox *>(QStringLiteral("spinBox"))->setValue(2);
        ModalDriver driver;
        driver.add(pickFiles(dir.path(), {QStringLiteral("steps.bin")}));
        press(dialog, "danceButton");
        QTRY_VERIFY(driver.done());
        // The dialog is not shown in this test, so isVisible() would be false in any case.
        // isHidden() tells whether the label itself is hidden.
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("loading"))->isHidden());
        QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("|舞蹈文件下载完成"), 10000);
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("loading"))->isHidden());
        QByteArray start;
        // Looks for the start report by its byte 1 and keeps the last one found.
        for (const QByteArray &report : hid->written())
            if (quint8(report.at(1)) == 0x0B)
                start = report;
        QVERIFY(!start.isEmpty());
        QCOMPARE(int(quint8(start.at(5))), 6);         // file type
        QCOMPARE(int(quint8(start.at(6))), 70);        // size, low byte
        // 2 comes from the spin box and differs from its default of 3.
        QCOMPARE(int(quint8(start.at(10))), 2);        // number

        // The device stops answering: the failure is shown and the connect procedure runs.
        hid->replies.clear();
        hid->clearWritten();
        // Taken before the second transfer; a higher count afterwards proves that the device was
        // opened again.
        const int opens = hid->opens();
        driver.add(pickFiles(dir.path(), {QStringLiteral("steps.bin")}));
        press(dialog, "danceButton");
        QTRY_VERIFY(driver.done());
        // The success toast may still be up at first, so the check waits for the text to change.
        QTRY_COMPARE_WITH_TIMEOUT(toastText(), QStringLiteral("|舞蹈文件下载失败,正在重新连接"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(hid->opens() > opens, 5000);
    }

    void danceFileMissing()
    {
        // This button takes a fixed file beside the program and not one the user picks; it is
        // removed in case it is there.
        QFile::remove(QCoreApplication::applicationDirPath() + QStringLiteral("/dance.bin"));
        ToolsDialog dialog;
        press(dialog, "pushButton");
        // Checked without waiting: the missing file is reported during the click, and the loading
        // sign does not stay on.
        QCOMPARE(toastText(), QStringLiteral("|舞蹈文件不存在"));
        QVERIFY(dialog.findChild<QLabel *>(QStringLiteral("loading"))->isHidden());
    }

    // Converted pictures read back by ImageMagick in the chosen format with the same size;
    // a file that is no picture is passed over.
    void imageConversion_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("magick");
        // The second name is the one ImageMagick gives the format, which differs from the file
        // ending for bmp and jpg.
        QTest::newRow("bmp") << "bmp" << "BMP3";
        QTest::newRow("jpg") << "jpg" << "JPEG";
        QTest::newRow("ppm") << "ppm" << "PPM";
        QTest::newRow("png in place") << "png" << "PNG";
    }
    void imageConversion()
    {
        QFETCH(QString, format);
        QFETCH(QString, magick);
        QTemporaryDir dir;
        // Unequal sides, so that a swap of width and height would be seen.
        QImage image(37, 23, QImage::Format_ARGB32);
        image.fill(QColor(20, 120, 220));
        QVERIFY(image.save(dir.filePath(QStringLiteral("pic.png"))));
        writeBytes(dir.filePath(QStringLiteral("notes.txt")), "not a picture");
        ToolsDialog dialog;
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("outputImageType"));
        box->setCurrentIndex(box->findText(format));
        // findText() gives -1 for a format missing from the list, which leaves the box empty; this
        // check then fails here and not at the conversion.
        QCOMPARE(box->currentText(), format);
        ModalDriver driver;
        // The text file is chosen along with the picture and must not stop the conversion.
        driver.add(pickFiles(dir.path(), {QStringLiteral("pic.png"), QStringLiteral("notes.txt")}));
        press(dialog, "convertButton");
        QTRY_VERIFY(driver.done());
        QCOMPARE(identify(dir.filePath(QStringLiteral("pic.") + format)), magick + QStringLiteral(" 37 23"));
        QCOMPARE(readBytes(dir.filePath(QStringLiteral("notes.txt"))), QByteArray("not a picture"));
        // The source is kept, so a new format makes three files with the text file. Converting png
        // to png writes over the source and leaves two.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), format == "png" ? 2 : 3);
    }

    // An SVG at scale 10 is ten times its view box, on transparent pixels.
    void svgConversion()
    {
        QTemporaryDir dir;
        // Width and height say 3 by 3, the view box 12 by 7. The expected 120 by 70 can therefore
        // only come from the view box.
        writeBytes(dir.filePath(QStringLiteral("mark.svg")),
                   "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3\" height=\"3\" viewBox=\"0 0 12 7\">"
                   "<rect x=\"4\" y=\"2\" width=\"4\" height=\"3\" fill=\"#ff0000\"/></svg>");
        ToolsDialog dialog;
        auto *box = dialog.findChild<QComboBox *>(QStringLiteral("svg_outputImageType"));
        box->setCurrentIndex(box->findText(QStringLiteral("png")));
        ModalDriver driver;
        driver.add(pickFiles(dir.path(), {QStringLiteral("mark.svg")}));
        press(dialog, "svg_convertButton");
        QTRY_VERIFY(driver.done());
        const QString out = dir.filePath(QStringLiteral("mark.png"));
        QCOMPARE(identify(out), QStringLiteral("PNG 120 70"));
        const QImage image(out);
        // A point outside the rectangle, so nothing has painted it.
        QCOMPARE(qAlpha(image.pixel(2, 2)), 0);
        // At scale 10 the rectangle covers x from 40 to 80 and y from 20 to 50; (60, 35) is its
        // centre.
        QCOMPARE(image.pixelColor(60, 35), QColor(255, 0, 0));
    }

    // The hotfix check runs the updater with the typed address on the shared driver, or on
    // one of the dialog's own when the program has none.
    void hotfixCheck_data()
    {
        QTest::addColumn<bool>("shared");
        QTest::newRow("shared driver") << true;
        QTest::newRow("no driver yet") << false;
    }
    void hotfixCheck()
    {
        QFETCH(bool, shared);
        QTemporaryDir dir;
        const QString argvLog = dir.filePath(QStringLiteral("argv.txt"));
        const QByteArray result = update::Hotfix::frame(QJsonObject{
            {"cmd", "check_result"},
            {"OldVersion", QJsonObject{{"Version", 4}}},
            {"NewVersion", QJsonObject{{"Version", 5}, {"AppVersion", "2.0.0"}}}});
        const QString plan = dir.filePath(QStringLiteral("plan.json"));
        writeBytes(plan, json({{"argv_log", argvLog}, {"chunks", QJsonArray{QString::fromLatin1(result.toHex())}}}));
        Config::setString(update::Hotfix::kUpdaterPathKey, QStringLiteral(KT_TEST_SOURCE_DIR "/../update/fake_updater.py"));

        std::unique_ptr<update::Hotfix> driver;
        // Constructing a driver also makes it the current one, as the comparison below requires.
        // In the other case the current one is cleared, and the dialog has to make its own.
        if (shared)
            driver.reset(new update::Hotfix(QStringLiteral("https://service.example/")));
        else
            update::Hotfix::setCurrent(nullptr);
        ToolsDialog dialog;
        dialog.findChild<QLineEdit *>(QStringLiteral("hotfixUrlEdit"))->setText(plan);
        press(dialog, "pushButton_2");
        // Asked only after the press, because without a shared driver there is none before it.
        update::Hotfix *used = update::Hotfix::current();
        QVERIFY(used);
        if (shared)
            QCOMPARE(used, driver.get());
        QCOMPARE(used->url, plan);
        // Early enough although the check has begun: the answer comes from another process and is
        // delivered only once events run again.
        QSignalSpy checked(used, &update::Hotfix::checkResult);
        QTRY_COMPARE_WITH_TIMEOUT(checked.count(), 1, 10000);
        QCOMPARE(checked.at(0).at(1).value<update::Hotfix::UpdateInfo>().Version, 5);
        // The arguments one per line, compared in full and in order.
        QCOMPARE(QString::fromUtf8(readBytes(argvLog)).split('\n'),
                 QStringList({"-cmd", "check", "-url", plan, "-pack", "true"}));
        // The setting is shared, so the path is cleared for the tests that follow.
        Config::setString(update::Hotfix::kUpdaterPathKey, QString());
    }

    // Without the updater program the check ends in the driver's error.
    void hotfixWithoutUpdater()
    {
        // No program at this path, so the process cannot start.
        Config::setString(update::Hotfix::kUpdaterPathKey, QStringLiteral("/nonexistent/updater"));
        update::Hotfix driver(QStringLiteral("https://service.example/"));
        // Made before the press, because a failed start may be reported during the click itself.
        QSignalSpy failed(&driver, &update::Hotfix::error);
        ToolsDialog dialog;
        press(dialog, "pushButton_2");
        QTRY_COMPARE(failed.count(), 1);
        // The first argument is the error's number, the second its text, which must not be empty.
        QCOMPARE(failed.at(0).at(0).toInt(), update::Hotfix::kStartErrorId);
        QVERIFY(!failed.at(0).at(1).toString().isEmpty());
        Config::setString(update::Hotfix::kUpdaterPathKey, QString());
    }

    // Closing the dialog drops an open HID link.
    void closingDropsTheLink()
    {
        // The link is opened directly, without a dialog, so what closes it is the end of the
        // dialog built next.
        QVERIFY(device::hidCommuncation::instance()->openDevice());
        { ToolsDialog dialog; }
        // Waits, since the link need not be closed at the very moment the dialog is gone.
        QTRY_VERIFY(!device::hidCommuncation::instance()->isConnected());
    }
};

QTEST_MAIN(TestToolsDialog)
#include "test_toolsdialog.moc"
