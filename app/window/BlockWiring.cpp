#include "app/window/BlockWiring.h"

#include "args/ArgHintTable.h"
#include "args/ArgValidator.h"
#include "blocks/BlockServices.h"
#include "catalogue/ColorNameMap.h"
#include "blocks/led/LedEmotion.h"
#include "blocks/led/LedSymbol.h"
#include "workspace/MakeVariable.h"
#include "args/MenuTable.h"
#include "catalogue/SpecIconMap.h"
#include "app/core/StaticTables.h"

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
} // namespace

void wireBlockServices()
{
    BlockServices &services = blockServices();
    services.hasHints = [](const QString &opcode) { return ArgHintTable::contains(opcode); };
    services.hint = [](const QString &opcode, int index) { return ArgHintTable::hint(opcode, index); };
    services.validator = slotValidator;
    services.menuOptions = [](const QString &menu, QStringList *options) {
        if (!MenuTable::contains(menu))
            return false;
        if (options)
            *options = MenuTable::items(menu);
        return true;
    };
    services.mediaMenuKind = [](const QString &menu) { return mediaMenuKind(menu); };
    services.iconPath = [](const QString &name) { return SpecIconMap::path(name); };
    services.colorByName = [](const QString &name) { return ColorNameMap::color(name); };
    MakeVariable::installMenuActions();
    services.ledSymbolPicture = [](const QString &name) { return ledSymbolFrames(name).hex; };
    services.ledEmotionLastFrame = [](const QString &key) {
        const LedEmotion emotion = ledEmotionByKey(key);
        if (emotion.frames.isEmpty())
            return QStringList();
        return QStringList{emotion.frames.last().first, emotion.frames.last().second};
    };
}
