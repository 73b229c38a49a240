// The code-identifier tables: their rows, miss values, upper-casing of colour keys and
// that a miss never grows a table.
#include "app/core/CodeIdTables.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Pins the content of the tables that turn option keys into code identifiers, image and sound keys
// into numbers, and sound numbers into names. One test walks whole tables for size, unique keys
// and lookup; others check single rows, with attention to range ends, spelling and misses. The
// metatype declarations let pointers to tables travel through test data columns, so one test body
// serves many tables. The tables are globals that the cases only read, and the last case does so
// from four threads at once.
Q_DECLARE_METATYPE(const CodeIdTable *)
Q_DECLARE_METATYPE(const CodeNumberTable *)

class TestCodeIds : public QObject
{
    Q_OBJECT
private slots:
    void shapes_data()
    {
        QTest::addColumn<const CodeIdTable *>("table");
        QTest::addColumn<int>("rows");
        // The tables differ in how they answer a miss: some give an empty text, others a usable
        // default such as color_white, so the expected answer belongs to the row.
        QTest::addColumn<QString>("missValue");
        QTest::newRow("AiImageCodeMap") << &AiImageCodeMap << 33 << "";
        QTest::newRow("AiVoiceCodeMap") << &AiVoiceCodeMap << 12 << "";
        QTest::newRow("PiEmotionCodeMap") << &PiEmotionCodeMap << 9 << "pi_emotion_angry";
        QTest::newRow("PiGestureCodeMap") << &PiGestureCodeMap << 24 << "pi_gesture_one";
        QTest::newRow("EmoticonCodeMap") << &EmoticonCodeMap << 12 << "";
        QTest::newRow("LedSymbolCodeMap") << &LedSymbolCodeMap << 53 << "";
        QTest::newRow("RgbColorCodeMap") << &RgbColorCodeMap << 8 << "color_white";
        QTest::newRow("MainLightColorCodeMap") << &MainLightColorCodeMap << 9 << "color_white_k7";
        // The indices are stored as text, and the miss value 0 is also the index of k_color_red.
        QTest::newRow("ColorIndexMap") << &ColorIndexMap << 9 << "0";
        QTest::newRow("LineColorCodeMap") << &LineColorCodeMap << 2 << "";
        QTest::newRow("IntersectionCodeMap") << &IntersectionCodeMap << 3 << "";
        QTest::newRow("TurnCodeMap") << &TurnCodeMap << 3 << "";
        QTest::newRow("ButtonCodeMap") << &ButtonCodeMap << 3 << "";
        QTest::newRow("SwitchStateCodeMap") << &SwitchStateCodeMap << 2 << "switch_on";
        QTest::newRow("MotorDirectionCodeMap") << &MotorDirectionCodeMap << 2 << "Motor_CW";
        QTest::newRow("MoveDirectionCodeMap") << &MoveDirectionCodeMap << 4 << "";
        QTest::newRow("OmniTurnCodeMap") << &OmniTurnCodeMap << 2 << "1";
        QTest::newRow("CompareCodeMap") << &CompareCodeMap << 4 << "";
        QTest::newRow("PortCodeMap") << &PortCodeMap << 12 << "";
        QTest::newRow("ServoIdCodeMap") << &ServoIdCodeMap << 19 << "";
    }
    // Row count, unique keys, every row found by its own key, and a miss that yields the
    // miss value without adding the key.
    void shapes()
    {
        QFETCH(const CodeIdTable *, table);
        QFETCH(int, rows);
        QFETCH(QString, missValue);
        QCOMPARE(table->size(), rows);
        QSet<QString> keys;
        for (int i = 0; i < table->size(); ++i) {
            const QString key = QString::fromLatin1(table->row(i).key);
            keys.insert(key);
            // An empty code in a row would look just like a miss in the tables whose miss value is
            // empty.
            QVERIFY(!QString::fromLatin1(table->row(i).code).isEmpty());
            // Looking up each row by its own key also guards the colour tables: their lookup
            // upper-cases the key it is given, so a row stored in lower case could not be found.
            QCOMPARE(table->value(key), QString::fromLatin1(table->row(i).code));
        }
        // A key used twice enters the set once, so the set would be smaller than the row count.
        QCOMPARE(keys.size(), rows);
        QCOMPARE(table->missValue(), missValue);
        const QString absent = QStringLiteral("k_no_such_option");
        QCOMPARE(table->value(absent), missValue);
        // Asked a second time because a container that inserts on lookup, as operator[] of a Qt
        // map does, would now hold the key. The size and contains checks below look for the same
        // growth.
        QCOMPARE(table->value(absent), missValue);
        QVERIFY(!table->contains(absent));
        QCOMPARE(table->size(), rows);
    }

