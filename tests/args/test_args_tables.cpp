// The drop-down menu table and the argument hint table.

#include "args/ArgHintTable.h"
#include "args/ArgValidator.h"
#include "args/MenuTable.h"

#include "app/core/TRText.h"

#include <QSet>
#include <QTest>

namespace {

// Expected hint texts go through the same translation lookup as the table, so the comparisons do
// not depend on one fixed language.
QString textOf(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and the first two rely on that:
// the tables must be seen empty, then get filled, before any other slot reads them. A slot named
// x_data supplies the rows for slot x.
class TestArgsTables : public QObject
{
    Q_OBJECT

private slots:
    // Has to stay first, because the tables are shared by the whole process and no slot here
    // empties them again.
    void emptyBeforeInit();
    // The suffix matters: Qt Test runs a slot named exactly initTestCase before everything else,
    // which would fill the tables too early for the check above. Under this name it is an ordinary
    // test that runs second.
    void initTestCase_afterEmptyCheck();

    // Menus
    void menuCount();
    void menus_data();
    void menus();
    void menuIndex_data();
    void menuIndex();
    void missingMenus_data();
    void missingMenus();
    void parentMenusLeadToMenus_data();
    void parentMenusLeadToMenus();
    void menusNamedByRowsExist();
    void noKeyTwice();

    // Hints
    void hintCounts();
    void hints_data();
    void hints();
    void hintsPerOpcode_data();
    void hintsPerOpcode();
    void lookupsNeverInsert();
    void hintsAgainstValidatorRegistry();
};

// Shows that the tables are filled by init() and not while the program loads, and that lookups
// before init() answer with empty results.
void TestArgsTables::emptyBeforeInit()
{
    QCOMPARE(MenuTable::size(), 0);
    QVERIFY(MenuTable::items(QStringLiteral("motor")).isEmpty());
    QVERIFY(ArgHintTable::table().isEmpty());
    QVERIFY(!ArgHintTable::contains(QStringLiteral("actionMotor")));
}

void TestArgsTables::initTestCase_afterEmptyCheck()
{
    MenuTable::init();
    ArgHintTable::init();
}

// 104 rows give 104 map entries, so no two rows share an id: a repeated id would overwrite its
// earlier row and leave the map smaller than the row count.
void TestArgsTables::menuCount()
{
    QCOMPARE(MenuTable::kRowCount, 104);
    QCOMPARE(MenuTable::size(), 104);
    // A second build gives the same table.
    const QMap<QString, QStringList> before = MenuTable::table();
    // The copy above is taken by value on purpose. A reference would follow the rebuilt table, and
    // the comparison below would then hold whatever init() did.
    MenuTable::init();
    QCOMPARE(MenuTable::table(), before);
}

// The lists hold untranslated keys, and their order is part of the expectation, since QStringList
// equality compares position by position.
void TestArgsTables::menus_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("motor") << "motor" << QStringList{"A", "B", "C", "D"};
    // The extra k_all in front moves each motor down by one, so A is at 0 in "motor" but at 1
    // here.
    QTest::newRow("motor-4-all") << "motor-4-all" << QStringList{"k_all", "A", "B", "C", "D"};
    // The last two motors share one entry, "C/D", which makes a list of three and not four.
    QTest::newRow("motor-3") << "motor-3" << QStringList{"A", "B", "C/D"};
    QTest::newRow("motor-CD") << "motor-CD" << QStringList{"C", "D"};
    // Starts at 2, so a position is the value minus 2: "2" is at 0 and "11" at 9.
    QTest::newRow("ports-2-11") << "ports-2-11"
                                << QStringList{"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
    QTest::newRow("Mports-4") << "Mports-4" << QStringList{"M1", "M2", "M3", "M4"};
    QTest::newRow("status") << "status" << QStringList{"k_on", "k_down"};
    QTest::newRow("switch") << "switch" << QStringList{"k_on", "k_down"};
    // The same two keys as in "status", in reverse order. A position taken from one of these menus
    // means the opposite in the other.
    QTest::newRow("ai_status") << "ai_status" << QStringList{"k_down", "k_on"};
    QTest::newRow("crosswalk") << "crosswalk" << QStringList{"k_crosswalk_2", "k_crosswalk_1"};
    QTest::newRow("operator") << "operator" << QStringList{"<", ">", "==", "!="};
    QTest::newRow("soundType_k7") << "soundType_k7"
                                  << QStringList{"k_hello", "k_animal", "k_vehicle", "k_emotion", "k_piano_7"};
    // Differs from soundType_k7 in the animal, vehicle and piano entries. Those entries are ids of
    // further menus, so the two variants lead to different sub-lists.
    QTest::newRow("soundType_pro") << "soundType_pro"
                                   << QStringList{"k_hello", "k_animal_pro", "k_vehicle_pro", "k_emotion", "k_piano"};
    QTest::newRow("k_animal_pro") << "k_animal_pro"
                                  << QStringList{"k_duck", "k_bird", "k_cat", "k_dog", "k_cattle", "k_cock"};
    // Has an eighth entry, "i", at position 7. The list k_piano_7 below stops at "7", position 6.
    QTest::newRow("k_piano") << "k_piano" << QStringList{"1", "2", "3", "4", "5", "6", "7", "i"};
    QTest::newRow("k_piano_7") << "k_piano_7" << QStringList{"1", "2", "3", "4", "5", "6", "7"};
    QTest::newRow("buzzer") << "buzzer" << QStringList{"k_music", "k_alarm", "k_buzzer_other"};
    // Keys are compared letter by letter, so a spelling such as k_satrt_sound has to be kept as it
    // is in the table.
    QTest::newRow("k_buzzer_other") << "k_buzzer_other"
                                    << QStringList{"k_press_key", "k_satrt_sound", "k_alarm_clock",
                                                   "k_longpress", "k_doremi"};
    QTest::newRow("music_duration") << "music_duration" << QStringList{"1/8", "1/4", "1/2", "1"};
    // The ten digits come first, so "0" to "9" sit at the position equal to their value and the
    // pictures begin at 10.
    QTest::newRow("images") << "images"
                            << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
                                           "k_images_up", "k_images_down", "k_images_rabbit",
                                           "k_images_right", "k_images_r_turn", "k_images_goat",
                                           "k_images_left", "k_images_l_turn", "k_images_peach",
                                           "k_images_pear", "k_images_cherry", "k_images_cattle",
                                           "k_images_dog", "k_images_pig", "k_images_monkey",
                                           "k_images_tiger", "k_images_mouse", "k_images_apple",
                                           "k_images_snake", "k_images_banana", "k_images_horse",
                                           "k_images_chicken", "k_images_dragon"};
    // These twelve keys also occur in "images", but at other positions: k_images_mouse is at 0
    // here and at 26 there.
    QTest::newRow("k_images_zodiac") << "k_images_zodiac"
                                     << QStringList{"k_images_mouse", "k_images_cattle", "k_images_tiger",
                                                    "k_images_rabbit", "k_images_dragon", "k_images_snake",
                                                    "k_images_horse", "k_images_goat", "k_images_monkey",
                                                    "k_images_chicken", "k_images_dog", "k_images_pig"};
    QTest::newRow("color_space") << "color_space"
                                 << QStringList{"COLOR_BGR2RGB", "COLOR_BGR2GRAY", "COLOR_BGR2XYZ",
                                                "COLOR_BGR2YCrCb", "COLOR_BGR2HSV", "COLOR_BGR2HLS",
                                                "COLOR_BGR2Lab", "COLOR_BGR2Luv"};
    QTest::newRow("led_color") << "led_color"
                               << QStringList{"color_white", "color_yellow", "color_purple", "color_cyan",
                                              "color_red", "color_green", "color_blue", "color_black"};
    // Both keys have the digit 1 directly after the second underscore, not a letter. Typing them
    // by ear gives a key that does not match.
    QTest::newRow("patrol_mode") << "patrol_mode" << QStringList{"k_patrol_1ine", "k_patrol_1ane"};
    QTest::newRow("data_catalog") << "data_catalog" << QStringList{"k_index", "k_degree_confidence"};
}

// contains() is checked first because items() also answers an unknown id with an empty list; this
// way a missing menu fails differently from a wrong one.
void TestArgsTables::menus()
{
    QFETCH(QString, id);
    QFETCH(QStringList, keys);
    QVERIFY(MenuTable::contains(id));
    QCOMPARE(MenuTable::items(id), keys);
}

// Positions count from 0 and cover entries that are easy to get off by one: lists with k_all in
// front, lists that do not start at 1, and reversed pairs.
void TestArgsTables::menuIndex_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("index");

