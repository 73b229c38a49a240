// The small static tables: menu kinds, operator and category lists, the Python-to-C token
// pairs, colours and metrics, update-service values, download paths and the style sheet.
#include "common/Config.h"
#include "app/core/StaticTables.h"
#include "device/update/UpdateTables.h"

#include <QColor>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include <cstdint>
#include <limits>

namespace {

// What the translator does with the pairs before its own line rules.
QString applyTokenPairs(QString text)
{
    // The pairs run in table order, and each one works on the text the earlier ones left, so a
    // replacement can itself be changed by a later pair. A match is plain text, wherever it stands
    // in the line.
    for (const TokenPair &pair : kPythonToCTokens)
        text.replace(QString::fromLatin1(pair.python), QString::fromLatin1(pair.c), Qt::CaseSensitive);
    return text;
}

}  // namespace

// The slots with a _data partner run once for each row that partner adds. Several slots pin exact
// constants, so a wanted change to a table has to be made here as well.
class TestStaticTables : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, so an address stored by one
    // row cannot decide the result of the next.
    void cleanup() { Config::clear(); }

    void mediaMenuKinds_data()
    {
        // An id has to match in full and in the same case. Anything else, the empty id included,
        // gives 0, which here means that the menu is not a media menu.
        QTest::addColumn<QString>("menuId");
        QTest::addColumn<int>("kind");
        QTest::newRow("k7 sounds") << "soundType_k7" << kMediaKindSound;
        QTest::newRow("sounds") << "soundType" << kMediaKindSound;
        QTest::newRow("pro sounds") << "soundType_pro" << kMediaKindSound;
        QTest::newRow("buzzer") << "buzzer" << kMediaKindSound;
        QTest::newRow("images") << "images_type" << kMediaKindImage;
        QTest::newRow("ports") << "ports" << 0;
        QTest::newRow("case matters") << "SoundType" << 0;
        QTest::newRow("prefix only") << "soundType_" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void mediaMenuKinds()
    {
        QFETCH(QString, menuId);
        QFETCH(int, kind);
        QCOMPARE(mediaMenuKind(menuId), kind);
    }

    void orderedTables()
    {
        // Each id is compared with its neighbour by a strict less-than, so a repeated id fails as
        // well as a misplaced one.
        for (size_t i = 1; i < std::size(kMediaMenuKinds); ++i)
            QVERIFY(QString::fromLatin1(kMediaMenuKinds[i - 1].menuId) < QString::fromLatin1(kMediaMenuKinds[i].menuId));
        // The translator relies on this order: each key is replaced in ascending key order.
        QCOMPARE(int(std::size(kPythonToCTokens)), 14);
        // The comparison goes by character code, so upper case sorts before lower case, and equal
        // keys fail. The message shows both neighbours.
        for (size_t i = 1; i < std::size(kPythonToCTokens); ++i) {
            const QString before = QString::fromLatin1(kPythonToCTokens[i - 1].python);
            const QString after = QString::fromLatin1(kPythonToCTokens[i].python);
            QVERIFY2(before < after, qPrintable(before + " / " + after));
        }
    }

    void paletteCategories_data()
    {
        // The numbers next to 3 and 7 are tried so that a range check would fail, and -3 so that
        // the sign counts.
        QTest::addColumn<int>("category");
        QTest::addColumn<bool>("refreshable");
        QTest::newRow("procedures") << 3 << true;
        QTest::newRow("variables") << 7 << true;
        QTest::newRow("0") << 0 << false;
        QTest::newRow("4") << 4 << false;
        QTest::newRow("8") << 8 << false;
        QTest::newRow("negative") << -3 << false;
    }
    void paletteCategories()
    {
        QFETCH(int, category);
        QFETCH(bool, refreshable);
        QCOMPARE(isRefreshablePaletteCategory(category), refreshable);
    }

    void operators_data()
    {
        QTest::addColumn<QString>("opcode");
        QTest::addColumn<bool>("isOperator");
        for (const char *op : {"+", "-", "*", "/", "<", "=", ">"})
            QTest::newRow(op) << QString::fromLatin1(op) << true;
        // The whole opcode must be one of the seven single characters. The empty row matters
        // because a substring search would find an empty text in anything.
        QTest::newRow("==") << "==" << false;
        QTest::newRow("&&") << "&&" << false;
        QTest::newRow("math_modulo") << "math_modulo" << false;
        QTest::newRow("empty") << "" << false;
    }
    void operators()
    {
        QFETCH(QString, opcode);
        QFETCH(bool, isOperator);
        QCOMPARE(isArithmeticOrComparisonOperator(opcode), isOperator);
    }

    void pythonToC_data()
    {
        QTest::addColumn<QString>("python");
        QTest::addColumn<QString>("c");
        // The blanks on both sides of "and" go with it, while "not" leaves the blank after it: "x
        // and not y" becomes "x&&not y" and then "x&&! y". The closing colon is dropped.
        QTest::newRow("and not") << "if x and not y:" << "if x&&! y";
        QTest::newRow("print quotes") << "print('hi')" << "Printf(\"hi\")";
        QTest::newRow("or") << "elif a or b:" << "else if a||b";
        // A tab becomes four blanks, so the depth of the indentation survives the change of
        // language.
        QTest::newRow("tab and True") << "\tx = True" << "    x = true";
        QTest::newRow("False") << "x = False" << "x = false";
        QTest::newRow("comment") << "# fast" << "// fast";
        QTest::newRow("def") << "def f():" << "void f()";
        // Only the import text goes and its line break stays, so the lines below keep their
        // numbers.
        QTest::newRow("import") << "import Volturn\nx" << "\nx";
        QTest::newRow("module prefix") << "Volturn.move(1)" << "move(1)";
        // The pairs know no word boundaries: the "not" at the start of "nothing" is replaced too.
        // Only keys that carry blanks, as the "and" one does, leave words such as "band" alone.
        QTest::newRow("inside words") << "nothing" << "!hing";
        QTest::newRow("case sensitive") << "PRINT AND" << "PRINT AND";
        QTest::newRow("and without blanks") << "band" << "band";
    }
    void pythonToC()
    {
        QFETCH(QString, python);
        QFETCH(QString, c);
        QCOMPARE(applyTokenPairs(python), c);
    }

    void codeHeaders()
    {
        // The C header ends with a line break and the Python header does not, so code put after
        // the Python one has to bring its own.
        QCOMPARE(QString::fromLatin1(kCCodeHeader), QString("#include \"korvanite.h\"\n"));
        QCOMPARE(QString::fromLatin1(kPythonCodeHeader), QString("from korvanite import *"));
    }

    void notchMetrics()
    {
        QCOMPARE(NotchMetrics::kBottomLeftX, 18);
        QCOMPARE(NotchMetrics::kBottomRightX, 26);
        QCOMPARE(NotchMetrics::kTopRightX, 31);
        QCOMPARE(NotchMetrics::kEmptyMouthHeight, 24);
    }

    // The colours given as red, green, blue must match their hexadecimal form.
    void colours_data()
    {
        // The constants are plain integers in the form 0xRRGGBB: red 240, green 200, blue 0 is
        // 0xF0C800.
        QTest::addColumn<int>("rgb");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("variable") << kVariableBlockColor << QColor(240, 200, 0);
        QTest::newRow("menu copy fallback") << kMenuCopyFallbackColor << QColor(100, 200, 255);
        QTest::newRow("servo green") << kServoFrameGreen << QColor(146, 213, 11);
        QTest::newRow("servo orange") << kServoFrameOrange << QColor(252, 107, 18);
        QTest::newRow("servo blue") << kServoFrameBlue << QColor(1, 160, 226);
        QTest::newRow("procedure") << kProcedureBlockColor << QColor("#3170F0");
        QTest::newRow("parameter") << kParameterBlockColor << QColor("#09ACF2");
    }
    void colours()
    {
        QFETCH(int, rgb);
        QFETCH(QColor, colour);
        // This QColor constructor ignores the alpha bits and makes the colour opaque, so constants
        // without an alpha part still equal the expected colours.
        QCOMPARE(QColor(QRgb(rgb)), colour);
    }

    void unsetSize()
    {
        // The marker is the smallest int in both directions, which also keeps it apart from a
        // default QSize of -1 by -1. Being negative, it is not valid.
        QCOMPARE(kUnsetSize.width(), std::numeric_limits<int>::min());
        QCOMPARE(kUnsetSize.height(), std::numeric_limits<int>::min());
        QVERIFY(!kUnsetSize.isValid());
    }

    void usbDiskNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::newRow("rv153") << kRv153DiskName << true;
        QTest::newRow("flash disk") << "Korvan Flash Robot Disk USB Device" << true;
        QTest::newRow("case matters") << "korvan rv153 robotdev" << false;
        QTest::newRow("other drive") << "Generic Flash Disk" << false;
    }
    void usbDiskNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QCOMPARE(isUsbDiskDeviceName(name), known);
    }

    void downloadPaths()
    {
        // Nothing is put between the two parts here, so one of them has to bring the slash. The
        // fixed root makes this check independent of the machine's temporary directory.
        QCOMPARE(downloadDirUnder("C:/Temp") + QLatin1String(kFirmwareDownloadFileName),
                 QString("C:/Temp/brikka_pro/UPDATE.bin"));
        const QString temp = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
        QCOMPARE(kDownloadDir(), temp + "/brikka_pro");
        QCOMPARE(kFirmwareDownloadFile(), temp + "/brikka_pro/UPDATE.bin");
        QCOMPARE(kInstallerFile(), temp + "/brikka_pro/korvanite_tessera_installer.exe");
        QCOMPARE(kUpgradeConfigFile(), temp + "/brikka_pro/upgrade_config.json");
    }

    void updateServiceBase_data()
    {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QString>("base");
        // An empty setting counts as unset. A configured address is taken only with https, a host
        // and no query; otherwise the default is used. Port and path are kept, and a closing slash
        // is cut so that paths can be appended.
        QTest::newRow("unset") << "" << kDefaultUpdateServiceBase;
        QTest::newRow("https") << "https://upd.school.test" << "https://upd.school.test";
        QTest::newRow("trailing slash") << "https://upd.school.test/" << "https://upd.school.test";
        QTest::newRow("with port and path") << "https://upd.school.test:8443/api" << "https://upd.school.test:8443/api";
        QTest::newRow("plain http") << "http://upd.school.test" << kDefaultUpdateServiceBase;
        QTest::newRow("no host") << "https://" << kDefaultUpdateServiceBase;
        QTest::newRow("not a url") << "upd.school.test" << kDefaultUpdateServiceBase;
        QTest::newRow("query") << "https://upd.school.test?x=1" << kDefaultUpdateServiceBase;
    }
    void updateServiceBase()
    {
        QFETCH(QString, configured);
        QFETCH(QString, base);
        // The setting is changed between rows of one process, so the base has to be read on every
        // call and not remembered from the first.
        Config::setString(CONFIG_ID_UPDATE_SERVICE_BASE, configured);
        QCOMPARE(kUpdateServiceBase(), base);
    }

    void updateFileStore()
    {
        // The address comes back with %1 still in it, and the caller fills that in with arg(), as
        // "fw42" below.
        QCOMPARE(kUpdateFileStoreUrl(), QString(kDefaultUpdateFileStoreBase) + "/_res/%1/git/");
        // The closing slash must be cut here as well, or the result would hold "//_res".
        Config::setString(CONFIG_ID_UPDATE_FILE_STORE_BASE, "https://files.school.test/");
        QCOMPARE(kUpdateFileStoreUrl().arg("fw42"), QString("https://files.school.test/_res/fw42/git/"));
        // The service base is a separate setting.
        QCOMPARE(kUpdateServiceBase(), QString(kDefaultUpdateServiceBase));
    }

    void notesLanguage_data()
    {
        QTest::addColumn<int>("languageId");
        QTest::addColumn<QString>("code");
        // Only ids 1 and 3 have Chinese notes. Every other id in the rows, 0 included, falls back
        // to English.
        QTest::newRow("simplified") << 1 << "zh_cn";
        QTest::newRow("english") << 2 << "en";
        QTest::newRow("traditional") << 3 << "zh_tw";
        QTest::newRow("french") << 4 << "en";
        QTest::newRow("korean") << 5 << "en";
        QTest::newRow("none") << 0 << "en";
    }
    void notesLanguage()
    {
        QFETCH(int, languageId);
        QFETCH(QString, code);
        QCOMPARE(updateNotesLanguage(languageId), code);
    }

    // Registered before main, so queued signals can carry the type by this name.
    void uint64MetaType()
    {
        // The lookup by name gives 0 for a name that was not registered, which can never equal the
        // real type id.
        QCOMPARE(QMetaType::type("uint64_t"), qMetaTypeId<std::uint64_t>());
    }

    void scrollBarStyle()
    {
        QScrollBar bar(Qt::Vertical);
        bar.setStyleSheet(QString::fromLatin1(kServoScrollBarStyle));
        bar.resize(bar.sizeHint().width(), 200);
        // Polishing applies the style sheet to a widget that is never shown, so the size hint
        // below reflects it.
        bar.ensurePolished();
        QCOMPARE(bar.sizeHint().width(), 8);
    }
};

// A scroll bar is a widget and needs a full application object, which this macro creates.
QTEST_MAIN(TestStaticTables)
#include "test_statictables.moc"
