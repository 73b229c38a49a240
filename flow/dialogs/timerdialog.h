#pragma once
// The timer step's dialog: which timer variable takes the controller's seconds.

#include "flow/dialogs/superdialog.h"

class QComboBox;

namespace flow {

class timerdialog : public superdialog
{
    Q_OBJECT
public:
    explicit timerdialog(int typeId);

    // The position 0 to 9 of the timer variable.
    void setParam(int index);
    int getParam() const { return m_index; }

public slots:
    void OnOK() override;

private:
    int m_index = 0;
    QComboBox *m_comboBox = nullptr;
};

} // namespace flow
