#pragma once
// The rule for the name of a program on the controller. The name becomes the build's make
// target, the image's file name and the name on the controller, so the program-name field,
// the build and every reader of a stored name hold it to the same rule: one to six ASCII
// letters or digits.

#include <QString>

constexpr int kProgramNameMaxLength = 6;
// "[A-Za-z0-9]{1,6}". As a field's validator it lets the field be empty while the user types.
extern const QString kProgramNamePattern;

bool isValidProgramName(const QString &name);

// The rule in words, in the interface language, for the message that refuses a name.
QString programNameRuleText();
