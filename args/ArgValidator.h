#pragma once
// The checks of one (opcode, argument index) and the process-wide registry that holds them.
//
// The registry is built once at start-up on the GUI thread (initRegistry) and read
// afterwards; nothing is locked. get() makes the ArgValidator of an entry on its first call
// and returns that same object on every later call, so all slots of all blocks with that
// opcode and argument share it, and its message. An argument without an entry has no
// ArgValidator: get() returns null and inserts nothing.
//
// Lifetime: the registry owns every ArgValidator and every validator it made; slots only
// refer to them. A slot that keeps its ArgValidator must keep it as QPointer<ArgValidator>:
// cleanup() deletes every ArgValidator (which resets those pointers to null) and then every
// validator, and empties the registry, so get() returns null afterwards. A slot whose
// pointer has gone null has no checks.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class BaseValidator;
class KVBlockBase;
class ArgValidator;

struct ValidatorEntry {
    QList<BaseValidator *> validators;  // in run order; owned by the registry
    ArgValidator *argValidator = nullptr;  // made by the first get()
};

// Opcode name -> argument index -> entry.
using ValidatorRegistry = QMap<QString, QMap<int, ValidatorEntry>>;

class ArgValidator : public QObject
{
    Q_OBJECT
public:
    // Runs validators (not owned) in list order. Made by get(); a caller may also run a list
    // of its own validators this way.
    explicit ArgValidator(const QList<BaseValidator *> &validators);
    ~ArgValidator() override;

    // Builds the registry from the validator rows. A second call while the registry is
    // built changes nothing; after cleanup() it builds a fresh registry.
    static void initRegistry();
    // The shared ArgValidator of (opcode, argIndex); null when there is no entry.
    static ArgValidator *get(const QString &opcode, int argIndex);
    // Deletes every ArgValidator and every validator exactly once and empties the registry.
    static void cleanup();

    // Read-only views of the registry and of all validators, in creation order.
    static const ValidatorRegistry &registry();
    static const QList<BaseValidator *> &allValidators();

    // True when every validator accepts text in a slot of owner. At the first refusal the
    // refusing validator's message becomes message() and the rest are not asked; an
    // acceptance leaves message() as it was.
    bool validate(const QString &text, const KVBlockBase *owner);
    // The same with checkBlock() for a reporter block dropped into the slot.
    bool validateBlock(const KVBlockBase *dropped);

    // The message of the last refusal; empty until the first. Read it right after a false
    // result: the object is shared by many slots.
    const QString &message() const { return m_message; }
    const QList<BaseValidator *> &validators() const { return m_validators; }

private:
    QList<BaseValidator *> m_validators;
    QString m_message;
};
