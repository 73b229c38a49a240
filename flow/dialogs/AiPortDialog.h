#pragma once
// What the AI vision dialogs share: the grid of the ten ports 2 to 11 the vision module can
// sit on, one exclusive group whose button ids are the port numbers, under the prompt.

#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/superdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>

namespace flow {

class AiPortDialog : public superdialog
{
    Q_OBJECT
public:
    QButtonGroup *portGroup() { return &m_portGroup; }
    QLabel *portTitleLabel() { return &m_portTitle; }

protected:
    // Sizes the dialog to its panel and builds the frame; the context is the class name, under
    // which the dialog's texts are translated.
    AiPortDialog(int typeId, const char *context);
    ~AiPortDialog() override;

    // Builds the port grid and the prompt once the form stands.
    void buildPorts();
    QString text(const char *source) const;
    // Checks the box of the port; a port outside 2 to 11 (an edited file) shows port 2, which
    // OK then hands back.
    void showPort(int port);

    const char *m_context;

private:
    QButtonGroup m_portGroup;
    QLabel m_portTitle;
};

// The ten variables of the type in a list, the first one current.
void fillVariableCombo(QComboBox *combo, int typeFlag);

} // namespace flow
