// The text-key table TRText and the translation catalogues compiled into the resources.
#include "app/core/Language.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QTest>

#include <memory>

namespace {

// One row ties a catalogue's file suffix to its language id, so that the path built here can be
// checked against the one Language gives.
struct CatalogueRow {
    const char *code;  // suffix of ":/languages/brikka_<code>.qm"
    int lang;          // language id
};
const CatalogueRow kCatalogues[] = {
    {"zh_cn", Language::ChineseSimplified}, {"en", Language::English},
    {"zh_tw", Language::ChineseTraditional}, {"fr", Language::French},
    {"ko", Language::Korean},
};

// Builds the resource path from the suffix: "en" gives ":/languages/brikka_en.qm".
QString resourceOf(const char *code)
{
    return QStringLiteral(":/languages/brikka_%1.qm").arg(QLatin1String(code));
}

// Copies the raw table into a list so that the tests can use range loops and first() and last().
// The count comes back through the pointer argument.
QList<TRText::Entry> allEntries()
{
    int count = 0;
    const TRText::Entry *table = TRText::entries(&count);
    QList<TRText::Entry> list;
    for (int i = 0; i < count; ++i)
        list.append(table[i]);
    return list;
}

// The slot and icon tokens of a block spec and the %1 placeholders of messages.
QStringList slotTokens(const QString &text)
{
    // A lone %n, %s or %b counts only when no word character or dot follows. The letters d, m, c
    // and l need a dot and a name, as in %d.ports. An icon is @ and a name, and a placeholder is %
    // and digits.
    static const QRegularExpression re(
        QStringLiteral(R"(%[nsb](?![\w.])|%[dmcl]\.[^\s%]+|@[A-Za-z_][\w-]*|%\d+)"));
    QStringList tokens;
    auto it = re.globalMatch(text);
    while (it.hasNext())
        tokens << it.next().captured(0);
    // Sorting lets a translation move its slots to suit its grammar. Duplicates stay in the list,
    // so losing one of two %n still shows.
    tokens.sort();
    return tokens;
}

// Looks for one character in the CJK punctuation, ideograph or full-width ranges: 小 (5C0F) lies in
// the second and the wide colon (FF1A) in the last. Korean syllables start at AC00 and are not
// counted.
bool hasCjk(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x303f) || (u >= 0x3400 && u <= 0x9fff) || (u >= 0xf900 && u <= 0xfaff)
            || (u >= 0xff00 && u <= 0xffef))
            return true;
    }
    return false;
}

// Installs one catalogue for the lifetime of the object and fills the table under it; on
// destruction removes it and fills the table again under no translator.
class ScopedLanguage
{
public:
    explicit ScopedLanguage(const QString &resource)
    {
        // A failed load installs nothing, yet the table is still filled, with source texts. Tests
        // therefore check loaded before they compare translations.
        loaded = translator.load(resource);
        if (loaded)
            QCoreApplication::installTranslator(&translator);
        // This has to follow the installation, because the table stores the texts it finds while
        // it is being filled.
        TRText::instance()->init();
    }
    ~ScopedLanguage()
    {
        // The translator goes first, or the refill would store its texts again. As a destructor
        // this also runs when a failed check leaves the test early, so the next test starts
        // without a language.
        QCoreApplication::removeTranslator(&translator);
        TRText::instance()->init();
    }
    // Qt keeps only a pointer to an installed translator, so it lives in the object and lasts
    // until the destructor has removed it.
    QTranslator translator;
    bool loaded = false;
};

} // namespace

