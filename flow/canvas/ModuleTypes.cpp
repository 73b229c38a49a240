#include "flow/canvas/ModuleTypes.h"
#include "flow/canvas/StepKind.h"
#include "flow/core/StaticTables.h"

#include <QCoreApplication>

#include <algorithm>
#include <vector>

namespace flow {

QList<PaletteCategory> kPaletteCategories;
QList<ModuleTypeEntry> kModuleTypes;
QList<ModuleTypeEntry> kSubProgramTypes;

namespace {

const char kContext[] = "TQBlockWidget";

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

QString tr(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

// A kind's name in the interface language: its prefix, apart where the translated name is in
// Latin letters ("AI Initialization"), together where it is not ("AI初始化").
QString kindName(const StepKind &kind)
{
    const QString word = tr(kind.nameKey);
    if (!kind.namePrefix)
        return word;
    const bool latin = !word.isEmpty() && word.at(0).unicode() < 0x80;
    return QString::fromLatin1(kind.namePrefix) + (latin ? QStringLiteral(" ") : QString()) + word;
}

StepKindTable g_kinds;
// The kinds a chart file can hold although the palette does not offer them.
QList<ModuleTypeEntry> g_unofferedTypes;

} // namespace

void buildModuleTypeTables()
{
    kPaletteCategories.clear();
    int index = 0;
    for (const CategoryRow &row : kCategoryRows) {
        const QString stem = QString::fromLatin1(row.stem);
        kPaletteCategories.append({QStringLiteral(":/%1-pre.png").arg(stem),
                                   QStringLiteral(":/%1-nol.png").arg(stem), index++,
                                   row.name ? tr(row.name) : QStringLiteral("AI")});
    }
    // The palette's kinds in category order, each category in its places.
    std::vector<const StepKind *> offered;
    const StepKind *slotKind = nullptr;
    g_unofferedTypes.clear();
    for (const StepKind &kind : g_kinds) {
        if (kind.offer == StepOffer::Drag || kind.offer == StepOffer::Click)
            offered.push_back(&kind);
        else if (kind.offer == StepOffer::Slots)
            slotKind = &kind;
        else
            g_unofferedTypes.append({kind.category, QString::fromLatin1(kind.icon), QString::fromLatin1(kind.picture),
                                     kind.typeId, true, kindName(kind)});
    }
    std::stable_sort(offered.begin(), offered.end(), [](const StepKind *a, const StepKind *b) {
        return a->category != b->category ? a->category < b->category : a->place < b->place;
    });
    kModuleTypes.clear();
    for (const StepKind *kind : offered)
        kModuleTypes.append({kind->category, QString::fromLatin1(kind->icon), QString::fromLatin1(kind->picture),
                             kind->typeId, kind->offer == StepOffer::Drag, kindName(*kind)});
    // The sub-program names are those of the sub-program table, in the interface language.
    resetSubProgramNames();
    kSubProgramTypes.clear();
    if (slotKind)
        for (int n = 1; n <= slotKind->idCount(); ++n)
            kSubProgramTypes.append({slotKind->category, QString::fromLatin1(slotKind->icon),
                                     QString::fromLatin1(slotKind->picture), slotKind->typeId - 1 + n, true,
                                     subProgramDefaultName(n)});
}

ModuleTypeEntry *findModuleType(int typeId)
{
    for (ModuleTypeEntry &entry : kModuleTypes)
        if (entry.typeId == typeId)
            return &entry;
    for (ModuleTypeEntry &entry : kSubProgramTypes)
        if (entry.typeId == typeId)
            return &entry;
    for (ModuleTypeEntry &entry : g_unofferedTypes)
        if (entry.typeId == typeId)
            return &entry;
    return nullptr;
}

int StepKind::idCount() const
{
    return offer == StepOffer::Slots ? kSubProgramCount : 1;
}

void installStepKinds(StepKindTable table)
{
    g_kinds = table;
}

StepKindTable installedStepKinds()
{
    return g_kinds;
}

const StepKind *stepKindOf(int typeId)
{
    for (const StepKind &kind : g_kinds)
        if (kind.hasId(typeId))
            return &kind;
    return nullptr;
}

} // namespace flow
