// The opcode map: its defined rows, both lookups, the digit-display clear id and
// lock-free reading from several threads.
#include "app/core/Constants.h"
#include "app/core/OpcodeMap.h"

#include <QSet>
#include <QTest>

#include <atomic>
#include <thread>
#include <vector>

// Checks the opcode map in two layers: the fixed table kRows, and the lookups nameOf(), idOf(),
// ids() and size(), which know one entry more, the clear id 120 with an empty name. A missing id
// gives the empty name and a missing name gives -1, so an empty result from nameOf() alone does
// not tell 120 from a gap; ids() does. The tests share one map for the whole process and only read
// it, and the later ones verify that misses, on one thread or on six, leave its size as it was.
class TestOpcodeMap : public QObject
{
    Q_OBJECT
private slots:
    void definedRows()
    {
        QCOMPARE(OpcodeMap::kRowCount, 683);
        QSet<int> ids;
        QSet<QString> names;
        // Starts below the lowest id, so that row 0 with id 0 passes the strict comparison.
        int previous = -1;
        for (int i = 0; i < OpcodeMap::kRowCount; ++i) {
            const OpcodeMap::Row &row = OpcodeMap::kRows[i];
            const QString name = QString::fromLatin1(row.name);
            // Strictly rising ids mean that the table is sorted and holds no id twice.
            QVERIFY2(row.id > previous, qPrintable(name));
            QVERIFY(row.id >= 0 && row.id <= 2513);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(row.id)));
            for (QChar c : name)
                QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7F, qPrintable(name));
            ids.insert(row.id);
            names.insert(name);
            previous = row.id;
        }
        // A set drops duplicates, so a size equal to the row count proves that every id and every
        // name occurs once.
        QCOMPARE(ids.size(), 683);
        QCOMPARE(names.size(), 683);
        QCOMPARE(OpcodeMap::kRows[0].id, 0);
        QCOMPARE(OpcodeMap::kRows[OpcodeMap::kRowCount - 1].id, 2513);
        QVERIFY(!ids.contains(OpcodeMap::kDigitronClearId));
    }

    // Every entry can be found again by its name, so no name hides another.
    void bothWays()
    {
        const QList<int> ids = OpcodeMap::ids();
        QCOMPARE(ids.size(), OpcodeMap::size());
        // The 683 rows of the table plus the clear id 120.
        QCOMPARE(OpcodeMap::size(), 684);
        // The round trip includes 120: its name is empty, and the empty name leads back to 120.
        for (int id : ids)
            QCOMPARE(OpcodeMap::idOf(OpcodeMap::nameOf(id)), id);
    }

    // The first and last entry of every run of consecutive ids, and the gap on each side.
    void runs_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<QString>("firstName");
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("lastName");
        // The 29 runs hold 683 ids together, for example 3 in the first and 20 in the second,
        // which is the whole table. A new opcode therefore needs its run extended or added here,
        // as well as the new row count.
        QTest::newRow("0") << 0 << "main" << 2 << "getParam";
        QTest::newRow("100") << 100 << "actionMotor" << 119 << "action_digitron_score";
        QTest::newRow("121") << 121 << "action_color_led" << 190 << "sensor_ultrasonic_obstacle_k7";
        QTest::newRow("200") << 200 << "sensorLight" << 220 << "sensor_color_detected_pro";
        QTest::newRow("300") << 300 << "controlIf" << 308 << "controlUntil";
        QTest::newRow("400") << 400 << "sub_task" << 415 << "sub_task_15";
        QTest::newRow("501") << 501 << "dataRandom" << 501 << "dataRandom";
        QTest::newRow("504") << 504 << "+" << 519 << "math_mathOp";
        QTest::newRow("600") << 600 << "advanceMathInput" << 604 << "advanceWriteEEPROM";
        QTest::newRow("606") << 606 << "advanceNotes" << 606 << "advanceNotes";
        QTest::newRow("608") << 608 << "advance_image_reco" << 612 << "advance_voice_reco_bool";
        QTest::newRow("700") << 700 << "patrollineInit" << 715 << "patrolline_move_distance_k7";
        QTest::newRow("717") << 717 << "patrolline_turnleft_k7" << 722 << "patrolline_turnright_vanta";
        QTest::newRow("800") << 800 << "readVariable" << 802 << "changeVar:by:";
        QTest::newRow("900") << 900 << "action_motor_so" << 973 << "action_light_shutoff_zl3";
        QTest::newRow("1000") << 1000 << "sensor_integration_gray_so" << 1083 << "sensor_ultrasonic_detect_zl3";
        QTest::newRow("1100") << 1100 << "advance_mathInput_so" << 1106 << "advance_image_reco_item_std";
        QTest::newRow("1200") << 1200 << "patrollineInit_so" << 1204 << "patrolline_omni_integrated_init_std";
        QTest::newRow("1300") << 1300 << "event_press_start" << 1320 << "detection_device_lean";
        QTest::newRow("1400") << 1400 << "motion_motor_mini" << 1406 << "motion_stopmoto_mini";
        QTest::newRow("1500") << 1500 << "av_electromagnet_mini" << 1500 << "av_electromagnet_mini";
        QTest::newRow("1600") << 1600 << "sensor_touch_mini" << 1610 << "sensor_reset_motor_encoder_mini";
        QTest::newRow("1800") << 1800 << "action_steering_r3" << 1803 << "action_change_steering_id_r3";
        QTest::newRow("1900") << 1900 << "av_digitron_r3" << 1903 << "av_clear_screen";
        QTest::newRow("2000") << 2000 << "debugger" << 2001 << "chart";
        QTest::newRow("2100") << 2100 << "ml_gesture_acquisition" << 2142 << "ml_img_filter_color";
        QTest::newRow("2144") << 2144 << "ml_fabrik_matrix" << 2147 << "ml_output_matrix";
        QTest::newRow("2200") << 2200 << "pi_face_reg_strat" << 2209 << "pi_close_window";
        QTest::newRow("2300") << 2300 << "ccode_code_editor" << 2513 << "ai_light_r4";
    }
    void runs()
    {
        QFETCH(int, first);
        QFETCH(QString, firstName);
        QFETCH(int, last);
        QFETCH(QString, lastName);
        QCOMPARE(OpcodeMap::nameOf(first), firstName);
        QCOMPARE(OpcodeMap::idOf(firstName), first);
        QCOMPARE(OpcodeMap::nameOf(last), lastName);
        QCOMPARE(OpcodeMap::idOf(lastName), last);
        // nameOf() answers a gap with an empty name, so a non-empty one shows that the id has an
        // entry. The one entry with an empty name, 120, lies in no run.
        for (int id = first; id <= last; ++id)
            QVERIFY2(!OpcodeMap::nameOf(id).isEmpty(), qPrintable(QString::number(id)));
        const QList<int> ids = OpcodeMap::ids();
        // Id 0 has no neighbour below. The runs ending at 119 and starting at 121 both border on
        // 120, which is no gap because ids() contains it, so that neighbour is left out on either
        // side.
        if (first > 0 && first - 1 != OpcodeMap::kDigitronClearId)
            QVERIFY(!ids.contains(first - 1));
        if (last + 1 != OpcodeMap::kDigitronClearId)
            QVERIFY(!ids.contains(last + 1));
    }

    // Inside runs: the boundaries the module generators and the horizontal family rely on.
    void samples_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("k7 move") << 176 << "action_move_k7";
        QTest::newRow("plus") << 504 << "+";
        QTest::newRow("equal") << 510 << "==";
        QTest::newRow("and") << 512 << "&&";
        QTest::newRow("not") << 514 << "!";
        QTest::newRow("true") << 515 << "true";
        // From here on the families follow one another without a gap inside the run 2300 to 2513:
        // 2357 is followed by 2358, 2417 by 2418. The run test would not notice a boundary moved
        // by one, so the first and last names are pinned here.
        QTest::newRow("horizontal first") << 2301 << "action_blockH_test";
        QTest::newRow("horizontal last") << 2357 << "hori_av_light_zl3";
        QTest::newRow("r4 first") << 2358 << "motion_set_encoder_motor_r4";
        QTest::newRow("r4 last") << 2417 << "patrolline_startmotor_sensor_r4";
        QTest::newRow("r2 first") << 2418 << "action_move_r2";
        QTest::newRow("r2 last") << 2470 << "patrolline_button_r2";
        QTest::newRow("f7 first") << 2471 << "action_steering_f7";
        QTest::newRow("f7 last") << 2495 << "sensor_gyroscope_f7";
        QTest::newRow("ai first") << 2496 << "ai_patrol_init_lane";
    }
    void samples()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        QCOMPARE(OpcodeMap::nameOf(id), name);
        QCOMPARE(OpcodeMap::idOf(name), id);
    }

    void familyRanges()
    {
        for (int id = 2301; id <= 2357; ++id) {
            const QString name = OpcodeMap::nameOf(id);
            // Two prefixes are allowed because the family begins with action_blockH_test at 2301
            // and ends with a hori_ name at 2357.
            QVERIFY2(name.startsWith("hori_") || name.startsWith("action_blockH_"), qPrintable(name));
        }
        // These two families are told by their suffix instead, with both ends of the range
        // included.
        for (int id = 2358; id <= 2417; ++id)
            QVERIFY2(OpcodeMap::nameOf(id).endsWith("_r4"), qPrintable(QString::number(id)));
        for (int id = 2471; id <= 2495; ++id)
            QVERIFY2(OpcodeMap::nameOf(id).endsWith("_f7"), qPrintable(QString::number(id)));
    }

    void specialOpcodes_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("constant");
        // Ties the constants used in code to the names in the table: if one spelling changed
        // without the other, idOf() with the constant would no longer find the id.
        QTest::newRow("main") << 0 << kOpMain;
        QTest::newRow("call") << 1 << kOpCall;
        QTest::newRow("getParam") << 2 << kOpGetParam;
        QTest::newRow("readVariable") << 800 << kOpReadVariable;
        QTest::newRow("setVar") << 801 << kOpSetVar;
        QTest::newRow("changeVar") << 802 << kOpChangeVar;
    }
    void specialOpcodes()
    {
        QFETCH(int, id);
        QFETCH(QString, constant);
        QCOMPARE(OpcodeMap::nameOf(id), constant);
        QCOMPARE(OpcodeMap::idOf(constant), id);
    }

    void unknownNames_data()
    {
        QTest::addColumn<QString>("name");
        // The first five names are constants like those above, but they have no id.
        QTest::newRow("procDef") << kOpProcDef;
        QTest::newRow("proc_declaration") << kOpProcDeclaration;
        QTest::newRow("proc_code") << kOpProcCode;
        QTest::newRow("arg_block") << kOpArgBlock;
        QTest::newRow("contentsOfList") << kOpContentsOfList;
        // Names match exactly: case counts and spaces are not trimmed, so "setVar:to:" is 801
        // while its upper-case form is unknown.
        QTest::newRow("capital Main") << "Main";
        QTest::newRow("upper setVar") << "SETVAR:TO:";
        QTest::newRow("padded") << " main";
        QTest::newRow("separator") << "--";
    }
    void unknownNames()
    {
        QFETCH(QString, name);
        // Ids start at 0, which is main, so a miss has to be negative to be told apart.
        QCOMPARE(OpcodeMap::idOf(name), -1);
    }

    // Id 120 has the empty name from the start, so the blocks that carry the empty opcode
    // name reach it through idOf.
    void digitronClear()
    {
        QCOMPARE(OpcodeMap::nameOf(120), QString());
        QVERIFY(OpcodeMap::ids().contains(120));
        QCOMPARE(OpcodeMap::idOf(QString()), 120);
        // A null and an empty QString compare equal, so both must give the same id.
        QCOMPARE(OpcodeMap::idOf(QStringLiteral("")), 120);
    }

    // A miss yields the empty name and leaves the map as it was; in particular an id below
    // 120 must not become the answer for the empty name.
    void missLeavesMapUnchanged_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("gap below 120") << 99;
        QTest::newRow("gap 3") << 3;
        QTest::newRow("negative") << -1;
        QTest::newRow("past the end") << 2514;
        QTest::newRow("large") << 1000000;
    }
    void missLeavesMapUnchanged()
    {
        QFETCH(int, id);
        const int before = OpcodeMap::size();
        QCOMPARE(OpcodeMap::nameOf(id), QString());
        // Asked twice, since a lookup that inserted an entry on the first miss could answer
        // differently the second time; the size and id checks below would show the insertion too.
        QCOMPARE(OpcodeMap::nameOf(id), QString());
        QCOMPARE(OpcodeMap::size(), before);
        QVERIFY(!OpcodeMap::ids().contains(id));
        QCOMPARE(OpcodeMap::idOf(QString()), 120);
    }

    // The live-run thread reads the map while the GUI thread does; misses on any thread
    // must not write it.
    void concurrentLookups()
    {
        const int before = OpcodeMap::size();
        // The threads only count mismatches, and the main thread compares the total once they are
        // done. A failing QCOMPARE inside the lambda would merely return from the lambda.
        std::atomic<int> wrong{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 6; ++t) {
            // The thread number is copied because the loop goes on changing it; the counter is
            // shared by reference and outlives the threads, which are joined below.
            threads.emplace_back([t, &wrong] {
                for (int round = 0; round < 200; ++round) {
                    // Each thread starts at another id: thread 0 at 3, thread 1 at 3 + 200 % 90 =
                    // 23, thread 5 at 3 + 1000 % 90 = 13. With 200 rounds each one passes through
                    // all 90 ids at least twice, so the same misses also meet on different
                    // threads.
                    const int miss = 3 + (t * 200 + round) % 90;  // ids 3 to 92 have no entry
                    if (!OpcodeMap::nameOf(miss).isEmpty())
                        ++wrong;
                    if (OpcodeMap::idOf(QStringLiteral("setVar:to:")) != 801)
                        ++wrong;
                    // An entry inserted for a missed id would carry the empty name too and could
                    // take the place of 120 here.
                    if (OpcodeMap::idOf(QString()) != 120)
                        ++wrong;
                    if (OpcodeMap::nameOf(2513) != QLatin1String("ai_light_r4"))
                        ++wrong;
                    if (OpcodeMap::idOf(QStringLiteral("no_such_block")) != -1)
                        ++wrong;
                }
            });
        }
        // Joining comes before the counter is read, and destroying a thread that is still joinable
        // would end the program.
        for (std::thread &thread : threads)
            thread.join();
        QCOMPARE(wrong.load(), 0);
        QCOMPARE(OpcodeMap::size(), before);
    }
};

QTEST_APPLESS_MAIN(TestOpcodeMap)
#include "test_opcodemap.moc"
