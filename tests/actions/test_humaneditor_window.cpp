// The table editor as the program builds it for controller type 20: the main window's own
// start-up wiring makes it the action page; a step added there goes into the saved project's
// action.json, an action file the editor refuses is reported and kept byte for byte, and the
// switch button leads back to the block editor.
#include "actions/HumanEditor.h"
#include "actions/HumanServeGroup.h"
#include "actions/ServeEnableWidget.h"
#include "actions/editactionstoolbar.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/TRText.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "tests/window/ScriptedQuestions.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

#include <memory>

using actions::HumanEditor;

class TestHumanEditorWindow : public QObject
{
    Q_OBJECT
    QTemporaryDir dir;
    // The window keeps a pointer to this object. Members are destroyed in reverse order, so it has
    // to stay declared before window.
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;

    // Python prints the entry as hex, so that no text encoding or newline conversion can alter the
    // bytes; the two bytes "{}" travel as 7b7d. If the archive or the entry can't be read, nothing
    // is printed and the result is empty.
    QByteArray readEntry(const QString &path, const QString &entry)
    {
        QProcess python;
        python.start("/usr/bin/python3", {"-c",
                                          "import zipfile,sys; "
                                          "sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]).hex())",
                                          path, entry});
        python.waitForFinished(10000);
        return QByteArray::fromHex(python.readAllStandardOutput());
    }

    // Builds a project from the two given entries and returns its path, or an empty string when
    // Python exits with an error. The action bytes are passed as hex and arrive unchanged even if
    // they are not valid text.
    QString writeArchive(const QString &name, const QByteArray &project, const QByteArray &action)
    {
        const QString path = dir.filePath(name);
        QProcess python;
        // The arguments go to the process as a list without a shell, so quotes and braces in the
        // JSON need no escaping.
        python.start("/usr/bin/python3",
                     {"-c", "import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED); "
                            "z.writestr('brikka.json',sys.argv[2].encode()); "
                            "z.writestr('action.json',bytes.fromhex(sys.argv[3])); z.close()",
                      path, QString::fromUtf8(project), QString::fromLatin1(action.toHex())});
        python.waitForFinished(10000);
        return python.exitCode() == 0 ? path : QString();
    }

    // Null when the action page is of another class, which is why the tests check the result
    // before using it.
    HumanEditor *editor() const { return qobject_cast<HumanEditor *>(window->actionEditorPage()); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        // Redirects QStandardPaths to test directories. It comes before Config::load so that paths
        // looked up there are already redirected.
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        CommonHelper::instance()->setControllerType(20, false);
        startBlockMode();
        startBlockModel();
        window.reset(new MainWindow);
        window->resize(1400, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->setQuestions(&user);
    }

    void cleanupTestCase()
    {
        // The window goes before the type changes back to 4, so it never lives under a type it was
        // not built for.
        window.reset();
        CommonHelper::instance()->setControllerType(4, false);
    }

    void actionPageIsTheTableEditor()
    {
        HumanEditor *e = editor();
        QVERIFY(e);
        QVERIFY(e->findChild<HumanServeGroup *>());
        QVERIFY(!e->isVisible());
        window->switchMainView(2);
        QVERIFY(e->isVisible());
        QVERIFY(e->enableWidget()->isVisible());
        QVERIFY(!e->repeatBox()->isVisible());   // no page parameters on type 20
        QCOMPARE(e->pageTable()->rowCount(), 1);
    }

    void stepGoesIntoTheProject()
    {
        HumanEditor *e = editor();
        QVERIFY(e);
        window->switchMainView(2);
        QTest::mouseClick(e->findChild<QPushButton *>("btn_add"), Qt::LeftButton);
        // Polls while events run, since the change may reach the window only after the click has
        // returned.
        QTRY_VERIFY(window->isProjectModified());
        const QString path = dir.filePath("steps.kvj");
        user.files << path;
        QCOMPARE(window->saveScriptView(), 0);
        QVERIFY(!window->isProjectModified());
        QVERIFY(!e->isModified());
        const QJsonObject file = QJsonDocument::fromJson(readEntry(path, "action.json")).object();
        const QJsonArray steps = file.value("actions").toArray().at(0).toObject().value("steps").toArray();
        QCOMPARE(steps.size(), 1);
        const QJsonArray serves = steps.at(0).toObject().value("serves").toArray();
        QCOMPARE(serves.size(), 20);
        // Index 17 is the eighteenth of the twenty entries.
        QCOMPARE(serves.at(17).toObject().value("Value").toDouble(), 90.0);
        QCOMPARE(steps.at(0).toObject().value("duration").toInt(), 500);

        // Opened again, the project shows the step. (Type 20 projects name a controller the
        // project reader refuses, so the step goes into a project without that name.)
        window->newFile();
        // With the table empty here, the row counted after loading can only come from the reopened
        // file.
        QCOMPARE(e->stepTable()->rowCount(), 0);
        const QString reopened = writeArchive("reopened.kvj", R"({"Version":"3","Scripts":[]})",
                                              readEntry(path, "action.json"));
        QVERIFY(window->loadProjectFile(reopened));
        QCOMPARE(e->model()->pages.size(), 1);
        QCOMPARE(e->stepTable()->rowCount(), 1);
        QCOMPARE(e->model()->pages.at(0).pageFlag, 1);
    }

    void refusedActionFileIsKept()
    {
        HumanEditor *e = editor();
        QVERIFY(e);
        const QByteArray newer(R"({"version":7,"actions":[{"name":"from a newer program"}]})");
        const QString path = writeArchive("newer.kvj", R"({"Version":"3","Scripts":[]})", newer);
        QVERIFY(!path.isEmpty());
        QString title;
        QString text;
        QTimer closer;
        // The message box blocks loadProjectFile in its own event loop, so the test can't close it
        // after the call. This timer keeps firing inside that loop, notes the texts and accepts
        // the box.
        connect(&closer, &QTimer::timeout, [&] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                title = box->windowTitle();
                text = box->text();
                box->accept();
            }
        });
        closer.start(20);
        // The project itself still loads; only its action file is refused.
        QVERIFY(window->loadProjectFile(path));
        closer.stop();
        QCOMPARE(title, TRText::instance()->text("k_error"));
        QCOMPARE(text, TRText::instance()->text("k_please_upgrade_the_software"));
        QCOMPARE(e->pageTable()->rowCount(), 0);
        QCOMPARE(e->model()->pages.size(), 0);
        // Saving under a second name makes sure the bytes read below were written by this save and
        // are not those of the input file.
        const QString again = dir.filePath("again.kvj");
        user.files << again;
        QCOMPARE(window->saveScriptView(), 0);
        // The model holds no pages at this point, so these bytes can't have been generated from
        // it; the save has to carry the refused file along.
        QCOMPARE(readEntry(again, "action.json"), newer);
    }

    void switchButtonLeadsBack()
    {
        HumanEditor *e = editor();
        QVERIFY(e);
        window->switchMainView(2);
        QVERIFY(e->isVisible());
        // Calls the toolbar's slot directly, without a click on the button.
        e->toolbar()->OnToFlow();
        QVERIFY(!e->isVisible());
        QVERIFY(window->centralWidget() != e);
    }
};

QTEST_MAIN(TestHumanEditorWindow)
#include "test_humaneditor_window.moc"
