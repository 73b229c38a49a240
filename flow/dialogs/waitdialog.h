#pragma once
// The wait step's dialog: the time to wait in seconds.

#include "flow/dialogs/superdialog.h"

class QLabel;
class QLineEdit;

namespace flow {

class waitdialog : public superdialog
{
    Q_OBJECT
public:
    explicit waitdialog(int typeId);

    void setParam(float seconds);
    float getParam() const { return m_value; }

public slots:
    void OnOK() override;

private:
    void showParam();

    float m_value = 0;
    QLineEdit *m_lineEdit = nullptr;
    QLabel *m_label = nullptr;
};

} // namespace flow