// All tests share the one TRText table, so a test that fills it under a language must bring the
// source texts back. ScopedLanguage does this for most of them. Others query a local translator
// that is never installed and so leave the table alone.
class TestTRText : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void tableHoldsAllKeys();
    void tableOrderAndLiterals();
    void secondInitKeepsKeys();
    void reloadFillsUnderNewTranslators();
    void emptyAndUnknownKeys();
    void untranslatedTexts();

    void cataloguesLoad_data();
    void cataloguesLoad();
    void literalsInEveryLanguage_data();
    void literalsInEveryLanguage();
    void englishTexts();
    void simplifiedChineseTexts();
    void traditionalChineseTexts();
    void languageContext_data();
    void languageContext();

    void everyEntryTranslated_data();
    void everyEntryTranslated();
    void englishHasNoChinese();
    void slotTokensPreserved_data();
    void slotTokensPreserved();
    void sharedSourcesShareTexts();
};

void TestTRText::initTestCase()
{
    // The first call creates the table under no translator.
    QVERIFY(TRText::instance() != nullptr);
    // Both calls must give the same object, since the tests hold on to the pointer while the
    // language changes.
    QCOMPARE(TRText::instance(), TRText::instance());
}

void TestTRText::tableHoldsAllKeys()
{
    TRText *t = TRText::instance();
    // The total is 666 keys with the k_ prefix plus 45 others. Adding or removing an entry means
    // changing these numbers, and the 711 in the other tests.
    QCOMPARE(t->size(), 711);
    const QList<QString> keys = t->keys();
    QCOMPARE(keys.size(), 711);
    int kKeys = 0;
    for (const QString &key : keys)
        if (key.startsWith(QLatin1String("k_")))
            ++kKeys;
    QCOMPARE(kKeys, 666);
    QCOMPARE(keys.size() - kKeys, 45);  // 44 Chinese phrases and "!="
    // These samples cover the kinds of key: the operator, Chinese phrases with ASCII and
    // full-width punctuation, and k_ names.
    for (const char *key : {"!=", "确定", "取消", "前进", "小心", "(标准版)", "行号:", "查找内容：", "k_pivo", "k_port12",
                            "k_repeat_forever", "k_var", "k_left_arm", "k_delete_page", "k_step_down"})
        QVERIFY2(keys.contains(QString::fromUtf8(key)), key);
    // Not keys: the pi block phrases and the validator text with its number.
    for (const char *key : {"名称", "为手势", "字符串长度不能大于50", "0 ~ 9999"})
        QVERIFY2(!keys.contains(QString::fromUtf8(key)), key);
}

void TestTRText::tableOrderAndLiterals()
{
    const QList<TRText::Entry> entries = allEntries();
    QCOMPARE(entries.size(), 711);
    QSet<QString> seen;
    int literals = 0;
    for (const TRText::Entry &e : entries) {
        // The set catches a key defined twice, which a count of the entries alone would not show.
        QVERIFY2(!seen.contains(QString::fromUtf8(e.key)), e.key);
        seen.insert(QString::fromUtf8(e.key));
        // The pointer is tested before its first character, so a null source fails the check and
        // is not read.
        QVERIFY2(e.source && *e.source, e.key);
        if (e.literal)
            ++literals;
    }
    // The 13 literals are k_pivo and the twelve ports checked below, which leaves 711 - 13 = 698
    // entries for the catalogues.
    QCOMPARE(literals, 13);
    QCOMPARE(entries.size() - literals, 698);
    // The order of definition: product names first, the action editor's texts last.
    QCOMPARE(QString::fromUtf8(entries.first().key), QStringLiteral("k_pivo"));
    QCOMPARE(QString::fromUtf8(entries.first().source), QStringLiteral("pivo brikka"));
    QVERIFY(entries.first().literal);
    QCOMPARE(QString::fromUtf8(entries.last().key), QStringLiteral("k_step_down"));
    // Each port's text is just its number, so k_port7 has the source "7".
    for (int i = 1; i <= 12; ++i) {
        const QString key = QStringLiteral("k_port%1").arg(i);
        auto it = std::find_if(entries.cbegin(), entries.cend(),
                               [&](const TRText::Entry &e) { return key == QLatin1String(e.key); });
        QVERIFY(it != entries.cend());
        QVERIFY(it->literal);
        QCOMPARE(QString::fromUtf8(it->source), QString::number(i));
    }
    // Sources that are fixed, whatever the catalogues say.
    const QMap<QString, QString> fixed = {
        {"k_repeat_forever", "k_repeat_forever"}, {"k_var", "k_var"}, {"k_left_arm", "机器人右臂"},
        {"k_right_arm", "机器人左臂"}, {"k_left_leg", "机器人右腿"}, {"k_right_leg", "机器人左腿"},
        {"k_delete_page", "删除-u"}, {"k_delete", "删除"}, {"!=", "不等于"}, {"k_direction_up", "前进"},
        {"k_confirm", "确定"}, {"确定", "确定"}, {"k_integration_gray", "集成灰度 "},
        {"k_readfile_error", "读取文件失败 %1:\n%2."}, {"k_set_led_color", "设置LED灯"}, {"k_set_led_light", "设置LED灯"},
        {"k_img_chn_r", "红色"}, {"k_color_filter_red", "红色"}, {"k_color_red", "红色"}, {"k_exp", "e ^"},
    };
    // Some fixed sources look wrong but are relied on: k_left_arm holds the words for the right
    // arm, k_repeat_forever is its own source, and "删除-u" differs from "删除" so that the two can be
    // translated apart.
    for (const TRText::Entry &e : entries) {
        const QString key = QString::fromUtf8(e.key);
        if (fixed.contains(key))
            QCOMPARE(QString::fromUtf8(e.source), fixed.value(key));
        // Every phrase key but "!=" is its own source text.
        if (!key.startsWith(QLatin1String("k_")) && key != QLatin1String("!="))
            QCOMPARE(QString::fromUtf8(e.source), key);
    }
}

