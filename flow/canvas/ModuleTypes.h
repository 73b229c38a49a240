#pragma once
// The step-type registry: every step type the palette offers, the sub-program slots, and the
// types the palette does not offer that a chart file can hold.

#include <QList>
#include <QString>

namespace flow {

struct PaletteCategory
{
    QString selectedPicture;
    QString normalPicture;
    int index;
    QString name;
};

struct ModuleTypeEntry
{
    int category;
    QString iconPath;
    QString picturePath;
    int typeId;
    bool draggable;
    QString name;
};

extern QList<PaletteCategory> kPaletteCategories;
extern QList<ModuleTypeEntry> kModuleTypes;
extern QList<ModuleTypeEntry> kSubProgramTypes;

constexpr int kNewLineTypeId = 607;
constexpr int kTaskHeadTypeId = 401;
constexpr int kNewSubProgramTypeId = 400;

// Fills the three tables afresh, names through the translator.
void buildModuleTypeTables();
// The entry of a type id: the palette table first, then the sub-program slots, then the types
// only a chart file holds (the free LED matrix picture, 108); none if none.
ModuleTypeEntry *findModuleType(int typeId);

} // namespace flow
