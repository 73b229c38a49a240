#pragma once
// The timer step: reads the controller's seconds into one of the ten timer variables.

#include "flow/steps/RecordStep.h"

namespace flow {

struct TimerParam
{
    // Position 0 to 9 in the timer bank.
    int index = 0;
};

class timermodule : public RecordStep<timermodule, TimerParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<TimerParam> kKind;

    void openDialog() override;

protected:
    void readOwn(const QDomElement &element) override;

private:
    KeptDialog m_timerDialog;
};

} // namespace flow