void TestTRText::secondInitKeepsKeys()
{
    TRText *t = TRText::instance();
    // The list is compared as a whole, so a refill may change neither the keys nor the order in
    // which they are returned.
    const QList<QString> before = t->keys();
    t->init();
    QCOMPARE(t->size(), 711);
    QCOMPARE(t->keys(), before);
    {
        // The inner block ends the language before the last size check, so the refill done by the
        // destructor is covered too.
        ScopedLanguage en(resourceOf("en"));
        QVERIFY(en.loaded);
        // The constructor has already filled the table once under English, so this is a second
        // fill under the same language.
        t->init();  // a table filled again keeps its keys
        QCOMPARE(t->size(), 711);
        QCOMPARE(t->keys(), before);
    }
    QCOMPARE(t->size(), 711);
}

void TestTRText::reloadFillsUnderNewTranslators()
{
    // The table was read before the translator came: start-up's reload fills it again.
    TRText *t = TRText::instance();
    // Starts from the source texts, whatever an earlier test left behind.
    t->init();
    const QString source = t->text(QStringLiteral("k_motion"));
    QTranslator translator;
    QVERIFY(translator.load(resourceOf("en")));
    QCoreApplication::installTranslator(&translator);
    // Installing a translator alone changes nothing, because a lookup returns the stored text and
    // does not translate.
    QCOMPARE(t->text(QStringLiteral("k_motion")), source);
    TRText::reload();
    // The reload works on the existing object, so pointers taken before it stay usable.
    QCOMPARE(TRText::instance(), t);
    QCOMPARE(t->text(QStringLiteral("k_motion")), QStringLiteral("Motion"));
    QCOMPARE(t->size(), 711);
    // The translator is a local variable, so it is taken out and the table filled again before the
    // test ends. The last comparison shows that the way back works too.
    QCoreApplication::removeTranslator(&translator);
    TRText::reload();
    QCOMPARE(t->text(QStringLiteral("k_motion")), source);
}

