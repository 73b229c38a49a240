#pragma once
// How a step runs its parameter dialog. The step makes its own dialog class on its first
// double-click and keeps it; each time it fills it with its parameters, runs it modally and
// takes them back only when the run returns 1 (OK or Return). Cancel or closing returns 0 and
// the step keeps its parameters.

#include <QString>

namespace flow {

class StepDialog
{
public:
    virtual ~StepDialog() = default;
    // The step's 40x40 icon in the dialog's icon area.
    virtual void setIcon(const QString &picturePath) = 0;
    // The step's display name as the dialog's title text and window title.
    virtual void setTitle(const QString &text) = 0;
    // True while the step lies in a sub-program: the variable pickers then also offer the
    // sub-program's parameters.
    virtual void setInSubProgram(bool inSubProgram) = 0;
    virtual int exec() = 0;
};

} // namespace flow
