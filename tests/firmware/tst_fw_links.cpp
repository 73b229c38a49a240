// Serial links into the board (Bluetooth module, sensor-module stream) through their
// interrupt handlers, and the USB identity.
#include "fw_board.h"

#include <QTest>

extern "C" {
#include "firmware/include/korvanite.h"
#include "firmware/volturn/bt_link.h"
#include "firmware/volturn/sensor_stream.h"
#include "firmware/volturn/usb_desc.h"
}

namespace {
// Builds a 20-byte frame: header, command at 2, parameters from 3, sequence at 18 and checksum at
// 19. The checksum is the complement of the sum of bytes 2 to 18: command 5 without parameters
// gives 5 + 7 = 12, so 0xF3, or 0xF4 when a bad one is asked for. More than 15 parameters would
// run into the sequence byte.
QByteArray deviceFrame(int command, std::initializer_list<int> parameters, bool goodChecksum = true)
{
    QByteArray f(20, '\0');
    f[0] = 'q';
    f[1] = 'z';
    f[2] = char(command);
    int i = 3;
    for (int p : parameters)
        f[i++] = char(p);
    f[18] = 7; // sequence
    uint8_t sum = 0;
    for (int k = 2; k <= 18; ++k)
        sum = uint8_t(sum + uint8_t(f[k]));
    f[19] = char(goodChecksum ? uint8_t(~sum) : uint8_t(~sum + 1));
    return f;
}

// The expected answer follows the same checksum rule. All bytes between command and checksum are
// zero, so the complement of the command is enough: 20 gives 0xEB.
QByteArray ack(int command)
{
    QByteArray a(20, '\0');
    a[0] = 'q';
    a[1] = 'z';
    a[2] = char(command);
    a[19] = char(~uint8_t(command));
    return a;
}

// The length byte is fixed at 0x0A, which is five 16-bit words, low byte first, so callers pass
// exactly five. 2000 travels as D0 07. The frame carries no checksum.
QByteArray grayFrame(std::initializer_list<int> words, int first = 0xAA)
{
    QByteArray f = fw::bytes({first, 0x55, 0x0A});
    for (int w : words)
        f += fw::bytes({w & 0xFF, w >> 8});
    return f;
}

// Copies the bytes, so the result stays valid when the firmware later changes its descriptor
// buffers.
QByteArray descriptor(const usb_descriptor &d) { return QByteArray(reinterpret_cast<const char *>(d.data), d.length); }
} // namespace

class TestFwLinks : public QObject
{
    Q_OBJECT
private slots:
    // The handlers store into firmware globals that outlive a case, so the ones checked below are
    // zeroed by hand, and the transmit log is emptied of what start-up may have sent.
    void init()
    {
        fw::startBoard();
        hal_host_uart_clear_tx(HAL_USART2);
        s_chDanceMotionControl = 0;
        s_nRemoteControl = 0;
        s_chBtPairState = 0;
        (void)get_bt_recog_result();
        fw::feed(HAL_UART5, QByteArray()); // an idle gap
    }

    // ---- Bluetooth module ----

