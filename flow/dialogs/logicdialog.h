#pragma once
// The logic step's dialog: the result and both operands from the ten logic variables, joined
// by "&&" or "||". OK always accepts.

#include "flow/dialogs/OperationParam.h"
#include "flow/dialogs/superdialog.h"

class QComboBox;

namespace flow {

class logicdialog : public superdialog
{
    Q_OBJECT
public:
    explicit logicdialog(int typeId);

    void setParam(const compareParam &param);
    void getParam(compareParam &param) const { param = m_param; }

public slots:
    void OnOK() override;

private:
    compareParam m_param = compareParam::logicDefaults();
    QComboBox *m_result = nullptr;
    QComboBox *m_operator = nullptr;
    QComboBox *m_operands[2] = {};
};

} // namespace flow
