/*
 * Checks names against one pattern whose length limit comes from kProgramNameMaxLength, and words
 * the same rule for the user.
 */
#include "common/ProgramName.h"

#include <QCoreApplication>
#include <QRegularExpression>

const QString kProgramNamePattern = QStringLiteral("[A-Za-z0-9]{1,%1}").arg(kProgramNameMaxLength);

bool isValidProgramName(const QString &name)
{
    // Without anchoring, "abcdefgh" would pass on its first six letters.
    static const QRegularExpression rule(QRegularExpression::anchoredPattern(kProgramNamePattern));
    return rule.match(name).hasMatch();
}

QString programNameRuleText()
{
    return QCoreApplication::translate("ProgramName", "程序名称只能由 1 到 %1 个字母或数字组成").arg(kProgramNameMaxLength);
}
