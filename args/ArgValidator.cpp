/*
 * Turns the static validator rows into live validator objects and answers, slot by slot, whether a
 * typed text or a dropped block is acceptable. initRegistry() resolves each row's opcode id to a
 * name and files the validators made for it under name and argument index; get() later wraps such
 * an entry in one shared ArgValidator. That object asks its validators in list order and keeps the
 * message of the one that refused. Everything made on the way hangs off a single RegistryState,
 * which cleanup() empties. initRegistry() needs the opcode names and the text table to be ready,
 * because it reads both while building.
 */
#include "args/ArgValidator.h"

#include "args/BaseValidator.h"
#include "args/CharLenValidator.h"
#include "args/DenyBlockValidator.h"
#include "args/MinMaxValidator.h"
#include "args/ProxyValidator.h"
#include "args/RegExpValidator.h"
#include "args/UniqueNameCheck.h"
#include "args/ValidatorRows.h"

#include "app/core/OpcodeMap.h"
#include "app/core/TRText.h"

#include <QtGlobal>

#include <utility>

namespace {

// The registry serves lookups, while the two flat lists serve deletion. Whatever is put into a
// registry entry must also be appended to its flat list, because cleanup() deletes only what the
// lists hold.
struct RegistryState {
    ValidatorRegistry registry;
    QList<BaseValidator *> validators;  // every validator made, in creation order
    QList<ArgValidator *> argValidators;  // every ArgValidator made, in creation order
};

// The function-local static is built on the first call, so the state does not depend on the order
// in which globals are initialised. Its destruction at exit drops the containers but not the
// objects behind the raw pointers; those are deleted only by cleanup().
RegistryState &state()
{
    static RegistryState s;
    return s;
}

// The text is fixed when the validator is made, so a translated message stays in the language that
// was active at that moment.
QString messageOf(const ValidatorRows::Def &def)
{
    const QString message = QString::fromUtf8(def.message);
    if (!def.translated)
        return message;
    // The suffix is added after the lookup, so it is not part of the key and is not translated.
    // The untranslated branch above returns without it.
    return TRText::instance()->text(message) + QString::fromUtf8(def.suffix);
}

// Hands the caller a new object that it must take ownership of, or null for a kind the switch does
// not cover. Which fields of def matter depends on the kind: a range uses min and max, a length
// limit only max, and DenyBlock none, since that validator fetches its own message.
BaseValidator *makeValidator(const ValidatorRows::Def &def)
{
    using Def = ValidatorRows::Def;
    switch (def.kind) {
    case Def::IntRange:
        return new MinMaxValidator(def.min, def.max, messageOf(def), MinMaxValidator::Integer);
    case Def::DecimalRange:
        return new MinMaxValidator(def.min, def.max, messageOf(def), MinMaxValidator::Decimal);
    case Def::Pattern:
        return new RegExpValidator(QString::fromUtf8(def.pattern), messageOf(def));
    case Def::MaxLength:
        return new CharLenValidator(def.max, messageOf(def));
    case Def::DenyBlock:
        return new DenyBlockValidator;
    case Def::ChartName:
        return new ProxyValidator(&UniqueNameCheck::chartNameFree, messageOf(def));
    case Def::DebugKey:
        return new ProxyValidator(&UniqueNameCheck::debugKeyFree, messageOf(def));
    }
    // The switch has no default on purpose of coverage: compilers can then warn about an
    // enumerator without a case. A value that still gets here yields null, which initRegistry()
    // skips.
    return nullptr;
}

}  // namespace

// There is no QObject parent, so no parent will delete this object; for those made by get(),
// cleanup() does. The list of pointers is copied, so a later change to the caller's list does not
// reach this object, but the validators themselves must outlive its last check.
ArgValidator::ArgValidator(const QList<BaseValidator *> &validators)
    : QObject(nullptr), m_validators(validators)
{
}

// The validators are left alone here, because other code owns them.
ArgValidator::~ArgValidator() = default;

