// The flowchart IDE's shared helpers: version comparison, window title, clipboard, worker
// thread, controller type, and the language of a locale.
#include "flow/core/ClipboardHelpers.h"
#include "flow/core/CommonHelper.h"
#include "flow/core/Language.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>

using namespace flow;

// Most of these tests call static or free helpers and stand alone, but the thread and controller
// tests use the one CommonHelper instance, and the clipboard test changes the application's
// clipboard. Such shared state is set to a known value before it is checked.
class TestFlowHelpers : public QObject
{
    Q_OBJECT
private slots:
    void compareVersion_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        QTest::newRow("same") << "1.5.19" << "1.5.19" << 0;
        // Parts are compared as numbers: as text "19" would sort before "2" and give the opposite
        // answer. The next row swaps the arguments and expects the opposite sign.
        QTest::newRow("19 above 2") << "1.5.19" << "1.5.2" << 1;
        QTest::newRow("2 below 19") << "1.5.2" << "1.5.19" << -1;
        // The firmware check must not take "1.5.0" for newer than "1.5" on every start.
        QTest::newRow("missing part is 0") << "1.5" << "1.5.0" << 0;
        QTest::newRow("extra part 0") << "1.5.0" << "1.5" << 0;
        QTest::newRow("extra part 1") << "1.5.1" << "1.5" << 1;
        QTest::newRow("leading zero") << "1.05.3" << "1.5.3" << 0;
        // A letter suffix doesn't break the comparison, and its case makes no difference.
        QTest::newRow("case only") << "1.5.19a" << "1.5.19A" << 0;
        QTest::newRow("major first") << "2.0" << "1.9.9" << 1;
    }
    void compareVersion()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        // The exact values -1, 0 and 1 are expected, not just the sign.
        QCOMPARE(CommonHelper::compareVersion(a, b), result);
    }

    void windowTitle()
    {
        const QString path = QStringLiteral("/home/pupil/车.kqf");
        const QString title = CommonHelper::windowTitle(path);
        // "[*]" is Qt's placeholder for the modified mark: the window shows an asterisk there
        // while it has unsaved changes. It must stay in the title literally, after the path.
        QVERIFY(title.endsWith(":  " + path + "[*]"));
        // The title holds the version and date as fixed text, so changing either there means
        // changing this line too.
        QCOMPARE(title, QString::fromUtf8("柯梵流程图编程 v1.5.19 2022-11-25:  ") + path + "[*]");
    }

    void buttonStyleSheet()
    {
        // The arguments are the normal, hover and pressed images and then the text colour. The
        // colour appears only in the first rule, and the rules follow one another without a
        // separator.
        QCOMPARE(CommonHelper::buttonStyleSheet(":/n.png", ":/h.png", ":/p.png", "#fff"),
                 QStringLiteral("QPushButton {color:#fff;border-image:url(:/n.png);}"
                                "QPushButton:hover {border-image:url(:/h.png);}"
                                "QPushButton:pressed {border-image:url(:/p.png);}"));
    }

    void clipboard()
    {
        // Clearing first keeps content left by an earlier test or another program from deciding
        // the next two checks.
        clearClipboard();
        QCOMPARE(clipboardText("volturn/blocks"), QString());
        QVERIFY(!clipboardHasFormat("volturn/blocks"));
        // The text mixes quotes, markup and a Chinese character, so a lossy conversion on the way
        // in or out would show up.
        setClipboardText("volturn/blocks", QString::fromUtf8("<module id=\"101\"/> 步"));
        QVERIFY(clipboardHasFormat("volturn/blocks"));
        QCOMPARE(clipboardText("volturn/blocks"), QString::fromUtf8("<module id=\"101\"/> 步"));
        // Text stored under one format must not be returned for another; the answer is an empty
        // string.
        QCOMPARE(clipboardText("text/other"), QString());
        clearClipboard();
        QVERIFY(!clipboardHasFormat("volturn/blocks"));
    }

    void workerThreadRuns()
    {
        QThread *thread = CommonHelper::instance()->workerThread();
        QVERIFY(thread);
        QCOMPARE(thread->objectName(), QStringLiteral("workerThread"));
        QVERIFY(thread->isRunning());
        // The thread must already be running when it is handed out, and must not be the one the
        // tests run on.
        QVERIFY(thread != QThread::currentThread());
    }

    void controllerTypeNotifiesOnChange()
    {
        CommonHelper *helper = CommonHelper::instance();
        // Starts from a known type without notifying, before the spy is attached, so that 14 is a
        // real change whatever ran earlier.
        helper->setControllerType(4, false);
        QSignalSpy spy(helper, &CommonHelper::controllerTypeChanged);
        helper->setControllerType(14, true);
        // Of the three calls only the first may emit: this one repeats the current type, and the
        // next changes it to 25 but passes false. Hence one signal, carrying 14, while the type
        // ends as 25.
        helper->setControllerType(14, true);
        helper->setControllerType(25, false);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toInt(), 14);
        QCOMPARE(helper->controllerType(), 25);
        // The instance outlives this test, so it is put back to 4.
        helper->setControllerType(4, false);
    }

    // Locale → language id, font size and translation, as start-up applies them.
    void languageOfLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("translation");
        QTest::newRow("zh_CN") << "zh_CN" << 1 << 10 << ":/volturn_zh_cn.qm";
        // The Chinese locales other than zh_CN share id 3, yet load the same translation and font
        // size as zh_CN.
        QTest::newRow("zh_TW") << "zh_TW" << 3 << 10 << ":/volturn_zh_cn.qm";
        QTest::newRow("zh_HK") << "zh_HK" << 3 << 10 << ":/volturn_zh_cn.qm";
        QTest::newRow("zh_SG") << "zh_SG" << 3 << 10 << ":/volturn_zh_cn.qm";
        QTest::newRow("zh_MO") << "zh_MO" << 3 << 10 << ":/volturn_zh_cn.qm";
        QTest::newRow("en_US") << "en_US" << 2 << 8 << ":/volturn_en.qm";
        // A locale that is neither Chinese nor English gets the English setup.
        QTest::newRow("de_DE") << "de_DE" << 2 << 8 << ":/volturn_en.qm";
    }
    void languageOfLocale()
    {
        QFETCH(QString, locale);
        QFETCH(int, language);
        QFETCH(int, pointSize);
        QFETCH(QString, translation);
        const int id = Language::languageOf(QLocale(locale));
        // The id is checked first because the font size and translation are looked up from it.
        QCOMPARE(id, language);
        QCOMPARE(Language::setupFor(id).pointSize, pointSize);
        QCOMPARE(Language::setupFor(id).translation, translation);
    }
};

QObject *makeFlowHelpersTest()
{
    return new TestFlowHelpers;
}

#include "test_flowhelpers.moc"