void TestTRText::emptyAndUnknownKeys()
{
    TRText *t = TRText::instance();
    // A null string and an empty one are both tried, and both give an empty text.
    QVERIFY(t->text(QString()).isEmpty());
    QVERIFY(t->text(QStringLiteral("")).isEmpty());
    // An unknown key comes back unchanged, so plain values such as "A" or "1" can go through the
    // same lookup as real keys.
    QCOMPARE(t->text(QStringLiteral("k_no_such_key")), QStringLiteral("k_no_such_key"));
    QCOMPARE(t->text(QStringLiteral("A")), QStringLiteral("A"));
    QCOMPARE(t->text(QStringLiteral("1")), QStringLiteral("1"));
    QCOMPARE(t->text(QStringLiteral("字符串长度不能大于50")), QStringLiteral("字符串长度不能大于50"));
    QCOMPARE(t->size(), 711);  // a lookup of an unknown key inserts nothing
    // The same rules must hold under a translator: an unknown key is not translated either.
    ScopedLanguage en(resourceOf("en"));
    QVERIFY(t->text(QString()).isEmpty());
    QCOMPARE(t->text(QStringLiteral("k_no_such_key")), QStringLiteral("k_no_such_key"));
    QCOMPARE(t->text(QStringLiteral("A")), QStringLiteral("A"));
}

void TestTRText::untranslatedTexts()
{
    // No translator: every entry shows its source text.
    TRText *t = TRText::instance();
    t->init();
    // This covers literals and catalogue entries alike, since without a translator both show their
    // source.
    for (const TRText::Entry &e : allEntries())
        QCOMPARE(t->text(QString::fromUtf8(e.key)), QString::fromUtf8(e.source));
    QCOMPARE(t->text(QStringLiteral("确定")), QStringLiteral("确定"));
    QCOMPARE(t->text(QStringLiteral("k_direction_up")), QStringLiteral("前进"));
    QCOMPARE(t->text(QStringLiteral("k_left_arm")), QStringLiteral("机器人右臂"));
    // The source of this entry is the key itself, so without a catalogue the key is what the user
    // would see.
    QCOMPARE(t->text(QStringLiteral("k_repeat_forever")), QStringLiteral("k_repeat_forever"));
    QCOMPARE(t->text(QStringLiteral("!=")), QStringLiteral("不等于"));
}

void TestTRText::cataloguesLoad_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<int>("lang");
    for (const CatalogueRow &row : kCatalogues)
        QTest::newRow(row.code) << resourceOf(row.code) << row.lang;
}

void TestTRText::cataloguesLoad()
{
    QFETCH(QString, resource);
    QFETCH(int, lang);
    // The path that Language gives for the id must equal the one built from the suffix, or the
    // other tests would load different files from the program.
    QCOMPARE(Language::resourceFor(lang), resource);
    // Checked apart from loading, so that a resource that was not compiled in is told from one
    // that cannot be read.
    QVERIFY2(QFile::exists(resource), qPrintable(resource));
    QTranslator translator;
    QVERIFY(translator.load(resource));
    QVERIFY(!translator.isEmpty());
}

void TestTRText::literalsInEveryLanguage_data()
{
    // Shares the rows of the load test. The language id column stays unread here, which Qt Test
    // allows.
    cataloguesLoad_data();
}

void TestTRText::literalsInEveryLanguage()
{
    QFETCH(QString, resource);
    ScopedLanguage language(resource);
    QVERIFY(language.loaded);
    TRText *t = TRText::instance();
    QCOMPARE(t->size(), 711);
    // Literals bypass the catalogues, so these texts are the same in all five languages.
    QCOMPARE(t->text(QStringLiteral("k_port7")), QStringLiteral("7"));
    QCOMPARE(t->text(QStringLiteral("k_pivo")), QStringLiteral("pivo brikka"));
    for (int i = 1; i <= 12; ++i)
        QCOMPARE(t->text(QStringLiteral("k_port%1").arg(i)), QString::number(i));
    QVERIFY(t->text(QString()).isEmpty());
    QCOMPARE(t->text(QStringLiteral("A")), QStringLiteral("A"));
    // "确定" is the language's translation of "确定".
    QCOMPARE(t->text(QStringLiteral("确定")), QCoreApplication::translate("TRText", "确定"));
    // The expected text is asked of the installed translator, so one check serves every language.
    // The lookup goes by source text and not by key, hence the words for the right arm under
    // k_left_arm.
    QCOMPARE(t->text(QStringLiteral("k_left_arm")), QCoreApplication::translate("TRText", "机器人右臂"));
    QCOMPARE(t->text(QStringLiteral("k_direction_up")), QCoreApplication::translate("TRText", "前进"));
}

