#pragma once
// The calculation step's dialog: the result variable, up to four operands (each a number or a
// variable of any bank) and the three operators between them. A slot without an operator
// keeps every later slot without one and greys the operands after it. OK always accepts.

#include "flow/dialogs/OperationParam.h"
#include "flow/dialogs/superdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace flow {

class calculationdialog : public superdialog
{
    Q_OBJECT
public:
    explicit calculationdialog(int typeId);

    void setParam(const calculationParam &param);
    void getParam(calculationParam &param) const { param = m_param; }

public slots:
    void OnSelectIndex(const QString &text);
    void OnOK() override;
    void OnCheckBox();
    void OnValueButton();

private:
    void showParam();
    void updateEnabled();
    // A combo's row changed; a slot without an operator clears the later ones.
    void operatorChanged(QComboBox *sender);
    bool atMarker(const QComboBox *combo) const;
    // The operator slot a combo shows: the marker or the operator.
    QString slotOf(const QComboBox *combo) const;

    calculationParam m_param;
    QPushButton *m_result = nullptr;
    QLineEdit *m_operands[4] = {};
    QCheckBox *m_variables[4] = {};
    QComboBox *m_operators[3] = {};
};

} // namespace flow
