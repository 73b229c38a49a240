#pragma once
// The Mecanum steps: move at a speed towards an angle (each a number or a variable), and turn
// on the spot. They draw their comment beside the picture, as the AI patrol steps do.

#include "flow/dialogs/MecanumDialogs.h"
#include "flow/dialogs/MecanumParam.h"
#include "flow/steps/RecordStep.h"

namespace flow {

class MecanumMoveModule : public RecordStep<MecanumMoveModule, MecanumMoveParam>
{
public:
    using RecordStep::RecordStep;
    using Dialog = MecanumMoveDialog;
    static const RecordKind<MecanumMoveParam> kKind;

protected:
    // The operands as "power.refVar" ... "angle.varIndex"; any non-zero refVar reads as true.
    void writeOwn(QDomElement &element) override;
    void readOwn(const QDomElement &element) override;
};

// Writes the direction before the speed; saves it as "dircetion".
class MecanumRotateModule : public RecordStep<MecanumRotateModule, MecanumRotateParam>
{
public:
    using RecordStep::RecordStep;
    using Dialog = MecanumRotateDialog;
    static const RecordKind<MecanumRotateParam> kKind;
};

} // namespace flow
