#pragma once
// The counted loop's dialog: a fixed count typed in, or a variable chosen as the count.

#include "flow/dialogs/forParam.h"
#include "flow/dialogs/superdialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;

namespace flow {

class fordialog : public superdialog
{
    Q_OBJECT
public:
    explicit fordialog(int typeId);

    void setParam(const forParam &param);
    // The record as OK left it; a variable chosen and then cancelled out of stays in it until
    // the next setParam.
    const forParam &getParam() const { return m_param; }
    void showParam();

public slots:
    void OnClicked();
    void OnOK() override;

private:
    forParam m_param;
    QLabel *m_label = nullptr;
    QLabel *m_label2 = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QCheckBox *m_checkBox = nullptr;
};

} // namespace flow
