/*
 * Holds the registry of step types as constant rows and turns them into the lists the program
 * works with. buildModuleTypeTables translates the names and fills the categories, the palette
 * types, the types known only from chart files and the sub-program types; findModuleType then
 * looks an id up across the three type lists. The lists are empty until the first build, so that
 * call has to come before any lookup. Names are fixed at build time, which means a change of the
 * interface language shows only after another build.
 */
#include "flow/canvas/ModuleTypes.h"
#include "flow/core/StaticTables.h"

#include <QCoreApplication>

namespace flow {

// Shared lists, filled and refilled by buildModuleTypeTables alone in this code. They are cleared
// on each build, so no pointer or reference to an entry may be kept across one.
QList<PaletteCategory> kPaletteCategories;
QList<ModuleTypeEntry> kModuleTypes;
QList<ModuleTypeEntry> kSubProgramTypes;

namespace {

// The translation context for all names here; it has to equal the one written in the
// QT_TRANSLATE_NOOP marks, or the lookup finds nothing and the source text is shown.
const char kContext[] = "TQBlockWidget";

// The position of a row is the category number that the type rows refer to, so inserting or moving
// a row means renumbering the types. A null name stands for the plain "AI", which is not
// translated.
struct CategoryRow
{
    const char *stem;
    const char *name;
};

// One row per category, in category order.
const CategoryRow kCategoryRows[] = {
    {"dongzuo", QT_TRANSLATE_NOOP("TQBlockWidget", "动作")},
    {"chuanganqi", QT_TRANSLATE_NOOP("TQBlockWidget", "传感器")},
    {"kongzhi", QT_TRANSLATE_NOOP("TQBlockWidget", "控制")},
    {"chengxu", QT_TRANSLATE_NOOP("TQBlockWidget", "程序")},
    {"shuju", QT_TRANSLATE_NOOP("TQBlockWidget", "运算")},
    {"gaoji", QT_TRANSLATE_NOOP("TQBlockWidget", "高级")},
    {"xunxian", QT_TRANSLATE_NOOP("TQBlockWidget", "巡线")},
    {"AI", nullptr},
};

// The category is a row index of kCategoryRows, from 0 to 7. In the rows below the hundreds of the
// type id are one above the category, as with 305 in category 2. The type id is what chart files
// store as a step's "id", so changing one makes saved charts name another type or none.
struct TypeRow
{
    int category;
    const char *icon;
    const char *picture;
    int typeId;
    // False in a single row, type 400, the entry for a new sub-program.
    bool draggable;
    // Null only for type 800, whose name is put together by aiInitName.
    const char *name;
};

// Leaves the literal as it is; the translation happens when the tables are built, so the rows can
// stay constant data.
#define N(text) QT_TRANSLATE_NOOP("TQBlockWidget", text)
// One row per palette step type; within a category the order is the palette order.
const TypeRow kTypeRows[] = {
    {0, ":/fanzhuandianji40x40.png", ":/fanzhuandianji140x40.png", 101, true, N("反转电机")},
    {0, ":/dianji40x40.png", ":/dianji140x40.png", 100, true, N("电机")},
    {0, ":/dianjitingzhi40x40.png", ":/dianjitingzhi140x40.png", 102, true, N("电机停止")},
    {0, ":/xianshi40x40.png", ":/xianshi140x40.png", 103, true, N("显示")},
    {0, ":/zhishideng40x40.png", ":/zhishideng140x40.png", 104, true, N("指示灯")},
    {0, ":/diancitie40x40.png", ":/diancitie140x40.png", 105, true, N("电磁铁")},
    {0, ":/shengyin40x40.png", ":/shengyin140x40.png", 106, true, N("声音")},
    {0, ":/NixieTube-40x40-icon.png", ":/NixieTube-140x40.png", 109, true, N("数码管")},
    {0, ":/colorLED-40x40-icon.png", ":/colorLED-140x40.png", 110, true, N("彩色LED")},
    {0, ":/dotscreen-40x40-icon.png", ":/dotscreen-140x40.png", 111, true, N("点阵屏表情")},
    {0, ":/dotscreen_symbol-40x40-icon.png", ":/dotscreen_symbol-140x40.png", 112, true, N("点阵屏符号")},
    {0, ":/dotscreen_close-40x40-icon.png", ":/dotscreen_close-140x40-icon.png", 113, true, N("关闭点阵屏")},
    {0, ":/talk-40x40-icon.png", ":/talk-140x40-icon.png", 117, true, N("读数")},
    {0, ":/duoji40x40.png", ":/duoji140x40.png", 107, true, N("舵机")},
    {0, ":/bofangdongzuo40x40.png", ":/bofangdongzuo140x40.png", 114, true, N("播放动作")},
    {0, ":/tuichudongzuo40x40.png", ":/tuichudongzuo140x40.png", 115, true, N("结束动作")},
    {0, ":/tingzhidongzuo40x40.png", ":/tingzhidongzuo140x40.png", 116, true, N("停止动作")},
    {0, ":/action_mecanum_wheel_move40x40.png", ":/action_mecanum_wheel_move140x40.png", 118, true, N("麦轮全向移动")},
    {0, ":/action_mecanum_wheel_rotate40x40.png", ":/action_mecanum_wheel_rotate140x40.png", 119, true, N("麦轮转动")},
    {1, ":/huanjingguang40x40.png", ":/huanjingguang140x40.png", 200, true, N("亮度")},
    {1, ":/huidu40x40.png", ":/huidu140x40.png", 202, true, N("地面灰度")},
    {1, ":/huoyan40x40.png", ":/huoyan140x40.png", 203, true, N("火焰")},
    {1, ":/maikefeng40x40.png", ":/maikefeng140x40.png", 204, true, N("麦克风")},
    {1, ":/hongwai40x40.png", ":/hongwai140x40.png", 205, true, N("红外测距")},
    {1, ":/dianweiqi-40x40-icon.png", ":/dianweiqi-140x40.png", 212, true, N("电位器")},
    {1, ":/chudong40x40.png", ":/chudong140x40.png", 206, true, N("触动开关")},
    {1, ":/cimin40x40.png", ":/cimin140x40.png", 207, true, N("磁敏")},
    {1, ":/wendu40x40.png", ":/wendu140x40.png", 201, true, N("温度")},
    {1, ":/shidu-40x40-icon.png", ":/shidu-140x40.png", 214, true, N("湿度")},
    {1, ":/ultrasonic-40x40-icon.png", ":/ultrasonic-140x40.png", 213, true, N("超声")},
    {1, ":/5gray-40x40-icon.png", ":/5gray-140x40-icon.png", 211, true, N("5灰度")},
    {1, ":/kongzhiqianniu40x40.png", ":/kongzhiqianniu140x40.png", 208, true, N("控制器按钮")},
    {1, ":/jishiqi40x40.png", ":/jishiqi140x40.png", 209, true, N("计时器")},
    {1, ":/shizhongfuwei40x40.png", ":/shizhongfuwei140x40.png", 210, true, N("时钟复位")},
    {1, ":/recorder-40x40-icon.png", ":/recorder-140x40-icon.png", 215, true, N("录音机")},
    {2, ":/if40x40.png", ":/if140x40.png", 300, true, N("条件判断")},
    {2, ":/while40x40.png", ":/while140x40.png", 302, true, N("条件循环")},
    {2, ":/for40x40.png", ":/for140x40.png", 301, true, N("多次循环")},
    {2, ":/forever40x40.png", ":/forever140x40.png", 303, true, N("无限循环")},
    {2, ":/break40x40.png", ":/break140x40.png", 304, true, N("循环中断")},
    {2, ":/dengdai40x40.png", ":/dengdai140x40.png", 305, true, N("等待")},
    {3, ":/xinjianrenwu40x40.png", ":/xinjianrenwu140x40.png", 401, true, N("新建任务")},
    {3, ":/xinjianzichengxu40x40.png", ":/xinjianzichengxu140x40.png", 400, false, N("新建子程序")},
    {3, ":/zichengxufanhui40x40.png", ":/zichengxufanhui140x40.png", 402, true, N("子程序返回")},
    {3, ":/jieshumokuai40x40.png", ":/jieshumokuai140x40.png", 403, true, N("结束模块")},
    {4, ":/shuxue40x40.png", ":/shuxue140x40.png", 500, true, N("数学")},
    {4, ":/suiji40x40.png", ":/suiji140x40.png", 501, true, N("随机数")},
    {4, ":/bijiao40x40.png", ":/bijiao140x40.png", 502, true, N("比较")},
    {4, ":/luoji40x40.png", ":/luoji140x40.png", 503, true, N("逻辑")},
    {5, ":/shuzishuru40x40.png", ":/shuzishuru140x40.png", 600, true, N("数字输入")},
    {5, ":/monishuru40x40.png", ":/monishuru140x40.png", 601, true, N("模拟输入")},
    {5, ":/shuzishuchu40x40.png", ":/shuzishuchu140x40.png", 602, true, N("数字输出")},
    {5, ":/duEEPROM40x40.png", ":/duEEPROM140x40.png", 603, true, N("读EEPROM")},
    {5, ":/xieEEPROM40x40.png", ":/xieEEPROM140x40.png", 604, true, N("写EEPROM")},
    {5, ":/tuxiangshibie40x40.png", ":/tuxiangshibie140x40.png", 608, true, N("图像识别")},
    {5, ":/yuyinshibie40x40.png", ":/yuyinshibie140x40.png", 609, true, N("语音识别")},
    {5, ":/newline-40x40.png", ":/newline-140x40.png", 607, true, N("换列")},
    {5, ":/duojijiaodu40x40.png", ":/duojijiaodu140x40.png", 610, true, N("舵机角度")},
    {5, ":/setMotorId-40X40.png", ":/setMotorId-140X40.png", 611, true, N("修改舵机ID")},
    {5, ":/control-40x40.png", ":/control-140x40-icon.png", 612, true, N("遥控器")},
    {5, ":/bianmaqi40x40.png", ":/bianmaqi140x40.png", 613, true, N("编码器")},
    {5, ":/zhushi40x40.png", ":/zhushi140x40.png", 606, true, N("注释")},
    {5, ":/zidingyi40x40.png", ":/zidingyi140x40.png", 605, true, N("自定义")},
    {5, ":/showMotorId-40X40.png", ":/showMotorId140X40.png", 614, true, N("读取舵机ID")},
    {5, ":/sensor_color_40x40.png", ":/sensor_color_140x40.png", 615, true, N("颜色")},
    {6, ":/chushihua40x40.png", ":/chushihua140x40.png", 700, true, N("初始化")},
    {6, ":/huanjingcaiji40x40.png", ":/huanjingcaiji140x40.png", 701, true, N("黑白检测")},
    {6, ":/lukouxunxian40x40.png", ":/lukouxunxian140x40.png", 702, true, N("巡线路口")},
    {6, ":/anshixunxian40x40.png", ":/anshixunxian140x40.png", 703, true, N("巡线计时")},
    {6, ":/xunxianmodule40x40.png", ":/xunxianmodule140x40.png", 707, true, N("巡线")},
    {6, ":/zhuanwan40x40.png", ":/zhuanwan140x40.png", 704, true, N("转弯")},
    {6, ":/qidongmada40x40.png", ":/qidongmada140x40.png", 705, true, N("启动电机")},
    {6, ":/anniu40x40.png", ":/anniu140x40.png", 706, true, N("按钮启动")},
    {7, ":/ai_patrol_init_lane40x40.png", ":/ai_patrol_init_lane140x40.png", 800, true, nullptr},
    {7, ":/ai_patrol_lane_road1_40x40.png", ":/ai_patrol_lane_road1_140x40.png", 801, true, N("AI巡路到人行道")},
    {7, ":/ai_patrol_lane_time40x40.png", ":/ai_patrol_lane_time140x40.png", 802, true, N("AI巡路计时")},
    {7, ":/ai_patrol_turn40x40.png", ":/ai_patrol_turn140_40.png", 803, true, N("AI巡路转弯")},
    {7, ":/ai_patrol_lane_XL40x40.png", ":/ai_patrol_lane_XL140x40.png", 804, true, N("AI巡路")},
    {7, ":/ai_patrol_line_road40x40.png", ":/ai_patrol_line_road140x40.png", 805, true, N("AI巡线到路口")},
    {7, ":/ai_patrol_line_time40x40.png", ":/ai_patrol_line_time140x40.png", 806, true, N("AI巡线计时")},
    {7, ":/ai_patrol_line_turn40_40.png", ":/ai_patrol_line_turn140x40.png", 807, true, N("AI巡线转弯")},
    {7, ":/ai_patrol_line_XX40x40.png", ":/ai_patrol_line_XX140x40.png", 808, true, N("AI巡线")},
    {7, ":/ai_face_recognition40x40.png", ":/ai_face_recognition140x40.png", 809, true, N("AI视觉 人脸识别")},
    {7, ":/ai_learning_recognition40x40.png", ":/ai_learning_recognition140x40.png", 810, true, N("AI视觉 学习识别")},
    {7, ":/ai_card_recognition40x40.png", ":/ai_card_recognition140x40.png", 811, true, N("AI视觉 卡片识别")},
    {7, ":/ai_light40x40.png", ":/ai_light140_40.png", 812, true, N("AI视觉 灯光")},
};

// Step types made from a chart file although the palette does not offer them.
const TypeRow kUnofferedRows[] = {
    {0, ":/dotscreen-40x40-icon.png", ":/dotscreen-140x40.png", 108, true, N("点阵屏图案")},
};

#undef N

// Kept out of kModuleTypes so that code listing the palette types does not meet them, while
// findModuleType still does and a chart holding one can be loaded.
QList<ModuleTypeEntry> g_unofferedTypes;

// A free function, because there is no class here whose own tr() would supply the context. Without
// a matching translation it returns the source text.
QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// The AI patrol's set-up step: "AI" and the word for set-up, apart where the word is in
// Latin letters ("AI Initialization"), together where it is not ("AI初始化").
QString aiInitName()
{
    const QString word = tr("初始化");
    // Looks at the first character alone: "I" is 0x49 and gets the space, "初" is 0x521D and does
    // not. An empty word counts as not Latin, which leaves just "AI" and also keeps at(0) from
    // reading past the end.
    const bool latin = !word.isEmpty() && word.at(0).unicode() < 0x80;
    return QStringLiteral("AI") + (latin ? QStringLiteral(" ") : QString()) + word;
}

} // namespace

// Can be called again, for instance after another translator is installed, since each list is
// cleared before it is filled. The translator has to be in place before the call.
void buildModuleTypeTables()
{
    kPaletteCategories.clear();
    int index = 0;
    for (const CategoryRow &row : kCategoryRows) {
        const QString stem = QString::fromLatin1(row.stem);
        // The stem "kongzhi" gives ":/kongzhi-pre.png" and ":/kongzhi-nol.png". The running index
        // stores each row's position as its category number.
        kPaletteCategories.append({QStringLiteral(":/%1-pre.png").arg(stem),
                                   QStringLiteral(":/%1-nol.png").arg(stem), index++,
                                   row.name ? tr(row.name) : QStringLiteral("AI")});
    }
    kModuleTypes.clear();
    for (const TypeRow &row : kTypeRows) {
        const QString name = row.name ? tr(row.name) : aiInitName();
        // The picture paths are plain ASCII, so Latin-1 reads them correctly; a path with Chinese
        // characters would need another conversion. Names go through tr instead.
        kModuleTypes.append({row.category, QString::fromLatin1(row.icon),
                             QString::fromLatin1(row.picture), row.typeId, row.draggable, name});
    }
    // There is no fallback name in this loop, so each row of kUnofferedRows has to bring its own.
    g_unofferedTypes.clear();
    for (const TypeRow &row : kUnofferedRows)
        g_unofferedTypes.append({row.category, QString::fromLatin1(row.icon), QString::fromLatin1(row.picture),
                                 row.typeId, row.draggable, tr(row.name)});
    // The sub-program names are those of the sub-program table, in the interface language.
    resetSubProgramNames();
    kSubProgramTypes.clear();
    // n counts from 1, so the first entry gets kFirstSubProgramId itself and the last one
    // kFirstSubProgramId + kSubProgramCount - 1. All of them go into category 3 and share one pair
    // of pictures; the name and the id tell them apart.
    for (int n = 1; n <= kSubProgramCount; ++n)
        kSubProgramTypes.append({3, QStringLiteral(":/zichengxudiaoyong40x40.png"),
                                 QStringLiteral(":/zichengxudiaoyong140x40.png"), kFirstSubProgramId - 1 + n, true,
                                 subProgramDefaultName(n)});
}

// Searches in sequence and returns the first match, so an id used in two lists would hide the
// later entry; ids have to be unique across all three. The pointer leads into the list itself: a
// change made through it changes the registry, and the next build makes it invalid.
ModuleTypeEntry *findModuleType(int typeId)
{
    for (ModuleTypeEntry &entry : kModuleTypes)
        if (entry.typeId == typeId)
            return &entry;
    // Sub-program types are found here too, so a caller that wants ordinary steps only has to
    // exclude them itself, as isPaletteId does in the chain code.
    for (ModuleTypeEntry &entry : kSubProgramTypes)
        if (entry.typeId == typeId)
            return &entry;
    for (ModuleTypeEntry &entry : g_unofferedTypes)
        if (entry.typeId == typeId)
            return &entry;
    // An unknown id, or any id before the first build, ends here, so callers have to test the
    // result before using it.
    return nullptr;
}

} // namespace flow
