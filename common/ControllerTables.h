#pragma once
// Lookups over the controller models (ControllerModel): the name columns as maps by type and
// the sets of types that share a fact. Built before main from the rows, read-only afterwards.

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

extern const QMap<int, QString> kControllerModelNames;    // stored in configuration and projects
extern const QMap<int, QString> kControllerDisplayNames;  // shown to the user
extern const QMap<int, QString> kControllerCodes;         // reported by the controller's firmware

extern const QSet<int> kSupportedControllerTypes;  // 4, 14, 16
extern const QSet<int> kSerialControllerTypes;     // 16, 19
extern const QSet<int> kBleScanExcludedTypes;      // 15, 21
extern const QList<int> kK210FirmwareTypes;        // the K210 program types 23 to 26, in check order

extern const QStringList kToolsFirmwareCodes;

// Which types have a program-slot list, and the slot codes each offers. The slot entries
// themselves belong to the program-name field, which turns these codes into its items.
extern const QMap<int, QStringList> kProgramSlotCodes;

QString controllerDisplayName(int type);
QString controllerCode(int type);
int controllerTypeFromCode(const QString &code);

// Little-endian decoders for controller replies. A range that does not lie inside the reply
// sets *ok to false and yields 0; replies come from outside and may be short.
quint16 bytesToUInt16(const QByteArray &bytes, int offset, bool *ok = nullptr);
qint32 bytesToInt32(const QByteArray &bytes, int offset, bool *ok = nullptr);
QString bytesToLatin1(const QByteArray &bytes, int pos, int len);
