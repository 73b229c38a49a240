#pragma once
// The Mecanum dialogs: the move step's speed and direction angle, each a number or an integer
// variable, and the rotate step's direction and speed. Both hand the comment back as given.

#include "flow/dialogs/MecanumParam.h"
#include "flow/dialogs/superdialog.h"

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace flow {

class MecanumMoveDialog : public superdialog
{
    Q_OBJECT
public:
    explicit MecanumMoveDialog(int typeId);
    void setParam(const MecanumMoveParam &param);
    void getParam(MecanumMoveParam &param) const { param = m_param; }

public slots:
    void OnOK() override;
    void onPowerVar();
    void onAngleVar();

private:
    void chooseVariable(QLineEdit *edit, QCheckBox *box, MecanumOperand &operand);
    static void showValue(QLineEdit *edit, QCheckBox *box, const MecanumOperand &operand);

    MecanumMoveParam m_param;
    QLineEdit *m_power;
    QLineEdit *m_angle;
    QCheckBox *m_powerVar;
    QCheckBox *m_angleVar;
};

class MecanumRotateDialog : public superdialog
{
    Q_OBJECT
public:
    explicit MecanumRotateDialog(int typeId);
    void setParam(const MecanumRotateParam &param);
    void getParam(MecanumRotateParam &param) const { param = m_param; }

public slots:
    void OnOK() override;

private:
    void showParam();

    MecanumRotateParam m_param;
    QButtonGroup *m_group;
};

} // namespace flow
