#pragma once
// One check that an argument slot runs on a typed text or on a reporter block dropped into
// it. Validators are plain polymorphic objects; the validator registry (ArgValidator) owns
// every validator it makes and frees them in ArgValidator::cleanup(). A validator made
// outside the registry belongs to whoever made it.

#include <QString>

class KVBlockBase;

class BaseValidator
{
public:
    explicit BaseValidator(const QString &message = QString()) : m_message(message) {}
    virtual ~BaseValidator();

    BaseValidator(const BaseValidator &) = delete;
    BaseValidator &operator=(const BaseValidator &) = delete;

    // May dropped be put into the slot? The base accepts every block.
    virtual bool checkBlock(const KVBlockBase *dropped) const;
    // May text stand in a slot of the block owner?
    virtual bool checkText(const QString &text, const KVBlockBase *owner) const = 0;

    // The text shown to the user when this validator refuses.
    const QString &message() const { return m_message; }

protected:
    QString m_message;
};