    void deviceFramesAreAcknowledged_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("answer");
        // A bad checksum is answered with 0xFF in the command byte, while an unknown command with
        // a good checksum still gets its own number back.
        QTest::newRow("bad checksum") << deviceFrame(20, {1, 2, 3, 4}, false) << ack(0xFF);
        QTest::newRow("unknown command 5") << deviceFrame(5, {}) << ack(5);
        QTest::newRow("remote control") << deviceFrame(20, {1, 2, 3, 4}) << ack(20);
    }
    void deviceFramesAreAcknowledged()
    {
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, answer);
        fw::feed(HAL_USART2, frame);
        QCOMPARE(fw::uartSent(HAL_USART2).toHex(' '), answer.toHex(' '));
        // Only the row answered with 20 is an accepted remote-control frame. Its parameters 1, 2,
        // 3, 4 are stored low byte first, which gives 0x04030201; the other rows must leave the
        // zero from init.
        const bool good = uint8_t(answer[2]) != 0xFF && uint8_t(answer[2]) == 20;
        QCOMPARE(s_nRemoteControl, good ? 0x04030201u : 0u);
        QCOMPARE(int(btUsartRxFrameState), 1);
    }

    void commandsActOnTheBoard()
    {
        fw::feed(HAL_USART2, deviceFrame(0, {1}));
        QCOMPARE(int(s_chBtPairState), 1);
        // The 14 characters fill bytes 3 to 16 of the frame, and byte 17 stays zero.
        fw::feed(HAL_USART2, deviceFrame(10, {'R', 'o', 'b', 'o', 't', '-', '1', '2', '3', '4', '5', '6', '7', '8'}));
        QCOMPARE(QByteArray(s_chBtStdName), QByteArray("Robot-12345678"));
        // Command 23 is 0x17, the same number the sensor stream uses for its dance frame further
        // down.
        fw::feed(HAL_USART2, deviceFrame(23, {9}));
        QCOMPARE(int(s_chDanceMotionControl), 9);
    }

    void moduleMessages()
    {
        fw::feed(HAL_USART2, QByteArray("KV-MODULE-ID-0042"));
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(BT_Info), 12), QByteArray("KV-MODULE-ID"));
        // A message starting with 'Z' has its kind in byte 3 and, for kind 0xA1, the value in byte
        // 4. Kind 0xF1 below needs no value and sets the pair state, which init had cleared.
        fw::feed(HAL_USART2, fw::bytes({'Z', 0, 0, 0xA1, 17}));
        QCOMPARE(get_AI_voice(), 17);
        QCOMPARE(get_AI_voice(), 0); // reading clears it
        fw::feed(HAL_USART2, fw::bytes({'Z', 0, 0, 0xF1}));
        QCOMPARE(int(s_chBtPairState), 1);
        QVERIFY(fw::uartSent(HAL_USART2).isEmpty()); // only device frames are answered
    }

    void longAndJoinedMessages()
    {
        // 45 bytes: parsed from the first 40, which hold a whole frame
        fw::feed(HAL_USART2, deviceFrame(5, {}) + QByteArray(25, 'x'));
        QCOMPARE(fw::uartSent(HAL_USART2), ack(5));
        hal_host_uart_clear_tx(HAL_USART2);
        // two frames without an idle gap are one message: only the first is seen
        fw::feed(HAL_USART2, deviceFrame(6, {}), false);
        fw::feed(HAL_USART2, deviceFrame(7, {}));
        QCOMPARE(fw::uartSent(HAL_USART2), ack(6));
        hal_host_uart_clear_tx(HAL_USART2);
        // a short message with the frame header is not read beyond its end
        fw::feed(HAL_USART2, fw::bytes({'q', 'z', 20, 1}));
        QVERIFY(fw::uartSent(HAL_USART2).isEmpty());
    }

    // ---- Sensor-module stream ----

    void grayFrameGivesTheChannels()
    {
        fw::feed(HAL_UART5, grayFrame({1, 2, 3, 4, 5}));
        // Channels run opposite to the words on the wire: the last word is channel 1 and the first
        // is channel 5. Numbers outside 1 to 5 read as 0.
        QCOMPARE(get_Gray(1), 5);
        QCOMPARE(get_Gray(5), 1);
        QCOMPARE(get_Gray(0), 0);
        QCOMPARE(get_Gray(6), 0);
        // The integrated reading is a scaled value, not the raw word: a raw 5 comes out as 0 and a
        // raw 2500 as 100.
        QCOMPARE(get_integrated_grayscale(1), 0);
        // A first byte of 0xFE is accepted just like 0xAA. The 2000 lands on channel 5 and counts
        // as black, the 0 before the last word lands on channel 4 and counts as white.
        fw::feed(HAL_UART5, grayFrame({2000, 0, 0, 0, 2500}, 0xFE));
        QCOMPARE(get_integrated_grayscale(1), 100);
        QCOMPARE(integrated_grayscale_detected(5, black_line), 1);
        QCOMPARE(integrated_grayscale_detected(4, white_line), 1);
    }

    void danceFrameNeedsItsChecksum()
    {
        // The sensor stream carries the same 20-byte frame as the Bluetooth link. The bad frame
        // goes first, while the value is still 0, so acting on it would show.
        QByteArray bad = deviceFrame(0x17, {4}, false);
        fw::feed(HAL_UART5, bad);
        QCOMPARE(int(s_chDanceMotionControl), 0);
        fw::feed(HAL_UART5, deviceFrame(0x17, {4}));
        QCOMPARE(int(s_chDanceMotionControl), 4);
    }

    void framesOfOtherKinds()
    {
        // an arm frame (checked sum), then in a later burst a gray frame
        fw::feed(HAL_UART5, fw::bytes({0xAA, 0xAA, 0x02, 0x10, 0x20, 0xD0}));
        QCOMPARE(int(s_chArmFrameReceived), 1);
        fw::feed(HAL_UART5, grayFrame({9, 8, 7, 6, 5}));
        QCOMPARE(get_Gray(1), 5);
        // a stray first byte is dropped and the frame behind it still parses
        fw::feed(HAL_UART5, fw::bytes({0x42}) + grayFrame({1, 1, 1, 1, 11}), true);
        QCOMPARE(get_Gray(1), 11);
    }

    void lengthsFromTheWireAreBounded_data()
    {
        QTest::addColumn<QByteArray>("frame");
        QTest::newRow("gray frame claiming 255 bytes") << fw::bytes({0xAA, 0x55, 0xFF}) + QByteArray(300, '\x01');
        QTest::newRow("arm frame claiming 255 bytes") << fw::bytes({0xAA, 0xAA, 0xFF}) + QByteArray(300, '\x01');
        QTest::newRow("camera frame claiming 255 bytes")
            << fw::bytes({0xAA, 0xC1, 0x00, 0xFF}) + QByteArray(300, '\x01');
        QTest::newRow("module frame of 0xFE bytes") << fw::bytes({0xAA, 0x3F}) + QByteArray(300, '\xFE');
    }
    void lengthsFromTheWireAreBounded()
    {
        QFETCH(QByteArray, frame);
        fw::feed(HAL_UART5, grayFrame({1, 2, 3, 4, 5}));
        // Without an idle gap the receive count keeps its value, so the next check can see that
        // more than 300 bytes did not push it past the buffer.
        fw::feed(HAL_UART5, frame, false);
        QVERIFY(Uart5RxCnt <= UART5_BUFFER);
        QCOMPARE(get_Gray(1), 5); // the gray words were not overwritten by the long frame
        // The gap ends the oversized message. The frame after it must parse normally, which shows
        // that the receiver recovers and does not merely survive.
        fw::feed(HAL_UART5, QByteArray()); // idle
        fw::feed(HAL_UART5, grayFrame({0, 0, 0, 0, 6}));
        QCOMPARE(get_Gray(1), 6);
    }

    void shortGrayFrameKeepsTheLastValues()
    {
        fw::feed(HAL_UART5, grayFrame({1, 2, 3, 4, 5}));
        // This frame announces two payload bytes and so carries only the word 9, which would
        // belong to channel 5. An incomplete set is dropped as a whole, and channel 5 keeps its 1.
        fw::feed(HAL_UART5, fw::bytes({0xAA, 0x55, 0x02, 0x09, 0x00}));
        QCOMPARE(get_Gray(5), 1);
    }

    // ---- USB identity ----

    void descriptors()
    {
        QCOMPARE(descriptor(CustomHID_GetDeviceDescriptor()),
                 fw::bytes({0x12, 0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x40, 0x18, 0x20, 0x50, 0x57, 0x00, 0x03, 0x01,
                            0x02, 0x03, 0x01}));
        const QByteArray config = descriptor(CustomHID_GetConfigDescriptor());
        // 41 bytes are the configuration (9), interface (9), HID (9) and two endpoint descriptors
        // (7 each). The HID part therefore starts at 18 and the endpoints at 27.
        QCOMPARE(config.size(), 41);
        QCOMPARE(config.left(9), fw::bytes({0x09, 0x02, 41, 0x00, 0x01, 0x01, 0x00, 0xC0, 0x32}));
        QCOMPARE(config.mid(27), fw::bytes({0x07, 0x05, 0x82, 0x03, 0x40, 0x00, 0x01, 0x07, 0x05, 0x01, 0x03, 0x40,
                                            0x00, 0x01}));
        const QByteArray report = descriptor(CustomHID_GetReportDescriptor());
        QCOMPARE(report.size(), 33);
        QCOMPARE(report.left(6), fw::bytes({0x05, 0x8C, 0x09, 0x01, 0xA1, 0x01}));
        QCOMPARE(uint8_t(report.back()), uint8_t(0xC0));
        QCOMPARE(descriptor(CustomHID_GetHIDDescriptor()), config.mid(18, 9));
        QCOMPARE(descriptor(CustomHID_GetStringDescriptor(0)), fw::bytes({4, 3, 0x09, 0x04}));
        // The first two bytes, length and type, are skipped. The text is UTF-16 with the low byte
        // first, so the literal contains zero bytes and needs its explicit size.
        QCOMPARE(descriptor(CustomHID_GetStringDescriptor(1)).mid(2), QByteArray("R\0E\0Z\0O\0V\0O\0D\0E\0D\0", 18));
        QCOMPARE(descriptor(CustomHID_GetStringDescriptor(2)).mid(2), QByteArray("M\0y\0 \0U\0S\0B\0I\0D\0", 16));
        // An index past the last string gives an empty descriptor instead of reading beyond the
        // table.
        QCOMPARE(CustomHID_GetStringDescriptor(4).length, uint16_t(0));
    }

    void serialNumberFromTheChipId()
    {
        // Each ID word is read from its low byte up, so 0x44434241 becomes "ABCD". Get_SerialNum
        // has to run after the ID is set, because it fills string 3 from it.
        hal_host_set_unique_id(0x44434241, 0x48474645, 0x4C4B4A49);
        Get_SerialNum();
        QCOMPARE(descriptor(CustomHID_GetStringDescriptor(3)).mid(2),
                 QByteArray("A\0B\0C\0D\0E\0F\0G\0H\0I\0J\0K\0L\0", 24));
    }

    void classRequests()
    {
        usb_descriptor reply{};
        // The fields follow the USB setup packet: request type, request, value, index, length. The
        // high byte of the value selects the descriptor, 0x22 for the report and 0x21 for HID.
        const usb_setup_request report{0x81, 0x06, 0x2200, 0, 33};
        QCOMPARE(CustomHID_Data_Setup(&report, &reply), USB_SUCCESS);
        QCOMPARE(reply.length, uint16_t(33));
        const usb_setup_request hid{0x81, 0x06, 0x2100, 0, 9};
        QCOMPARE(CustomHID_Data_Setup(&hid, &reply), USB_SUCCESS);
        QCOMPARE(reply.length, uint16_t(9));
        // Stores a protocol of 1, which the get request below must read back through the data
        // stage.
        const usb_setup_request setProtocol{0x21, 0x0B, 0x0101, 0, 0};
        QCOMPARE(CustomHID_NoData_Setup(&setProtocol), USB_SUCCESS);
        const usb_setup_request getProtocol{0xA1, 0x03, 0, 0, 1};
        QCOMPARE(CustomHID_Data_Setup(&getProtocol, &reply), USB_SUCCESS);
        QCOMPARE(int(reply.data[0]), 1);
        // The same report request addressed to the device (0x80) rather than to the interface
        // (0x81), and with index 1, must be refused.
        const usb_setup_request other{0x80, 0x06, 0x2200, 1, 33};
        QCOMPARE(CustomHID_Data_Setup(&other, &reply), USB_UNSUPPORT);
        // Interface 0 has only alternate setting 0.
        QCOMPARE(CustomHID_Get_Interface_Setting(0, 0), USB_SUCCESS);
        QCOMPARE(CustomHID_Get_Interface_Setting(0, 1), USB_UNSUPPORT);
        CustomHID_Reset();
        // After a reset endpoint 1 is ready to receive, while endpoint 2 answers NAK until there
        // is something to send.
        QCOMPARE(Device_Info.state, ATTACHED);
        QCOMPARE(int(Device_Info.current_feature), 0xC0);
        QCOMPARE(Device_Info.endpoint[1].rx, EP_VALID);
        QCOMPARE(Device_Info.endpoint[2].tx, EP_NAK);
        // the bring-up leaves the interrupt mask set but the USB interrupt disabled
        QCOMPARE(int(hal_host_usb_cntr()), 0xBF00);
        QVERIFY(!hal_host_irq_enabled(HAL_IRQ_USB_LP));
    }
};

QTEST_GUILESS_MAIN(TestFwLinks)
#include "tst_fw_links.moc"
