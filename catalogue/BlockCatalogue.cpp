/*
 * Fills the process-wide catalogue table with block rows and answers lookups by opcode, spec word
 * and category. init() runs the row builders, then sets up the tables that go with the rows and
 * the category tabs. findRow() reads the catalogue, while the category lookups read the palette
 * held by CommandList, so their answers can change with the loaded controller type. Rows and tabs
 * are appended, not replaced, so a second init() would double them.
 */
#include "catalogue/BlockCatalogue.h"

#include "args/ArgHintTable.h"
#include "catalogue/ColorNameMap.h"
#include "catalogue/CommandList.h"
#include "app/core/CommonHelper.h"
#include "args/MenuTable.h"
#include "catalogue/ReporterRangeTable.h"
#include "catalogue/RowDef.h"
#include "catalogue/SpecIconMap.h"
#include "app/core/TRText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Constant form of a CategoryTab: initCategoryTabs() turns the literals into strings and swaps the
// label key for its translated text.
struct CategoryTabDef {
    const char *pressedIcon;
    const char *normalIcon;
    int category;
    const char *labelKey;
    int rgb;
};

// Categories 8 and 9 share the motion and sensor looks; 22 and 24 have no tab.
const CategoryTabDef kCategoryTabs[] = {
    {":/action_pre_std.png", ":/action_nol_std.png", 0, "k_motion", 0xff5975},
    {":/sensor_pre_std.png", ":/sensor_nol_std.png", 1, "k_sensor", 0x8066f9},
    {":/control_pre.png", ":/control_nol.png", 2, "k_control", 0xffb036},
    {":/program_pre.png", ":/program_nol.png", 3, "k_program", 0x12e6de},
    {":/action_pre_std.png", ":/action_nol_std.png", 8, "k_motion", 0xff5975},
    {":/sensor_pre_std.png", ":/sensor_nol_std.png", 9, "k_sensor", 0x8066f9},
    {":/math_pre_std.png", ":/math_nol_std.png", 4, "k_operate", 0x5ae05a},
    {":/variable_pre_std.png", ":/variable_nol_std.png", 7, "k_variable", 0xebce42},
    {":/av_pre_std.png", ":/av_nol_std.png", 13, "k_AV", 0x5ba6ff},
    {":/logic_pre_std.png", ":/logic_nol_std.png", 14, "k_logic", 0x29c6fa},
    {":/loop_pre_std.png", ":/loop_nol_std.png", 15, "k_loop", 0xffb03b},
    {":/av_pre_std.png", ":/av_nol_std.png", 21, "k_event", 0x12e6de},  // rgb(18, 230, 222)
    {":/advance_pre.png", ":/advance_nol.png", 5, "k_senior", 0x5ba6ff},
    {":/patrolline_pre_std.png", ":/patrolline_nol_std.png", 6, "k_patrolline", 0xff8c40},
    {":/advance_pre.png", ":/advance_nol_2.png", 10, "k_senior", 0x5ba6ff},
    {":/advance_pre.png", ":/advance_nol_2.png", 11, "k_subtask", 0x00d7cf},
    {":/av_pre_std.png", ":/av_nol_std.png", 12, "k_AV", 0x5ba6ff},
    {":/ai_pre_std.png", ":/ai_nol_std.png", 16, "k_AI", 0xffb036},
    {":/ai_pre_std.png", ":/ai_nol_std.png", 17, "k_AI", 0xffb036},
    {":/ai_pre_std.png", ":/ai_nol_std.png", 18, "k_AI", 0x5489ff},
    {":/serial_pre_std.png", ":/serial_nol_std.png", 19, "k_serial", 0xff683b},
    {":/serial_pre_std.png", ":/serial_nol_std.png", 20, "k_serial", 0xff683b},
};
} // namespace

CatalogueTable &BlockCatalogue::rows()
{
    static CatalogueTable table;
    return table;
}

QVector<CategoryTab> &BlockCatalogue::categoryTabs()
{
    static QVector<CategoryTab> tabs;
    return tabs;
}

void BlockCatalogue::init()
{
    BlockCatalogue(rows()).build();
    MenuTable::init();
    ArgHintTable::init();
    initCategoryTabs();
    SpecIconMap::init();
    ReporterRangeTable::init();
    ColorNameMap::init();
}

