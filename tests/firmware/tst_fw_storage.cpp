// SPI flash driver, EEPROM emulation, the smart-servo bus and the motion player.
#include "fw_board.h"

#include <QTest>

extern "C" {
#include "firmware/include/korvanite.h"
#include "firmware/volturn/motion.h"
#include "firmware/volturn/spi_flash.h"
// These functions are declared by hand. With C linkage the linker does not compare parameter
// types, so a signature changed in the firmware has to be changed here too.
int servo_ctrl(int id, int speed, int position, int mode);
int PO16_WriteRegister(uint8_t id, uint8_t reg, uint16_t value);
int PO16_ReadRegister(uint8_t id, uint8_t reg);
int read_servo_angle(int id);
int Servo_Ping(uint8_t id);
void servo_connection_scan(void);
int get_servo_connection_state(uint8_t id);
void set_servo_connection_state(uint8_t id, int state);
// Bit masks with one bit per servo, servo 1 in bit 0: the tests below look for servo 2 under 0x2
// and mark servo 1 as prepared with 1.
extern volatile uint32_t s_nServoInitFlag;
extern volatile uint32_t s_nServoInitedState;
}

namespace {
// Builds a servo's answer: 0xFF 0xFF, id, length, a zero error byte, the parameters and the
// checksum. The length counts the parameters plus 2, for the error byte and the checksum. For id 1
// with 0x34 0x02 the length is 4, the sum is 0x3B and the checksum 0xC4.
QByteArray statusFrame(int id, std::initializer_list<int> parameters)
{
    QByteArray f = fw::bytes({0xFF, 0xFF, id, int(parameters.size()) + 2, 0});
    for (int p : parameters)
        f.append(char(p));
    uint8_t sum = 0;
    // Starts at the id, as the two 0xFF header bytes are not part of the sum. The sum wraps at 8
    // bits.
    for (int i = 2; i < f.size(); ++i)
        sum = uint8_t(sum + uint8_t(f[i]));
    f.append(char(~sum));
    return f;
}

// A motion page in the SPI flash with one frame (frame 0) for the servos of the mask.
void writePage(int page, int next, int passes, int duration, int pause, uint32_t mask, int target, bool present = true)
{
    // Writes straight into the simulated flash memory, past the SPI driver, so preparing a page
    // leaves no transactions in the log.
    uint8_t *p = hal_host_spi_flash() + MOTION_PAGE_BASE + MOTION_PAGE_SIZE * page;
    // Zeros rather than the erased value 0xFF: the present flag of the frames after frame 0 then
    // reads as 0, so playback finds just the one frame.
    memset(p, 0, MOTION_PAGE_SIZE);
    p[0] = uint8_t(next);
    p[2] = uint8_t(passes);
    // Frame 0 follows a 6-byte page header. Inside the frame, duration is at 0 to 1, pause at 2,
    // twenty 16-bit targets at 4 to 43, the servo mask at 44 to 46 and the present flag at 48,
    // with low bytes first.
    uint8_t *f = p + 6;
    f[0] = uint8_t(duration);
    f[1] = uint8_t(duration >> 8);
    f[2] = uint8_t(pause);
    // All twenty servos get the same target; the mask alone decides which of them the frame is
    // for.
    for (int s = 0; s < 20; ++s) {
        f[4 + 2 * s] = uint8_t(target);
        f[5 + 2 * s] = uint8_t(target >> 8);
    }
    f[44] = uint8_t(mask);
    f[45] = uint8_t(mask >> 8);
    f[46] = uint8_t(mask >> 16);
    f[48] = present ? 1 : 0;
}

// The synchronous-write frames in what went out on the servo bus.
QList<QByteArray> syncWrites(const QByteArray &sent)
{
    QList<QByteArray> out;
    // The bound keeps the instruction byte at i + 4 inside the array; a shorter rest cannot hold a
    // frame.
    for (int i = 0; i + 4 < sent.size(); ++i) {
        if (uint8_t(sent[i]) == 0xFF && uint8_t(sent[i + 1]) == 0xFF && uint8_t(sent[i + 2]) == 0xFE &&
            uint8_t(sent[i + 4]) == 0x83) {
            // The length byte does not count the two header bytes, the id and itself, hence the 4:
            // a length of 9 is a frame of 13 bytes.
            const int length = uint8_t(sent[i + 3]) + 4;
            out << sent.mid(i, length);
            // One less than the frame, because the loop's own increment adds the last step.
            // Skipping the body keeps parameter bytes from being taken for a header.
            i += length - 1;
        }
    }
    return out;
}
} // namespace

