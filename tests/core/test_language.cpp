// Language choice at start-up, the language menu and a change of language.
#include "common/Config.h"
#include "app/core/Language.h"

#include <QAction>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QTest>

// Drives the language singleton through the settings: a test empties Config, stores an id under
// "lang.current", calls init(), then looks at the current id, the translated texts or the menu.
// Config and Language::instance() are shared by the whole process, so each test that depends on
// the current language sets both up again. The locale and installer-code tests call static lookups
// and need no such set-up.
class TestLanguage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // From here on QStandardPaths hands out test locations instead of the user's own. The
        // application name is part of the application-specific paths, so both are set before
        // folderPath() is asked for.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName("Nerivo brikka");
        QDir().mkpath(Config::folderPath());
    }

    void locales_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("lang");
        QTest::newRow("zh HK") << QLocale(QLocale::Chinese, QLocale::HongKong) << 3;
        QTest::newRow("zh TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << 3;
        QTest::newRow("zh CN") << QLocale(QLocale::Chinese, QLocale::China) << 1;
        QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France) << 4;
        QTest::newRow("ko") << QLocale(QLocale::Korean, QLocale::SouthKorea) << 5;
        // German is not among the menu's five languages and falls back to 2, English.
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << 2;
    }
    void locales()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, lang);
        QCOMPARE(Language::fromLocale(locale), lang);
    }

    void installerCodes()
    {
        QCOMPARE(Language::fromInstallerCode(1033), 2);
        QCOMPARE(Language::fromInstallerCode(2052), 1);
        QCOMPARE(Language::fromInstallerCode(1042), 5);
        // Unlike fromLocale(), which falls back to 2, an installer code without a match yields 0.
        QCOMPARE(Language::fromInstallerCode(0), 0);
        QCOMPARE(Language::fromInstallerCode(1031), 0);
    }

    void configuredLanguageWins()
    {
        Config::clear();
        Config::setString("lang.current", "4");
        Language::instance()->init();
        QCOMPARE(Language::instance()->current(), 4);
        QCOMPARE(Language::resourceFor(4), QString(":/languages/brikka_fr.qm"));
    }

    // Qt's own texts (file dialogs, message box buttons, JSON parse errors) follow the chosen
    // language, and go back to English with it; the program's catalogue still wins where both
    // hold a text.
    void qtTextsFollowTheLanguage_data()
    {
        QTest::addColumn<int>("lang");
        QTest::addColumn<QString>("lookIn");
        QTest::addColumn<QString>("illegalValue");
        QTest::addColumn<QString>("tips");
        QTest::newRow("simplified Chinese") << 1 << QString::fromUtf8("查找范围：") << QString::fromUtf8("非法值")
                                            << QString::fromUtf8("提示");
        QTest::newRow("traditional Chinese") << 3 << QString::fromUtf8("尋找於：") << QString::fromUtf8("值無效")
                                             << QString::fromUtf8("提示");
        // Runs after both Chinese rows in the same process, so it also shows that their texts are
        // gone again.
        QTest::newRow("English") << 2 << "Look in:" << "illegal value" << "Tips";
    }
    void qtTextsFollowTheLanguage()
    {
        QFETCH(int, lang);
        QFETCH(QString, lookIn);
        QFETCH(QString, illegalValue);
        QFETCH(QString, tips);
        Config::clear();
        Config::setString("lang.current", QString::number(lang));
        Language::instance()->init();
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), lookIn);
        QJsonParseError error;
        // The bare word nope is no JSON value, which makes the parser report an illegal value.
        QJsonDocument::fromJson("{\"a\": nope}", &error);
        QCOMPARE(error.errorString(), illegalValue);
        QCOMPARE(QCoreApplication::translate("Language", "提示"), tips);
    }

    void outOfRangeIdLoadsEnglish()
    {
        Config::clear();
        Config::setString("lang.current", "9");
        Language::instance()->init();
        // The unknown id stays the current one; only the choice of catalogue falls back to
        // English.
        QCOMPARE(Language::instance()->current(), 9);
        QCOMPARE(Language::resourceFor(9), QString(":/languages/brikka_en.qm"));
    }

    void menuOrderAndChecks()
    {
        Config::clear();
        Config::setString("lang.current", "2");
        Language::instance()->init();
        QMenu menu;
        Language::instance()->buildMenu(&menu);
        QCOMPARE(menu.actions().size(), 1);
        QMenu *sub = menu.actions().at(0)->menu();
        QVERIFY(sub);
        QStringList texts;
        QString checked;
        for (QAction *action : sub->actions()) {
            texts << action->text();
            if (action->isChecked())
                checked = action->text();
        }
        // Menu order is not id order: the entries stand for the ids 1, 3, 2, 4, 5, so a position
        // must not be taken for an id.
        QCOMPARE(texts, (QStringList{QString::fromUtf8("简体中文"), QString::fromUtf8("繁體中文"), "English",
                                     QString::fromUtf8("Français"), QString::fromUtf8("한국어")}));
        QCOMPARE(checked, QString("English"));
    }

    void changeAnsweredNoKeepsLanguageButStoresChoice()
    {
        Config::clear();
        Config::setString("lang.current", "2");
        Language::instance()->init();
        QMenu menu;
        Language::instance()->buildMenu(&menu);
        QMenu *sub = menu.actions().at(0)->menu();

        // The change opens a modal box, and trigger() returns only once it is answered. The click
        // is therefore queued first and runs inside the box's own event loop; queued after
        // trigger(), it would never come.
        QTimer::singleShot(0, [] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                box->button(QMessageBox::No)->click();
        });
        sub->actions().at(4)->trigger();  // Korean

        // After No the running language is still 2, while the stored id and the check mark have
        // already moved to Korean, id 5 at position 4.
        QCOMPARE(Language::instance()->current(), 2);
        QCOMPARE(Config::getString("lang.current"), QString("5"));
        QVERIFY(sub->actions().at(4)->isChecked());
        QVERIFY(!sub->actions().at(2)->isChecked());
        QCOMPARE(jsonValueOnDisk("lang.current"), QString("5"));
    }

private:
    static QString jsonValueOnDisk(const QString &key)
    {
        // Memory is emptied before loading, so the value returned comes from the file and not from
        // an earlier setString().
        Config::clear();
        Config::load();
        return Config::getString(key);
    }
};

QTEST_MAIN(TestLanguage)
#include "test_language.moc"
