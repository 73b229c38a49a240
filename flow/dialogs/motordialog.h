#pragma once
// The motor dialog: for motors A to D whether the step drives it and at which power (a number
// or an integer variable); the advanced run limits it by a distance or a time.

#include "flow/dialogs/MotorParam.h"
#include "flow/dialogs/superdialog.h"

#include <array>

class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace flow {

class motordialog : public superdialog
{
    Q_OBJECT
public:
    explicit motordialog(int typeId);

    void setParam(const MotorChannels &channels, bool bAdvance, float time, int advType, int distance);
    void getParam(MotorChannels &channels, bool &bAdvance, float &time, int &advType, int &distance) const;

public slots:
    void OnOK() override;
    void OnPower1() { onPower(0); }
    void OnVar1() { onVar(0); }
    void OnPower2() { onPower(1); }
    void OnVar2() { onVar(1); }
    void OnPower3() { onPower(2); }
    void OnVar3() { onVar(2); }
    void OnPower4() { onPower(3); }
    void OnVar4() { onVar(3); }
    void OnCheckAdvance();
    void OnCheckChang(int id);

private:
    struct Motor
    {
        QCheckBox *power;
        QLineEdit *edit;
        QCheckBox *variable;
    };

    void showParam();
    void onPower(int n);
    void onVar(int n);
    void enableEdit(int n);

    std::array<Motor, 4> m_motors{};
    MotorChannels m_channels;
    bool m_bAdvance = false;
    float m_time = 0.0f;
    int m_distance = 0;
    int m_advType = 1;
    QCheckBox *m_advance;
    QLineEdit *m_distanceEdit;
    QLineEdit *m_timeEdit;
    QRadioButton *m_radioTime;
    QRadioButton *m_radioDistance;
    QButtonGroup *m_group;
};

} // namespace flow
