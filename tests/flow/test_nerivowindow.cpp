// The main window as start-up builds it: form, title, the command-line file and Close; the
// language that start-up applies, and the pictures it decodes ahead of the window.
#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/ProgramModel.h"
#include "flow/core/StaticTables.h"
#include "flow/core/Language.h"
#include "flow/canvas/TQProgramView.h"
#include "flow/window/MainWindow.h"
#include "flow/window/Startup.h"

#include "../window/ModalDriver.h"

#include <QApplication>
#include <QFileDialog>
#include <QImageReader>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>

using namespace flow;

// Each slot exercises one start-up step on its own: it builds a fresh MainWindow or calls a single
// start-up function, then reads the result back through the public interface. A slot named with
// _data fills a table, and Qt Test runs the slot of the same name once for each row. Dialogs run
// nested inside the call that opens them, so their answers are queued in a ModalDriver beforehand.
// The program model, the application font, the installed translators and the current language are
// shared by the whole process, so the language slots remove their translator and restore the font
// before they end.
class TestNerivoWindow : public QObject
{
    Q_OBJECT
private slots:
    void formAndTitle()
    {
        MainWindow window;
        // The global pointer must already refer to the window when the constructor returns, before
        // anything is shown.
        QCOMPARE(mainWindowInstance, &window);
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        // The size is compared before showMaximized, which would replace the form's own size with
        // the screen's.
        QCOMPARE(window.size(), QSize(1309, 669));
        QVERIFY(window.centralWidget());
        QCOMPARE(window.centralWidget()->objectName(), QStringLiteral("centralWidget"));
        QCOMPARE(window.statusBar()->objectName(), QStringLiteral("statusBar"));
        window.showMaximized();
        // The title below is read from the native window handle, which exists only once the window
        // has been shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The modified mark's placeholder is not shown while nothing is modified.
        QCOMPARE(window.windowHandle()->title(),
                 QString::fromUtf8("柯梵流程图编程 v1.5.19 2022-11-25:  untitled"));
    }