    void lookups_data()
    {
        QTest::addColumn<const CodeIdTable *>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("code");
        QTest::newRow("rgb upper") << &RgbColorCodeMap << "#FF0000" << "color_red";
        QTest::newRow("rgb lower") << &RgbColorCodeMap << "#ff0000" << "color_red";
        // The lookup turns this into #00FFFF before comparing, so the case of the hex digits does
        // not matter.
        QTest::newRow("rgb mixed") << &RgbColorCodeMap << "#00fFfF" << "color_cyan";
        QTest::newRow("rgb unknown") << &RgbColorCodeMap << "#123456" << "color_white";
        // Orange has a row only in the main light table; here it is a miss and becomes white.
        QTest::newRow("rgb orange") << &RgbColorCodeMap << "#FFA500" << "color_white";
        QTest::newRow("main light red") << &MainLightColorCodeMap << "#ff0000" << "color_red";
        QTest::newRow("main light orange") << &MainLightColorCodeMap << "#ffa500" << "color_orange";
        QTest::newRow("main light black") << &MainLightColorCodeMap << "#000000" << "color_black";
        QTest::newRow("main light unknown") << &MainLightColorCodeMap << "#123456" << "color_white_k7";
        // The code for up equals this table's miss value, so the result 1 does not show whether
        // the key was found.
        QTest::newRow("omni up") << &OmniTurnCodeMap << "k_direction_up" << "1";
        QTest::newRow("omni left") << &OmniTurnCodeMap << "k_direction_left" << "omni_turnleft";
        // An empty key is treated as any other miss and gives the default direction.
        QTest::newRow("motor empty") << &MotorDirectionCodeMap << "" << "Motor_CW";
        QTest::newRow("motor ccw") << &MotorDirectionCodeMap << "k_CCW" << "Motor_CCW";
        // Upper-casing applies to colour keys, not here: k_ccw does not match k_CCW and gets the
        // default Motor_CW.
        QTest::newRow("motor case") << &MotorDirectionCodeMap << "k_ccw" << "Motor_CW";
        QTest::newRow("port 1") << &PortCodeMap << "1" << "P1";
        QTest::newRow("port 12") << &PortCodeMap << "12" << "P12";
        QTest::newRow("port 13") << &PortCodeMap << "13" << "";
        QTest::newRow("port 0") << &PortCodeMap << "0" << "";
        // Keys are not trimmed, so a leading space makes this a miss.
        QTest::newRow("port padded") << &PortCodeMap << " 1" << "";
        QTest::newRow("symbol 1") << &LedSymbolCodeMap << "1" << "LED_symbol_question_mark";
        QTest::newRow("symbol 4") << &LedSymbolCodeMap << "4" << "LED_symbol_RMB";
        QTest::newRow("symbol 9") << &LedSymbolCodeMap << "9" << "LED_symbol_divided";
        // Digits start at key 10, so the digit is the key minus 10: key 19 gives 9.
        QTest::newRow("symbol 10") << &LedSymbolCodeMap << "10" << "LED_symbol_0";
        QTest::newRow("symbol 19") << &LedSymbolCodeMap << "19" << "LED_symbol_9";
        // Letters start at key 20, so key 45 is 25 places after A, which is Z.
        QTest::newRow("symbol 20") << &LedSymbolCodeMap << "20" << "LED_symbol_A";
        QTest::newRow("symbol 45") << &LedSymbolCodeMap << "45" << "LED_symbol_Z";
        QTest::newRow("symbol 46") << &LedSymbolCodeMap << "46" << "LED_symbol_big_heart";
        QTest::newRow("symbol 52") << &LedSymbolCodeMap << "52" << "LED_symbol_GO";
        QTest::newRow("symbol 53") << &LedSymbolCodeMap << "53" << "LED_symbol_stop";
        // Keys 0 and 54 lie just outside the range 1 to 53, which agrees with the 53 rows.
        QTest::newRow("symbol 0") << &LedSymbolCodeMap << "0" << "";
        QTest::newRow("symbol 54") << &LedSymbolCodeMap << "54" << "";
        QTest::newRow("image digit") << &AiImageCodeMap << "0" << "AI_image_0";
        // The code cannot be built by swapping the prefix of the key: left becomes turn_left here,
        // and r_turn becomes turn_around_right below.
        QTest::newRow("image left") << &AiImageCodeMap << "k_images_left" << "AI_image_turn_left";
        QTest::newRow("image r_turn") << &AiImageCodeMap << "k_images_r_turn" << "AI_image_turn_around_right";
        QTest::newRow("image pig") << &AiImageCodeMap << "k_images_pig" << "AI_image_pig";
        // Voice keys also differ from their codes in more than the prefix, so each pair has to be
        // looked up.
        QTest::newRow("voice advance") << &AiVoiceCodeMap << "k_voice_advance" << "AI_voice_forward";
        QTest::newRow("voice backoff") << &AiVoiceCodeMap << "k_voice_backoff" << "AI_voice_backward";
        QTest::newRow("voice sing") << &AiVoiceCodeMap << "k_voice_sing_song" << "AI_voice_singsong";
        QTest::newRow("voice turnoff") << &AiVoiceCodeMap << "k_voice_turnoff" << "AI_voice_lightoff";
        QTest::newRow("voice ring") << &AiVoiceCodeMap << "k_voice_turn_ring" << "AI_voice_turnaround";
        QTest::newRow("emotion grimace") << &PiEmotionCodeMap << "k_pi_emotion_grimace" << "pi_emotion_grimace";
        QTest::newRow("emotion miss") << &PiEmotionCodeMap << "k_pi_emotion_bored" << "pi_emotion_angry";
        QTest::newRow("gesture ILY") << &PiGestureCodeMap << "k_pi_gesture_ILY" << "pi_gesture_ILY";
        // The match is exact, so the lower-case spelling misses ILY and gives the default gesture.
        QTest::newRow("gesture case") << &PiGestureCodeMap << "k_pi_gesture_ily" << "pi_gesture_one";
        QTest::newRow("gesture insult") << &PiGestureCodeMap << "k_pi_gesture_insult" << "pi_gesture_insult";
        QTest::newRow("emoticon smile") << &EmoticonCodeMap << "k_emoticon_smile" << "LED_emoji_smile";
        QTest::newRow("emoticon grim") << &EmoticonCodeMap << "k_emoticon_grim" << "LED_emoji_grim";
        QTest::newRow("colour index red") << &ColorIndexMap << "k_color_red" << "0";
        QTest::newRow("colour index black") << &ColorIndexMap << "k_color_black" << "8";
        QTest::newRow("colour index miss") << &ColorIndexMap << "k_color_pink" << "0";
        QTest::newRow("line white") << &LineColorCodeMap << "k_white_line" << "white_line";
        QTest::newRow("line exact case") << &LineColorCodeMap << "K_BLACK_LINE" << "";
        QTest::newRow("intersection T") << &IntersectionCodeMap << "k_T_intersection" << "intersection_T";
        QTest::newRow("turn middle") << &TurnCodeMap << "k_middle" << "turn_center";
        QTest::newRow("button enter") << &ButtonCodeMap << "k_enter_button" << "key_enter";
        QTest::newRow("switch down") << &SwitchStateCodeMap << "k_down" << "switch_off";
        // The key for the off state is k_down; k_off is not a key of this table and so gives the
        // miss value switch_on.
        QTest::newRow("switch off key") << &SwitchStateCodeMap << "k_off" << "switch_on";
        QTest::newRow("move down") << &MoveDirectionCodeMap << "k_direction_down" << "move_backward";
        QTest::newRow("compare equal") << &CompareCodeMap << "==" << "compare_equal";
        QTest::newRow("compare not equal") << &CompareCodeMap << "!=" << "compare_not_equal";
        QTest::newRow("compare single =") << &CompareCodeMap << "=" << "";
        QTest::newRow("servo all") << &ServoIdCodeMap << "k_all" << "S_ALL";
        QTest::newRow("servo 18") << &ServoIdCodeMap << "18" << "S18";
        // Key 18 still resolves, while 19 is a miss and gives an empty text.
        QTest::newRow("servo 19") << &ServoIdCodeMap << "19" << "";
    }
    void lookups()
    {
        QFETCH(const CodeIdTable *, table);
        QFETCH(QString, key);
        QFETCH(QString, code);
        QCOMPARE(table->value(key), code);
    }