    QTest::newRow("motor A") << "motor" << "A" << 0;
    QTest::newRow("motor-4-all A") << "motor-4-all" << "A" << 1;
    QTest::newRow("motor-3-all A") << "motor-3-all" << "A" << 1;
    QTest::newRow("motor-2-all A") << "motor-2-all" << "A" << 1;
    QTest::newRow("motor-3 C/D") << "motor-3" << "C/D" << 2;
    QTest::newRow("ports-2-11 first") << "ports-2-11" << "2" << 0;
    QTest::newRow("ports-2-11 last") << "ports-2-11" << "11" << 9;
    QTest::newRow("status on") << "status" << "k_on" << 0;
    QTest::newRow("ai_status on") << "ai_status" << "k_on" << 1;
    QTest::newRow("crosswalk second first") << "crosswalk" << "k_crosswalk_2" << 0;
    QTest::newRow("k_piano high 1") << "k_piano" << "i" << 7;
    // This list counts from 1, so number 18 is at position 17.
    QTest::newRow("steering-id 18") << "steering-id" << "18" << 17;
    QTest::newRow("pi_gesture_type last") << "pi_gesture_type" << "k_pi_gesture_insult" << 23;
    QTest::newRow("mathOp pow10") << "mathOp" << "k_pow10" << 13;
    QTest::newRow("sensor_color black") << "sensor_color" << "k_color_black" << 8;
    // indexOf() gives -1 for a key that is not in the menu, which keeps it apart from the first
    // entry at 0.
    QTest::newRow("key not in menu") << "motor" << "E" << -1;
}

