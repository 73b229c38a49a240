/*
 * Runs the r4 blocks from one table. Each row describes a whole exchange: the frame's group and
 * command, the block arguments that make up its payload, how long to wait, how often to send, and
 * how the reply becomes the block's value. perform turns a row into action: payload collects the
 * bytes, the frame is sent, and one of the reply decoders produces the result. Blocks that do not
 * fit this pattern, such as the custom matrix picture, the timer and the image label test, are
 * registered with lambdas of their own.
 */
#include "liverun/r4Primis.h"

#include "app/core/CommonHelper.h"
#include "app/core/OpcodeIds.h"
#include "codegen/CodeGen.h"
#include "device/DeviceFrames.h"
#include "liverun/ActionPrimis.h"
#include "liverun/bleCommThread.h"

#include <QDebug>
#include <cstring>

namespace primitives {

namespace {
using F = r4Primis::Field;
using R = r4Primis::Result;
using B = const LiveBlock *;
using T = bleCommThread *;

constexpr quint8 kQuery = 1;
constexpr quint8 kCommand = 2;
constexpr quint8 kMatrix = 0x2C;
constexpr unsigned kQueryMs = 600;
constexpr unsigned kServoMs = 3000;
constexpr int kServoSends = 4;
// The value's four bytes end just before this index, so a shorter reply cannot hold a complete
// reading.
constexpr int kValueEnd = 7;  // a reading needs reply bytes 3 to 6

constexpr F idx1(int arg) { return {F::IndexPlus1, arg, 1, 0, 0}; }
constexpr F idx(int arg) { return {F::Index, arg, 1, 0, 0}; }
// The limits take effect only when lo is below hi. raw leaves both at 0 and so passes the number
// on unlimited, cut only to its width in bytes.
constexpr F num(int arg, int lo, int hi, int width = 1) { return {F::Number, arg, width, lo, hi}; }
constexpr F raw(int arg, int width = 1) { return {F::Number, arg, width, 0, 0}; }
constexpr F speed(int arg) { return {F::Speed, arg, 1, 0, 0}; }
// For a slot whose text is itself a decimal number; text that does not parse gives 0.
constexpr F text(int arg) { return {F::TextNumber, arg, 1, 0, 0}; }
constexpr F one() { return {F::Const, 0, 1, 1, 0}; }
// A constant is kept in the lo member and needs no block argument; the 0 in the argument place is
// not read.
constexpr F fixed(int value) { return {F::Const, 0, 1, value, 0}; }
// Payload building stops at such a field, so a row made of it alone sends a frame without
// parameters.
constexpr F none() { return {}; }

// The field list comes last because it is variadic. These shortcuts fix the wait, the number of
// sends and the result, so a row that departs from them, for instance a query with log text, is
// written out in full.
#define CMD(id, command, ...) {id, kCommand, command, {__VA_ARGS__}, 0, 1, R::Zero, nullptr}
#define QRY(id, command, result, ...) {id, kQuery, command, {__VA_ARGS__}, kQueryMs, 1, result, nullptr}
// For commands that wait for an answer but yield no value, the beep included. With four sends and
// no answer at all, such a block holds its script for up to 4 x 3000 ms, about 12 seconds.
#define SERVO(id, command, sends, log, ...) {id, kCommand, command, {__VA_ARGS__}, kServoMs, sends, R::Zero, log}
} // namespace

// The fields of a row are listed in the order of their bytes in the frame, while the number in
// each names the block argument it reads. Opcodes may share a command byte and differ in the
// result: 0xE7 gives the colour number to one block and is compared with a menu position for the
// other.
const r4Primis::Row r4Primis::kRows[] = {
    // Motion.
    CMD(op::motion_set_encoder_motor_r4, 0x0C, idx1(0), idx1(1), speed(2)),
    CMD(op::motion_set_dc_motor_r4, 0x35, idx1(0), idx1(1), speed(2)),
    SERVO(op::motion_smart_servo_angle_r4, 0x36, kServoSends, "primi_set_smart_servo_angle ", num(0, 1, 30), speed(1),
          num(2, -150, 150, 2), one()),
    SERVO(op::motion_smart_servo_r4, 0x37, kServoSends, nullptr, num(0, 1, 30), speed(1), one()),
    SERVO(op::motion_set_smart_servo_id_r4, 0x66, kServoSends, nullptr, num(0, 1, 30), num(1, 1, 30), one()),
    SERVO(op::motion_servo_r4, 0x0B, 1, nullptr, idx1(0), num(1, -100, 100), num(2, 0, 180), one()),
    CMD(op::motion_step_motor_r4, 0x28, idx1(0), num(1, -100, 100), num(2, 0, 100000, 4)),
    CMD(op::motion_set_electromagnet_r4, 0x3A, idx1(0), idx1(1)),
    CMD(op::motion_set_digital_output_r4, 0x1E, idx1(0), idx1(1)),
    CMD(op::action_mecanum_wheel_move, 0x6B, raw(0), raw(1, 2)),
    CMD(op::action_mecanum_wheel_rotate, 0x6C, idx(0), raw(1)),
    // Looks.
    CMD(op::looks_set_emotion_r4, 0x29, idx1(0), idx1(1), idx1(2)),
    CMD(op::looks_off_emotion_r4, 0x2A, idx1(0), idx1(1)),
    {op::looks_set_symbol_r4, kCommand, 0x2B, {text(0), idx1(1)}, 0, 1, R::Zero, "looks_set_symbol_r4 "},
    CMD(op::looks_off_led_matrix_r4, 0x2D, idx1(0)),
    CMD(op::looks_set_digital_tube_r4, 0x38, idx1(0), num(1, 0, 9999, 4)),
    CMD(op::looks_clear_digital_tube_r4, 0x39, idx1(0)),
    CMD(op::looks_set_led_light_rgb_r4, 0x12, idx1(0), num(1, 0, 255), num(2, 0, 255), num(3, 0, 255)),
    CMD(op::looks_set_led_light_color_r4, 0x13, idx1(0), idx1(1)),
    CMD(op::looks_off_led_light_r4, 0x08, idx1(0)),
    CMD(op::looks_integrated_led_r4, 0x3B, idx1(0), idx(1), num(2, 0, 255), num(3, 0, 255), num(4, 0, 255)),
    CMD(op::looks_led_strip_r4, 0x3C, idx1(0), num(1, 0, 60), num(2, 0, 255), num(3, 0, 255), num(4, 0, 255)),
    SERVO(op::looks_beep_r4, 0x3D, 1, nullptr, idx1(0), idx1(1), one()),
    // Sensing.
    QRY(op::sensing_gray_detected_line_r4, 0xC9, R::YesNo, idx1(0), idx1(1)),
    QRY(op::sensing_gray_value_r4, 0xCA, R::Value, idx1(0)),
    QRY(op::sensing_integrated_gray_value_r4, 0xE2, R::Value, idx1(1)),
    QRY(op::sensing_flame_value_r4, 0xCB, R::Value, idx1(0)),
    QRY(op::sensing_temperature_value_r4, 0xCC, R::Value, idx1(0)),
    QRY(op::sensing_humidity_value_r4, 0xCD, R::Value, idx1(0)),
    QRY(op::sensing_volume_value_r4, 0xCE, R::Value, idx1(0)),
    QRY(op::sensing_ambient_light_value_r4, 0xCF, R::Value, idx1(0)),
    {op::sensing_ultrasonic_detection_distance_r4, kQuery, 0xD1, {idx1(0)}, kQueryMs, 1, R::Float,
     "primi_ultrasonic_detection_distance "},
    QRY(op::sensing_gas_pressure_r4, 0xD2, R::Value, idx1(0)),
    QRY(op::sensing_infrared_r4, 0xD4, R::Value, idx1(0)),
    QRY(op::sensing_infrared_receiver_r4, 0xD3, R::Value, idx1(0)),
    QRY(op::sensing_infrared_human_r4, 0xE0, R::Value, idx1(0)),
    QRY(op::sensing_potentiometer_r4, 0xD5, R::Value, idx1(0)),
    QRY(op::sensing_bluetooth_receiver_r4, 0xD6, R::Value, none()),
    QRY(op::sensing_bluetooth_stick_r4, 0xD7, R::Value, idx1(0)),
    QRY(op::sensing_jointed_arm_r4, 0xD9, R::Value, idx1(0), idx1(1)),
    QRY(op::sensing_touch_button_r4, 0xDA, R::YesNo, idx1(0)),
    QRY(op::sensing_touch_switch_r4, 0xDA, R::YesNo, idx1(0)),
    QRY(op::sensing_key_button_r4, 0xDB, R::YesNo, idx1(0), idx1(1)),
    QRY(op::sensing_gyroscope_r4, 0xDC, R::Value, idx1(0), idx1(1)),
    QRY(op::sensing_limit_switch_r4, 0xDD, R::YesNo, idx1(0)),
    QRY(op::sensing_water_temperature_r4, 0xDE, R::Value, idx1(0)),
    QRY(op::sensing_analog_input_r4, 0xDF, R::Value, idx1(0)),
    QRY(op::sensing_color_r4, 0xE7, R::Value, idx1(0)),
    QRY(op::sensing_color_detected_r4, 0xE7, R::EqualsIndex, idx1(0)),
    {op::sensing_image_reco_r4, kQuery, 0xE8, {idx1(0)}, kQueryMs, 1, R::Value, "primi_image_reco_value "},
    // AI vision.
    {op::ai_face_recognition_r4, kQuery, 0xEA, {idx1(0), idx1(1)}, kQueryMs, 1, R::Value, "primi_ai_face_recognition "},
    {op::ai_learning_recognition_r4, kQuery, 0xEA, {idx1(0), idx1(1)}, kQueryMs, 1, R::Value,
     "primi_ai_learning_recognition "},
    {op::ai_card_recognition_r4, kQuery, 0xEA, {idx1(0), one()}, kQueryMs, 1, R::Value, "primi_ai_card_recognition "},
    {op::ai_light_r4, kQuery, 0x6A, {idx1(0), fixed(127), idx1(1)}, 0, 1, R::Zero, "primi_ai_light "},
};
const int r4Primis::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

#undef CMD
#undef QRY
#undef SERVO

void r4Primis::registerPrimitives()
{
    for (int i = 0; i < kRowCount; ++i) {
        const Row &row = kRows[i];
        // Captures a reference into the static table, so the row is neither copied nor lost when
        // the loop ends.
        registerPrimitive(row.id, [&row](B b, T t) { return perform(row, b, t); });
    }
    // The servo speed setting needs no frame on this controller.
    registerPrimitive(op::motion_set_servo_fast_r4, [](B, T) { return 0.0; });
    // Kept out of the table because its payload is a picture of several bytes taken from one text,
    // which no field kind describes. The matrix number follows the picture as the last byte.
    registerPrimitive(op::looks_custom_led_matrix_r4, [](B b, T t) {
        QByteArray payload = matrixBytes(t->argText(b, 0));
        payload.append(char(t->argMenuIndex(b, 1) + 1));
        t->send(buildPayloadFrame(kCommand, kMatrix, payload, 0));
        t->getResponse(0);
        return 0.0;
    });
    // Answered from the run clock without any device exchange. The clock is static, so a reset in
    // one script shows in the others.
    registerPrimitive(op::sensing_timer_value_r4, [](B, T) { return double(bleCommThread::timerSeconds()); });
    registerPrimitive(op::sensing_reset_timer_r4, [](B, T) { return bleCommThread::timerReset(); });
    registerPrimitive(op::sensing_image_reco_item_r4, [](B b, T t) {
        const float x = t->argNumber(b, 0);
        const QString label = t->argText(b, 2);
        const int n = CodeGen::codeConstant(label);
        qDebug() << "primi_image_reco_item" << label << n;
        // The number is cut toward zero before the comparison, so 3.7 matches a label whose
        // constant is 3.
        return n == bleCommThread::toInt(x) ? 1.0 : 0.0;
    });
}

// Translates the row's fields one after the other into bytes, reading the block's arguments on the
// way; evaluating an argument may itself run a sensor block and its exchange. That is why perform
// finishes the payload before it sends its own frame.
QByteArray r4Primis::payload(const Row &row, B b, T t)
{
    QByteArray out;
    for (const Field &f : row.fields) {
        qint64 v = 0;
        switch (f.kind) {
        case Field::None:
            return out;
        case Field::IndexPlus1: v = t->argMenuIndex(b, f.arg) + 1; break;
        case Field::Index: v = t->argMenuIndex(b, f.arg); break;
        case Field::Number:
            v = bleCommThread::toInt(t->argNumber(b, f.arg));
            // Equal limits mean that no range was given, as in raw.
            if (f.lo < f.hi)
                v = qBound<qint64>(f.lo, v, f.hi);
            break;
        case Field::Speed: v = CommonHelper::clampSpeed(bleCommThread::toInt(t->argNumber(b, f.arg))); break;
        case Field::TextNumber: v = t->argText(b, f.arg).toInt(); break;
        case Field::Const: v = f.lo; break;
        }
        // Low byte first, as many as the width says: 100000 in four bytes is A0 86 01 00, and -150
        // in two is 6A FF.
        for (int i = 0; i < f.width; ++i)
            out.append(char((v >> (8 * i)) & 0xFF));
    }
    return out;
}

double r4Primis::perform(const Row &row, B b, T t)
{
    // Argument 1 of the colour test is read with the others, before the exchange.
    const int colourIndex = row.result == Result::EqualsIndex ? t->argMenuIndex(b, 1) : 0;
    // Built once before the loop, so repeated sends carry identical bytes and the arguments are
    // not evaluated again.
    const QByteArray frame = buildPayloadFrame(row.group, row.command, payload(row, b, t), 0);
    if (row.id == op::looks_set_symbol_r4)
        qDebug() << row.logText << frame.toHex();
    QByteArray reply;
    // The first non-empty reply ends the repeats. When the run is stopped before the first send,
    // nothing goes out and the reply stays empty, which the decoders below read as 0.
    for (int send = 0; send < row.sends && !t->isStopped(); ++send) {
        t->send(frame);
        reply = t->getResponse(row.waitMs);
        if (row.sends > 1 && row.logText)
            qDebug() << row.logText << reply.toHex();
        if (!reply.isEmpty())
            break;
    }
    // Leaves out the rows that log elsewhere: repeated sends inside the loop, the float reading
    // together with its value below, and the symbol row with its frame above.
    if (row.logText && row.sends == 1 && row.result != Result::Float && row.id != op::looks_set_symbol_r4)
        qDebug() << row.logText << reply.toHex();
    switch (row.result) {
    case Result::Zero: return 0;
    case Result::Value: return replyValue(reply);
    case Result::YesNo: return replyYes(reply) ? 1 : 0;
    case Result::Float: {
        const float v = replyFloat(reply);
        qDebug() << row.logText << reply.toHex() << v;
        return v;
    }
    // The reading is compared with the bare menu position, without the 1 that idx1 adds: a reading
    // of 2 matches the third entry.
    case Result::EqualsIndex: return replyValue(reply) == colourIndex ? 1 : 0;
    }
    return 0;
}

// Reads bytes 3 to 6 as a signed number, low byte first: F6 FF FF FF gives -10. A reply that is
// too short counts as 0.
qint32 r4Primis::replyValue(const QByteArray &reply)
{
    if (reply.size() < kValueEnd)
        return 0;
    quint32 v = 0;
    // Each byte passes through quint8 first: where char is signed, 0xF6 would otherwise widen to
    // 0xFFFFFFF6 and overwrite the higher bytes.
    for (int i = 0; i < 4; ++i)
        v |= quint32(quint8(reply.at(3 + i))) << (8 * i);
    return qint32(v);
}

// Only byte 3 decides, and any value but 0 means yes. The length test also demands one byte after
// it, so a cut-off reply counts as no.
bool r4Primis::replyYes(const QByteArray &reply)
{
    return reply.size() >= 5 && reply.at(3) != 0;
}

float r4Primis::replyFloat(const QByteArray &reply)
{
    // The integer reader serves to collect the four bytes, and their pattern is then taken as a
    // float: 00 00 48 41 is 0x41480000, or 12.5. A short reply arrives as 0 and becomes 0.0.
    const quint32 bits = quint32(replyValue(reply));
    float f;
    // memcpy keeps the bit pattern; a cast would convert the number, and reading through a float
    // pointer would break the aliasing rules.
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

QByteArray r4Primis::matrixBytes(const QString &text)
{
    // Starts with all rows dark, so a text with fewer values leaves the remaining rows at 0.
    QByteArray rows(ActionPrimis::kMatrixRows, '\0');
    const QStringList values = ActionPrimis::matrixRows(text);
    // Each value is read as hexadecimal and cut to one byte: "3C" gives 0x3C, "1FF" gives 0xFF,
    // and text that is no number gives 0.
    for (int i = 0; i < values.size(); ++i)
        rows[i] = char(values.at(i).trimmed().toUInt(nullptr, 16) & 0xFF);
    return rows;
}

} // namespace primitives