    // Asking for a key a table lacks leaves the table as it was (no row is added).
    void missAddsNothing()
    {
        QCOMPARE(PortCodeMap.value(QStringLiteral("13")), QString());
        QCOMPARE(PortCodeMap.size(), 12);
        QVERIFY(!PortCodeMap.contains(QStringLiteral("13")));
        // A miss gives 0, which is also the number of k_images_apple, so only contains can tell
        // the two apart.
        QCOMPARE(AiImageNumberMap.value(QStringLiteral("k_images_cat")), 0);
        QCOMPARE(AiImageNumberMap.size(), 33);
        // Number 34 follows the last piano note at 33 and has no row.
        QCOMPARE(SoundNameMap.value(34), QString());
        QCOMPARE(SoundNameMap.size(), 46);
        QVERIFY(!SoundNameMap.contains(34));
    }

    // The image numbers are a permutation of 0 to 32 over exactly the image keys.
    void imageNumbers()
    {
        QCOMPARE(AiImageNumberMap.size(), 33);
        QSet<int> numbers;
        for (int i = 0; i < AiImageNumberMap.size(); ++i) {
            const QString key = QString::fromLatin1(AiImageNumberMap.row(i).key);
            // Passing the key as the message makes a failure name the image that has no code.
            QVERIFY2(AiImageCodeMap.contains(key), qPrintable(key));
            numbers.insert(AiImageNumberMap.row(i).number);
        }
        // 33 different numbers with a smallest of 0 and a largest of 32 leave no room for a gap;
        // the size check alone would accept a number outside the range.
        QCOMPARE(numbers.size(), 33);
        QCOMPARE(*std::min_element(numbers.begin(), numbers.end()), 0);
        QCOMPARE(*std::max_element(numbers.begin(), numbers.end()), 32);
    }

