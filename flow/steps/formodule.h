#pragma once
// The counted loop: runs its body (left chain) a number of times, a constant or a variable.

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/forParam.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

// Numbers the loop variables i_1, i_2, ...: raised by every counted-loop text, before its body
// is written, so nested loops differ and the outer one is smaller. Never reset.
extern int forLoopCounter;

class formodule : public supermodule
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
    supermodule *clone() override { return new formodule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    const forParam &param() const { return m_param; }
    void setParam(const forParam &param) { m_param = param; }
    StepDialog *keptDialog() const { return m_dialog.current(); }
    // The count as the badge shows it: the number, or the variable's code name.
    QString badgeText() const;

private:
    // The count as the texts write it; a variable's use is recorded.
    QString countText() const;

    forParam m_param;
    KeptDialog m_dialog;
};

} // namespace flow
