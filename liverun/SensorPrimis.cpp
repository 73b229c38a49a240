/*
 * Turns sensor blocks into device queries by way of a table, so most blocks need a row rather than
 * a function. Registration wraps a copy of each row in a function that calls evaluate(). That call
 * works out port, channel and line type from the block's arguments, does one query, picks the
 * reading out of the reply and converts it as the row says. The obstacle test leaves this path
 * early and does its own exchange. registerRows() lets another family feed its own rows through
 * the same evaluation.
 */
#include "liverun/SensorPrimis.h"

#include "app/core/OpcodeIds.h"
#include "liverun/bleCommThread.h"

#include <QDebug>

namespace primitives {

namespace {
using C = SensorPrimis::Conversion;
using S = SensorPrimis::Source;

constexpr quint8 kInfrared = 0x01;
constexpr quint8 kGrayChannels = 0x03;
constexpr quint8 kTouch = 0x04;
constexpr quint8 kLight = 0x05;
constexpr quint8 kSound = 0x07;
constexpr quint8 kFlame = 0x08;
constexpr quint8 kMagnetic = 0x0C;
constexpr quint8 kClimate = 0x0D;
constexpr quint8 kUltrasonic = 0x0F;
constexpr quint8 kGray = 0x14;

constexpr quint8 kTemperature = 1;
constexpr quint8 kHumidity = 0;
// The integrated grayscale sensor is queried on this port whatever the block's arguments say; its
// argument 1 picks a channel within the reply.
constexpr quint8 kGrayChannelsPort = 5;
constexpr int kReadingOffset = 5;
// Climate replies carry a single signed byte here, while the other sensors have a signed 16-bit
// value starting at kReadingOffset.
constexpr int kClimateOffset = 6;
// A raw ultrasonic value that evaluate() reports as 0 instead of as a negative reading.
constexpr int kUltrasonicNothing = -256;
} // namespace

// The columns follow Row: id, sub-command, selector, source, line argument, conversion, a, b. The
// port base is left at its default of 1 throughout. For example, sensorLight with the menu's third
// entry has index 2 and queries port 3; a raw reading of 1000 then gives 1000 / 4000 x 100 = 25.
// The same sensor has different limits from family to family, so a row copied to another family
// needs its a and b checked.
const SensorPrimis::Row SensorPrimis::kRows[] = {
    // Plain blocks (controller types 4 and 14).
    {op::sensorLight, kLight, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensorTemperature, kClimate, kTemperature, S::Port, -1, C::Value, 0, 0},
    {op::sensorGray, kGray, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensorFlame, kFlame, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensorMicrophone, kSound, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensorInfraRed, kInfrared, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensorTouch, kTouch, 0, S::Port, -1, C::Above, 2000, 0},
    {op::sensorMagnetic, kMagnetic, 0, S::Port, -1, C::Above, 2000, 0},
    {op::sensor_ultrasonic, kUltrasonic, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensor_humidity, kClimate, kHumidity, S::Port, -1, C::Value, 0, 0},
    {op::sensor_integration_gray, kGrayChannels, 0, S::Channel, -1, C::Ratio, 2500, 0},
    {op::sensor_volume, kSound, 0, S::Port, -1, C::Ratio, 4000, 0},
    // _so and _std.
    {op::sensor_integration_gray_so, kGrayChannels, 0, S::Channel, -1, C::Ratio, 2500, 0},
    {op::sensor_infraRed_so, kInfrared, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_touch_so, kTouch, 0, S::Port, -1, C::Above, 2000, 0},
    {op::sensor_light_so, kLight, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_temperature_so, kClimate, kTemperature, S::Port, -1, C::Value, 0, 0},
    {op::sensor_humidity_so, kClimate, kHumidity, S::Port, -1, C::Value, 0, 0},
    {op::sensor_gray_so, kGray, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_flame_so, kFlame, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_microphone_so, kSound, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensor_magnetic_so, kMagnetic, 0, S::Port, -1, C::Above, 2000, 0},
    {op::sensor_ultrasonic_so, kUltrasonic, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensor_volume_std, kSound, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_integ_gray_detect_std, kGrayChannels, 0, S::Channel, 2, C::Line, 1500, 500},
    {op::sensor_single_gray_detect_std, kGray, 0, S::Port, 1, C::Line, 2000, 800},
    {op::sensor_infrared_detect_std, kInfrared, 0, S::Port, -1, C::Below, 1000, 0},
    // _r5.
    {op::sensor_touch_r5, kTouch, 0, S::Port, -1, C::Above, 2000, 0},
    {op::sensor_infrared_detect_r5, kInfrared, 0, S::Port, -1, C::Below, 1000, 0},
    {op::sensor_infraRed_r5, kInfrared, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_single_gray_detect_r5, kGray, 0, S::Port, 1, C::Line, 2000, 800},
    {op::sensor_gray_r5, kGray, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_ultrasonic_r5, kUltrasonic, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensor_light_r5, kLight, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_temperature_r5, kClimate, kTemperature, S::Port, -1, C::Value, 0, 0},
    {op::sensor_humidity_r5, kClimate, kHumidity, S::Port, -1, C::Value, 0, 0},
    {op::sensor_flame_r5, kFlame, 0, S::Port, -1, C::Ratio, 4000, 0},
    {op::sensor_magnetic_r5, kMagnetic, 0, S::Port, -1, C::Above, 2000, 0},
    {op::sensor_volume_r5, kSound, 0, S::Port, -1, C::Ratio, 4000, 0},
    // _vanta.
    {op::sensor_touch_vanta, kTouch, 0, S::Port, -1, C::Above, 1000, 0},
    {op::sensor_infrared_detect_vanta, kInfrared, 0, S::Port, -1, C::Below, 500, 0},
    {op::sensor_infraRed_vanta, kInfrared, 0, S::Port, -1, C::Per2048, 0, 0},
    {op::sensor_single_gray_detect_vanta, kGray, 0, S::Port, 1, C::Line, 1000, 400},
    {op::sensor_gray_vanta, kGray, 0, S::Port, -1, C::Ratio, 2500, 0},
    {op::sensor_ultrasonic_vanta, kUltrasonic, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensor_ultrasonic_detect_vanta, kUltrasonic, 0, S::Port, -1, C::Obstacle, 0, 0},
    {op::sensor_light_vanta, kLight, 0, S::Port, -1, C::Per2048, 0, 0},
    {op::sensor_temperature_vanta, kClimate, kTemperature, S::Port, -1, C::Value, 0, 0},
    {op::sensor_humidity_vanta, kClimate, kHumidity, S::Port, -1, C::Value, 0, 0},
    {op::sensor_flame_vanta, kFlame, 0, S::Port, -1, C::Ratio, 2000, 0},
    {op::sensor_magnetic_vanta, kMagnetic, 0, S::Port, -1, C::Above, 1000, 0},
    {op::sensor_volume_vanta, kSound, 0, S::Port, -1, C::Per2048, 0, 0},
    {op::sensor_analogInput_vanta, kGray, 0, S::Port, -1, C::Per2048, 0, 0},
    // _vanta8.
    {op::sensor_touch_vanta8, kTouch, 0, S::Port, -1, C::Above, 1000, 0},
    {op::sensor_infrared_detect_vanta8, kInfrared, 0, S::Port, -1, C::Below, 500, 0},
    {op::sensor_infraRed_vanta8, kInfrared, 0, S::Port, -1, C::Per2048, 0, 0},
    {op::sensor_single_gray_detect_vanta8, kGray, 0, S::Port, 1, C::Line, 1000, 400},
    {op::sensor_gray_vanta8, kGray, 0, S::Port, -1, C::Ratio, 2500, 0},
    {op::sensor_ultrasonic_vanta8, kUltrasonic, 0, S::Port, -1, C::Value, 0, 0},
    {op::sensor_ultrasonic_detect_vanta8, kUltrasonic, 0, S::Port, -1, C::Obstacle, 0, 0},
    {op::sensor_light_vanta8, kLight, 0, S::Port, -1, C::Per2048, 0, 0},
    {op::sensor_temperature_vanta8, kClimate, kTemperature, S::Port, -1, C::Value, 0, 0},
    {op::sensor_humidity_vanta8, kClimate, kHumidity, S::Port, -1, C::Value, 0, 0},
    {op::sensor_flame_vanta8, kFlame, 0, S::Port, -1, C::Ratio, 2000, 0},
    {op::sensor_magnetic_vanta8, kMagnetic, 0, S::Port, -1, C::Above, 1000, 0},
    {op::sensor_volume_vanta8, kSound, 0, S::Port, -1, C::Per2048, 0, 0},
    {op::sensor_analogInput_vanta8, kGray, 0, S::Port, -1, C::Per2048, 0, 0},
};
// Has to stand after the table, because sizeof needs the array's full length.
const int SensorPrimis::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

void SensorPrimis::registerPrimitives()
{
    registerRows(kRows, kRowCount);
}

void SensorPrimis::registerRows(const Row *rows, int count)
{
    for (int i = 0; i < count; ++i) {
        const Row &row = rows[i];
        // The row is captured by value, so the caller's array may go away after registration. Only
        // the pointer logText is copied, so that text must live as long as the registered
        // function.
        registerPrimitive(row.id, [row](const LiveBlock *block, bleCommThread *thread) {
            return evaluate(row, block, thread);
        });
    }
}

double SensorPrimis::evaluate(const Row &row, const LiveBlock *block, bleCommThread *thread)
{
    // argMenuIndex() counts from 0 and gives -1 when the argument is no menu slot or its text is
    // not in the menu; with the default base of 1 that becomes port 0.
    const int port = row.source == Source::Channel ? kGrayChannelsPort
                     : row.source == Source::Fixed ? row.portBase
                                                   : thread->argMenuIndex(block, 0) + row.portBase;
    // Leaves before the query below, so that an obstacle block does not cause a second exchange.
    if (row.conversion == Conversion::Obstacle)
        return ultrasonicObstacle(thread, port);
    // An unknown channel (-1) falls back to the first one, which keeps the offset below from
    // pointing in front of the readings.
    const int channel = row.source == Source::Channel ? qMax(0, thread->argMenuIndex(block, 1)) : 0;
    // The line type is read before the exchange, as the arguments of a block are.
    const int lineType = row.lineArg >= 0 ? thread->argMenuIndex(block, row.lineArg) : 0;

    const QByteArray reply = queryReply(thread, row.subCommand, quint8(port), row.selector);
    // Channels lie two bytes apart: channel 2 is read at 5 + 2 x 2 = 9.
    const Reading reading = row.subCommand == kClimate ? signed8At(reply, kClimateOffset)
                                                       : signed16At(reply, kReadingOffset + 2 * channel);
    double v = reading.orZero();
    // Tested for the ultrasonic sensor alone, since -256 is an ordinary 16-bit value for the
    // others.
    if (row.subCommand == kUltrasonic && reading.value == kUltrasonicNothing)
        v = 0;
    if (row.logText)
        qDebug() << row.logText << reply.size() << " [" << reply.toHex() << v;

    switch (row.conversion) {
    case Conversion::Value: return v;
    // The division is done in double, so 1000 / 4000 keeps its fraction. The result is not
    // clamped: a reading above a gives more than 100.
    case Conversion::Ratio: return v / row.a * 100.0;
    case Conversion::Per2048: return v / 2048.0 * 100.0;
    case Conversion::Above: return v > row.a ? 1 : 0;
    case Conversion::Below: return v < row.a ? 1 : 0;
    // Any line type other than 0, -1 included, takes the white test. Between b and a neither type
    // matches: with limits 1500 and 500 a reading of 1000 gives 0 for both.
    case Conversion::Line: return lineType == 0 ? (v > row.a ? 1 : 0) : (v < row.b ? 1 : 0);
    // Already handled before the query; it is listed so that the switch names every conversion.
    case Conversion::Obstacle: break;
    }
    return 0;
}

} // namespace primitives
