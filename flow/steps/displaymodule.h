#pragma once
// The display step: eight screen lines, each a typed text or a variable's value, printed by
// one call. Texts are escaped for the string they stand in, so any typed text builds and
// prints as typed.

#include "flow/dialogs/OperationParam.h"
#include "flow/steps/OperationSteps.h"

namespace flow {

class displaymodule : public TitleFormStep
{
public:
    using TitleFormStep::TitleFormStep;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new displaymodule(*this); }

    displayParam param;
};

} // namespace flow