    // Each argument list is laid out like argv, with the program name at index 0. An empty request
    // without a refusal means that the arguments named no file at all.
    void commandLineFile_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("requested");
        QTest::addColumn<bool>("refused");
        // Only the first file counts; the trailing word "more" is ignored without a message.
        QTest::newRow("project") << QStringList{"nerivo", "/tmp/车.kqf", "more"} << QStringList{"/tmp/车.kqf"} << false;
        // The option takes the next word as its value, so "debug" is skipped and the file at index
        // 3 is found.
        QTest::newRow("after options") << QStringList{"nerivo", "--loglevel", "debug", "/tmp/a.kqf"}
                                       << QStringList{"/tmp/a.kqf"} << false;
        // The ending is matched with its case, so "KQF" is refused just as a text file is.
        QTest::newRow("upper case ending") << QStringList{"nerivo", "/tmp/a.KQF"} << QStringList{} << true;
        QTest::newRow("text file") << QStringList{"nerivo", "/tmp/notes.txt"} << QStringList{} << true;
        QTest::newRow("option word") << QStringList{"nerivo", "--loglevel"} << QStringList{} << false;
        // Here the path is taken as the value of --loglevel, so it is neither requested nor
        // refused.
        QTest::newRow("option and its value") << QStringList{"nerivo", "--loglevel", "/tmp/a.kqf"} << QStringList{} << false;
        QTest::newRow("none") << QStringList{"nerivo"} << QStringList{} << false;
    }
    void commandLineFile()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, requested);
        QFETCH(bool, refused);
        // The model outlives the windows, so a modified flag left by an earlier slot is cleared
        // before this window is built.
        programModel().projectModified = false;
        MainWindow window;
        QSignalSpy spy(&window, &MainWindow::projectFileRequested);
        // The named project does not exist: keep it listed, then the open fails.
        ModalDriver driver;
        // The order matters: the first answer goes to the question about the listed project, the
        // second to the message that the open failed.
        if (!requested.isEmpty()) {
            driver.add(ModalDriver::clickBoxButton(QString::fromUtf8("否")));
            driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK")));
        }
        // A file that is no project, C or Python source is refused in a message.
        QString refusal;
        if (refused)
            driver.add(ModalDriver::clickBoxButton(QStringLiteral("OK"), &refusal));
        openCommandLineFile(window, arguments);
        QVERIFY(driver.done());
        QCOMPARE(driver.unexpected(), 0);
        // The refused rows hold their file at index 1; a refused row with options before the file
        // would need another index here.
        if (refused)
            QVERIFY2(refusal.startsWith(QString::fromUtf8("无法打开 ") + arguments.at(1)), qPrintable(refusal));
        // The spy keeps one argument list per emission, with the path first. For refused rows the
        // expected list is empty, which also proves that the signal was not sent.
        QStringList got;
        for (const QList<QVariant> &call : qAsConst(spy))
            got << call.at(0).toString();
        QCOMPARE(got, requested);
        // Neither a failed open nor a refusal may leave a file name behind. The title still
        // carries the raw [*] placeholder, because windowTitle returns the text as it was set.
        QCOMPARE(window.fileName(), QString());
        QCOMPARE(window.windowTitle(), QString::fromUtf8("柯梵流程图编程 v1.5.19 2022-11-25:  untitled[*]"));
    }

    void fileKinds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("kind");
        QTest::newRow("kqf") << "a.kqf" << int(MainWindow::FileKind::Project);
        // The ending is compared without its dot, so "akqf" counts as a project.
        QTest::newRow("no dot") << "akqf" << int(MainWindow::FileKind::Project);
        QTest::newRow("kqc") << "a.kqc" << int(MainWindow::FileKind::CSource);
        QTest::newRow("kqpy") << "a.kqpy" << int(MainWindow::FileKind::PythonSource);
        QTest::newRow("txt") << "a.txt" << int(MainWindow::FileKind::None);
        // Only the very end of the path decides, so "kqf" further inside it does not help.
        QTest::newRow("kqf.bak") << "a.kqf.bak" << int(MainWindow::FileKind::None);
    }
    void fileKinds()
    {
        QFETCH(QString, path);
        QFETCH(int, kind);
        QCOMPARE(int(MainWindow::fileKind(path)), kind);
    }

    // The font size and translation start-up installs for each language.
    void applyLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("integerName");
        QTest::addColumn<QString>("downloadFailed");
        QTest::newRow("simplified") << int(SimplifiedChinese) << 10 << QString::fromUtf8("整型变量")
                                    << QString::fromUtf8("下载失败！");
        // Traditional Chinese expects the same program texts as simplified here; only Qt's own
        // texts differ, as the rows of applyQtLanguage_data show.
        QTest::newRow("traditional") << int(TraditionalChinese) << 10 << QString::fromUtf8("整型变量")
                                     << QString::fromUtf8("下载失败！");
        QTest::newRow("English") << int(English) << 8 << "Integer" << "Download failed!";
    }
    void applyLanguage()
    {
        QFETCH(int, language);
        QFETCH(int, pointSize);
        QFETCH(QString, integerName);
        QFETCH(QString, downloadFailed);
        const QFont before = QApplication::font();
        QTranslator translator;
        // The flow:: qualifier is needed because this slot has the same name and would hide the
        // function.
        flow::applyLanguage(language, translator);
        QCOMPARE(QApplication::font().pointSize(), pointSize);
        QCOMPARE(QCoreApplication::translate("Nerivo", "整型变量"), integerName);
        // The dialogs both programs share read the same language and their texts through it.
        QCOMPARE(interfaceLanguage().current(), language);
        QCOMPARE(interfaceLanguage().text(QStringLiteral("k_download_fail")), downloadFailed);
        QCoreApplication::removeTranslator(&translator);
        Language::instance()->setCurrent(Language::systemLanguage());
        QApplication::setFont(before);
    }

    // The sub-program names, first read before any translator exists, follow the language once
    // the palette's tables are made: in the sub-program table and in the palette entries.
    void subProgramNamesFollowTheLanguage()
    {
        const QFont before = QApplication::font();
        QTranslator translator;
        flow::applyLanguage(English, translator);
        // The tables store the names as they read at build time, so they must be built after the
        // translator is installed.
        buildModuleTypeTables();
        QCOMPARE(subProgramTable.at(0).name, QStringLiteral("subprogram1"));
        QCOMPARE(findModuleType(kFirstSubProgramId)->name, QStringLiteral("subprogram1"));
        QCoreApplication::removeTranslator(&translator);
        QApplication::setFont(before);
        // Without this second build the tables would keep their English names for the slots that
        // follow.
        buildModuleTypeTables();
        QCOMPARE(subProgramTable.at(0).name, QString::fromUtf8("子程序一"));
    }

    // Ctrl+A is no command of the window, so a text field takes it and selects all; Save As is
    // Ctrl+Shift+S from anywhere in the window.
    void selectAllAndSaveAsKeys()
    {
        MainWindow window;
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *name = window.findChild<QLineEdit *>();
        // An empty field would make the later comparison of selection and text pass without
        // proving anything.
        QVERIFY(name && !name->text().isEmpty());
        name->setFocus();
        name->deselect();
        // Nothing is queued yet, so a dialog opened by Ctrl+A would count as unexpected; the short
        // wait below gives it time to appear.
        ModalDriver driver;
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::qWait(100);
        QCOMPARE(name->selectedText(), name->text());
        QCOMPARE(driver.unexpected(), 0);
        QString title;
        driver.add(ModalDriver::rejectFileDialog(&title));
        window.programView()->setFocus();
        // The key press is posted so that it runs inside the event loop of QTRY_VERIFY. The save
        // dialog may block the press until the driver rejects it.
        QTimer::singleShot(0, [&] {
            QTest::keyClick(window.programView(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        });
        QTRY_VERIFY(driver.done());
        QCOMPARE(title, QString::fromUtf8("保存文件"));
        QCOMPARE(driver.unexpected(), 0);
    }

    // Qt's own texts (here a standard button) follow the language too.
    void applyQtLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("ok");
        QTest::newRow("simplified") << int(SimplifiedChinese) << true << QString::fromUtf8("确定");
        QTest::newRow("traditional") << int(TraditionalChinese) << true << QString::fromUtf8("確定");
        // English needs no translator: Qt's source text "OK" comes back unchanged, and removing
        // the translator that was never installed has no effect.
        QTest::newRow("English") << int(English) << false << "OK";
    }
    void applyQtLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, installed);
        QFETCH(QString, ok);
        QTranslator translator;
        QCOMPARE(flow::applyQtLanguage(language, translator), installed);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "OK"), ok);
        QCoreApplication::removeTranslator(&translator);
    }

    // Closing the window asks nothing and ends the event loop with 0.
    void firstWindowPicturesAreThere()
    {
        const QStringList files = firstWindowPictures();
        // With an empty list the loop below would check nothing and still pass.
        QVERIFY(!files.isEmpty());
        for (const QString &file : files)
            QVERIFY2(QImageReader(file).canRead(), qPrintable(file));
    }

    void closeEndsTheProgram()
    {
        MainWindow window;
        window.showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The close is posted so that it happens once exec is running; closed earlier, the window
        // could not end a loop that had not begun.
        QTimer::singleShot(0, &window, &QWidget::close);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!window.isVisible());
    }
};

QObject *makeNerivoWindowTest()
{
    // The object has no parent, so the caller owns it. The class is defined only in this source,
    // so others see it as a plain QObject.
    return new TestNerivoWindow;
}

#include "test_nerivowindow.moc"
