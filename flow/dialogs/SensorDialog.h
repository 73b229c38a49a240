#pragma once
// The port-and-variable chooser of the sensor value steps: a grid of port check boxes of which
// exactly one is checked, and a drop-down list of the ten variables of the step's bank. Each
// sensor dialog is one row of SensorDialogKind; the classes that the steps keep are named
// after their rows (SensorDialogs.h).

#include "flow/dialogs/superdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QList>
#include <QRect>

namespace flow {

struct SensorDialogKind
{
    // The class name: object name, and the context of the dialog's translated texts.
    const char *context;
    DialogBackground background;
    // The box texts: "端口%1" with the port numbers firstPort, firstPort + 1, ... for boxCount
    // boxes, or the given names when names is set.
    int boxCount;
    int firstPort;
    const char *const *names;
    // What the dialog stores for the box at position i: i + base.
    int base;
    const char *prompt;
    int promptPixels;
    QRect label;
    QRect combo;
    // The variable bank; with fixedVariables set the list shows those ten texts instead.
    int variableFlag;
    const char *const *fixedVariables;
};

class SensorDialog : public superdialog
{
    Q_OBJECT
public:
    SensorDialog(int typeId, const SensorDialogKind &kind);
    ~SensorDialog() override;

    // The stored port value (what the step keeps) and the variable index.
    void setParam(int port, int index);
    void getParam(int &port, int &index) const;

    const QList<QCheckBox *> &portBoxes() const { return m_boxes; }
    QComboBox *variableList() { return &m_combo; }
    QLabel *variableLabel() { return &m_label; }
    QLabel *promptLabel() { return &m_prompt; }

public slots:
    void OnSelectIndex();
    void OnOK() override;

private:
    void showParam();

    const SensorDialogKind &m_kind;
    QComboBox m_combo;
    QLabel m_label;
    int m_port = 0;
    int m_index = 0;
    QList<QCheckBox *> m_boxes;
    QLabel m_prompt;
};

// The prompt above a port grid: in a font of that pixel size, centred on the dialog's width at
// y 57, as large as its text.
void placePrompt(QLabel &prompt, QWidget *dialog, const QString &text, int pixelSize);
// The place of port box i in the grids of three columns.
QRect portBoxGeometry(int i);

} // namespace flow
