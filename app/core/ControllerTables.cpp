/*
 * Holds the facts about each controller type in one row table and derives from it the maps for
 * model name, display name and code. The lookup functions below read those maps, and
 * currentControllerCode() starts from the type held by CommonHelper. The byte readers at the end
 * decode little-endian numbers and text from a buffer, checking the range before they touch a
 * number's bytes.
 */
#include "app/core/ControllerTables.h"
#include "app/core/CommonHelper.h"

namespace {
struct ControllerRow {
    int type;
    const char *modelName;    // nullptr: no row in the model-name table
    const char *displayName;  // nullptr: no row in the display-name table
    const char *code;
};

// One row per type; a null entry means the type has no row in that table.
constexpr ControllerRow kControllerRows[] = {
    {0, nullptr, "", ""},
    {1, "Nerivo7", "RV 757", "RV7757"},
    {2, "Nerivo3", "RV 757s", "RV7753"},
    {3, "Nerivo_Mini", "RV 757", "RV7757"},
    {4, "Nerivo1", "RV 157", "RV1757"},
    {5, "Nerivo5", "RV 755", "RV7755"},
    {6, "Nerivo8", "RV 757", "RV7758"},
    {7, "Pivo_V", "KP 757", "KP7757"},
    {8, "PIVO_V_KA", "KP 753", "KP7753"},
    {9, nullptr, "KP 758", "KP7758"},
    {10, "VANTA_7757", "TN 757", "TN7757"},
    {11, "VANTA_7753", "TN 753", "TN7753"},
    {12, "VANTA_7758", "TN 758", "TN7758"},
    {13, "ZL_7757", "ZL 757", "ZL7757"},
    {14, "Nerivo1753", "RV 153", "RV1753"},
    {15, "ZL_7753", "ZL 753", "ZL7753"},
    {16, "Nerivo4", "RV 457", "RV4757"},
    {17, "GD_7757", "GD 757", "GD7757"},
    {18, "GD_7753", "GD 753", "GD7753"},
    {19, "VANTA_3757", "TN 357", "TN3757"},
    {20, "FW_7757", "FW 757", "FW7757"},
    {21, "GD_7758", "GD 758", "GD7758"},
    {22, nullptr, nullptr, "K210"},
    {23, nullptr, nullptr, "K210_CARD"},
    {24, nullptr, nullptr, "K210_FACE"},
    {25, nullptr, nullptr, "K210_LANE"},
    {26, nullptr, nullptr, "K210_LEARN"},
};

// Builds one map from the column that field points to. Only null entries are left out; the empty
// strings of type 0 are kept, so controllerDisplayName(0) is empty while type 22, which has no
// display name, gets "RV 757".
QMap<int, QString> column(const char *ControllerRow::*field)
{
    QMap<int, QString> map;
    for (const ControllerRow &row : kControllerRows)
        if (row.*field)
            map.insert(row.type, QString::fromLatin1(row.*field));
    return map;
}

bool rangeInside(const QByteArray &bytes, int offset, int size)
{
    // Subtracting size from the buffer length avoids an overflow in offset + size. A 3-byte buffer
    // read for 4 bytes gives a limit of -1, which no valid offset meets.
    return offset >= 0 && size >= 0 && offset <= bytes.size() - size;
}
} // namespace

const QMap<int, QString> kControllerModelNames = column(&ControllerRow::modelName);
const QMap<int, QString> kControllerDisplayNames = column(&ControllerRow::displayName);
const QMap<int, QString> kControllerCodes = column(&ControllerRow::code);

const QSet<int> kSupportedControllerTypes = {4, 14, 16};
const QSet<int> kSerialControllerTypes = {16, 19};
const QSet<int> kBleScanExcludedTypes = {15, 21};
const QList<int> kK210FirmwareTypes = {22, 23, 24, 25, 26};

const QStringList kToolsFirmwareCodes = {
    "KP7757", "KP7753", "KP7758", "JQ7757", "JQ7753", "GD7757", "GD7753", "rv157", "RV7755",
    "RV7757", "RV7753", "RV7758", "RV4757", "RV1753", "TN7757", "TN7753", "TN3757", "ZL7757",
};

const QMap<int, QStringList> kProgramSlotCodes = {
    {2, {"APP_1", "APP_2", "APP_3"}},
    {16, {"APP_1", "APP_2"}},
    {19, {"APP_1", "APP_2", "APP_3", "APP_4", "APP_5", "APP_6"}},
};

QString controllerDisplayName(int type)
{
    return kControllerDisplayNames.value(type, QStringLiteral("RV 757"));
}

QString controllerCode(int type)
{
    return kControllerCodes.value(type);
}

QString currentControllerCode()
{
    return controllerCode(CommonHelper::instance()->type);
}

// The map is walked in rising type order and the first match wins: "RV7757" belongs to types 1 and
// 3 and gives 1. An unknown code gives 0.
int controllerTypeFromCode(const QString &code)
{
    for (auto it = kControllerCodes.cbegin(); it != kControllerCodes.cend(); ++it)
        if (it.value() == code)
            return it.key();
    return 0;
}

// The low byte comes first: 34 12 in hex gives 0x1234. A range outside the buffer gives 0, so only
// ok tells that apart from a stored 0.
quint16 bytesToUInt16(const QByteArray &bytes, int offset, bool *ok)
{
    const bool inside = rangeInside(bytes, offset, 2);
    if (ok)
        *ok = inside;
    if (!inside)
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + offset);
    return quint16(p[0] | (p[1] << 8));
}

qint32 bytesToInt32(const QByteArray &bytes, int offset, bool *ok)
{
    const bool inside = rangeInside(bytes, offset, 4);
    if (ok)
        *ok = inside;
    if (!inside)
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + offset);
    // Each byte is widened to quint32 before its shift, so the top byte can reach the sign bit
    // without overflowing an int; four FF bytes give -1.
    return qint32(quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24));
}

QString bytesToLatin1(const QByteArray &bytes, int pos, int len)
{
    // mid() clips the range: a len past the end gives the bytes that are left, and a pos past the
    // end gives empty text.
    return QString::fromLatin1(bytes.mid(pos, len));
}
