/*
 * Declares a loop step with one chain as its body, so its rectangle, layout and connector come
 * from the base class's body helpers, as in the other loops. Unlike the endless loop it carries a
 * condition and a dialog to edit it.
 */
#pragma once
// The conditional loop: runs its body (left chain) while its condition holds.

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/ifParam.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

class whilemodule : public supermodule
{
public:
    using supermodule::supermodule;

    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void initCollisionPoints() override;
    QRect uniteSceneRect(int *left, int *top, int *right, int *bottom) override
    {
        return bodySceneRect(left, top, right, bottom);
    }
    void layoutNext() override { layoutBody(); }
    void updateConnector() override { updateBodyConnector(); }
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    // The new object comes from the copy constructor and so starts with the same condition.
    supermodule *clone() override { return new whilemodule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    const whileParam &param() const { return m_param; }
    // Sets the condition with no dialog and no repaint; the painted face shows just the picture
    // and the name.
    void setParam(const whileParam &param) { m_param = param; }
    StepDialog *keptDialog() const { return m_dialog.current(); }

private:
    whileParam m_param;
    KeptDialog m_dialog;
};

} // namespace flow
