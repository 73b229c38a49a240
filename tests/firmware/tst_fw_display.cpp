// LCD console, eye matrices and I2C modules, as the user API drives them.
#include "fw_board.h"

#include <QTest>

extern "C" {
#include "firmware/include/korvanite.h"
#include "firmware/volturn/eye.h"
#include "firmware/volturn/lcd.h"
#include "firmware/volturn/modules.h"
}

namespace {
// Reads one character cell back from the emulated LCD as six column bytes. Here x is a pixel
// column, so character n of a line starts at 6 * n, and ComTable turns the text line into the
// display page that holds it.
QByteArray cell(int line, int x)
{
    QByteArray c;
    for (int i = 0; i < 6; ++i)
        c.append(char(hal_host_lcd_column(ComTable[line % 8], unsigned(x + i))));
    return c;
}
// The font table starts at the space, 0x20, so 'a' (0x61) is row 65. A character below 0x20 would
// index before the table.
QByteArray glyph(char ch) { return QByteArray(reinterpret_cast<const char *>(ASCII86[ch - 0x20]), 6); }
// Unlike cell(), this does not wrap the line number, so callers must stay within 0 to 7. All 128
// columns are checked, including the two right of the last character.
bool blankLine(int line)
{
    for (unsigned x = 0; x < 128; ++x)
        if (hal_host_lcd_column(ComTable[line], x))
            return false;
    return true;
}

// Module port 3 is the local bus of entry 9 (the fourth watched bus).
constexpr int kLocalPort = 3;
constexpr int kLocalBus = 3;
} // namespace

class TestFwDisplay : public QObject
{
    Q_OBJECT
private slots:
    void init() { fw::startBoard(); }

    void printfStartsTopLeft()
    {
        // The screen is filled first so that the blank cell and blank line below prove that the
        // first Printf wipes old content before it draws.
        LCD_Clear(0xFF);
        Printf("abc");
        QCOMPARE(cell(0, 0), glyph('a'));
        QCOMPARE(cell(0, 12), glyph('c'));
        QCOMPARE(cell(0, 18), QByteArray(6, '\0'));
        QVERIFY(blankLine(1));
    }

    void clearWithPattern()
    {
        LCD_Clear(0xFF);
        // Steps of 17 sample columns 0, 17, up to 119 on each page.
        for (unsigned page = 0; page < 8; ++page)
            for (unsigned x = 0; x < 128; x += 17)
                QCOMPARE(int(hal_host_lcd_column(page, x)), 0xFF);
    }

