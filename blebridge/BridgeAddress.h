#pragma once
// The address text of the bridge: a 48-bit Bluetooth address as one lower-case hexadecimal
// number without separators or leading zeros (at least two digits), and BlueZ's colon form.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace airbridge {

QByteArray addressText(uint64_t address);
// Reads an unsigned hexadecimal number in either case with an optional 0x prefix, up to the
// first character that is not a hexadecimal digit; a text without leading digits reads 0.
uint64_t parseAddressText(const char *text, int length);
// "AA:BB:CC:DD:EE:FF" <-> the 48-bit number; a malformed text gives 0.
uint64_t addressFromBluez(const QString &text);
QString bluezAddress(uint64_t address);

} // namespace airbridge
