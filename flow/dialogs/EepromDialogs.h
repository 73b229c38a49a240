#pragma once
// The EEPROM steps' dialogs: the cell 0 to 99, and for reading the EEPROM variable that takes
// it, for writing a number or a variable of any bank. OK always accepts.

#include "flow/dialogs/OperationParam.h"
#include "flow/dialogs/superdialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace flow {

class readEepromdialog : public superdialog
{
    Q_OBJECT
public:
    explicit readEepromdialog(int typeId);

    void setParam(int *address, int *index);
    void getParam(int *address, int *index) const;

public slots:
    void OnOK() override;

private:
    void showParam();

    int m_address = 0;
    int m_index = 0;
    QLineEdit *m_addressBox = nullptr;
    QComboBox *m_variable = nullptr;
};

class writeEepromdialog : public superdialog
{
    Q_OBJECT
public:
    explicit writeEepromdialog(int typeId);

    void setParam(const writeEepromParam *param);
    void getParam(writeEepromParam *param) const { *param = m_param; }

public slots:
    void OnOK() override;
    void OnCheckbox();

private:
    void showParam();

    writeEepromParam m_param;
    QLineEdit *m_addressBox = nullptr;
    QLineEdit *m_valueBox = nullptr;
    QCheckBox *m_variable = nullptr;
};

} // namespace flow
