#pragma once
// The dialogs of the device steps: the colour LED (port and an embedded colour picker) and
// the digit tube (a number, a score pair or off, each value a number or a variable).

#include "flow/dialogs/superdialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QColor>
#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>

namespace flow {

// The colour picker inside the colour LED dialog: every key stops here, so Return and Escape
// typed in its fields neither close it nor reach the step dialog.
class customColodDialog : public QColorDialog
{
public:
    customColodDialog();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

class colorledDialog : public superdialog
{
    Q_OBJECT
public:
    explicit colorledDialog(int typeId);
    ~colorledDialog() override;
    // The port as a position 0 to 9 (port 2 to 11).
    void setParam(const QColor &colour, int index);
    void getParam(QColor *colour, int *index) const;

    customColodDialog *picker() { return &m_picker; }
    QComboBox *portCombo() { return m_port; }

public slots:
    void OnOK() override;

private:
    QComboBox *m_port;
    QColor m_color;
    int m_index = 0;
    customColodDialog m_picker;
};

struct nixietubeParam
{
    int mode = 1;
    int displayValue = 0;
    int displayType = 1;
    int displayIndex = 0;
    bool bVar1 = false;
    int matchValue1 = 0;
    int matchType1 = 1;
    int matchIndex1 = 0;
    bool bVar2 = false;
    int matchValue2 = 0;
    int matchType2 = 1;
    int matchIndex2 = 0;
    bool bVar3 = false;
};

class nixietubeDialog : public superdialog
{
    Q_OBJECT
public:
    explicit nixietubeDialog(int typeId);
    void setParam(const nixietubeParam &param, int index);
    void getParam(nixietubeParam *param, int *index) const;

    QLineEdit *field(int value) const { return m_fields[value]; }
    QCheckBox *variableBox(int value) const { return m_varBoxes[value]; }
    QCheckBox *modeBox(int mode) const { return qobject_cast<QCheckBox *>(m_modes.button(mode)); }

public slots:
    void OnOK() override;
    void OnModeChange();
    void OnVar1();
    void OnVar2();
    void OnVar3();

private:
    // The three values: the shown number, the left score and the right score.
    struct Value
    {
        int *constant;
        int *type;
        int *index;
        bool *flag;
    };
    Value value(int which);
    void showParam();
    void showValue(int which, bool modeOn);
    void chooseVariable(int which);

    nixietubeParam m_param;
    int m_index = 0;
    QButtonGroup m_modes;
    QLineEdit *m_fields[3];
    QCheckBox *m_varBoxes[3];
    QComboBox *m_port;
};

} // namespace flow
