#pragma once
// The motor step: up to four motors (A to D), each at a number or a variable; in the advanced
// run they either run for a time and stop, or go a distance through set_motor_ad.

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/MotorParam.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

class motormodule : public supermodule
{
public:
    using supermodule::supermodule;

    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new motormodule(*this); }
    QDomElement toElement() override { return QDomElement(); }

    // The driven channels' letters in order, "/" when none.
    QString badgeText() const;
    StepDialog *keptDialog() const { return m_dialog.current(); }

    MotorChannels channels;
    MotorAdvance advance;

private:
    QString text(bool python) const;

    KeptDialog m_dialog;
};

} // namespace flow