void TestArgsTables::menuIndex()
{
    QFETCH(QString, id);
    QFETCH(QString, key);
    QFETCH(int, index);
    QCOMPARE(MenuTable::items(id).indexOf(key), index);
}

// "null" and "var" are plain strings here that must not name a menu. "Motor" shows that ids are
// case-sensitive, as "motor" does exist.
void TestArgsTables::missingMenus_data()
{
    QTest::addColumn<QString>("id");
    QTest::newRow("null") << "null";
    QTest::newRow("var") << "var";
    QTest::newRow("empty") << "";
    QTest::newRow("case differs") << "Motor";
}

// The size check after the lookups guards against a read through operator[], which on a non-const
// QMap would add an empty entry for each unknown id.
void TestArgsTables::missingMenus()
{
    QFETCH(QString, id);
    QVERIFY(!MenuTable::contains(id));
    QVERIFY(MenuTable::items(id).isEmpty());
    QCOMPARE(MenuTable::size(), 104);
}

// The second column is reached in two steps. For "buzzer" the first entry is k_music, and the
// first entry of the menu k_music is k_castle_sky.
void TestArgsTables::parentMenusLeadToMenus_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("firstOfFirst");
    QTest::newRow("soundType") << "soundType" << "k_hi";
    QTest::newRow("soundType_k7") << "soundType_k7" << "k_hi";
    QTest::newRow("soundType_pro") << "soundType_pro" << "k_hi";
    QTest::newRow("buzzer") << "buzzer" << "k_castle_sky";
    QTest::newRow("images_type") << "images_type" << "0";
}

// Checks that menus can be chained: each key of a parent menu must itself be the id of a menu with
// entries.
void TestArgsTables::parentMenusLeadToMenus()
{
    QFETCH(QString, id);
    QFETCH(QString, firstOfFirst);
    const QStringList keys = MenuTable::items(id);
    // Must come before the call to first() below, which may not be used on an empty list.
    QVERIFY(!keys.isEmpty());
    for (const QString &key : keys)
        QVERIFY2(!MenuTable::items(key).isEmpty(), qPrintable(key));
    QCOMPARE(MenuTable::items(keys.first()).first(), firstOfFirst);
    // Choosing the pro animal set leads to its own list.
    QCOMPARE(MenuTable::items(QStringLiteral("k_animal_pro")).first(), QStringLiteral("k_duck"));
}

// A hand-kept list of ids that have to exist under exactly these names. Renaming a menu fails here
// with the id in the message; a newly used id has to be added by hand.
void TestArgsTables::menusNamedByRowsExist()
{
    const QStringList named = {
        "Mports-4", "ai_status", "baseline", "buzzer", "camera_type", "color_filter", "color_space",
        "crosswalk", "data_catalog", "digital_port", "emoticon", "gesture", "images", "images_type",
        "img_chn", "img_color_filter", "intersections", "k_hello", "k_images_number", "k_music",
        "lines", "lines-3", "magnet", "magnet_status", "matrix_color", "motor", "motor-2",
        "motor-2-all", "motor-3", "motor-3-all", "motor-4-all", "motor-CD", "move_direction",
        "move_straight", "music_duration", "omni_direction", "patrol_mode", "pi_emotion_type",
        "pi_gesture_type", "pitch", "ports", "ports-2", "ports-2-11", "ports-4", "ports-5",
        "ports-6", "rotation_direction", "soundType", "soundType_k7", "soundType_pro", "status",
        "steering-id", "steering-id-8", "switch", "voices", "yes_no"};
    for (const QString &id : named)
        QVERIFY2(MenuTable::contains(id), qPrintable(id));
}

