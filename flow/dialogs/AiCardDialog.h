#pragma once
// Card recognition: the port of the vision module and the integer variable for the card.

#include "flow/dialogs/AiPortDialog.h"
#include "flow/dialogs/AiVisionParam.h"

namespace flow {

class AiCardDialog : public AiPortDialog
{
    Q_OBJECT
public:
    explicit AiCardDialog(int typeId);
    ~AiCardDialog() override;

    void setParam(const AiCardParam &param);
    void getParam(AiCardParam &param) const;

    QComboBox *variableList() { return &m_comboBox; }

public slots:
    void OnOK() override;

private:
    void showParam();

    QLabel m_label;
    QComboBox m_comboBox;
    AiCardParam m_param;
};

} // namespace flow
