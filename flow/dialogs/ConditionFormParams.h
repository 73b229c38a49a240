#pragma once
// The records of the steps that read a result as a value, an if or a loop: the form
// (0 a variable, 1 if, 2 while), the variable of form 0 and the comparison of forms 1 and 2.

#include <QString>

namespace flow {

struct imageParam
{
    int VarIndex = 0;
    int conditionType = 0;
    QString operation = QStringLiteral("==");
    // The label id the comparison expects.
    int voiceIndex = 0;
    int port = 2;
};

struct voiceParam
{
    int VarIndex = 0;
    int conditionType = 0;
    QString operation = QStringLiteral("==");
    // The command id the comparison expects.
    int voiceIndex = 0;
};

struct colorParam
{
    int VarIndex = 0;
    int conditionType = 0;
    QString operation = QStringLiteral("==");
    int colorIndex = 0;
    // The colour's name as the dialog's list showed it; not saved.
    QString colorName;
    int port = 2;
};

struct telecontrollerParam
{
    int index = 0;
    int conditionType = 0;
    QString operation = QStringLiteral("==");
    // The button mask compared with when bVar is false.
    int value = 0;
    int rtype = 1;
    int varIndex = 0;
    bool bVar = false;
};

} // namespace flow