// The order of calls fixes each row's position in the table. findRow() returns the first match, so
// moving a call would also change which row is found if two shared an opcode.
void BlockCatalogue::build()
{
    addMotionBlocks();
    addAvBlocks();
    addSensorBlocks();
    addTouchEventRow();
    addAiBlocks();
    addAdvancedIoBlocks();
    addMotionBlocks_so();
    addAvBlocks_so();
    addSensorBlocks_so();
    addEventBlocks();
    addRecognitionBlocks();
    addAdvancedIoBlocks_so();
    addMotionBlocks_slate();
    addSensorBlocks_slate();
    addServoBlocks_r3();
    addAvBlocks_r3();
    addMotionBlocks_r5();
    addAvBlocks_r5();
    addSensorBlocks_r5();
    addMotionBlocks_vanta();
    addAvBlocks_vanta();
    addSensorBlocks_vanta();
    addPatrolBlocks_vanta();
    addMotionBlocks_vanta8();
    addAvBlocks_vanta8();
    addSensorBlocks_vanta8();
    addMotionBlocks_zl7();
    addAvBlocks_zl7();
    addSensorBlocks_zl7();
    addMotionBlocks_zl3();
    addAvBlocks_zl3();
    addSensorBlocks_zl3();
    addMotionBlocks_k7();
    addAvBlocks_k7();
    addSensorBlocks_k7();
    addDebugBlocks();
    addPatrolBlocks_k7();
    addMotionBlocks_r4();
    addLooksBlocks_r4();
    addSensorBlocks_r4();
    addPatrolBlocks_r4();
    addMotionBlocks_r2();
    addAvBlocks_r2();
    addSensorBlocks_r2();
    addEventBlocks_r2();
    addPatrolBlocks_r2();
    addServoBlocks_f7();
    addAvBlocks_f7();
    addSensorBlocks_f7();
    addControlBlocks();
    addLogicBlocks();
    addMathBlocks();
    addPatrolBlocks();
    addSubTaskBlocks();
    addVariableBlocks();
    addMachineLearningBlocks();
    addAiPatrolBlocks();
    addMainRow();
}

// Makes the batch in a local list and then appends it whole, so the table grows by count rows in
// the order of defs, which must hold at least count entries.
void BlockCatalogue::appendRows(const RowDef *defs, int count, int category)
{
    CatalogueTable made;
    made.reserve(count);
    for (int i = 0; i < count; ++i)
        made << makeRow(defs[i], category);
    m_rows.append(made);
}

void BlockCatalogue::addTouchEventRow()
{
    static const RowDef kRows[] = {
        {1317, "h", "{k_touch_event_port} %m.ports", {"1"}},  // event_sensor_touch_pro
    };
    // The array overload deduces the count, here 1; 21 is the number of the event tab.
    appendRows(kRows, 21);
}

void BlockCatalogue::addMainRow()
{
    static const RowDef kRows[] = {
        {0, "h", "{k_main}", {}},  // main
    };
    appendRows(kRows, 21);
}

QStringList BlockCatalogue::findRow(const QString &opcode)
{
    for (const QStringList &row : qAsConst(rows())) {
        // Separator rows have only three fields, so the size test must come before at(3).
        if (row.size() > 3 && row.at(3) == opcode)
            return row;
    }
    return {};
}

// Looks at the first two characters only: "%m.ports" and "%n" count as slots, a lone "%" or a
// label word does not.
bool BlockCatalogue::isSlotToken(const QString &word)
{
    if (word.size() < 2 || word.at(0) != QLatin1Char('%'))
        return false;
    switch (word.at(1).unicode()) {
    case 'n': case 's': case 'b': case 'd': case 'm': case 'c': case 'l':
        return true;
    default:
        return false;
    }
}

// Wraps one argument in a "body" array: type "m" with menu "ports" gives {"body": [{"menuId":
// "ports", "type": "m"}]}, indented over several lines. An empty menuId leaves that key out.
QString BlockCatalogue::argSpecJson(const QString &type, const QString &menuId)
{
    QJsonObject arg{{QStringLiteral("type"), type}};
    if (!menuId.isEmpty())
        arg.insert(QStringLiteral("menuId"), menuId);
    const QJsonObject spec{{QStringLiteral("body"), QJsonArray{arg}}};
    return QString::fromUtf8(QJsonDocument(spec).toJson(QJsonDocument::Indented));
}

// Tries the palette, then the tabs, then the default, so one number can have two colours: 16 is
// 0x6479ff in a loaded palette but 0xffb036 among the tabs. 8 is on no palette page and takes its
// tab's 0xff5975.
QColor BlockCatalogue::categoryColor(const QString &category)
{
    bool ok = false;
    int number = category.toInt(&ok, 10);
    // Text that is not a decimal number counts as category 0, motion.
    if (!ok)
        number = 0;

    const PaletteCategory &shown = CommandList::instance()->category(number);
    // A miss returns the one shared empty record, so comparing addresses detects it without
    // relying on field values.
    if (&shown != &CommandList::emptyCategory())
        return shown.colour;

    // Rows of categories that no tab carries (machine learning, 22) take the default colour.
    for (const CategoryTab &tab : qAsConst(categoryTabs())) {
        if (tab.category == number)
            return tab.colour;
    }
    return QColor(kDefaultCategoryColor);
}

// Searches the palette pages, not the catalogue rows, so an opcode that has a row still gives -1
// when the current palette leaves it out, as with advanceMathInput under an R4 palette. The first
// page holding the opcode wins.
int BlockCatalogue::categoryOf(const QString &opcode)
{
    for (const PaletteCategory &category : qAsConst(CommandList::instance()->categories)) {
        if (category.opcodes.contains(opcode))
            return category.category;
    }
    return -1;
}

// Labels are translated here, so the text table must be ready first, and the stored strings do not
// follow a later language change.
void BlockCatalogue::initCategoryTabs()
{
    QVector<CategoryTab> made;
    for (const CategoryTabDef &def : kCategoryTabs) {
        made.append({QString::fromLatin1(def.pressedIcon), QString::fromLatin1(def.normalIcon),
                     def.category, TRText::instance()->text(QString::fromLatin1(def.labelKey)),
                     CommonHelper::colorFromRgb(def.rgb)});
    }
    categoryTabs() += made;
}
