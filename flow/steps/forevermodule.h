/*
 * Declares a step that leaves its scene rectangle, layout and connector to the base class's body
 * helpers and keeps only its texts, collision points and XML as its own.
 */
#pragma once
// The infinite loop: runs its body (left chain) for ever. It has no parameters.

#include "flow/canvas/supermodule.h"

namespace flow {

class forevermodule : public supermodule
{
public:
    using supermodule::supermodule;

    QString getCCode() override;
    QString getPythonCode() override;
    // Empty because there is nothing to edit: opening the step has no effect.
    void openDialog() override {}
    void initCollisionPoints() override;
    QRect uniteSceneRect(int *left, int *top, int *right, int *bottom) override
    {
        return bodySceneRect(left, top, right, bottom);
    }
    void layoutNext() override { layoutBody(); }
    void updateConnector() override { updateBodyConnector(); }
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new forevermodule(*this); }
    QDomElement toElement() override { return QDomElement(); }
};

} // namespace flow
