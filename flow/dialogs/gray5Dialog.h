#pragma once
// The five-channel grey sensor's dialog: the sensor always sits on I/O port 1, so the dialog
// shows that instead of a port grid and hands the port it is given back unchanged; the user
// picks the channel 1 to 5 and the variable.

#include "flow/dialogs/superdialog.h"

#include <QComboBox>
#include <QLabel>

namespace flow {

class gray5Dialog : public superdialog
{
    Q_OBJECT
public:
    explicit gray5Dialog(int typeId);
    ~gray5Dialog() override;

    void setParam(int port, int index, int grayIndex);
    void getParam(int *port, int *index, int *grayIndex) const;

    QComboBox *variableList() { return &m_combo; }
    QComboBox *channelList() { return &m_channels; }
    QLabel *promptLabel() { return &m_prompt; }

public slots:
    void OnOK() override;

private:
    void showParam();

    QComboBox m_combo;
    QLabel m_label;
    QComboBox m_channels;
    QLabel m_channelLabel;
    int m_port = 2;
    int m_index = 0;
    int m_grayIndex = 1;
    QLabel m_prompt;
};

} // namespace flow
