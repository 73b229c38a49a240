#pragma once
// The timer reading's dialog: only the time variable that receives the seconds.

#include "flow/dialogs/superdialog.h"

#include <QComboBox>
#include <QLabel>

namespace flow {

class timerdialog : public superdialog
{
    Q_OBJECT
public:
    explicit timerdialog(int typeId);
    ~timerdialog() override;

    void setParam(int index);
    void getParam(int *index) const;

    QComboBox *variableList() { return &m_combo; }

public slots:
    void OnOK() override;

private:
    QComboBox m_combo;
    QLabel m_label;
    int m_index = 0;
};

} // namespace flow