void TestTRText::englishTexts()
{
    ScopedLanguage en(resourceOf("en"));
    QVERIFY(en.loaded);
    TRText *t = TRText::instance();
    const QMap<QString, QString> expected = {
        {"k_direction_up", "Forward"}, {"k_direction_down", "Backward"}, {"k_direction_left", "Turn left"},
        {"k_direction_right", "Turn right"}, {"确定", "Confirm"}, {"k_confirm", "Confirm"}, {"取消", "Cancel"},
        {"k_motion", "Motion"}, {"k_AV", "Sound & Light"}, {"k_program", "My Blocks"}, {"k_main", "main"},
        {"k_subtask", "when program execute"}, {"k_repeat_forever", "repeat forever"}, {"k_var", "increase"},
        {"k_on", "on"}, {"k_down", "off"}, {"k_CW", "CW"}, {"k_all", "all"}, {"k_number", "value"},
        {"k_delete_page", "Delete"}, {"k_delete", "delete"}, {"!=", "not equal"}, {"k_exp", "e ^"},
        {"k_sin", "sin"}, {"k_fabrik", "Fabrik"}, {"k_error", "Error"}, {"k_second", "secs."},
        {"k_ismodify_save", "The file has been modified, save it?"},
        {"k_upgrade_not_prompted", "Don't prompt this version any more"},
        {"k_string_length_less_than_50", "String length cannot be greater than"},
        {"字符串长度不能大于", "String length cannot be greater than"}, {"支持两位小数", "Supports two decimal places"},
        {"k_modulo", " "}, {"k_random_num", " "}, {"k_sensor_type_volume", "Sound "},
        {"k_sensor_type_volume_2", "Sensor "}, {"k_sensor_type_light", "Ambient"}, {"k_sensor_type_light_2", "light"},
        {"大心", "Big heart"}, {"小心", "Tiny heart"},
    };
    // Some expected texts are a single blank, as for k_modulo. That is a real translation, while
    // an empty one would count as missing in everyEntryTranslated.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QCOMPARE(t->text(it.key()), it.value());
    // The side words of the arm and leg entries are the opposite of their keys.
    QVERIFY(t->text(QStringLiteral("k_left_arm")).contains(QLatin1String("right")));
    QVERIFY(t->text(QStringLiteral("k_right_leg")).contains(QLatin1String("left")));
    // Both placeholders are filled in one call, and each value must turn up in the result. The
    // wording around them is left open.
    const QString readError = t->text(QStringLiteral("k_readfile_error")).arg(QStringLiteral("a.kq"), QStringLiteral("denied"));
    QVERIFY2(readError.contains(QLatin1String("a.kq")) && readError.contains(QLatin1String("denied")), qPrintable(readError));
}

void TestTRText::simplifiedChineseTexts()
{
    ScopedLanguage zh(resourceOf("zh_cn"));
    QVERIFY(zh.loaded);
    TRText *t = TRText::instance();
    // The Chinese catalogue is needed although most sources are Chinese already: this source is
    // only a key name, and k_delete_page has to lose its "-u".
    QCOMPARE(t->text(QStringLiteral("k_repeat_forever")), QStringLiteral("重复执行"));
    QCOMPARE(t->text(QStringLiteral("k_var")), QStringLiteral("变量"));
    QCOMPARE(t->text(QStringLiteral("k_delete_page")), QStringLiteral("删除"));
    QCOMPARE(t->text(QStringLiteral("k_sensor_type_flame_2")), QStringLiteral(" "));
    QCOMPARE(t->text(QStringLiteral("确定")), QStringLiteral("确定"));
    QCOMPARE(t->text(QStringLiteral("k_direction_up")), QStringLiteral("前进"));
    QCOMPARE(t->text(QStringLiteral("k_left_arm")), QStringLiteral("机器人右臂"));
    QCOMPARE(t->text(QStringLiteral("k_motion")), QStringLiteral("运动"));
    // The blank at the end belongs to the text and must survive translation.
    QCOMPARE(t->text(QStringLiteral("k_integration_gray")), QStringLiteral("集成灰度 "));
}

