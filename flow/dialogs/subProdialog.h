#pragma once
// The dialog of a sub-program call: four arguments, each a number or a variable, and a button
// that opens the called sub-program instead (the dialog then closes without taking values).

#include "flow/dialogs/OperationParam.h"
#include "flow/dialogs/superdialog.h"

class QCheckBox;
class QLineEdit;

namespace flow {

class subProdialog : public superdialog
{
    Q_OBJECT
public:
    explicit subProdialog(int typeId);

    static constexpr int kArguments = 4;
    // The first argument's field takes at most this many characters.
    static constexpr int kFirstArgumentLength = 32753;

    void setParam(subProParam p1, subProParam p2, subProParam p3, subProParam p4);
    void getParam(subProParam *p1, subProParam *p2, subProParam *p3, subProParam *p4) const;

signals:
    void gotoSubprogram();

public slots:
    void OnOK() override;
    void OnVar1() { onVariableBox(0); }
    void OnVar2() { onVariableBox(1); }
    void OnVar3() { onVariableBox(2); }
    void OnVar4() { onVariableBox(3); }
    void Ongoto();

private:
    void showParam();
    void onVariableBox(int n);

    subProParam m_params[kArguments];
    QLineEdit *m_edits[kArguments] = {};
    QCheckBox *m_boxes[kArguments] = {};
};

} // namespace flow
