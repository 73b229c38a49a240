#include "app/window/BlockWiring.h"

#include "args/ArgHintTable.h"
#include "args/ArgValidator.h"
#include "blocks/BlockArgTables.h"
#include "blocks/BlockCatalogueMaps.h"
#include "blocks/BlockClipboardStore.h"
#include "blocks/BlockLedTables.h"
#include "blocks/NullBlockServices.h"
#include "blocks/SlotValidator.h"
#include "catalogue/ColorNameMap.h"
#include "blocks/led/LedEmotion.h"
#include "blocks/led/LedSymbol.h"
#include "blocks/led/PickerCanvas.h"
#include "workspace/WorkspaceBlockServices.h"
#include "args/MenuTable.h"
#include "catalogue/SpecIconMap.h"

#include <QMap>
#include <QPair>
#include <QPointer>

namespace {
// A slot's view of the shared checks of one (opcode, argument). It keeps the registry's object
// through a guarded pointer: once the registry is freed at shut-down the slot has no checks
// instead of a dangling one.
class RegistryValidator : public SlotValidator
{
public:
    explicit RegistryValidator(ArgValidator *validator) : m_validator(validator) {}

    bool validate(const QString &text, KVBlockBase *block) override
    {
        return !m_validator || m_validator->validate(text, block);
    }
    bool validateBlock(KVBlockBase *dropped) override
    {
        return !m_validator || m_validator->validateBlock(dropped);
    }
    QString message() const override { return m_validator ? m_validator->message() : QString(); }

private:
    QPointer<ArgValidator> m_validator;
};

SlotValidator *slotValidator(const QString &opcode, int index)
{
    // One adapter per argument, shared by its slots like the registry's own object; the
    // adapters are tiny and live until the process ends.
    static QMap<QPair<QString, int>, RegistryValidator *> adapters;
    const QPair<QString, int> key(opcode, index);
    auto it = adapters.constFind(key);
    if (it != adapters.cend())
        return it.value();
    ArgValidator *validator = ArgValidator::get(opcode, index);
    if (!validator)
        return nullptr;
    auto *adapter = new RegistryValidator(validator);
    adapters.insert(key, adapter);
    return adapter;
}
// The argument tables of the args folder as the blocks read them.
class ProgramArgTables : public BlockArgTables
{
public:
    bool hasHints(const QString &opcode) override { return ArgHintTable::contains(opcode); }
    QString hint(const QString &opcode, int index) override { return ArgHintTable::hint(opcode, index); }
    SlotValidator *validator(const QString &opcode, int index) override { return slotValidator(opcode, index); }
    bool menuOptions(const QString &menu, QStringList *options) override
    {
        if (!MenuTable::contains(menu))
            return false;
        if (options)
            *options = MenuTable::items(menu);
        return true;
    }
};

class ProgramCatalogueMaps : public BlockCatalogueMaps
{
public:
    QString iconPath(const QString &name) override { return SpecIconMap::path(name); }
    QColor colorByName(const QString &name) override { return ColorNameMap::color(name); }
};

class ProgramLedTables : public BlockLedTables
{
public:
    QString symbolPicture(const QString &name) override { return ledSymbolFrames(name).hex; }
    QStringList emotionLastFrame(const QString &key) override
    {
        const LedEmotion emotion = ledEmotionByKey(key);
        if (emotion.frames.isEmpty())
            return QStringList();
        return QStringList{emotion.frames.last().first, emotion.frames.last().second};
    }
};
} // namespace

void wireBlockServices()
{
    static ProgramArgTables argTables;
    static ProgramCatalogueMaps catalogueMaps;
    static ProgramLedTables ledTables;
    static SystemBlockClipboard clipboard;
    BlockArgTables::install(&argTables);
    BlockCatalogueMaps::install(&catalogueMaps);
    BlockLedTables::install(&ledTables);
    BlockClipboardStore::install(&clipboard);
    WorkspaceBlockServices::install();
    // Until a script canvas is made (and after it is gone) blocks find no canvas; each canvas
    // installs itself and its undo steps while it lives.
    BlockCanvas::install(noBlockCanvas());
    BlockEdits::install(noBlockEdits());
    PickerCanvas::install(NoPickerCanvas::instance());
}