void TestTRText::traditionalChineseTexts()
{
    ScopedLanguage tw(resourceOf("zh_tw"));
    QVERIFY(tw.loaded);
    TRText *t = TRText::instance();
    // Each text here differs from its simplified form in at least one character, such as 進 for 进,
    // so a catalogue filled with simplified texts would fail.
    QCOMPARE(t->text(QStringLiteral("k_direction_up")), QStringLiteral("前進"));
    QCOMPARE(t->text(QStringLiteral("k_motion")), QStringLiteral("運動"));
    QCOMPARE(t->text(QStringLiteral("k_repeat_forever")), QStringLiteral("重複執行"));
    QCOMPARE(t->text(QStringLiteral("确定")), QStringLiteral("確定"));
    QCOMPARE(t->text(QStringLiteral("k_delete_page")), QStringLiteral("刪除"));
}

void TestTRText::languageContext_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("choose");
    QTest::addColumn<QString>("tips");
    QTest::addColumn<QString>("restart");
    QTest::newRow("en") << resourceOf("en") << QStringLiteral("Choose language") << QStringLiteral("Tips")
                        << QStringLiteral("Switching languages requires software restart, restart now?");
    QTest::newRow("zh_cn") << resourceOf("zh_cn") << QStringLiteral("选择语言") << QStringLiteral("提示")
                           << QStringLiteral("切换语言需要重启软件,现在重启");
    // Null strings mark the languages whose wording is not fixed. For these the test only asks
    // that a translation exists.
    for (const char *code : {"zh_tw", "fr", "ko"})
        QTest::newRow(code) << resourceOf(code) << QString() << QString() << QString();
}

void TestTRText::languageContext()
{
    QFETCH(QString, resource);
    QFETCH(QString, choose);
    QFETCH(QString, tips);
    QFETCH(QString, restart);
    QTranslator translator;
    QVERIFY(translator.load(resource));
    // The translator is asked directly under the context "Language", which is separate from
    // "TRText". Without an entry it gives an empty string, where a lookup through the application
    // would fall back to the source.
    const QString c = translator.translate("Language", "选择语言");
    const QString t = translator.translate("Language", "提示");
    const QString r = translator.translate("Language", "切换语言需要重启软件,现在重启");
    QVERIFY(!c.isEmpty() && !t.isEmpty() && !r.isEmpty());
    // The test is for null and not for empty, because null is the marker set in the rows.
    if (!choose.isNull()) {
        QCOMPARE(c, choose);
        QCOMPARE(t, tips);
        QCOMPARE(r, restart);
    }
}

void TestTRText::everyEntryTranslated_data()
{
    QTest::addColumn<QString>("resource");
    for (const char *code : {"en", "zh_tw", "fr", "ko", "zh_cn"})
        QTest::newRow(code) << resourceOf(code);
}

void TestTRText::everyEntryTranslated()
{
    // A catalogue entry that is missing or left unfinished (empty) gives an empty translation.
    QFETCH(QString, resource);
    QTranslator translator;
    QVERIFY(translator.load(resource));
    QStringList missing;
    // Asking the translator itself is what reveals a gap, since the table would show the source
    // text in its place. Literals are passed over because they need no entry.
    for (const TRText::Entry &e : allEntries())
        if (!e.literal && translator.translate("TRText", e.source).isEmpty())
            missing << QString::fromUtf8(e.key);
    // The keys are collected first, so one failure lists every gap and not just the first.
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
}

