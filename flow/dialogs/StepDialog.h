#pragma once
// How a step runs its parameter dialog. The step makes the dialog on its first double-click
// and keeps it; each time it fills it with its parameter block, runs it modally and takes the
// block back only when the run returns 1 (OK or Return). Cancel or closing returns 0 and the
// step keeps its block.

#include <QString>

#include <memory>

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

// The dialog of a step whose parameters are one record.
template <class Param>
class ParamDialog : public StepDialog
{
public:
    virtual void setParam(const Param &param) = 0;
    virtual Param getParam() const = 0;
};

// Makes the dialogs of the step types. The program installs its maker at start-up.
class StepDialogMaker
{
public:
    virtual ~StepDialogMaker() = default;
    // The dialog of the type id; none when that type has no dialog.
    virtual std::unique_ptr<StepDialog> make(int typeId) const = 0;
};

// The maker lives as long as the program; installing another replaces it.
void installStepDialogMaker(const StepDialogMaker *maker);

// The dialog of the type id from the installed maker, of the record type the step asks for;
// none when no maker is installed or it makes none of that type (logged: the step then keeps
// its parameters as they are).
std::unique_ptr<StepDialog> makeStepDialog(int typeId);

template <class Param>
ParamDialog<Param> *asParamDialog(StepDialog *dialog)
{
    return dynamic_cast<ParamDialog<Param> *>(dialog);
}

} // namespace flow
