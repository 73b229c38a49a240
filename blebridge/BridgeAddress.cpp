/*
 * Converts 48-bit Bluetooth addresses between their number and two text forms: the bridge's plain
 * hexadecimal and BlueZ's colon form. The two readers differ in strictness: the plain one keeps
 * the digits before the first bad character, the BlueZ one gives 0 for the whole text.
 */
#include "BridgeAddress.h"

#include <QStringList>

namespace airbridge {

QByteArray addressText(uint64_t address)
{
    // 0x5 becomes "05", but 0xabc stays "abc": padding only secures two digits, not an even count.
    QByteArray text = QByteArray::number(qulonglong(address), 16);
    if (text.size() < 2)
        text.prepend('0');
    return text;
}

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

uint64_t parseAddressText(const char *text, int length)
{
    if (!text || length <= 0)
        return 0;
    int i = 0;
    if (length >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        i = 2;
    uint64_t value = 0;
    for (; i < length; ++i) {
        const int digit = hexDigit(text[i]);
        if (digit < 0)
            break;
        // Each digit moves the earlier ones up four bits, so "0x1Fg" reads 0x1f.
        value = (value << 4) | uint64_t(digit);
    }
    return value;
}

uint64_t addressFromBluez(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 6)
        return 0;
    uint64_t value = 0;
    for (const QString &part : parts) {
        bool ok = false;
        const uint byte = part.toUInt(&ok, 16);
        if (!ok || part.size() != 2)
            return 0;
        value = (value << 8) | byte;
    }
    return value;
}

QString bluezAddress(uint64_t address)
{
    QStringList parts;
    // Shift 40 yields the highest byte first; bits above 48 are dropped.
    for (int shift = 40; shift >= 0; shift -= 8)
        parts << QStringLiteral("%1").arg(uint((address >> shift) & 0xFF), 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(':'));
}

} // namespace airbridge
