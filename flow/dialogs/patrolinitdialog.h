#pragma once
// The line patrol set-up dialog: the wheel motors' ports and powers, the kind of grey sensor
// and the five grey channels, and a note. It refuses a port or channel chosen twice.

#include "flow/dialogs/PatrolParam.h"
#include "flow/dialogs/superdialog.h"

#include <array>

class QComboBox;
class QLineEdit;
class QRadioButton;

namespace flow {

class patrolinitdialog : public superdialog
{
    Q_OBJECT
public:
    explicit patrolinitdialog(int typeId);

    void setParam(const patrolinitParam &param);
    void getParam(patrolinitParam &param) const { param = m_param; }

public slots:
    void OnOK() override;
    void OnSelectGray();

private:
    void showParam();

    patrolinitParam m_param;
    QComboBox *m_left;
    QComboBox *m_right;
    std::array<QComboBox *, 5> m_channels{};
    QRadioButton *m_integrated;
    QRadioButton *m_single;
};

} // namespace flow