// Drives the firmware's storage and servo code against simulated flash and a simulated UART. Servo
// answers are queued before the call that needs them, since the firmware waits for them inside
// that call.
class TestFwStorage : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        fw::startBoard();
        // No servo may count as prepared or connected at the start of a test, because both states
        // change which frames are sent.
        s_nServoInitFlag = 0;
        s_nServoInitedState = 0;
        for (uint8_t id = 1; id <= 20; ++id)
            set_servo_connection_state(id, 0);
        // The cast removes the qualifier that memset's plain pointer parameter does not accept.
        memset(const_cast<play_page_request_t *>(&tPlagPage), 0, sizeof tPlagPage);
        // The logs are emptied last, so they begin with the traffic of the test itself.
        hal_host_uart_clear_tx(HAL_UART4);
        hal_host_spi_clear();
    }

    // ---- SPI flash ----

    void writeSplitsAtPageBoundaries_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("count");
        // A program command must not cross a 256-byte page. From 0x1F0 there are 16 bytes left up
        // to 0x200, then one full page, then 300 - 16 - 256 = 28.
        QTest::addColumn<QList<int>>("pieces");
        QTest::newRow("300 bytes at 0x1F0") << 0x1F0 << 300 << QList<int>{16, 256, 28};
        QTest::newRow("one whole page") << 0x300 << 256 << QList<int>{256};
        QTest::newRow("inside a page") << 0x310 << 10 << QList<int>{10};
        QTest::newRow("two pages and a bit") << 0x400 << 600 << QList<int>{256, 256, 88};
    }
    void writeSplitsAtPageBoundaries()
    {
        QFETCH(int, address);
        QFETCH(int, count);
        QFETCH(QList<int>, pieces);
        QByteArray data(count, '\0');
        // Multiplying by 7 makes the pattern repeat only after 256 bytes, so data shifted within a
        // page would not compare equal.
        for (int i = 0; i < count; ++i)
            data[i] = char(i * 7);
        sFLASH_WriteBuffer(reinterpret_cast<const uint8_t *>(data.constData()), uint32_t(address), uint16_t(count));
        // Collects the payload sizes of the page programs, command 0x02. The 4 bytes taken off are
        // the command and its 24-bit address.
        QList<int> programmed;
        for (const QByteArray &t : fw::spiTransactions())
            if (!t.isEmpty() && uint8_t(t[0]) == 0x02)
                programmed << t.size() - 4;
        QCOMPARE(programmed, pieces);
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(hal_host_spi_flash() + address), count), data);
        // each program is preceded by write enable and followed by status polling
        const QList<QByteArray> all = fw::spiTransactions();
        // Transaction 0 is write enable, 1 the first program and 2 the status read that waits for
        // it. The flash drops its write enable after a program, so each piece needs its own.
        QCOMPARE(all.first(), fw::bytes({0x06}));
        QCOMPARE(uint8_t(all.at(2).at(0)), uint8_t(0x05));
    }

    void eraseAndStreamingReads()
    {
        uint8_t *flash = hal_host_spi_flash();
        // The low byte comes first: 78 56 34 12 in the flash reads back as 0x12345678.
        const uint8_t word[6] = {0x78, 0x56, 0x34, 0x12, 0xAB, 0xCD};
        sFLASH_WriteBuffer(word, 0x2000, 6);
        SPI_SetFlashAddress(0x2000);
        QCOMPARE(SPI_ReadLongFromFlash(), 0x12345678u);
        uint8_t rest[2];
        SPI_ReadnByteFromFlash(rest, 2);
        QCOMPARE(int(rest[1]), 0xCD);
        // The streaming reads share one running address: 4 bytes for the long and 2 for the buffer
        // take it from 0x2000 to 0x2006.
        QCOMPARE(g_SpiAddr, 0x2006u);
        // The address is the last byte of the 4 KB sector that begins at 0x2000, so this shows
        // that any address inside a sector erases the sector from its start.
        sFLASH_EraseSector(0x2FFF);
        QCOMPARE(int(flash[0x2000]), 0xFF);
        // The erase ends with a status read; the second byte is filler that clocks the answer in.
        QCOMPARE(fw::spiTransactions().last(), fw::bytes({0x05, 0xA5}));
    }

    // ---- EEPROM emulation ----

    void eepromCells_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("readBack");
        QTest::newRow("small") << 1234 << 1234;
        QTest::newRow("4095") << 4095 << 4095;
        // Values above the top are limited, not masked: keeping the low 12 bits of 5000 would give
        // 904.
        QTest::newRow("5000 reads as 4095") << 5000 << 4095;
        QTest::newRow("-1 reads as 4095") << -1 << 4095;
        QTest::newRow("0") << 0 << 0;
    }
    void eepromCells()
    {
        QFETCH(int, value);
        QFETCH(int, readBack);
        QCOMPARE(read_EEPROM(3), 4095); // never written
        // Another cell is filled before the one under test, so a rewrite of the flash page that
        // loses its neighbours is noticed.
        write_EEPROM(7, 99);
        write_EEPROM(3, value);
        QCOMPARE(read_EEPROM(3), readBack);
        QCOMPARE(read_EEPROM(7), 99); // the other cells stay
        QCOMPARE(read_EEPROM(199), 4095);
        // The flash has to be locked again once the writes are finished.
        QVERIFY(hal_host_flash_locked());
    }

    void eepromCellsBeyondTheTable()
    {
        write_EEPROM(5, 77);
        // Taken after a valid write, so an unchanged count shows that an index beyond the table is
        // turned away before the page is erased.
        const unsigned erases = hal_host_flash_erases();
        write_EEPROM(200, 1);
        write_EEPROM(255, 1);
        QCOMPARE(hal_host_flash_erases(), erases); // nothing written outside the 200 cells
        QCOMPARE(read_EEPROM(200), 4095);
        QCOMPARE(read_EEPROM(5), 77);
    }

    // ---- Servo bus ----

    void registerFrames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("reg");
        QTest::addColumn<int>("value");
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("torque on") << 1 << 24 << 1 << fw::bytes({0xFF, 0xFF, 0x01, 0x04, 0x03, 0x18, 0x01, 0xDE});
        // Register 30 is two bytes wide, so the length is 5 instead of 4 and 512 goes out as 0x00
        // 0x02. The sum 0x05 + 0x05 + 0x03 + 0x1E + 0x00 + 0x02 = 0x2D gives the checksum 0xD2.
        QTest::newRow("goal position") << 5 << 30 << 512
                                       << fw::bytes({0xFF, 0xFF, 0x05, 0x05, 0x03, 0x1E, 0x00, 0x02, 0xD2});
        QTest::newRow("broadcast torque off") << 254 << 24 << 0
                                              << fw::bytes({0xFF, 0xFF, 0xFE, 0x04, 0x03, 0x18, 0x00, 0xE2});
        QTest::newRow("register outside the table") << 1 << 1 << 0 << QByteArray();
    }
    void registerFrames()
    {
        QFETCH(int, id);
        QFETCH(int, reg);
        QFETCH(int, value);
        QFETCH(QByteArray, frame);
        const uint32_t start = hal_host_now_ms();
        const int result = PO16_WriteRegister(uint8_t(id), uint8_t(reg), uint16_t(value));
        QCOMPARE(fw::uartSent(HAL_UART4), frame);
        // There are three outcomes: an unknown register sends nothing and returns 0, a broadcast
        // returns 1 at once because no servo answers it, and a single servo that stays silent
        // costs the full 10 ms window and returns 0.
        if (frame.isEmpty()) {
            QCOMPARE(result, 0);
        } else if (id == 254) {
            QCOMPARE(result, 1);
            QCOMPARE(hal_host_now_ms(), start); // no answer awaited
        } else {
            QCOMPARE(result, 0); // nobody answered within the window
            QCOMPARE(hal_host_now_ms() - start, 10u);
        }
    }

    void answeredWriteAndReads()
    {
        fw::queueReply(HAL_UART4, statusFrame(1, {}));
        QCOMPARE(PO16_WriteRegister(1, 24, 1), 1);
        // Two-byte registers arrive low byte first, so 0x34 0x02 is 0x234.
        fw::queueReply(HAL_UART4, statusFrame(1, {0x34, 0x02}));
        QCOMPARE(PO16_ReadRegister(1, 36), 0x234);
        fw::queueReply(HAL_UART4, fw::bytes({0x00}) + statusFrame(1, {0x07})); // a leading 0 is dropped
        QCOMPARE(PO16_ReadRegister(1, 3), 7);
        // The value for a missing answer depends on the register's width, so a caller cannot tell
        // a silent servo from a two-byte register that holds 0.
        QCOMPARE(PO16_ReadRegister(1, 36), 0);   // no answer, 2-byte register
        QCOMPARE(PO16_ReadRegister(1, 3), 2012); // no answer, 1-byte register
        QCOMPARE(PO16_ReadRegister(1, 1), 2012); // not in the tables
    }

    // The angle read back is the inverse of servo_ctrl's conversion, truncated; a servo that
    // does not answer reads 0, even though its position register would read 0 too.
    void servoAngleReadBack_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("angle");
        // 150 degrees are 444 counts, or 2.96 counts per degree, falling as the angle rises. For
        // 0x234 = 564 that is (512 - 564) / 2.96 = -17.57, cut to -17; for position 0 it is
        // 172.97, cut to 172.
        QTest::newRow("512 is 0 degrees") << 512 << 0;
        QTest::newRow("68 is 150") << 68 << 150;
        QTest::newRow("956 is -150") << 956 << -150;
        QTest::newRow("0x234 truncates toward 0") << 0x234 << -17;
        QTest::newRow("position 0") << 0 << 172;
    }
    void servoAngleReadBack()
    {
        QFETCH(int, position);
        QFETCH(int, angle);
        fw::queueReply(HAL_UART4, statusFrame(3, {position & 0xFF, position >> 8}));
        QCOMPARE(read_servo_angle(3), angle);
        // It asked servo 3 for the two bytes of register 36.
        QCOMPARE(fw::uartSent(HAL_UART4).mid(2, 5), fw::bytes({0x03, 0x04, 0x02, 36, 2}));
    }
    void servoAngleWithoutAnswer()
    {
        // A silent servo's position register reads as 0, which would convert to 172 degrees, so
        // the missing answer has to be noticed before the conversion.
        QCOMPARE(read_servo_angle(3), 0);
        // Another servo's answer is not this one's.
        fw::queueReply(HAL_UART4, statusFrame(4, {0, 0}));
        QCOMPARE(read_servo_angle(3), 0);
        // Id 0 and the broadcast id 254 do not name a single servo and give 0 as well.
        QCOMPARE(read_servo_angle(0), 0);
        QCOMPARE(read_servo_angle(254), 0);
    }

    void pingFrame()
    {
        // A ping without an answer is sent once more, making two equal frames; an answer to the
        // first one saves the second, leaving 6 bytes.
        QCOMPARE(Servo_Ping(3), 0);
        QCOMPARE(fw::uartSent(HAL_UART4), fw::bytes({0xFF, 0xFF, 0x03, 0x02, 0x01, 0xF9}).repeated(2));
        hal_host_uart_clear_tx(HAL_UART4);
        fw::queueReply(HAL_UART4, statusFrame(3, {}));
        QCOMPARE(Servo_Ping(3), 1);
        QCOMPARE(fw::uartSent(HAL_UART4).size(), 6);
    }

    void servoApiRanges_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("position");
        // Speed and position both end at 1023, and the rows go one step beyond a limit. The empty
        // log shows that the range is checked before the servo is even pinged.
        QTest::newRow("speed 1024") << 1024 << 512;
        QTest::newRow("negative speed") << -1 << 512;
        QTest::newRow("position 1024") << 100 << 1024;
    }
    void servoApiRanges()
    {
        QFETCH(int, speed);
        QFETCH(int, position);
        QCOMPARE(servo_ctrl(1, speed, position, 0), -1);
        QVERIFY(fw::uartSent(HAL_UART4).isEmpty());
        QCOMPARE(set_servo_rotation_r3(1, -10), -1);
        QVERIFY(fw::uartSent(HAL_UART4).isEmpty());
    }

    void servoWithoutAnswerToItsPing()
    {
        QCOMPARE(set_servo_angle(2, 50, 0), -1);
        QCOMPARE(fw::uartSent(HAL_UART4).size(), 12); // two pings, nothing else
    }

    void servoPreparedOnceThenMoved()
    {
        // ping, refresh, torque, mode (two writes, each with an extra window), position
        for (int i = 0; i < 8; ++i)
            fw::queueReply(HAL_UART4, statusFrame(2, {}));
        // The first use of a servo prepares it, which takes up the queued answers: one each for
        // ping, refresh, torque and position, and four for the two mode writes with their extra
        // windows.
        QCOMPARE(set_servo_rotation(2, 100), 1);
        QVERIFY(s_nServoInitFlag & 0x2);
        const QByteArray sent = fw::uartSent(HAL_UART4);
        // the last frame: goal position 512, speed 1023
        QCOMPARE(sent.right(11), fw::bytes({0xFF, 0xFF, 0x02, 0x07, 0x03, 0x1E, 0x00, 0x02, 0xFF, 0x03, 0xD1}));
        QVERIFY(sent.contains(fw::bytes({0xFF, 0xFF, 0x02, 0x05, 0x03, 0x08, 0x00, 0x00}))); // endless mode
        hal_host_uart_clear_tx(HAL_UART4);
        // One answer is enough now: the servo is marked as prepared, so the second call sends the
        // movement frame alone. A rotation of 100 gave the raw speed 1023, and -100 gives 0.
        fw::queueReply(HAL_UART4, statusFrame(2, {}));
        QCOMPARE(set_servo_rotation(2, -100), 1);
        QCOMPARE(fw::uartSent(HAL_UART4), fw::bytes({0xFF, 0xFF, 0x02, 0x07, 0x03, 0x1E, 0x00, 0x02, 0x00, 0x00, 0xD3}));
    }

    void connectionScanRecordsAnswers()
    {
        // An empty reply uses up the first try, so the recorded connection proves that the scan
        // pings a second time.
        fw::queueReply(HAL_UART4, QByteArray()); // id 1, first try
        fw::queueReply(HAL_UART4, statusFrame(1, {})); // id 1, second try
        servo_connection_scan();
        QCOMPARE(get_servo_connection_state(1), 1);
        QCOMPARE(get_servo_connection_state(2), 0);
        QCOMPARE(get_servo_connection_state(21), 0);
    }

    // ---- Motion player ----

    void requestOutsideThePages()
    {
        tPlagPage.page = 21;
        tPlagPage.start = 1;
        // A refused request keeps its start flag; a played one has it cleared, as the tests below
        // show.
        QCOMPARE(play_page_action(), -1);
        QCOMPARE(int(tPlagPage.start), 1);
        tPlagPage.page = 3;
        tPlagPage.start = 0;
        QCOMPARE(play_page_action(), 0);
    }

    void frameInterpolatesToItsTarget_data()
    {
        QTest::addColumn<int>("duration");
        // The steps are duration / 4 in whole numbers, but at least 1: 40 gives 10, 7 gives 1, and
        // 2 gives 0, which is raised to 1.
        QTest::addColumn<int>("frames");
        QTest::newRow("duration 40: ten steps") << 40 << 10;
        QTest::newRow("duration 7: one step") << 7 << 1;
        QTest::newRow("duration 2: one step, not a division by zero") << 2 << 1;
        QTest::newRow("duration 0") << 0 << 1;
    }
    void frameInterpolatesToItsTarget()
    {
        QFETCH(int, duration);
        QFETCH(int, frames);
        // With servo 1 connected and prepared, one queued answer, the present position, is enough
        // for the whole playback.
        set_servo_connection_state(1, 1);
        s_nServoInitedState = 1; // already prepared
        writePage(1, 0, 1, duration, 0, 0x1, 200);
        fw::queueReply(HAL_UART4, statusFrame(1, {0x90, 0x01})); // present position 400 -> 100
        tPlagPage.page = 1;
        tPlagPage.start = 1;
        const uint32_t start = hal_host_now_ms();
        QCOMPARE(play_page_action(), 1);
        QCOMPARE(int(tPlagPage.start), 0);
        const QList<QByteArray> writes = syncWrites(fw::uartSent(HAL_UART4));
        QCOMPARE(writes.size(), frames);
        const QByteArray last = writes.last();
        // One servo takes 5 bytes in a synchronous write: its id, then position and speed with two
        // bytes each. With the instruction, register 30, the data size 4 and the checksum the
        // length is 9.
        QCOMPARE(last.left(7), fw::bytes({0xFF, 0xFF, 0xFE, 0x09, 0x83, 0x1E, 0x04}));
        QCOMPARE(last.mid(7, 5), fw::bytes({0x01, 200, 0x00, 0xFF, 0x03}));
        // The way from 100 to 200 is cut into equal steps: with ten frames the first write asks
        // for 110, with one frame it asks for 200 straight away. Byte 8 of the frame is the low
        // byte of the position.
        const int step = (200 - 100) / frames;
        QCOMPARE(uint8_t(writes.first()[8]), uint8_t(100 + step));
        QVERIFY(hal_host_now_ms() - start >= uint32_t(40 * frames));
        QVERIFY(!get_motion_file_running_state());
    }

    void absentFramesAndUnconnectedServosSendNothing()
    {
        writePage(1, 0, 1, 40, 0, 0x1, 200, false);
        set_servo_connection_state(1, 1);
        tPlagPage.page = 1;
        tPlagPage.start = 1;
        QCOMPARE(play_page_action(), 1);
        QVERIFY(fw::uartSent(HAL_UART4).isEmpty());
        writePage(1, 0, 1, 40, 0, 0x2, 200); // servo 2 did not answer the scan
        // The start flag has to be set again, because playing the page cleared it. Both plays
        // count as done and return 1 although nothing was sent.
        tPlagPage.start = 1;
        QCOMPARE(play_page_action(), 1);
        QVERIFY(fw::uartSent(HAL_UART4).isEmpty());
    }

    void chainedPagesAndPasses()
    {
        set_servo_connection_state(1, 1);
        s_nServoInitedState = 1;
        // Page 2 names page 5 as its successor and asks for 2 passes. Duration 4 is a single step,
        // so the number of synchronous writes equals the number of passes played.
        writePage(2, 5, 2, 4, 0, 0x1, 100);
        writePage(5, 0, 1, 4, 0, 0x1, 300);
        fw::queueReply(HAL_UART4, statusFrame(1, {0x00, 0x01}));
        tPlagPage.page = 2;
        tPlagPage.start = 1;
        QCOMPARE(play_page_action(), 1);
        // two passes over page 2, then page 5 once; page 5 ends the file
        const QList<QByteArray> writes = syncWrites(fw::uartSent(HAL_UART4));
        QCOMPARE(writes.size(), 3);
        // The low byte of 300 is 44, which can only come from page 5, as page 2 aims at 100.
        QCOMPARE(uint8_t(writes.at(2)[8]), uint8_t(300 & 0xFF));
    }

    void stopFlagEndsAfterTheFrame()
    {
        set_servo_connection_state(1, 1);
        s_nServoInitedState = 1;
        writePage(1, 1, 3, 4, 0, 0x1, 100); // would loop on itself for ever
        fw::queueReply(HAL_UART4, statusFrame(1, {0x00, 0x01}));
        // The hook sets the stop flag on each simulated tick, so the flag is up while the first
        // frame is still playing. That frame is finished, hence exactly one write.
        hal_host_set_tick_hook([](void *) { tPlagPage.stop = 1; }, nullptr);
        tPlagPage.page = 1;
        tPlagPage.start = 1;
        QCOMPARE(play_page_action(), 1);
        // Removed before the flag is read, as another tick would set it again after the player has
        // cleared it.
        hal_host_set_tick_hook(nullptr, nullptr);
        QCOMPARE(syncWrites(fw::uartSent(HAL_UART4)).size(), 1);
        QCOMPARE(int(tPlagPage.stop), 0);
    }

    void playbackHoldsOffTheIdlePowerOff()
    {
        set_servo_connection_state(1, 1);
        s_nServoInitedState = 1;
        // Duration 400 makes 100 steps of at least 40 ms, so playback takes 4 s or more, while the
        // idle count set below is 10 ms short of 600000.
        writePage(1, 0, 1, 400, 0, 0x1, 100);
        fw::queueReply(HAL_UART4, statusFrame(1, {0x00, 0x01}));
        nobuttontime = 599990;
        tPlagPage.page = 1;
        tPlagPage.start = 1;
        QCOMPARE(play_page_action(), 1);
        QVERIFY(!hal_host_halted());
    }
};

QTEST_GUILESS_MAIN(TestFwStorage)
#include "tst_fw_storage.moc"
