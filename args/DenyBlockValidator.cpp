/*
 * Refuses every dropped block and accepts every text, whatever the block or the owner, so the two
 * answers are constants and the only state is the message set at construction.
 */
#include "args/DenyBlockValidator.h"

#include "app/core/TRText.h"

// The message is looked up right here, so the text table must be usable before the first such
// validator is made; in the registry that happens inside initRegistry().
DenyBlockValidator::DenyBlockValidator()
    : BaseValidator(TRText::instance()->text(QStringLiteral("禁止拖入模块")))
{
}

bool DenyBlockValidator::checkBlock(const KVBlockBase *) const
{
    // ArgValidator::validateBlock() stops at this answer and takes over this validator's message,
    // so validators later in the list are not asked about the block.
    return false;
}

// The base class leaves this check pure virtual, so it has to be defined even though it restricts
// nothing. Limits on the text itself come from other validators in the same slot's list.
bool DenyBlockValidator::checkText(const QString &, const KVBlockBase *) const
{
    return true;
}