// A repeated key would make its position ambiguous, because indexOf() finds the first match and
// the later one could not be reached by key.
void TestArgsTables::noKeyTwice()
{
    const QMap<QString, QStringList> &table = MenuTable::table();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // An empty list could not be told from a missing menu through items(), so no menu may be
        // empty.
        QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
        // The set drops repeats: a list A, A, B would give 2 against 3.
        QCOMPARE(QSet<QString>(it.value().cbegin(), it.value().cend()).size(), it.value().size());
    }
}

// The inner maps add up to the 369 rows, so no row has overwritten another with the same opcode
// and argument. On average an opcode has fewer than two hints: 369 over 201.
void TestArgsTables::hintCounts()
{
    QCOMPARE(ArgHintTable::kRowCount, 369);
    const QMap<QString, ArgHints> &table = ArgHintTable::table();
    QCOMPARE(table.size(), 201);
    int hints = 0;
    for (const ArgHints &h : table)
        hints += h.size();
    QCOMPARE(hints, 369);
    // A null QString equals an empty one as a map key, so this rules out both.
    QVERIFY(!table.contains(QString()));
}

void TestArgsTables::hints_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<int>("arg");
    QTest::addColumn<QString>("hint");  // empty: no hint

    // Used as a prefix. Despite the 50 in the key's name, each row below appends its own limit,
    // for example 160, 39 or 12.
    const QString lengthAbove = textOf("k_string_length_less_than_50");
    QTest::newRow("motor speed") << "actionMotor" << 1 << "-100 ~ 100";
    QTest::newRow("motor drop-down") << "actionMotor" << 0 << "";
    QTest::newRow("plus left") << "+" << 0 << textOf("k_number");
    QTest::newRow("plus right") << "+" << 1 << textOf("k_number");
    // This text is expected literally and not through the translation lookup; the chart row is the
    // same.
    QTest::newRow("debugger") << "debugger" << 0 << QString::fromUtf8("禁止拖入模块");
    QTest::newRow("chart") << "chart" << 0 << QString::fromUtf8("禁止拖入模块");
    QTest::newRow("display length") << "actionDisplay" << 1 << lengthAbove + "160";
    QTest::newRow("r2 text length") << "action_dispaly_text_r2" << 0 << lengthAbove + "39";
    QTest::newRow("r2 line length") << "action_display_line_r2" << 1 << lengthAbove + "12";
    QTest::newRow("face name length") << "pi_face_reg_strat" << 1 << lengthAbove + "50";
    QTest::newRow("notes") << "advanceNotes" << 0 << textOf("k_string");
    QTest::newRow("strip number") << "looks_led_strip_r4" << 1 << "0 ~ 60";
    QTest::newRow("strip blue") << "looks_led_strip_r4" << 4 << "0 ~ 255";
    QTest::newRow("strip port") << "looks_led_strip_r4" << 0 << "";
    QTest::newRow("slate speed hint differs from check") << "action_move_slate" << 3 << "-100 ~ 100";
    QTest::newRow("vanta distance speed") << "action_move_distance_slate_vanta" << 3 << "0 ~ 100";
    // The hint shown for an argument and the message of its refusal are separate texts: the
    // validator of this same argument answers "0 ~ 60s".
    QTest::newRow("duration") << "action_motor_time" << 4 << "0 ~ 60.00s";
    QTest::newRow("ai road duration") << "ai_patrol_road2" << 2 << "0 ~ 10.00s";
    QTest::newRow("omni angle") << "action_mecanum_wheel_move" << 1 << "0 ~ 360";
    QTest::newRow("sensor distance") << "patrolline_startmotor_sensor_so" << 4 << "0 ~ 100";
    QTest::newRow("gray r4 last") << "patrolline_init_integ_gray_r4" << 8 << "0 ~ 100";
    // Hints may have gaps. Argument 8 of this opcode has one while argument 3 has none, so the
    // number of hints says nothing about the highest argument.
    QTest::newRow("gray r4 gap") << "patrolline_init_integ_gray_r4" << 3 << "";
    QTest::newRow("page") << "action_play_page" << 0 << "1 ~ 128";
    QTest::newRow("steps") << "motion_step_motor_r4" << 2 << "0 ~ 100000";
    QTest::newRow("not in table") << "controlIf" << 0 << "";
    QTest::newRow("image item std not in table") << "advance_image_reco_item_std" << 0 << "";
    QTest::newRow("image item") << "advance_image_reco_item" << 0 << textOf("k_number");
}