    void numbers_data()
    {
        QTest::addColumn<const CodeNumberTable *>("table");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("number");
        // The number does not follow from a digit key: 0 gives 32 and 9 gives 15.
        QTest::newRow("image 0") << &AiImageNumberMap << "0" << 32;
        QTest::newRow("image 9") << &AiImageNumberMap << "9" << 15;
        QTest::newRow("image apple") << &AiImageNumberMap << "k_images_apple" << 0;
        QTest::newRow("image r_turn") << &AiImageNumberMap << "k_images_r_turn" << 31;
        QTest::newRow("image pig") << &AiImageNumberMap << "k_images_pig" << 20;
        QTest::newRow("image miss") << &AiImageNumberMap << "10" << 0;
        QTest::newRow("buzzer press") << &BuzzerOtherSoundMap << "k_press_key" << 0;
        QTest::newRow("buzzer start") << &BuzzerOtherSoundMap << "k_satrt_sound" << 1;
        QTest::newRow("buzzer doremi") << &BuzzerOtherSoundMap << "k_doremi" << 10;
        // The table's own key is spelt k_satrt_sound and has to be used in that form. This
        // spelling misses and gives 0, the same as k_press_key.
        QTest::newRow("buzzer miss") << &BuzzerOtherSoundMap << "k_start_sound" << 0;
        // SoundNameMap turns the numbers 46 and 58 back into sound_press_key and sound_bye_en, so
        // the two tables have to change together.
        QTest::newRow("sound press") << &SoundNumberMap << "k_pressKey" << 46;
        QTest::newRow("sound bye") << &SoundNumberMap << "k_bye" << 58;
        // k_press_key is a key of BuzzerOtherSoundMap; this table spells its own key k_pressKey.
        QTest::newRow("sound miss") << &SoundNumberMap << "k_press_key" << 0;
    }
    void numbers()
    {
        QFETCH(const CodeNumberTable *, table);
        QFETCH(QString, key);
        QFETCH(int, number);
        QCOMPARE(table->value(key), number);
    }

