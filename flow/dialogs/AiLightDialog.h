/*
 * Declares a dialog whose status widgets are members and whose m_param carries port and status
 * from setParam through OnOK to getParam.
 */
#pragma once
// The vision module's light: the port and off or on.

#include "flow/dialogs/AiPortDialog.h"
#include "flow/dialogs/AiVisionParam.h"

#include <QRadioButton>

namespace flow {

class AiLightDialog : public AiPortDialog
{
    Q_OBJECT
public:
    explicit AiLightDialog(int typeId);
    ~AiLightDialog() override;

    void setParam(const AiLightParam &param);
    void getParam(AiLightParam &param) const;

    QRadioButton *offButton() { return &m_status1; }
    QRadioButton *onButton() { return &m_status2; }

public slots:
    void OnOK() override;

private:
    QRadioButton m_status1;
    QRadioButton m_status2;
    QLabel m_label;
    // Declared after the buttons, so it is destroyed before them.
    QButtonGroup m_statusGroup;
    AiLightParam m_param;
};

} // namespace flow
