#pragma once
// Face and learned-object recognition: the port, the mode (the recognised item's number into
// an integer variable, or the confidence into a float variable) and the variable.

#include "flow/dialogs/AiPortDialog.h"
#include "flow/dialogs/AiVisionParam.h"

#include <QRadioButton>

namespace flow {

class AiFaceDialog : public AiPortDialog
{
    Q_OBJECT
public:
    explicit AiFaceDialog(int typeId) : AiFaceDialog(typeId, "AiFaceDialog") {}
    ~AiFaceDialog() override;

    void setParam(const AiVisionParam &param);
    void getParam(AiVisionParam &param) const;

    QComboBox *variableList() { return &m_comboBox; }
    QRadioButton *indexMode() { return &m_mode1; }
    QRadioButton *confidenceMode() { return &m_mode2; }

public slots:
    void OnOK() override;
    void onModeButtonClicked(int buttonId);

protected:
    AiFaceDialog(int typeId, const char *context);

private:
    QLabel m_label;
    QComboBox m_comboBox;
    QLabel m_modeLabel;
    QRadioButton m_mode1;
    QRadioButton m_mode2;
    QButtonGroup m_modeGroup;
    AiVisionParam m_param;
};

// The same form for the learned objects, under its own name.
class AiLearnDialog : public AiFaceDialog
{
    Q_OBJECT
public:
    explicit AiLearnDialog(int typeId) : AiFaceDialog(typeId, "AiLearnDialog") {}
};

} // namespace flow