// Asks in two ways, directly and through the opcode's map with a default value. Both must give the
// same text, and an empty one where there is no hint.
void TestArgsTables::hints()
{
    QFETCH(QString, opcode);
    QFETCH(int, arg);
    QFETCH(QString, hint);
    QCOMPARE(ArgHintTable::hint(opcode, arg), hint);
    QCOMPARE(ArgHintTable::hints(opcode).value(arg), hint);
}

// The indexes are listed in ascending order, which is the order the map's keys must come in.
void TestArgsTables::hintsPerOpcode_data()
{
    QTest::addColumn<QString>("opcode");
    QTest::addColumn<QList<int>>("indexes");

    QTest::newRow("actionMotor") << "actionMotor" << QList<int>{1};
    QTest::newRow("action_motor_time") << "action_motor_time" << QList<int>{1, 3, 4};
    QTest::newRow("patrolline_omni_single_init_std") << "patrolline_omni_single_init_std"
                                                     << QList<int>{1, 3, 5, 7};
    QTest::newRow("looks_integrated_led_r4") << "looks_integrated_led_r4" << QList<int>{2, 3, 4};
    // An empty list here means that the opcode must be absent from the table altogether, not
    // present with an empty map.
    QTest::newRow("controlIf") << "controlIf" << QList<int>{};
    QTest::newRow("actionStopMotor") << "actionStopMotor" << QList<int>{};
}

void TestArgsTables::hintsPerOpcode()
{
    QFETCH(QString, opcode);
    QFETCH(QList<int>, indexes);
    QCOMPARE(ArgHintTable::contains(opcode), !indexes.isEmpty());
    QCOMPARE(ArgHintTable::hints(opcode).keys(), indexes);
}

// Covers the ways a lookup can miss: an unknown opcode, and a known opcode with an unknown
// argument. The second could grow the inner map without changing the outer size, so both sizes are
// compared.
void TestArgsTables::lookupsNeverInsert()
{
    const int opcodes = ArgHintTable::table().size();
    const int motorHints = ArgHintTable::hints(QStringLiteral("actionMotor")).size();
    QVERIFY(ArgHintTable::hint(QStringLiteral("controlIf"), 0).isEmpty());
    QVERIFY(ArgHintTable::hint(QStringLiteral("actionMotor"), 7).isEmpty());
    QVERIFY(ArgHintTable::hints(QStringLiteral("nothing")).isEmpty());
    QCOMPARE(ArgHintTable::table().size(), opcodes);
    QCOMPARE(ArgHintTable::hints(QStringLiteral("actionMotor")).size(), motorHints);
    QVERIFY(!ArgHintTable::contains(QStringLiteral("controlIf")));
}

// Compares which arguments are covered, not the ranges: a hint and its validator may state
// different limits without failing here.
void TestArgsTables::hintsAgainstValidatorRegistry()
{
    ArgValidator::initRegistry();
    const QStringList registered = ArgValidator::registry().keys();
    const QStringList hinted = ArgHintTable::table().keys();
    const QSet<QString> reg(registered.cbegin(), registered.cend());
    const QSet<QString> hint(hinted.cbegin(), hinted.cend());

    // Every hinted opcode has validators; the one registered opcode without hints is the
    // std image-item block, whose validators therefore never reach a slot.
    QVERIFY((hint - reg).isEmpty());
    // One opcode with one argument accounts for the whole difference between the tables: 202
    // opcodes and 370 entries in the registry against 201 and 369 here.
    QCOMPARE(reg - hint, QSet<QString>{QStringLiteral("advance_image_reco_item_std")});

    // Hints stand exactly on the arguments that have validators.
    for (const QString &opcode : hinted) {
        // Both key lists come out sorted, so comparing them directly compares the sets of
        // arguments.
        const QList<int> hintArgs = ArgHintTable::hints(opcode).keys();
        const QList<int> checkedArgs = ArgValidator::registry().value(opcode).keys();
        QVERIFY2(hintArgs == checkedArgs, qPrintable(opcode));
    }
    // Releases the validators built at the start of this slot; the hint table needs no such step.
    ArgValidator::cleanup();
}

// No widgets or windows are needed, so the test runs on a QCoreApplication. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestArgsTables)
#include "test_args_tables.moc"
