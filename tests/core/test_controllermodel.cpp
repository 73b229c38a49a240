// The controller model rows: the names and per-model facts each type carries, and what a
// type without a row reads.
#include "app/core/CommonHelper.h"
#include "common/ControllerModel.h"
#include "common/ControllerTables.h"

#include <QTest>

using M = ControllerModel;
// Makes the enums storable in QVariant, which the test columns use. The macro has to stand at
// global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(LinkKind)
Q_DECLARE_METATYPE(TransportKind)
Q_DECLARE_METATYPE(FrameForm)
Q_DECLARE_METATYPE(DownloadWay)
Q_DECLARE_METATYPE(PaletteFamily)

namespace {
// Shows a null pointer as "-" so that it differs from an empty string: type 0 has no model name at
// all but an empty display name.
QString text(const char *s)
{
    return s ? QString::fromLatin1(s) : QStringLiteral("-");
}

// The traits as names, so a failing row says which fact differs.
QStringList traitNames(const ControllerModel &row)
{
    // The order here fixes the order of the names in the result, and the expected lists in
    // rows_data must follow it. A trait that is not listed here would not show up in any
    // comparison.
    static const QList<QPair<M::Trait, QString>> names = {
        {M::Supported, "supported"},
        {M::NoPlayButton, "no-play"},
        {M::StartupFirmwareTip, "fw-tip"},
        {M::VisionModuleUpgrade, "k210-upgrade"},
        {M::ActionImage, "action-image"},
        {M::BleScanExcluded, "scan-excluded"},
        {M::BleScanTypeOne, "scan-one"},
        {M::VisionProgram, "k210-program"},
        {M::StartHatRunsLive, "start-hat"},
        {M::SlotsAfterSwitch, "slots-on-switch"},
        {M::PlainFirmwareSkipKey, "plain-skip-key"},
        {M::FirmwareUpdateCheck, "fw-check"},
        {M::EarlyFirmwareHeader, "early-header"},
        {M::TypeQueryNeedsUpgrade, "type-query-upgrade"},
        {M::NoDownload, "no-download"},
        {M::KpBluetoothIcon, "kp-icon"},
        {M::UsbDiskDefault, "disk-default"},
    };
    QStringList out;
    for (const auto &n : names)
        if (row.has(n.first))
            out << n.second;
    return out;
}
} // namespace

// These tests only read the model table and the lookups built on it, so they leave no state behind
// and do not depend on their order.
class TestControllerModel : public QObject
{
    Q_OBJECT
private slots:
    // Writes out the expected facts of types 0 to 26. The cells of a row must follow the columns
    // in order and type, since Qt Test checks each value against its column as it is streamed in.
    void rows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("code");
        QTest::addColumn<LinkKind>("link");
        QTest::addColumn<TransportKind>("transport");
        QTest::addColumn<FrameForm>("frames");
        QTest::addColumn<DownloadWay>("download");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("sdk");
        QTest::addColumn<PaletteFamily>("palette");
        QTest::addColumn<int>("slots");
        QTest::addColumn<int>("projectType");
        QTest::addColumn<int>("selectorType");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("traits");

        const LinkKind ble = LinkKind::Bluetooth, serial = LinkKind::Serial;
        const DownloadWay disk = DownloadWay::UsbDisk, hid = DownloadWay::HidChecked,
                          ymodem = DownloadWay::SerialYmodem;
        const TransportKind ai = TransportKind::Ai, vanta = TransportKind::Vanta, port = TransportKind::Port;
        const FrameForm plain = FrameForm::Controller;
        const PaletteFamily none = PaletteFamily::None;
        const QString fw7 = "/firmwares/Nerivo7/UPDATE.bin", sdk7 = "/Nerivo_GCC/Nerivo7/example";
        const QString fabrik = "/firmwares/fabrik/UPDATE.bin";
        // Common to types 4 and 14. Type 4 adds "disk-default" behind it, which fits the order of
        // traitNames.
        const QStringList pro = {"supported", "no-play", "fw-tip", "k210-upgrade", "fw-check"};
        // Uses the type number as the row's name and as its first cell. The return type is spelled
        // out as a reference because the caller goes on streaming into that same row, and a plain
        // auto return would try to copy it.
        auto row = [](int type) -> QTestData & { return QTest::newRow(qPrintable(QString::number(type))) << type; };

