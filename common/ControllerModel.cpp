/*
 * Describes each controller type by one constant row, and answers questions about a type by
 * reading that row. The row index is the type number, which is checked at compile time, so of()
 * can index the table directly. A type outside the table gets a stand-alone default row instead of
 * an error, and the other functions build on that.
 */
#include "common/ControllerModel.h"

namespace {
using M = ControllerModel;
// The short names from here on are the cell values of the table below.
constexpr LinkKind Ble = LinkKind::Bluetooth;
constexpr LinkKind Serial = LinkKind::Serial;
constexpr TransportKind Ai = TransportKind::Ai;
// Used by rows 10 to 13 only. The model name does not decide the transport: rows 13 and 15 have
// similar names but different transports.
constexpr TransportKind Vanta = TransportKind::Vanta;
constexpr TransportKind Port = TransportKind::Port;
constexpr FrameForm Plain = FrameForm::Controller;
// Row 16 alone uses this frame form, and it is also the only row with the Ymodem download.
constexpr FrameForm Payload = FrameForm::Payload;
constexpr DownloadWay Disk = DownloadWay::UsbDisk;
// Used by rows 1 and 6.
constexpr DownloadWay Hid = DownloadWay::HidChecked;
constexpr DownloadWay Ymodem = DownloadWay::SerialYmodem;
constexpr PaletteFamily NoPalette = PaletteFamily::None;
constexpr PaletteFamily Pro = PaletteFamily::Pro;
constexpr PaletteFamily R4 = PaletteFamily::R4;

// Shared by rows 0, 1, 9, 13, 15 and 21 and by the row for unknown types, so a change of this path
// reaches all of them.
constexpr const char *kDefaultFirmware = "/firmwares/Nerivo7/UPDATE.bin";
// Shared by rows 10 to 12.
constexpr const char *kFabrikFirmware = "/firmwares/fabrik/UPDATE.bin";
// The traits that rows 4 and 14 have in common. UsbDiskDefault is added in row 4 alone, as
// typeOfDisk() expects a single fallback row.
constexpr unsigned kProTraits =
    M::Supported | M::NoPlayButton | M::StartupFirmwareTip | M::VisionModuleUpgrade | M::FirmwareUpdateCheck;

// Columns: type, model name, display name, firmware code;
//   link, transport, frames, download, image suffix, firmware file, SDK folder, palette, program slots,
//   project type, selector type, title label, traits[, USB disk name].
constexpr std::array<ControllerModel, 27> kRows = {{
    {0, nullptr, "", "",
     Ble, Ai, Plain, Disk, "bin", kDefaultFirmware, "Nerivo7", NoPalette, 0, 0, 0, "RV157", 0},
    {1, "Nerivo7", "RV 757", "RV7757",
     Ble, Ai, Plain, Hid, "bin", kDefaultFirmware, "Nerivo7", NoPalette, 0, 1, 1, "RV157",
     M::PlainFirmwareSkipKey | M::TypeQueryNeedsUpgrade},
    {2, "Nerivo3", "RV 757s", "RV7753",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/Nerivo3/UPDATE.bin", "Nerivo3", NoPalette, 3, 2, 2, "RV157",
     M::SlotsAfterSwitch},
    {3, "Nerivo_Mini", "RV 757", "RV7757",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/Nerivo_Mini/UPDATE.bin", "Nerivo_Mini", NoPalette, 0, 3, 3, "RV157", 0},
    {4, "Nerivo1", "RV 157", "RV1757",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/Nerivo1/UPDATE.bin", "Nerivo1", Pro, 0, 4, 4, "RV157",
     kProTraits | M::UsbDiskDefault},
    {5, "Nerivo5", "RV 755", "RV7755",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/Nerivo5/UPDATE.bin", "Nerivo5", NoPalette, 0, 5, 5, "RV157", 0},
    {6, "Nerivo8", "RV 757", "RV7758",
     Ble, Ai, Plain, Hid, "bin", "/firmwares/Nerivo8/UPDATE.bin", "Nerivo8", NoPalette, 0, 1, 1, "RV157", 0},
    {7, "Pivo_V", "KP 757", "KP7757",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/Pivo/UPDATE.bin", "Pivo", NoPalette, 0, 7, 7, "RV157",
     M::KpBluetoothIcon},
    {8, "PIVO_V_KA", "KP 753", "KP7753",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/Pivo_KA/UPDATE.bin", "Pivo_KA", NoPalette, 0, 8, 8, "RV157", 0},
    {9, nullptr, "KP 758", "KP7758",
     Ble, Ai, Plain, Disk, "bin", kDefaultFirmware, "Nerivo7", NoPalette, 0, 9, 9, "RV157", M::NoDownload},
    {10, "VANTA_7757", "TN 757", "TN7757",
     Ble, Vanta, Plain, Disk, "bin", kFabrikFirmware, "Nerivo7", NoPalette, 0, 10, 10, "RV157",
     M::BleScanTypeOne | M::EarlyFirmwareHeader},
    {11, "VANTA_7753", "TN 753", "TN7753",
     Ble, Vanta, Plain, Disk, "bin", kFabrikFirmware, "Nerivo7", NoPalette, 0, 11, 11, "RV157",
     M::BleScanTypeOne | M::EarlyFirmwareHeader},
    {12, "VANTA_7758", "TN 758", "TN7758",
     Ble, Vanta, Plain, Disk, "bin", kFabrikFirmware, "Nerivo7", NoPalette, 0, 12, 12, "RV157",
     M::BleScanTypeOne | M::EarlyFirmwareHeader},
    {13, "ZL_7757", "ZL 757", "ZL7757",
     Ble, Vanta, Plain, Disk, "bin", kDefaultFirmware, "Nerivo7", NoPalette, 0, 13, 13, "RV157",
     M::BleScanTypeOne | M::EarlyFirmwareHeader},
    {14, "Nerivo1753", "RV 153", "RV1753",
     Ble, Ai, Plain, Disk, "tq1", "/firmwares/Nerivo1753/UPDATE.tq1", "Nerivo1753", Pro, 0, 4, 14, "RV157",
     kProTraits, "Korvan RV153 RobotDev"},
    {15, "ZL_7753", "ZL 753", "ZL7753",
     Ble, Ai, Plain, Disk, "bin", kDefaultFirmware, "Nerivo7", NoPalette, 0, 15, 15, "RV157",
     M::BleScanTypeOne | M::BleScanExcluded | M::EarlyFirmwareHeader},
    {16, "Nerivo4", "RV 457", "RV4757",
     Serial, Port, Payload, Ymodem, "bin", "/firmwares/Nerivo4/UPDATE.bin", "Nerivo4", R4, 2, 16, 16, "RV457",
     M::Supported | M::VisionModuleUpgrade | M::FirmwareUpdateCheck},
    {17, "GD_7757", "GD 757", "GD7757",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/GD_7757/UPDATE.bin", "GD_7757", NoPalette, 0, 17, 17, "RV157", 0},
    {18, "GD_7753", "GD 753", "GD7753",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/GD_7753/UPDATE.bin", "GD_7753", NoPalette, 0, 18, 18, "RV157", 0},
    // Downloads look for a USB disk first; the live link and the build's port poll are serial.
    {19, "VANTA_3757", "TN 357", "TN3757",
     Serial, Port, Plain, Disk, "bin", "/firmwares/Vanta3/UPDATE.bin", "Vanta3", NoPalette, 6, 19, 19, "RV157",
     M::StartHatRunsLive},
    {20, "FW_7757", "FW 757", "FW7757",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/FW_7757/UPDATE.bin", "FW_7757", NoPalette, 0, 20, 20, "RV157",
     M::ActionImage},
    {21, "GD_7758", "GD 758", "GD7758",
     Ble, Ai, Plain, Disk, "bin", kDefaultFirmware, "Nerivo7", NoPalette, 0, 21, 21, "RV157",
     M::BleScanTypeOne | M::BleScanExcluded | M::EarlyFirmwareHeader},
    {22, nullptr, nullptr, "K210",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/K210/UPDATE.kfpkg", "Nerivo7", NoPalette, 0, 22, 22, "RV157",
     M::VisionProgram},
    {23, nullptr, nullptr, "K210_CARD",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/K210_CARD/UPDATE.kfpkg", "Nerivo7", NoPalette, 0, 23, 23, "RV157",
     M::VisionProgram | M::VisionUpdateCheck},
    {24, nullptr, nullptr, "K210_FACE",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/K210_FACE/UPDATE.kfpkg", "Nerivo7", NoPalette, 0, 24, 24, "RV157",
     M::VisionProgram | M::VisionUpdateCheck},
    {25, nullptr, nullptr, "K210_LANE",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/K210_LANE/UPDATE.kfpkg", "Nerivo7", NoPalette, 0, 25, 25, "RV157",
     M::VisionProgram | M::VisionUpdateCheck},
    {26, nullptr, nullptr, "K210_LEARN",
     Ble, Ai, Plain, Disk, "bin", "/firmwares/K210_LEARN/UPDATE.kfpkg", "Nerivo7", NoPalette, 0, 26, 26, "RV157",
     M::VisionProgram | M::VisionUpdateCheck},
}};

// What a type without a row reads: no names, the default firmware and SDK folder.
constexpr ControllerModel kUnknown = {
    -1, nullptr, nullptr, nullptr,
    Ble, Ai, Plain, Disk, "bin", kDefaultFirmware, "Nerivo7", NoPalette, 0, -1, -1, "RV157", 0};

// Runs at compile time. A row put in the middle without renumbering those after it, or two rows
// swapped, stops the build; otherwise of() would hand out another controller's data.
constexpr bool rowsInTypeOrder()
{
    for (int i = 0; i < int(kRows.size()); ++i)
        if (kRows[i].type != i)
            return false;
    return true;
}
static_assert(rowsInTypeOrder(), "row i describes controller type i");
} // namespace

// Each row, the unknown one included, names an SDK folder, so the middle of the path is never
// empty.
QString ControllerModel::sdkExampleDir() const
{
    return QStringLiteral("/Nerivo_GCC/%1/example").arg(QLatin1String(sdkFolder));
}

// BleScanExcluded wins over BleScanTypeOne: rows 10 to 13 give 1, while rows 15 and 21 carry both
// traits and give 0.
int ControllerModel::bleScanType() const
{
    return has(BleScanTypeOne) && !has(BleScanExcluded) ? 1 : 0;
}

// The reference is valid for the whole run, and no type is refused: of(-1) and of(27) both give
// the unknown row, whose type is -1. The names can be null, in the unknown row and in some table
// rows such as 22 to 26, so check them before use.
const ControllerModel &ControllerModel::of(int type)
{
    return type >= 0 && type < int(kRows.size()) ? kRows[type] : kUnknown;
}

// Types can share projects: 1 and 6 both have project type 1, and 4 and 14 both have 4.
bool ControllerModel::sameProjects(int type, int running)
{
    const int written = of(type).projectType;
    // Unknown types have project type -1; without the first check two of them would count as a
    // match.
    return written >= 0 && written == of(running).projectType;
}

// An exact match of the disk name wins wherever its row stands, because the fallback is only
// remembered until the loop ends. With the present table row 14 is found by name and any other
// name gives type 4.
int ControllerModel::typeOfDisk(const QString &friendlyName)
{
    int fallback = -1;
    for (const ControllerModel &row : kRows) {
        // The null check matters for an empty friendlyName, which would otherwise equal the
        // missing name of the first row.
        if (row.diskName && friendlyName == QLatin1String(row.diskName))
            return row.type;
        if (row.has(UsbDiskDefault))
            fallback = row.type;
    }
    return fallback;
}

// The index into the array is the controller type, as in of().
const std::array<ControllerModel, 27> &ControllerModel::all()
{
    return kRows;
}
