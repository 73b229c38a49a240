// The list-and-step editor as the main window hosts it, through the program's own start-up
// wiring: the toolbar's action button and the way back, the project's action file written and
// read by the window (checked with Python's zipfile and json), an action file of a newer
// version kept byte for byte, the modified state and the editor's file buttons, and the action
// image of a download. With KT_SHOT_DIR set, pictures of the action page (English and Chinese)
// go there.
#include "actions/ActionEditor.h"
#include "actions/ActionList.h"
#include "actions/ActionModel.h"
#include "actions/ActionWriter.h"
#include "actions/MainWidget.h"
#include "actions/StepView.h"
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/core/Language.h"
#include "app/core/TRText.h"
#include "app/window/MainWindow.h"
#include "app/window/Startup.h"
#include "app/window/TQToolBar.h"
#include "device/ActionImageSource.h"
#include "tests/window/ModalDriver.h"
#include "tests/window/ScriptedQuestions.h"

#include <QAbstractItemView>
#include <QDir>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace actions;

namespace {
QString trText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}

QString python(const QString &code, const QStringList &args, QByteArray *out = nullptr)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{"-c", code} + args);
    if (!p.waitForFinished(20000))
        return QStringLiteral("python did not finish");
    if (out)
        *out = p.readAllStandardOutput();
    return p.exitCode() == 0 ? QString() : QString::fromUtf8(p.readAllStandardError());
}

ActionModel::ActionStep_t stepOf(int servos, int duration = 500)
{
    ActionModel::ActionStep_t step;
    step.duration = duration;
    for (int id = 1; id <= servos; ++id) {
        ActionModel::Serve_t s;
        s.Id = id;
        s.Value = 10 * id - 50;
        s.enabled = true;
        step.serves.append(s);
    }
    return step;
}
} // namespace

