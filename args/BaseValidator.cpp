/*
 * Supplies the default behaviour shared by the validators: destruction through the base pointer
 * and acceptance of dropped blocks.
 */
#include "args/BaseValidator.h"

// Virtual because ArgValidator::cleanup() deletes the concrete validators through BaseValidator
// pointers. Defining it here rather than in the header also gives the class's vtable a single home
// on ABIs that place it with the first non-inline virtual function.
BaseValidator::~BaseValidator() = default;

// A validator that only judges text inherits this and never blocks a drop; one that must refuse
// blocks has to override it, as DenyBlockValidator does.
bool BaseValidator::checkBlock(const KVBlockBase *) const
{
    return true;
}
