/*
 * Declares a step with two chains under it. Its rectangle, layout and connectors go to the base
 * class's branch helpers, where the loop steps use the body helpers. The condition is kept in a
 * single ifParam that callers can read or replace as a whole.
 */
#pragma once
// The condition step: runs its then-branch (left chain) when its condition holds, its
// else-branch (right chain) otherwise.

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/ifParam.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

class ifmodule : public supermodule
{
public:
    using supermodule::supermodule;

    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void initCollisionPoints() override;
    QRect uniteSceneRect(int *left, int *top, int *right, int *bottom) override
    {
        return branchSceneRect(left, top, right, bottom);
    }
    void layoutNext() override { layoutBranches(); }
    void updateConnector() override { updateBranchConnectors(); }
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    // The copy constructor takes the condition along; the caller gets a new object.
    supermodule *clone() override { return new ifmodule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    const ifParam &param() const { return m_param; }
    // Sets the condition with no dialog and no repaint; paint() does not show the condition.
    void setParam(const ifParam &param) { m_param = param; }
    StepDialog *keptDialog() const { return m_dialog.current(); }

private:
    ifParam m_param;
    KeptDialog m_dialog;
};

} // namespace flow
