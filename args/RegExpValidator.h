#pragma once
// Pattern check of a slot: an empty text passes, any other text must match the pattern as a
// whole. The pattern is compiled once, case-sensitively and anchored at both ends, so that a
// pattern such as "^A|B$" means "all of A or all of B" and never a partial match.

#include "args/BaseValidator.h"

#include <QRegularExpression>

class RegExpValidator : public BaseValidator
{
public:
    RegExpValidator(const QString &pattern, const QString &message);
    ~RegExpValidator() override;

    bool checkText(const QString &text, const KVBlockBase *owner) const override;

    // The pattern text as given to the constructor, without the added anchors.
    const QString &patternText() const { return m_patternText; }
    // False only for a malformed pattern, which then refuses every non-empty text.
    bool isPatternValid() const { return m_pattern.isValid(); }

private:
    QString m_patternText;
    QRegularExpression m_pattern;
};