        // Type 0 has a row of its own: its display name and code are empty strings, whereas a
        // number without a row has null pointers there.
        row(0) << "-" << "" << ""
            << ble << ai << plain << disk << "bin"
            << fw7 << sdk7
            << none << 0 << 0 << 0 << "RV157" << QStringList();
        // Types 1 and 6 are the rows that download by HidChecked. The Nerivo7 image and example
        // folder named here are also what rows without their own fall back to.
        row(1) << "Nerivo7" << "RV 757" << "RV7757"
            << ble << ai << plain << hid << "bin"
            << fw7 << sdk7
            << none << 0 << 1 << 1 << "RV157" << QStringList{"plain-skip-key", "type-query-upgrade"};
        row(2) << "Nerivo3" << "RV 757s" << "RV7753"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/Nerivo3/UPDATE.bin" << "/Nerivo_GCC/Nerivo3/example"
            << none << 3 << 2 << 2 << "RV157" << QStringList{"slots-on-switch"};
        row(3) << "Nerivo_Mini" << "RV 757" << "RV7757"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/Nerivo_Mini/UPDATE.bin" << "/Nerivo_GCC/Nerivo_Mini/example"
            << none << 0 << 3 << 3 << "RV157" << QStringList();
        row(4) << "Nerivo1" << "RV 157" << "RV1757"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/Nerivo1/UPDATE.bin" << "/Nerivo_GCC/Nerivo1/example"
            << PaletteFamily::Pro << 0 << 4 << 4 << "RV157" << pro + QStringList{"disk-default"};
        row(5) << "Nerivo5" << "RV 755" << "RV7755"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/Nerivo5/UPDATE.bin" << "/Nerivo_GCC/Nerivo5/example"
            << none << 0 << 5 << 5 << "RV157" << QStringList();
        // Has its own image and example, but its project and selector types are both 1, so its
        // projects are stored as type 1.
        row(6) << "Nerivo8" << "RV 757" << "RV7758"
            << ble << ai << plain << hid << "bin"
            << "/firmwares/Nerivo8/UPDATE.bin" << "/Nerivo_GCC/Nerivo8/example"
            << none << 0 << 1 << 1 << "RV157" << QStringList();
        row(7) << "Pivo_V" << "KP 757" << "KP7757"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/Pivo/UPDATE.bin" << "/Nerivo_GCC/Pivo/example"
            << none << 0 << 7 << 7 << "RV157" << QStringList{"kp-icon"};
        row(8) << "PIVO_V_KA" << "KP 753" << "KP7753"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/Pivo_KA/UPDATE.bin" << "/Nerivo_GCC/Pivo_KA/example"
            << none << 0 << 8 << 8 << "RV157" << QStringList();
        // The display name and code are set but the model name is null, so a project saved under
        // this type has no name to be found by.
        row(9) << "-" << "KP 758" << "KP7758"
            << ble << ai << plain << disk << "bin"
            << fw7 << sdk7
            << none << 0 << 9 << 9 << "RV157" << QStringList{"no-download"};
        // Types 10, 11 and 12 share one firmware image. Type 13 has the same transport and traits
        // but takes the Nerivo7 image.
        row(10) << "VANTA_7757" << "TN 757" << "TN7757"
            << ble << vanta << plain << disk << "bin"
            << fabrik << sdk7
            << none << 0 << 10 << 10 << "RV157" << QStringList{"scan-one", "early-header"};
        row(11) << "VANTA_7753" << "TN 753" << "TN7753"
            << ble << vanta << plain << disk << "bin"
            << fabrik << sdk7
            << none << 0 << 11 << 11 << "RV157" << QStringList{"scan-one", "early-header"};
        row(12) << "VANTA_7758" << "TN 758" << "TN7758"
            << ble << vanta << plain << disk << "bin"
            << fabrik << sdk7
            << none << 0 << 12 << 12 << "RV157" << QStringList{"scan-one", "early-header"};
        row(13) << "ZL_7757" << "ZL 757" << "ZL7757"
            << ble << vanta << plain << disk << "bin"
            << fw7 << sdk7
            << none << 0 << 13 << 13 << "RV157" << QStringList{"scan-one", "early-header"};
        // The project type folds to 4 while the selector type stays 14, so the two must not be
        // swapped. It is also the row whose image ends in tq1.
        row(14) << "Nerivo1753" << "RV 153" << "RV1753"
            << ble << ai << plain << disk << "tq1"
            << "/firmwares/Nerivo1753/UPDATE.tq1" << "/Nerivo_GCC/Nerivo1753/example"
            << PaletteFamily::Pro << 0 << 4 << 14 << "RV157" << pro;
        // Carries both scan traits, as 21 does. Exclusion wins over "scan-one", which the
        // bleScanType test checks.
        row(15) << "ZL_7753" << "ZL 753" << "ZL7753"
            << ble << ai << plain << disk << "bin"
            << fw7 << sdk7
            << none << 0 << 15 << 15 << "RV157" << QStringList{"scan-excluded", "scan-one", "early-header"};
        // Differs from the other rows in several facts at once: payload frames, serial ymodem
        // download and the title RV457. It shares the serial link and the port transport with type
        // 19, which keeps controller frames and the disk download.
        row(16) << "Nerivo4" << "RV 457" << "RV4757"
            << serial << port << FrameForm::Payload << ymodem << "bin"
            << "/firmwares/Nerivo4/UPDATE.bin" << "/Nerivo_GCC/Nerivo4/example"
            << PaletteFamily::R4 << 2 << 16 << 16 << "RV457" << QStringList{"supported", "k210-upgrade", "fw-check"};
        row(17) << "GD_7757" << "GD 757" << "GD7757"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/GD_7757/UPDATE.bin" << "/Nerivo_GCC/GD_7757/example"
            << none << 0 << 17 << 17 << "RV157" << QStringList();
        row(18) << "GD_7753" << "GD 753" << "GD7753"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/GD_7753/UPDATE.bin" << "/Nerivo_GCC/GD_7753/example"
            << none << 0 << 18 << 18 << "RV157" << QStringList();
        row(19) << "VANTA_3757" << "TN 357" << "TN3757"
            << serial << port << plain << disk << "bin"
            << "/firmwares/Vanta3/UPDATE.bin" << "/Nerivo_GCC/Vanta3/example"
            << none << 6 << 19 << 19 << "RV157" << QStringList{"start-hat"};
        row(20) << "FW_7757" << "FW 757" << "FW7757"
            << ble << ai << plain << disk << "bin"
            << "/firmwares/FW_7757/UPDATE.bin" << "/Nerivo_GCC/FW_7757/example"
            << none << 0 << 20 << 20 << "RV157" << QStringList{"action-image"};
        row(21) << "GD_7758" << "GD 758" << "GD7758"
            << ble << ai << plain << disk << "bin"
            << fw7 << sdk7
            << none << 0 << 21 << 21 << "RV157" << QStringList{"scan-excluded", "scan-one", "early-header"};
        const char *k210[] = {"K210", "K210_CARD", "K210_FACE", "K210_LANE", "K210_LEARN"};
        // The array index is the type less 22, so 22 reads K210 and 26 reads K210_LEARN. The code
        // also names the firmware folder: 24 gives /firmwares/K210_FACE/UPDATE.kfpkg. The image
        // suffix stays "bin" even though the file ends in kfpkg.
        for (int type = 22; type <= 26; ++type) {
            const QString code = k210[type - 22];
            row(type) << "-" << "-" << code
                << ble << ai << plain << disk << "bin"
                << "/firmwares/" + code + "/UPDATE.kfpkg" << sdk7
                << none << 0 << type << type << "RV157" << QStringList{"k210-program"};
        }
    }
    void rows()
    {
        QFETCH(int, type);
        const ControllerModel &m = ControllerModel::of(type);
        // Shows that the lookup found this type's own row and not the default one, whose facts
        // agree with several rows.
        QCOMPARE(m.type, type);
        // QTEST compares with the named column of the current row, so no QFETCH is needed for it.
        QTEST(text(m.modelName), "model");
        QTEST(text(m.displayName), "display");
        QTEST(text(m.code), "code");
        QTEST(m.linkKind, "link");
        QTEST(m.transport, "transport");
        QTEST(m.frames, "frames");
        QTEST(m.download, "download");
        QTEST(text(m.imageSuffix), "suffix");
        QTEST(text(m.firmwareFile), "firmware");
        QTEST(m.sdkExampleDir(), "sdk");
        QTEST(m.palette, "palette");
        QTEST(m.programSlots, "slots");
        QTEST(m.projectType, "projectType");
        QTEST(m.selectorType, "selectorType");
        QTEST(text(m.titleLabel), "title");
        QTEST(traitNames(m), "traits");
    }

    // A type without a row reads the defaults that the lookups promise.
    void typeWithoutRow_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("negative") << -1;
        // One past 26, the last type with a row, so this catches a bound that is off by one.
        QTest::newRow("past the table") << 27;
        QTest::newRow("far past") << 99;
    }
    void typeWithoutRow()
    {
        QFETCH(int, type);
        const ControllerModel &m = ControllerModel::of(type);
        // The pointers themselves must be null, and code that reads these fields has to allow for
        // that. The lookups below put a default in their place: the display name becomes "RV 757"
        // and the paths those of Nerivo7.
        QVERIFY(!m.modelName && !m.displayName && !m.code);
        QCOMPARE(controllerDisplayName(type), QString("RV 757"));
        // Goes through the default row's project type, which must not lead to the name of a real
        // model.
        QCOMPARE(CommonHelper::controllerName(m.projectType), QString());
        QCOMPARE(m.sdkExampleDir(), QString("/Nerivo_GCC/Nerivo7/example"));
        QCOMPARE(CommonHelper::firmwarePath(type),
                 QCoreApplication::applicationDirPath() + "/firmwares/Nerivo7/UPDATE.bin");
        QCOMPARE(m.linkKind, LinkKind::Bluetooth);
        QVERIFY(m.hasPlayButton());
        // No trait bit may be set, so a number without a row gains no special behaviour, and
        // hasPlayButton above still answers true.
        QCOMPARE(m.traits, 0u);
    }

    // Only types 10 to 13 ask the Bluetooth scan for type 1: 15 and 21 are excluded.
    void bleScanType()
    {
        QList<int> typeOne;
        for (const ControllerModel &m : ControllerModel::all())
            if (m.bleScanType() == 1)
                typeOne << m.type;
        // Comparing whole lists also checks that all() yields the rows in rising order of type.
        QCOMPARE(typeOne, (QList<int>{10, 11, 12, 13}));
    }

    // The USB disk tells the two disk models apart: the one disk of its own, any other disk
    // (a memory stick the user agreed to write to included) is the default model's.
    void usbDiskModel_data()
    {
        QTest::addColumn<QString>("disk");
        QTest::addColumn<int>("type");
        QTest::newRow("RV 153 disk") << "Korvan RV153 RobotDev" << 14;
        QTest::newRow("RV 157 disk") << "Korvan Flash Robot Disk USB Device" << 4;
        QTest::newRow("RV 157 disk as sysfs names it") << "Korvan Flash Robot Disk" << 4;
        QTest::newRow("memory stick") << "SanDisk Cruzer Blade" << 4;
        // An empty disk name must not match the rows that have no disk name. It ends at type 4
        // like any other unknown disk.
        QTest::newRow("no name") << "" << 4;
    }
    void usbDiskModel()
    {
        QFETCH(QString, disk);
        QTEST(ControllerModel::typeOfDisk(disk), "type");
        QList<int> named;
        for (const ControllerModel &m : ControllerModel::all())
            if (m.diskName)
                named << m.type;
        // Type 14 is the one row with a disk name. Type 4 needs none because it is the answer when
        // nothing matches, and a name added to another row would make this check fail.
        QCOMPARE(named, QList<int>{14});
        QVERIFY(!ControllerModel::of(-1).diskName);
    }

    // A project saved under a folded type opens as the type its model name names.
    void projectTypeRoundTrips_data()
    {
        QTest::addColumn<int>("saved");
        QTest::addColumn<int>("opened");
        // Type 14 has project type 4, whose model name Nerivo1 reads back as 4. In the same way 6
        // goes through 1 and Nerivo7 to 1.
        QTest::newRow("14 opens as 4") << 14 << 4;
        QTest::newRow("6 opens as 1") << 6 << 1;
        QTest::newRow("16 keeps") << 16 << 16;
        // Project type 9 has no model name, so the text is empty and the way back gives 0.
        QTest::newRow("9 has no name") << 9 << 0;
    }
    void projectTypeRoundTrips()
    {
        QFETCH(int, saved);
        // Follows the path of a saved project: the type is folded to its project type, that
        // becomes a name, and the name alone decides which type is opened.
        const QString name = CommonHelper::controllerName(ControllerModel::of(saved).projectType);
        QTEST(CommonHelper::controllerType(name), "opened");
    }
};

// The table and its lookups need no window, but firmwarePath needs the application object for the
// program's folder, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestControllerModel)
#include "test_controllermodel.moc"
