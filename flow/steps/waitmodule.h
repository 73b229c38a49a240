#pragma once
// The wait step: the program pauses for a number of seconds, shown on the step's strip.

#include "flow/steps/RecordStep.h"

namespace flow {

struct WaitParam
{
    float value = 0.5f;
};

class waitmodule : public RecordStep<waitmodule, WaitParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<WaitParam> kKind;

    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    KeptDialog m_waitDialog;
};

} // namespace flow