    // Including the first sound of each menu group, which the sound numbering starts from.
    void soundNames_data()
    {
        QTest::addColumn<bool>("pro");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("code");
        QTest::newRow("greetings") << false << 1 << "sound_hi";
        QTest::newRow("animals") << false << 6 << "sound_duck";
        QTest::newRow("vehicles") << false << 15 << "sound_airplane";
        QTest::newRow("emotions") << false << 22 << "sound_heartbeat";
        QTest::newRow("piano") << false << 26 << "sound_piano_do";
        // The codes at 26 and 33 differ only in letter case, so these names must not be compared
        // without regard to case.
        QTest::newRow("piano DO") << false << 33 << "sound_piano_DO";
        QTest::newRow("gap 34") << false << 34 << "";
        QTest::newRow("press key") << false << 46 << "sound_press_key";
        QTest::newRow("english bye") << false << 58 << "sound_bye_en";
        // The same code also stands at 26: numbers are unique within a table, but names are not,
        // so a name does not lead back to one number.
        QTest::newRow("piano 7") << false << 85 << "sound_piano_do";
        QTest::newRow("piano 7 si") << false << 91 << "sound_piano_si";
        QTest::newRow("after piano 7") << false << 92 << "";
        QTest::newRow("zero") << false << 0 << "";
        QTest::newRow("pro animals") << true << 6 << "sound_duck";
        QTest::newRow("pro cat") << true << 8 << "sound_cat";
        // The two tables agree on the duck at 6 but then drift apart: the airplane is 12 here and
        // 15 in the other. A number means something only together with its table.
        QTest::newRow("pro vehicles") << true << 12 << "sound_airplane";
        QTest::newRow("pro emotions") << true << 14 << "sound_heartbeat";
        QTest::newRow("pro piano") << true << 18 << "sound_piano_do";
        QTest::newRow("pro piano DO") << true << 25 << "sound_piano_DO";
        QTest::newRow("pro gap") << true << 26 << "";
        QTest::newRow("pro english hi") << true << 54 << "sound_hi_en";
        // The numbers from 85 that name piano notes in the other table have no row here.
        QTest::newRow("pro no piano 7") << true << 85 << "";
    }
    void soundNames()
    {
        QFETCH(bool, pro);
        QFETCH(int, number);
        QFETCH(QString, code);
        // Both tables have the same type, so the flag only chooses which one is asked.
        QCOMPARE((pro ? SoundNameMapPro : SoundNameMap).value(number), code);
    }

    void soundTableShapes()
    {
        QCOMPARE(SoundNameMap.size(), 46);
        QCOMPARE(SoundNameMapPro.size(), 31);
        for (const NumberCodeTable *table : {&SoundNameMap, &SoundNameMapPro}) {
            QSet<int> numbers;
            for (int i = 0; i < table->size(); ++i)
                numbers.insert(table->row(i).number);
            // A number used twice would leave one of its rows out of reach of value, so the set
            // must be as large as the table.
            QCOMPARE(numbers.size(), table->size());
        }
    }

    // The live run reads the image numbers on its own thread while the GUI reads too.
    void concurrentMisses()
    {
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // The thread number is copied because the loop variable changes while the threads run;
            // the counter is shared by reference and outlives them because of the joins below.
            threads.emplace_back([t, &wrong] {
                for (int i = 0; i < 500; ++i) {
                    // The offset gives each thread keys of its own, thread 3 using 1500 to 1999,
                    // so 2000 different misses would have grown a table that inserts on lookup.
                    if (AiImageNumberMap.value(QStringLiteral("k_images_x%1").arg(t * 500 + i)) != 0)
                        ++wrong;
                    // A known key is read between the misses to show that they do not disturb the
                    // existing rows.
                    if (AiImageNumberMap.value(QStringLiteral("k_images_dog")) != 4)
                        ++wrong;
                }
            });
        }
        // Each thread has to be joined before the vector goes, since destroying a joinable
        // std::thread ends the program. The joins also make the counter final before it is read.
        for (std::thread &thread : threads)
            thread.join();
        // The threads only count mismatches and the check is made here, because QCOMPARE inside a
        // lambda would return from the lambda and not from the test.
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(AiImageNumberMap.size(), 33);
    }
};

// Runs without an application object, so the tables have to work with none present.
QTEST_APPLESS_MAIN(TestCodeIds)
#include "test_codeids.moc"
