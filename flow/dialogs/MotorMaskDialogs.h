#pragma once
// The reverse-motor and stop-motor dialogs: four ticks for motors A to D, handed over as a
// bit mask (bit 0 motor A).

#include "flow/dialogs/superdialog.h"

#include <QCheckBox>

#include <array>

namespace flow {

class MotorMaskDialog : public superdialog
{
    Q_OBJECT
public:
    void setValue(int state);
    int value() const { return m_state; }
    QCheckBox *motorBox(int motor) const { return m_boxes[motor]; }

public slots:
    void OnOK() override;

protected:
    struct Place
    {
        int boxY;
        int labelY, labelW, labelH;
    };
    MotorMaskDialog(int typeId, const char *context, const std::array<Place, 4> &places);

private:
    void showValue();

    std::array<QCheckBox *, 4> m_boxes{};
    int m_state = 15;
};

class reversemotodialog : public MotorMaskDialog
{
    Q_OBJECT
public:
    explicit reversemotodialog(int typeId);
};

class stopmotodialog : public MotorMaskDialog
{
    Q_OBJECT
public:
    explicit stopmotodialog(int typeId);
};

} // namespace flow
