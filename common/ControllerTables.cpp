/*
 * Turns the model rows into lookup maps and sets, and decodes numbers and text from reply bytes.
 * The tables are namespace-scope constants filled by the helpers during static initialization, so
 * ControllerModel::all() has to work before main. Lookups by type or code read the finished maps,
 * while the two number decoders share one range check and touch no table.
 */
#include "common/ControllerTables.h"
#include "common/ControllerModel.h"

namespace {
// The member pointer picks the text column, so one loop serves all three name maps. A row with
// nullptr there gets no entry, and a lookup falls back to its own default.
QMap<int, QString> column(const char *ControllerModel::*field)
{
    QMap<int, QString> map;
    for (const ControllerModel &row : ControllerModel::all())
        if (row.*field)
            map.insert(row.type, QString::fromLatin1(row.*field));
    return map;
}

QList<int> typesWith(ControllerModel::Trait trait)
{
    QList<int> types;
    for (const ControllerModel &row : ControllerModel::all())
        if (row.has(trait))
            types << row.type;
    return types;
}

QSet<int> typeSet(ControllerModel::Trait trait)
{
    const QList<int> types = typesWith(trait);
    return QSet<int>(types.cbegin(), types.cend());
}

QMap<int, QStringList> programSlotCodes()
{
    QMap<int, QStringList> map;
    for (const ControllerModel &row : ControllerModel::all()) {
        QStringList codes;
        // Numbering starts at 1: three slots give APP_1, APP_2 and APP_3. With 0 slots the list
        // stays empty and the type gets no entry.
        for (int i = 1; i <= row.programSlots; ++i)
            codes << QStringLiteral("APP_%1").arg(i);
        if (!codes.isEmpty())
            map.insert(row.type, codes);
    }
    return map;
}

bool rangeInside(const QByteArray &bytes, int offset, int size)
{
    // Subtracting size from the length, instead of adding it to offset, avoids overflow for a huge
    // offset. Four bytes at offset 2 of a 5-byte reply are refused, as 2 > 1.
    return offset >= 0 && size >= 0 && offset <= bytes.size() - size;
}
} // namespace

const QMap<int, QString> kControllerModelNames = column(&ControllerModel::modelName);
const QMap<int, QString> kControllerDisplayNames = column(&ControllerModel::displayName);
const QMap<int, QString> kControllerCodes = column(&ControllerModel::code);

const QSet<int> kSupportedControllerTypes = typeSet(ControllerModel::Supported);
const QSet<int> kSerialControllerTypes = [] {
    QSet<int> types;
    for (const ControllerModel &row : ControllerModel::all())
        if (row.linkKind == LinkKind::Serial)
            types << row.type;
    return types;
}();
const QSet<int> kBleScanExcludedTypes = typeSet(ControllerModel::BleScanExcluded);
const QList<int> kK210FirmwareTypes = typesWith(ControllerModel::VisionUpdateCheck);

const QStringList kToolsFirmwareCodes = {
    "KP7757", "KP7753", "KP7758", "JQ7757", "JQ7753", "GD7757", "GD7753", "rv157", "RV7755",
    "RV7757", "RV7753", "RV7758", "RV4757", "RV1753", "TN7757", "TN7753", "TN3757", "ZL7757",
};

const QMap<int, QStringList> kProgramSlotCodes = programSlotCodes();

QString controllerDisplayName(int type)
{
    return kControllerDisplayNames.value(type, QStringLiteral("RV 757"));
}

QString controllerCode(int type)
{
    return kControllerCodes.value(type);
}

int controllerTypeFromCode(const QString &code)
{
    // Searches in ascending type order, so if two types share a code the lower one is returned; an
    // unknown code gives 0.
    for (auto it = kControllerCodes.cbegin(); it != kControllerCodes.cend(); ++it)
        if (it.value() == code)
            return it.key();
    return 0;
}

quint16 bytesToUInt16(const QByteArray &bytes, int offset, bool *ok)
{
    const bool inside = rangeInside(bytes, offset, 2);
    if (ok)
        *ok = inside;
    if (!inside)
        return 0;
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData() + offset);
    // Low byte first: 0x34 0x12 gives 0x1234.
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
    // Each byte is widened to unsigned before the shift, so a top byte of 0x80 or more does not
    // shift into an int's sign bit. FF FF FF FF gives -1.
    return qint32(quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24));
}

QString bytesToLatin1(const QByteArray &bytes, int pos, int len)
{
    return QString::fromLatin1(bytes.mid(pos, len));
}
