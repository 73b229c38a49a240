#pragma once
// The display step's dialog: eight screen lines, each a text of up to 16 characters or, with
// its box ticked, a variable chosen in the variable chooser. OK always accepts.

#include "flow/dialogs/OperationParam.h"
#include "flow/dialogs/superdialog.h"

class QCheckBox;
class QLineEdit;

namespace flow {

class displaydialog : public superdialog
{
    Q_OBJECT
public:
    explicit displaydialog(int typeId);

    static constexpr int kLineLength = 16;

    void setParam(const displayParam &param);
    const displayParam &paramData() const { return m_param; }

public slots:
    void OnOK() override;
    void OnCheck();

private:
    void showParam();

    displayParam m_param;
    QLineEdit *m_edits[kDisplayLines] = {};
    QCheckBox *m_boxes[kDisplayLines] = {};
};

} // namespace flow
