#pragma once
// Every controller model the IDE knows, one row per controller type (0 to 26): its names
// and the per-model facts the rest of the program decides on. Code asks the row
// (ControllerModel::of(type).linkKind == LinkKind::Serial) rather than comparing type
// numbers, so a model's behaviour is read in one place. Constant data, usable before main
// and from any thread.

#include <QString>

#include <array>

// How the live run and the port button reach the controller.
enum class LinkKind { Bluetooth, Serial };

// How the build step hands a program image to the controller.
enum class DownloadWay {
    UsbDisk,       // copied onto the controller's USB disk
    HidChecked,    // the controller's type is checked over USB HID before the build
    SerialYmodem,  // a YMODEM transfer over the serial port
};

// Which transporter carries the live run's requests (numbered as the transporter kinds).
enum class TransportKind { Ai = 1, Vanta = 2, Port = 3 };

// The frame form of the controller's protocol: plain controller frames or payload frames.
enum class FrameForm { Controller, Payload };

// Which set of page lists the block palette shows.
enum class PaletteFamily { None, Pro, R4 };

struct ControllerModel {
    // Yes-or-no facts of a model, combined in `traits`.
    enum Trait : unsigned {
        Supported = 1u << 0,            // the IDE can be switched to it; others fall back at start-up
        NoPlayButton = 1u << 1,         // download only: the canvas has no live-run play button
        StartupFirmwareTip = 1u << 2,   // the newer-firmware tip: toolbar at start-up, update dialog after a check
        VisionModuleUpgrade = 1u << 3,  // the More menu offers the AI vision module upgrade
        ActionImage = 1u << 4,          // a download carries the action editor's image
        BleScanExcluded = 1u << 5,      // never asks the Bluetooth scan for type 1
        BleScanTypeOne = 1u << 6,       // asks the Bluetooth scan for type 1 unless excluded
        VisionProgram = 1u << 7,        // a program of the K210 vision module, not a controller
        StartHatRunsLive = 1u << 8,     // the start-button hat runs in a live run
        SlotsAfterSwitch = 1u << 9,     // the program-name field turns to its slot list on a switch
        PlainFirmwareSkipKey = 1u << 10,  // the skipped firmware version key carries no model name
        VisionUpdateCheck = 1u << 11,   // the update dialog checks this vision program (not the base image)
        FirmwareUpdateCheck = 1u << 12,   // the update dialog checks the controller firmware carried for it
        EarlyFirmwareHeader = 1u << 13,   // its firmware keeps the version at 32 and the project id at 80
        TypeQueryNeedsUpgrade = 1u << 14, // no reply to the HID type query means firmware too old to answer
        NoDownload = 1u << 15,            // takes neither program downloads nor firmware upgrades
        KpBluetoothIcon = 1u << 16,       // the Bluetooth device list shows the KP controller's picture
        UsbDiskDefault = 1u << 17,        // a USB disk whose name tells no model is taken for this one
    };

    int type;
    const char *modelName;    // nullptr: none; stored in configuration and projects
    const char *displayName;  // nullptr: none, shown as "RV 757"; what the user sees
    const char *code;         // firmware model code the controller reports
    LinkKind linkKind;
    TransportKind transport;
    FrameForm frames;
    DownloadWay download;
    const char *imageSuffix;   // ending of the built program image
    const char *firmwareFile;  // the firmware the application carries, under its folder
    const char *sdkFolder;     // the SDK folder under "/Nerivo_GCC/"
    PaletteFamily palette;
    int programSlots;          // program slots offered instead of a free name; 0: a free name
    int projectType;           // the type whose model name a project file carries; -1: none
    int selectorType;          // the tile the controller selector preselects for it
    const char *titleLabel;    // model label of the window title and the about box
    unsigned traits;
    // The product name its USB disk reports where that tells it from the default disk model
    // (UsbDiskDefault); nullptr: none.
    const char *diskName = nullptr;

    bool has(Trait trait) const { return (traits & trait) != 0; }
    bool hasPlayButton() const { return !has(NoPlayButton); }
    // The SDK example folder the build writes and makes in, under the application folder.
    QString sdkExampleDir() const;
    // 1 or 0: the scan type the Bluetooth dialog asks for.
    int bleScanType() const;

    // The row of `type`; a type outside 0 to 26 gets a row of defaults (type -1, no names).
    static const ControllerModel &of(int type);
    // Whether a project made under `type` is one of the `running` controller's: the same
    // model, or one that writes the same model name into its projects (RV 153 writes RV
    // 157's). Only a project of another controller needs the switch and its restart.
    static bool sameProjects(int type, int running);
    // The type a USB disk of this product name belongs to: the row naming the disk, else the
    // default disk model.
    static int typeOfDisk(const QString &friendlyName);
    static const std::array<ControllerModel, 27> &all();
};