void TestTRText::englishHasNoChinese()
{
    QTranslator translator;
    QVERIFY(translator.load(resourceOf("en")));
    QStringList bad;
    for (const TRText::Entry &e : allEntries()) {
        if (e.literal)
            continue;
        const QString text = translator.translate("TRText", e.source);
        // An empty translation counts as bad too, because the user would then see the Chinese
        // source.
        if (text.isEmpty() || hasCjk(text))
            bad << QStringLiteral("%1=%2").arg(QString::fromUtf8(e.key), text);
    }
    QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QLatin1String(", "))));
    // Under the English catalogue the whole table reads without Chinese.
    ScopedLanguage en(resourceOf("en"));
    // This second pass goes through the filled table and so includes the literals. The text is
    // tested and not the key, as many keys are Chinese themselves.
    for (const QString &key : TRText::instance()->keys())
        QVERIFY2(!hasCjk(TRText::instance()->text(key)), qPrintable(key));
}

void TestTRText::slotTokensPreserved_data()
{
    cataloguesLoad_data();
}

void TestTRText::slotTokensPreserved()
{
    QFETCH(QString, resource);
    // The helper is checked on a known line before it is trusted. The expected list is in
    // character order, so "%1" comes before "%b" and "@light" comes last.
    QCOMPARE(slotTokens(QStringLiteral("%m.motor %n %s %b %d.ports %c.fullcolor %l.emoticon @light %1")),
             QStringList({"%1", "%b", "%c.fullcolor", "%d.ports", "%l.emoticon", "%m.motor", "%n", "%s", "@light"}));
    QTranslator translator;
    QVERIFY(translator.load(resource));
    QStringList changed;
    for (const TRText::Entry &e : allEntries()) {
        if (e.literal)
            continue;
        const QString translated = translator.translate("TRText", e.source);
        // An empty translation is skipped, since everyEntryTranslated reports it. For the rest, a
        // slot that is lost, added or renamed makes the two sorted lists differ.
        if (!translated.isEmpty() && slotTokens(translated) != slotTokens(QString::fromUtf8(e.source)))
            changed << QString::fromUtf8(e.key);
    }
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(QLatin1String(", "))));
    // The two messages with placeholders keep both.
    ScopedLanguage language(resource);
    // Here the texts come from the filled table, which must hand on %1 and %2 unfilled for the
    // caller's arg().
    for (const char *key : {"k_readfile_error", "k_savefile_error"}) {
        const QString text = TRText::instance()->text(QString::fromUtf8(key));
        QVERIFY2(text.contains(QLatin1String("%1")) && text.contains(QLatin1String("%2")), key);
    }
}

void TestTRText::sharedSourcesShareTexts()
{
    // Keys with one source text get one text in every language (Qt translates by source).
    ScopedLanguage en(resourceOf("en"));
    TRText *t = TRText::instance();
    // Both keys have the source "设置LED灯", so the catalogue holds one entry for the two. Giving
    // them different translations would first need different sources.
    QCOMPARE(t->text(QStringLiteral("k_set_led_color")), t->text(QStringLiteral("k_set_led_light")));
    QCOMPARE(t->text(QStringLiteral("k_color_red")), t->text(QStringLiteral("k_img_chn_r")));
    QCOMPARE(t->text(QStringLiteral("k_color_red")), t->text(QStringLiteral("k_color_filter_red")));
    QCOMPARE(t->text(QStringLiteral("前进")), t->text(QStringLiteral("k_direction_up")));
    // The opposite case: "删除-u" and "删除" are separate sources, which lets English have "Delete"
    // for one and "delete" for the other.
    QVERIFY(t->text(QStringLiteral("k_delete_page")) != t->text(QStringLiteral("k_delete")));
}

// No widgets are used, so this macro creates only a core application, which is enough to install
// translators.
QTEST_GUILESS_MAIN(TestTRText)
#include "test_trtext.moc"