void ArgValidator::initRegistry()
{
    RegistryState &s = state();
    // The test is on the registry's contents rather than on a flag, which is what lets a call
    // after cleanup() build again.
    if (!s.registry.isEmpty())
        return;

    for (int r = 0; r < ValidatorRows::kRowCount; ++r) {
        const ValidatorRows::Row &row = ValidatorRows::kRows[r];
        const QString opcode = OpcodeMap::nameOf(row.opcodeId);
        // An entry under the empty name would land on the nameless digit-clear block.
        if (opcode.isEmpty()) {
            qWarning("validator row %d names opcode id %d, which has no name", r, row.opcodeId);
            continue;
        }
        // operator[] creates whichever level is absent and otherwise returns the existing entry.
        // Two rows for the same opcode and argument therefore add up: the second row's validators
        // run after the first's. A row with a count of 0 still creates an entry, and its
        // ArgValidator accepts everything.
        ValidatorEntry &entry = s.registry[opcode][row.argIndex];
        for (int i = 0; i < row.count; ++i) {
            BaseValidator *validator = makeValidator(row.validators[i]);
            if (!validator)
                continue;
            // The first append records ownership for cleanup(), the second sets the run order
            // within the slot.
            s.validators.append(validator);
            entry.validators.append(validator);
        }
    }
}

ArgValidator *ArgValidator::get(const QString &opcode, int argIndex)
{
    RegistryState &s = state();
    // find() is used instead of operator[] because a lookup must not insert. A stray entry would
    // also make the registry non-empty, and initRegistry() would then return without building
    // anything.
    const auto byOpcode = s.registry.find(opcode);
    if (byOpcode == s.registry.end())
        return nullptr;
    const auto byArg = byOpcode->find(argIndex);
    if (byArg == byOpcode->end())
        return nullptr;
    // This must be a reference into the map: the pointer stored below has to remain in the entry
    // for the next call to find it. With a copy, each call would make another ArgValidator.
    ValidatorEntry &entry = *byArg;
    if (!entry.argValidator) {
        entry.argValidator = new ArgValidator(entry.validators);
        s.argValidators.append(entry.argValidator);
    }
    return entry.argValidator;
}

// A second call in a row does nothing, since the first leaves both lists and the registry empty.
// Plain pointers taken earlier from get(), registry() or allValidators() dangle afterwards.
void ArgValidator::cleanup()
{
    RegistryState &s = state();
    // Take everything out first, so nothing reachable through the registry is half-freed.
    const QList<ArgValidator *> argValidators = std::exchange(s.argValidators, {});
    const QList<BaseValidator *> validators = std::exchange(s.validators, {});
    s.registry.clear();

    // The ArgValidators go first: they refer to the validators, and deleting them clears
    // every QPointer a slot keeps.
    for (ArgValidator *argValidator : argValidators)
        delete argValidator;
    // Each validator was appended to this list once, when it was made, so each is deleted once.
    for (BaseValidator *validator : validators)
        delete validator;
}

const ValidatorRegistry &ArgValidator::registry()
{
    return state().registry;
}

const QList<BaseValidator *> &ArgValidator::allValidators()
{
    return state().validators;
}

// Stops at the first refusal, so the order of the list decides which message the user sees when
// several validators would refuse. An empty list accepts every text.
bool ArgValidator::validate(const QString &text, const KVBlockBase *owner)
{
    // qAsConst keeps the range-for from detaching the implicitly shared list, which would copy it
    // just to read it.
    for (const BaseValidator *validator : qAsConst(m_validators)) {
        if (!validator->checkText(text, owner)) {
            m_message = validator->message();
            return false;
        }
    }
    return true;
}

// Validators that do not override checkBlock() accept here, so a slot with only such checks takes
// any block, whatever they would say about a text.
bool ArgValidator::validateBlock(const KVBlockBase *dropped)
{
    for (const BaseValidator *validator : qAsConst(m_validators)) {
        if (!validator->checkBlock(dropped)) {
            m_message = validator->message();
            return false;
        }
    }
    return true;
}