    void layout_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("column");
        QTest::addColumn<char>("expected");
        // A line holds 21 characters of 6 columns, 126 of the 128, so the last one starts at 20 *
        // 6 = 120.
        QTest::newRow("21st character ends line 0") << QByteArray(20, 'a') + "Z" << 0 << 120 << 'Z';
        QTest::newRow("22nd character starts line 1") << QByteArray(21, 'a') + "Z" << 1 << 0 << 'Z';
        // Column 36 is character 6: the two letters plus four blanks. A tab stop at the next
        // multiple of four would give column 24 instead.
        QTest::newRow("tab after two characters") << QByteArray("ab\tZ") << 0 << 36 << 'Z';
        QTest::newRow("newline") << QByteArray("ab\nZ") << 1 << 0 << 'Z';
        QTest::newRow("ninth line over the first") << QByteArray("1\n2\n3\n4\n5\n6\n7\n8\nZ") << 0 << 0 << 'Z';
    }
    void layout()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, line);
        QFETCH(int, column);
        QFETCH(char, expected);
        Printf("%s", text.constData());
        QCOMPARE(cell(line, column), glyph(expected));
    }

    void showOnALine_data()
    {
        QTest::addColumn<int>("line");
        QTest::newRow("line 1") << 1;
        QTest::newRow("line 4") << 4;
        QTest::newRow("line 8") << 8;
    }
    void showOnALine()
    {
        QFETCH(int, line);
        // show() counts lines from 1 while cell() counts from 0, hence the line - 1 below. In
        // "v=42" the '4' is the third character, at column 12.
        show(line, "v=%d", 42);
        QCOMPARE(cell(line - 1, 0), glyph('v'));
        QCOMPARE(cell(line - 1, 12), glyph('4'));
        for (int other = 0; other < 8; ++other)
            if (other != line - 1)
                QVERIFY(blankLine(other));
    }

    void showOutsideTheScreenOnlyClears()
    {
        Printf("old");
        // Lines run from 1 to 8, so 9 draws nothing, yet the earlier "old" must be gone too.
        show(9, "new");
        for (int l = 0; l < 8; ++l)
            QVERIFY(blankLine(l));
    }

    void showCutsAt126Characters()
    {
        const QByteArray longText(200, 'x');
        show(1, "%sZ", longText.constData());
        // 126 x in 6 lines of 21: nothing beyond, no Z
        QCOMPARE(cell(5, 120), glyph('x'));
        QVERIFY(blankLine(6));
    }

    void progressBar()
    {
        LCD_Clear(0);
        LCD_FastDramHline(13, 40, 50, 0xFF);
        const unsigned page = ComTable[5];
        QCOMPARE(int(hal_host_lcd_column(page, 12)), 0);
        QCOMPARE(int(hal_host_lcd_column(page, 13)), 0xFF);
        QCOMPARE(int(hal_host_lcd_column(page, 62)), 0xFF);
        QCOMPARE(int(hal_host_lcd_column(page, 63)), 0);
    }

    // ---- I2C modules ----

    void digitalTubeNumber()
    {
        hal_host_i2c_device(DIGITAL_TUBE_ADDRESS, nullptr, 0);
        display_digital_tube(kLocalPort, 1234);
        QCOMPARE(hal_host_i2c_count(), size_t(1));
        const hal_host_i2c_transfer *t = hal_host_i2c_get(0);
        QCOMPARE(int(t->address), 0x52);
        QCOMPARE(t->bus, kLocalBus);
        // 1234 is 0x04D2 and goes out low byte first, as D2 04.
        QCOMPARE(fw::i2cWritten(t), fw::bytes({0x00, 0x07, 0x02, 0xD2, 0x04}));
        // Emptying the transfer log makes the next write index 0 again.
        hal_host_i2c_clear();
        off_digital_tube(kLocalPort);
        QCOMPARE(fw::i2cWritten(hal_host_i2c_get(0)), fw::bytes({0x00, 0x07, 0x02, 0xFF, 0xFF}));
        hal_host_i2c_clear();
        display_digital_tube_score(kLocalPort, 3, 300);
        // The score is sent high byte first, 300 = 0x012C as 01 2C, the reverse of the plain
        // number above.
        QCOMPARE(fw::i2cWritten(hal_host_i2c_get(0)), fw::bytes({0x00, 0x07, 0x01, 0x01, 0x03, 0x01, 0x2C}));
    }

    void rgbLight_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QByteArray>("rgb");
        QTest::newRow("white") << 1 << fw::bytes({255, 255, 255});
        QTest::newRow("yellow") << 2 << fw::bytes({255, 255, 0});
        QTest::newRow("blue") << 7 << fw::bytes({0, 0, 255});
        QTest::newRow("off") << 8 << fw::bytes({0, 0, 0});
        QTest::newRow("unknown is white") << 9 << fw::bytes({255, 255, 255});
    }
    void rgbLight()
    {
        QFETCH(int, code);
        QFETCH(QByteArray, rgb);
        hal_host_i2c_device(RGB_LIGHT_ADDRESS, nullptr, 0);
        set_RGB_color(kLocalPort, code);
        // The colour follows three fixed bytes in the order red, green, blue.
        QCOMPARE(fw::i2cWritten(hal_host_i2c_get(0)), fw::bytes({0x00, 0x08, 0x01}) + rgb);
    }

    void refusedPortsMakeNoTransfer_data()
    {
        QTest::addColumn<int>("port");
        QTest::newRow("1") << 1;
        QTest::newRow("12") << 12;
        QTest::newRow("0") << 0;
    }
    void refusedPortsMakeNoTransfer()
    {
        QFETCH(int, port);
        // A refused port still returns a value: 0 for the distance, but 255 for the image result.
        QCOMPARE(get_ultrasonic_distance(port), 0);
        QCOMPARE(get_AI_image(port), 255);
        set_RGB(port, 1, 2, 3);
        display_digital_tube(port, 5);
        display_symbol(port, 1);
        // One valid port out of two is passed here, and still nothing may reach the bus.
        display_emotion(port, kLocalPort, 2);
        QCOMPARE(hal_host_i2c_count(), size_t(0));
    }

    void readsOfModules()
    {
        // The distance arrives low byte first: 0x2C, 0x01 is 0x012C = 300.
        const uint8_t distance[2] = {0x2C, 0x01};
        hal_host_i2c_device(ULTRASONIC_ADDRESS, distance, 2);
        QCOMPARE(get_ultrasonic_distance(kLocalPort), 300);
        QCOMPARE(get_AI_image(kLocalPort), 18); // no module answers: the preset byte
        const uint8_t result[1] = {9};
        hal_host_i2c_device(IMAGE_MODULE_ADDRESS, result, 1);
        QCOMPARE(get_AI_image(kLocalPort), 9);
        // colour sensor on sensor port 10 = entry 9
        const uint8_t colour[13] = {5};
        hal_host_i2c_device(COLOUR_SENSOR_ADDRESS, colour, 13);
        QCOMPARE(color_value(10), 5);
        QCOMPARE(color_detected(10, 5), 1);
        // Port 11 does not reach the sensor registered above, so the reading falls back to 0.
        QCOMPARE(color_value(11), 0);
    }

    // ---- Eyes ----

    void symbolSwitchesAnimationOff()
    {
        hal_host_i2c_device(EYE_MATRIX_ADDRESS, nullptr, 0);
        display_emotion(kLocalPort, kLocalPort, 2);
        QCOMPARE(int(ScreenMode), 1);
        display_symbol(kLocalPort, LED_symbol_A);
        QCOMPARE(int(ScreenMode), 2);
        // The symbol is transfer 0 because display_emotion sends nothing itself; the frames go out
        // when Screen_task runs. The mode must leave 1 here, or the animation would go on over the
        // still picture.
        const hal_host_i2c_transfer *t = hal_host_i2c_get(0);
        QCOMPARE(fw::i2cWritten(t), QByteArray(1, 2) + QByteArray(reinterpret_cast<const char *>(DicPictrue[19]), 8));
        LedMaritx picture = {{1, 2, 3, 4, 5, 6, 7, 8}};
        display_custom(kLocalPort, picture);
        QCOMPARE(int(ScreenMode), 3);
        QCOMPARE(fw::i2cWritten(hal_host_i2c_get(1)), fw::bytes({2, 1, 2, 3, 4, 5, 6, 7, 8}));
        off_LED(kLocalPort);
        QCOMPARE(fw::i2cWritten(hal_host_i2c_get(2)), fw::bytes({2, 0, 0, 0, 0, 0, 0, 0, 0}));
    }

    void animationAlternatesFrames()
    {
        hal_host_i2c_device(EYE_MATRIX_ADDRESS, nullptr, 0);
        display_emotion(kLocalPort, 4, 2); // left eye on entry 9, right on entry 5
        const uint32_t start = hal_host_now_ms();
        // Called directly, the task makes one pass and returns, and its delays move the emulated
        // clock forward.
        Screen_task(nullptr);
        QCOMPARE(hal_host_now_ms() - start, 400u); // two frames of 200 ms
        QCOMPARE(hal_host_i2c_count(), size_t(4));
        // Each frame writes the left eye and then the right: pictures 2 and 3 first, then 4 and 5.
        // Two frames for two eyes make the four transfers.
        const int pictures[4] = {2, 3, 4, 5};
        const int buses[4] = {kLocalBus, 0, kLocalBus, 0};
        for (int i = 0; i < 4; ++i) {
            const hal_host_i2c_transfer *t = hal_host_i2c_get(size_t(i));
            QCOMPARE(t->bus, buses[i]);
            // The leading byte of the write is dropped, leaving the eight picture bytes to
            // compare.
            QCOMPARE(fw::i2cWritten(t).mid(1), QByteArray(reinterpret_cast<const char *>(Picture[pictures[i]]), 8));
        }
    }

    void clearedEyesWriteNothingMore()
    {
        hal_host_i2c_device(EYE_MATRIX_ADDRESS, nullptr, 0);
        display_emotion(kLocalPort, kLocalPort, 1);
        Screen_task(nullptr);
        QCOMPARE(hal_host_i2c_count(), size_t(2));
        off_emotion(kLocalPort, kLocalPort);
        // Two more passes show that the count stays at the 2 transfers made before the eyes were
        // switched off.
        Screen_task(nullptr);
        Screen_task(nullptr);
        QCOMPARE(hal_host_i2c_count(), size_t(2));
    }

    void unknownAnimationShowsNothing()
    {
        display_emotion(kLocalPort, kLocalPort, 13);
        Screen_task(nullptr);
        QCOMPARE(hal_host_i2c_count(), size_t(0));
        // A pass without a delay would keep the processor from tasks of lower priority.
        QVERIFY(kv_rtos_host_last_delay() > 0); // and the task still sleeps
    }
};

QTEST_GUILESS_MAIN(TestFwDisplay)
#include "tst_fw_display.moc"
