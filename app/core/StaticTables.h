#pragma once
// Small process-wide tables and values of the block IDE: menu vocabularies, special block
// colours, outline metrics, generated-code headers and the Python-to-C token pairs. Literal values are constexpr
// here (no initialisation order to care about); the few built at run time are below them.

#include <QSize>
#include <QString>

#include <climits>

// Media menus: drop-down menu ids whose options are sounds or images.
struct MediaMenuKindRow {
    const char *menuId;
    int kind;
};
constexpr int kMediaKindSound = 1;
constexpr int kMediaKindImage = 2;
// Ascending by menu id.
constexpr MediaMenuKindRow kMediaMenuKinds[] = {
    {"buzzer", kMediaKindSound},
    {"images_type", kMediaKindImage},
    {"soundType", kMediaKindSound},
    {"soundType_k7", kMediaKindSound},
    {"soundType_pro", kMediaKindSound},
};
// The kind of a menu id; 0 when the menu is no media menu.
int mediaMenuKind(const QString &menuId);

// Menu ids with a meaning of their own: the three LED slot kinds and "no menu".
constexpr char kEmoticonMenuId[] = "emoticon";
constexpr char kSymbolMenuId[] = "symbol";
constexpr char kCustomMenuId[] = "custom";
constexpr char kNullMenuId[] = "null";

// Palette categories whose page is rebuilt on request: procedures and variables.
constexpr int kRefreshablePaletteCategories[] = {3, 7};
bool isRefreshablePaletteCategory(int category);

// Opcodes of the arithmetic and comparison reporters, in this order.
constexpr const char *kArithmeticOperators[] = {"+", "-", "*", "/"};
constexpr const char *kComparisonOperators[] = {"<", "=", ">"};
// Whether opcode is in either list.
bool isArithmeticOrComparisonOperator(const QString &opcode);

// Clipboard MIME types. They are formed before the application name is set, so nothing
// stands in front of the suffix; copy and paste between instances rely on these strings.
constexpr char kProjectClipboardFormat[] = "/project";
constexpr char kLedMatrixClipboardFormat[] = "/led-matrix";

// Entries of a block project file stored as an archive.
constexpr char kProjectArchiveProgramEntry[] = "brikka.json";
constexpr char kProjectArchiveActionEntry[] = "action.json";

// Colours of special blocks, 0xRRGGBB.
constexpr int kProcedureBlockColor = 0x3170F0;     // definition hat, prototype, call
constexpr int kParameterBlockColor = 0x09ACF2;     // getParam reporters
constexpr int kVariableBlockColor = 0xF0C800;      // rgb(240, 200, 0)
constexpr int kListBlockColor = 0xCC5B22;
constexpr int kCodeBlockColor = 0xF7931E;          // raw code blocks
constexpr int kMenuCopyFallbackColor = 0x64C8FF;   // rgb(100, 200, 255): no block to copy from

// x positions of the notch in a block's top edge and the empty mouth height of C blocks,
// derived from the outline's notch start and depth.
struct NotchMetrics {
    static constexpr int kStart = 13;
    static constexpr int kDepth = 5;
    static constexpr int kBottomLeftX = kStart + kDepth;           // 18
    static constexpr int kBottomRightX = kBottomLeftX + 8;         // 26
    static constexpr int kTopRightX = kBottomRightX + kDepth;      // 31
    static constexpr int kEmptyMouthHeight = kDepth + 19;          // 24
};

// First text of generated programs.
constexpr char kCCodeHeader[] = "#include \"korvanite.h\"\n";
constexpr char kPythonCodeHeader[] = "from korvanite import *";

// Plain text replacements from Python to C, applied one after the other in this order,
// which is ascending order of the Python text.
struct TokenPair {
    const char *python;
    const char *c;
};
constexpr TokenPair kPythonToCTokens[] = {
    {"\t", "    "},
    {" and ", "&&"},
    {" or ", "||"},
    {"#", "//"},
    {"'", "\""},
    {":", ""},
    {"False", "false"},
    {"True", "true"},
    {"Volturn.", ""},
    {"def", "void"},
    {"elif", "else if"},
    {"import Volturn", ""},
    {"not", "!"},
    {"print", "Printf"},
};

// Vertical scroll bar of the servo editor's scroll areas.
constexpr char kServoScrollBarStyle[] =
    "QScrollBar:vertical{width:8px;background:rgba(0,0,0,0%);margin:0px;padding:0px;}"
    "QScrollBar::handle:vertical{width:8px;background:rgba(181,229,238,50%);border-radius:4px;min-height:20px;}"
    "QScrollBar::handle:vertical:hover{width:8px;background:rgba(181,229,238,100%);border-radius:4px;min-height:20px;}"
    "QScrollBar::add-line:vertical{subcontrol-origin:margin;border:1px solid transparent;}"
    "QScrollBar::sub-line:vertical{subcontrol-origin:margin;border:1px solid transparent;}";

// Servo editor frames and group widget.
constexpr int kServoFrameGreen = 0x92D50B;   // rgb(146, 213, 11)
constexpr int kServoFrameOrange = 0xFC6B12;  // rgb(252, 107, 18)
constexpr int kServoFrameBlue = 0x01A0E2;    // rgb(1, 160, 226)
constexpr QSize kServoGroupSize(160, 50);

// Comment notes and the raw code block's text area.
constexpr int kCommentArrowColor = 0x808080;
constexpr int kCommentNoteLightColor = 0xFFFFD2;
constexpr int kCommentNoteDarkColor = 0xFFFFA5;
constexpr int kCodeBlockTextAreaColor = 0xFFFFFF;

// A size meaning "not set yet".
constexpr QSize kUnsetSize(INT_MIN, INT_MIN);

// Registers "uint64_t" for queued signals. Runs before main from this table's source file;
// start-up may call it again (it is idempotent) so the registration never depends on link
// order.
void registerCoreMetaTypes();
