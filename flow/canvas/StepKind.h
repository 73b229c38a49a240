#pragma once
// A step kind, declared once: its type id, its name, where the palette offers it, its family
// (the colour of its pictures and its dialog), its pictures and the maker of its class. The
// step library holds the one table of rows and installs it at start-up; the registry, the
// palette, the factory and the build's list of step pictures are walks over it. The canvas
// never names a step class, as the step library stands on the canvas.

#include <QString>

#include <cstddef>

namespace flow {

class supermodule;

// Constructs a kind's class from its registry values.
using StepMakeFn = supermodule *(*)(int typeId, const QString &iconPath, const QString &picturePath,
                                    const QString &name);

template <class Step>
supermodule *makeStep(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
{
    return new Step(typeId, iconPath, picturePath, name);
}

// How the palette offers a kind.
enum class StepOffer {
    Drag,   // an icon dragged onto the chart
    Click,  // an icon clicked (the new sub-program)
    Slots,  // the sub-program calls: one id per sub-program slot, from the slot's first id
    Hidden, // never offered; in the registry for a chart file that holds one
};

// The palette categories, in their order.
enum StepCategory : int {
    kActionCategory,
    kSensorCategory,
    kControlCategory,
    kProgramCategory,
    kArithmeticCategory,
    kAdvancedCategory,
    kPatrolCategory,
    kAiCategory,
};

// The families, each of one colour; the build composes the kind's pictures on it.
enum class StepFamily { Action, Sensor, Control, Program, Call, Arithmetic, Advanced, Patrol, Ai };

struct StepKind
{
    int typeId;
    // nullptr: the plain step of the common forms (no dialog, no text).
    StepMakeFn make;
    // The name's source text, translated in the palette's context; the sub-program slots take
    // the sub-program table's names.
    const char *nameKey;
    StepOffer offer;
    StepCategory category;
    // 1, 2, … within the category: the palette's order.
    int place;
    StepFamily family;
    // The kind's drawing under resources/icons/ and the two resources composed from it: the
    // 40 x 40 tile (palette, dialog) and the 140 x 40 body on the chart.
    const char *glyph;
    const char *icon;
    const char *picture;
    // Put before the translated name untranslated, with a space when the name is in Latin
    // letters ("AI Initialization", "AI初始化").
    const char *namePrefix = nullptr;

    // The type ids of the kind: one, or one per sub-program slot.
    int idCount() const;
    bool hasId(int id) const { return id >= typeId && id < typeId + idCount(); }
};

struct StepKindTable
{
    const StepKind *rows = nullptr;
    std::size_t count = 0;
    const StepKind *begin() const { return rows; }
    const StepKind *end() const { return rows + count; }
};

// The table lives as long as the program; installing another replaces it. Without one the
// registry is empty and the factory makes no step.
void installStepKinds(StepKindTable table);
StepKindTable installedStepKinds();
// The kind of a type id; none for an id no kind has.
const StepKind *stepKindOf(int typeId);

} // namespace flow
