#pragma once
// The random step's dialog: which of the ten random variables takes the number and the two
// bounds, 0 to 99999 each, in either order. OK always accepts.

#include "flow/dialogs/superdialog.h"

class QComboBox;
class QLineEdit;

namespace flow {

class randomdialog : public superdialog
{
    Q_OBJECT
public:
    explicit randomdialog(int typeId);

    void setParam(const int &value1, const int &value2, const int &index);
    void getParam(int *value1, int *value2, int *index) const;

public slots:
    void OnOK() override;

private:
    void showParam();

    int m_value1 = 0;
    int m_value2 = 99;
    int m_index = 0;
    QComboBox *m_variable = nullptr;
    QLineEdit *m_bounds[2] = {};
};

} // namespace flow
