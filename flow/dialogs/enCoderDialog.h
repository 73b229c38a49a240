#pragma once
// The motor encoder dialog: reset the encoders of any set of motors A to D (a bit mask), or
// read one motor's encoder (its position 0 to 3) into an integer variable.

#include "flow/dialogs/superdialog.h"

#include <array>
#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;

namespace flow {

class enCoderDialog : public superdialog
{
    Q_OBJECT
public:
    explicit enCoderDialog(int typeId);
    ~enCoderDialog() override;

    void setParam(int value, int index, int type);
    void getParam(int &value, int &index, int &type) const;

    static constexpr int kReset = 0;
    static constexpr int kRead = 1;

public slots:
    void OnSelectIndex();
    void OnOK() override;

private:
    void showParam();
    // Read mode makes the port boxes one exclusive choice; reset mode frees them.
    void groupPorts(bool exclusive);

    int m_value = 0;
    int m_index = 0;
    int m_type = 0;
    std::unique_ptr<QButtonGroup> m_portGroup;
    std::array<QCheckBox *, 4> m_ports{};
    QCheckBox *m_reset;
    QCheckBox *m_read;
    QButtonGroup *m_modeGroup;
    QLabel *m_variableLabel;
    QComboBox *m_variables;
};

} // namespace flow
