#pragma once
// The steps without parameters that write one fixed line in each language: no dialog, the
// common attributes only, and the title form (the name centred right of the icon).

#include "flow/canvas/StepKinds.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>

namespace flow {

template <class Step>
class FixedTextStep : public plainmodule
{
public:
    using plainmodule::plainmodule;
    QString getCCode() override { return QString::fromLatin1(Step::kCText); }
    QString getPythonCode() override { return QString::fromLatin1(Step::kPythonText); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *) override
    {
        painter->drawPixmap(0, 0, picture());
        paintCentredName(painter, width(), height(), name, 14);
    }
    supermodule *clone() override { return new Step(static_cast<const Step &>(*this)); }
};

} // namespace flow