class TestListStepWindow : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir dir;
    ScriptedQuestions user;
    std::unique_ptr<MainWindow> window;

    MainWidget *editor() const { return qobject_cast<MainWidget *>(window->actionEditorWidget()); }

    void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }

    void makeWindow(bool listAndStep = true)
    {
        window.reset(new MainWindow);
        window->resize(1600, 900);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->setQuestions(&user);
        QVERIFY(!listAndStep || editor());
    }

    // The action file of a kvj archive, read by Python.
    QByteArray actionEntry(const QString &path)
    {
        QByteArray out;
        const QString failure = python(
            "import zipfile,sys; sys.stdout.write(zipfile.ZipFile(sys.argv[1]).read('action.json').hex())", {path}, &out);
        if (!failure.isEmpty())
            qWarning() << failure;
        return QByteArray::fromHex(out);
    }

    // Pages, steps and servo ids of an action file, as Python's json reads it.
    QString shapeByPython(const QByteArray &action)
    {
        QByteArray out;
        const QString failure = python(
            "import json,sys; d=json.loads(bytes.fromhex(sys.argv[1])); "
            "print(d['version'], [(p['name'], [(s['duration'], s['waittime'], [(v['Id'], v['Value'], v['enabled']) "
            "for v in s['serves']]) for s in p['steps']]) for p in d['actions']])",
            {QString::fromLatin1(action.toHex())}, &out);
        return failure.isEmpty() ? QString::fromUtf8(out).trimmed() : failure;
    }

    QPushButton *toolButton(const QString &name) const
    {
        return window->toolBar()->findChild<QPushButton *>(name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        QStandardPaths::setTestModeEnabled(true);
        Config::load();
        // The list-and-step editor's controller type.
        CommonHelper::instance()->setControllerType(16, false);
        startBlockMode();
        startBlockModel();
    }

    void init()
    {
        // A project read by an earlier case may have switched the type; types 4, 14 and 20 get
        // the table editor.
        CommonHelper::instance()->setControllerType(16, false);
        user.files.clear();
        user.errors.clear();
        makeWindow();
        window->newFile();
    }

    void cleanup() { window.reset(); }

    // One button, before Download, shows the action editor; the editor's own button goes back.
    void actionButtonSwitchesViews()
    {
        QPushButton *action = toolButton(QStringLiteral("TQToolBar_Action"));
        QVERIFY(action);
        QCOMPARE(action->toolTip(), trText("k_action"));
        auto *layout = qobject_cast<QHBoxLayout *>(window->toolBar()->layout());
        QVERIFY(layout);
        QCOMPARE(layout->indexOf(action) + 1, layout->indexOf(toolButton(QStringLiteral("TQToolBar_Download"))));

        QTest::mouseClick(action, Qt::LeftButton);
        QCOMPARE(window->centralWidget(), window->actionEditorPage());
        QVERIFY(editor()->isVisible());
        QCOMPARE(editor()->model()->pages.size(), 1);

        auto *back = editor()->findChild<QPushButton *>(QStringLiteral("actionToolBar_brikka"));
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(window->centralWidget(), window->blockEditorPage());
        QVERIFY(!editor()->isVisible());
    }

    // Actions made in the editor: the project asks to be saved, the saved archive holds the
    // editor's action file, and opening it again brings the pages back.
    void savedProjectHoldsTheActions()
    {
        window->switchMainView(2);
        QVERIFY(!window->isProjectModified());
        editor()->actionList()->appendPage();
        editor()->stepEditor()->appendStep(stepOf(3, 700));
        QTRY_VERIFY(window->isWindowModified());
        QVERIFY(window->isProjectModified());

        // The editor's own save button saves the project.
        user.files << dir.filePath("robot.kvj");
        QTest::mouseClick(editor()->findChild<QPushButton *>(QStringLiteral("TQToolBar_Save")), Qt::LeftButton);
        QCOMPARE(window->currentFilePath(), dir.filePath("robot.kvj"));
        QVERIFY(!window->isProjectModified());
        QVERIFY(!editor()->isModified());
        QTRY_VERIFY(!window->isWindowModified());

        const QByteArray stored = actionEntry(dir.filePath("robot.kvj"));
        QByteArray expected;
        editor()->saveActions(expected);
        QCOMPARE(stored, expected);
        QCOMPARE(shapeByPython(stored),
                 QStringLiteral("1 [('%1', []), ('%2', [(700, 0, [(1, -40, True), (2, -30, True), (3, -20, True)])])]")
                     .arg(trText("k_action") + "1", trText("k_action") + "2"));

        // New clears the editor to one fresh page; opening brings the saved pages back.
        window->newFile();
        QCOMPARE(editor()->model()->pages.size(), 1);
        window->openScript(dir.filePath("robot.kvj"), false);
        QVERIFY2(user.errors.isEmpty(), qPrintable(user.errors.join('|')));
        QCOMPARE(editor()->model()->pages.size(), 2);
        QCOMPARE(editor()->model()->pages.at(1).steps.size(), 1);
        QCOMPARE(editor()->stepEditor()->steps().size(), 0);
        QVERIFY(!window->isProjectModified());
    }

    // An action file of a newer version: the error box, and the project saved again keeps the
    // file's bytes until the user makes actions of their own.
    void newerActionFileIsKept()
    {
        const QByteArray original = "{\"version\": 2, \"actions\": [{\"name\": \"w\", \"gait\": [1, 2]}]}\n";
        const QString path = dir.filePath("newer.kvj");
        QFile::remove(path);
        QVERIFY2(python("import zipfile,sys; z=zipfile.ZipFile(sys.argv[1],'w',zipfile.ZIP_DEFLATED); "
                        "z.writestr('brikka.json','{\"Version\": \"3\", \"Scripts\": []}'); "
                        "z.writestr('action.json',bytes.fromhex(sys.argv[2])); z.close()",
                        {path, QString::fromLatin1(original.toHex())})
                     .isEmpty(),
                 "archive not written");

        ModalDriver driver;
        QString boxText;
        QString boxTitle;
        QWidget *boxParent = nullptr;
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            boxTitle = box->windowTitle();
            boxText = box->text();
            boxParent = box->parentWidget();
            box->button(QMessageBox::Ok)->click();
            return true;
        });
        window->openScript(path, false);
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(boxTitle, trText("k_error"));
        QCOMPARE(boxParent, static_cast<QWidget *>(window.get()));
        QCOMPARE(boxText, trText("k_please_upgrade_the_software"));
        QCOMPARE(editor()->model()->pages.size(), 0);
        QVERIFY(!window->isProjectModified());

        user.files << dir.filePath("newer-copy.kvj");
        QCOMPARE(window->onSaveAsScriptView(), 0);
        QCOMPARE(actionEntry(dir.filePath("newer-copy.kvj")), original);
        QCOMPARE(window->saveScriptView(), 0);
        QCOMPARE(actionEntry(dir.filePath("newer-copy.kvj")), original);

        // A page of the user's own: from now on the editor's file is saved.
        QTest::mouseClick(editor()->actionList()->newButton(), Qt::LeftButton);
        settle();
        QTRY_VERIFY(window->isProjectModified());
        QCOMPARE(window->saveScriptView(), 0);
        QByteArray expected;
        editor()->saveActions(expected);
        QCOMPARE(actionEntry(dir.filePath("newer-copy.kvj")), expected);
    }

    // The editor's file menu reaches the window's project commands.
    void fileMenuReachesTheProject()
    {
        auto *file = editor()->findChild<QPushButton *>(QStringLiteral("TQToolBar_File"));
        QVERIFY(file && file->menu());
        const QList<QAction *> items = file->menu()->actions();
        QCOMPARE(items.size(), 4);
        editor()->actionList()->appendPage();
        QTRY_VERIFY(window->isProjectModified());
        items.at(0)->trigger();   // New
        QCOMPARE(editor()->model()->pages.size(), 1);
        QVERIFY(!window->isProjectModified());

        user.files << dir.filePath("menu.kvj");
        items.at(3)->trigger();   // Save as
        QCOMPARE(window->currentFilePath(), dir.filePath("menu.kvj"));
        user.files << dir.filePath("menu.kvj");
        window->newFile();
        items.at(1)->trigger();   // Open
        QCOMPARE(window->currentFilePath(), dir.filePath("menu.kvj"));
    }

    // The device link's hook gives the image of the editor's model.
    void downloadHookBuildsTheImage()
    {
        editor()->loadActions(R"({"version": 1, "actions": [{"name": "a", "repeattimes": 1, "rate": 100,
            "steps": [{"duration": 1000, "waittime": 250, "serves": [{"Id": 3, "Value": 20.0, "enabled": true}]}]}]})");
        ActionWriter writer(editor()->model());
        const QByteArray expected = writer.build();
        QCOMPARE(expected.size(), 57536);
        device::ActionImageSource *source = device::actionImageSource();
        QVERIFY(source);
        QCOMPARE(source->buildActionImage(), expected);
        QCOMPARE(source->actionImageReport(), writer.report());
    }

    // A type-20 download whose actions do not fit: the box lists what the image leaves out,
    // and Cancel stops the download before the build.
    void downloadWithCutActionsAsks()
    {
        window.reset();
        // The type's own editor (the table editor): the image comes from whichever editor it is.
        CommonHelper::instance()->setControllerType(20, false);
        makeWindow(false);
        QJsonArray pages;
        for (int i = 0; i < 130; ++i)
            pages.append(QJsonObject{{"name", QStringLiteral("p%1").arg(i + 1)}, {"repeattimes", 1}, {"rate", 100},
                                     {"steps", QJsonArray()}});
        window->actionEditorWidget()->loadActions(
            QJsonDocument(QJsonObject{{"version", 1}, {"actions", pages}}).toJson());
        QCOMPARE(window->actionEditorWidget()->model()->pages.size(), 130);
        ActionWriter writer(window->actionEditorWidget()->model());
        writer.build();
        QVERIFY(!writer.report().isEmpty());

        ModalDriver driver;
        QString informative;
        driver.add([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return false;
            informative = box->informativeText();
            box->button(QMessageBox::Cancel)->click();
            return true;
        });
        window->OnDownload(QStringLiteral("RizI"));
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        QCOMPARE(informative, writer.report().join('\n'));
        CommonHelper::instance()->setControllerType(16, false);
    }

    // The action page with three pages and steps of 1, 10 and 11 servos, in English and Chinese.
    void pictures_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("English") << int(Language::English) << "en";
        QTest::newRow("Chinese") << int(Language::ChineseSimplified) << "zh";
    }
    void pictures()
    {
        QFETCH(int, language);
        QFETCH(QString, suffix);
        const QString shots = qEnvironmentVariable("KT_SHOT_DIR");
        Language::instance()->loadTranslator(Language::Id(language));
        TRText::instance()->init();
        CommonHelper::loadStyleSheet(QStringLiteral(":/style.qss"));
        makeWindow();
        ActionModel *model = editor()->model();
        editor()->actionList()->appendPage();
        editor()->actionList()->appendPage();
        model->pages[0].steps = {stepOf(1), stepOf(10, 800), stepOf(11, 1200)};
        editor()->stepEditor()->loadPage(0);
        editor()->actionList()->showCurrentRow(0);
        window->switchMainView(2);
        settle();
        const QList<StepView *> tiles = editor()->stepEditor()->steps();
        QCOMPARE(tiles.size(), 3);
        QCOMPARE(tiles.at(1)->pos(), QPoint(156, 20));
        QCOMPARE(tiles.at(2)->pos(), QPoint(20, 200));
        if (!shots.isEmpty()) {
            QDir().mkpath(shots);
            QTest::qWait(300);
            QVERIFY(window->grab().save(shots + "/action-page-" + suffix + ".png"));
        }
        Language::instance()->loadTranslator(Language::ChineseSimplified);
        TRText::instance()->init();
    }
};

QTEST_MAIN(TestListStepWindow)
#include "test_liststep_window.moc"
