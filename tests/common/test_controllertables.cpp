// Controller model tables and the reply decoders.
#include "common/ControllerTables.h"

#include <QTest>

// Checks the controller tables and the functions that read them: display name by type number, type
// number by code, and code by type number. It also checks the functions that decode little-endian
// numbers and Latin-1 text from the bytes of a reply. The slots ending in _data feed rows to the
// slot of the same name, which Qt Test then runs once per row. The cases share no state of their
// own, so their order does not matter.
class TestControllerTables : public QObject
{
    Q_OBJECT
private slots:
    void tableShapes()
    {
        QCOMPARE(kControllerModelNames.size(), 20);
        QVERIFY(!kControllerModelNames.contains(9));
        QVERIFY(!kControllerModelNames.contains(0));
        QCOMPARE(kControllerCodes.size(), 27);
        QCOMPARE(kToolsFirmwareCodes.size(), 18);
        QCOMPARE(kToolsFirmwareCodes.at(7), QString("rv157"));
    }

    void displayNames_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        // Type 0 gives an empty name, although tableShapes finds no key 0 in the model names; 22
        // and 99 fall back to RV 757 instead.
        QTest::newRow("0 empty row") << 0 << "";
        QTest::newRow("2") << 2 << "RV 757s";
        QTest::newRow("16") << 16 << "RV 457";
        QTest::newRow("22 no row") << 22 << "RV 757";
        QTest::newRow("99 no row") << 99 << "RV 757";
    }
    void displayNames()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QCOMPARE(controllerDisplayName(type), name);
    }

    void codes_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("type");
        QTest::newRow("shared code gives first") << "RV7757" << 1;
        QTest::newRow("case matters") << "rv1757" << 0;
        QTest::newRow("k210 face") << "K210_FACE" << 24;
        QTest::newRow("type 2 reports 7753") << "RV7753" << 2;
        // An empty code and an unknown one both give 0, so a result of 0 alone does not tell a
        // caller which of the two it passed.
        QTest::newRow("empty matches type 0") << "" << 0;
        QTest::newRow("unknown") << "JQ7757" << 0;
    }
    void codes()
    {
        QFETCH(QString, code);
        QFETCH(int, type);
        QCOMPARE(controllerTypeFromCode(code), type);
    }

    void codeWithoutModelName()
    {
        // Type 9 has a code but no model name, so the two tables must not be assumed to have the
        // same keys.
        QCOMPARE(controllerCode(9), QString("KP7758"));
        QCOMPARE(controllerCode(40), QString());
    }

    void decoders_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("ok16");
        QTest::addColumn<int>("value16");
        QTest::addColumn<bool>("ok32");
        QTest::addColumn<qint64>("value32");
        QTest::newRow("le16") << QByteArray("\x34\x12", 2) << 0 << true << 0x1234 << false << qint64(0);
        // The 16-bit read is unsigned and stays 65535, while the same bytes read as 32 bits are
        // signed and give -1.
        QTest::newRow("minus one") << QByteArray("\xff\xff\xff\xff", 4) << 0 << true << 0xffff << true
                                   << qint64(-1);
        // Offset 1 in five bytes leaves exactly four, the last position where a 32-bit read still
        // fits.
        QTest::newRow("offset") << QByteArray("\x00\x01\x02\x03\x04", 5) << 1 << true << 0x0201 << true
                                << qint64(0x04030201);
        QTest::newRow("short reply") << QByteArray("\x01", 1) << 0 << false << 0 << false << qint64(0);
        QTest::newRow("offset past end") << QByteArray("\x01\x02", 2) << 1 << false << 0 << false << qint64(0);
        QTest::newRow("negative offset") << QByteArray("\x01\x02", 2) << -1 << false << 0 << false << qint64(0);
    }
    void decoders()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, offset);
        QFETCH(bool, ok16);
        QFETCH(int, value16);
        QFETCH(bool, ok32);
        QFETCH(qint64, value32);
        // The flag starts as the opposite of the expected result, so a decoder that never writes
        // it fails the check.
        bool ok = !ok16;
        QCOMPARE(int(bytesToUInt16(bytes, offset, &ok)), value16);
        QCOMPARE(ok, ok16);
        ok = !ok32;
        QCOMPARE(qint64(bytesToInt32(bytes, offset, &ok)), value32);
        QCOMPARE(ok, ok32);
    }

    void latin1FollowsMid()
    {
        QCOMPARE(bytesToLatin1("abcdef", 2, 3), QString("cde"));
        // A length that runs past the end is cut to what is there, and a start past the end gives
        // an empty text.
        QCOMPARE(bytesToLatin1("abcdef", 4, 10), QString("ef"));
        QCOMPARE(bytesToLatin1("abc", 10, 2), QString());
    }

    void typeSets()
    {
        QCOMPARE(kSupportedControllerTypes, (QSet<int>{4, 14, 16}));
        QCOMPARE(kSerialControllerTypes, (QSet<int>{16, 19}));
        // The update check covers the K210 program images (card, face, lane, learn); the base
        // image of type 22 is flashed by the K210 dialog, not checked.
        QCOMPARE(kK210FirmwareTypes, (QList<int>{23, 24, 25, 26}));
        QCOMPARE(kProgramSlotCodes.keys(), (QList<int>{2, 16, 19}));
        QCOMPARE(kProgramSlotCodes.value(19).size(), 6);
    }
};

QTEST_GUILESS_MAIN(TestControllerTables)
#include "test_controllertables.moc"
