#pragma once
// The compare step's dialog: the logic variable that takes the result, two operands (each a
// whole number or a variable of any bank) and the comparison. OK always accepts.

#include "flow/dialogs/OperationParam.h"
#include "flow/dialogs/superdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace flow {

// The ten logic variables as the operation dialogs list them.
QStringList logicVariableNames();

class comparedialog : public superdialog
{
    Q_OBJECT
public:
    explicit comparedialog(int typeId);

    void setParam(const compareParam &param);
    void getParam(compareParam &param) const { param = m_param; }

public slots:
    void OnOK() override;
    void OnCheckBox();

private:
    void showParam();

    compareParam m_param;
    QComboBox *m_result = nullptr;
    QComboBox *m_operator = nullptr;
    QLineEdit *m_operands[2] = {};
    QCheckBox *m_variables[2] = {};
};

} // namespace flow
