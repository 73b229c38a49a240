#pragma once
// The dialogs of the steps that read a result (image label, voice command, colour, remote
// keys): in form 0 the variable and the buttons to the loop or if form; in forms 1 and 2 the
// comparison. A form change reaches the step only through OK.

#include "flow/dialogs/ConditionFormParams.h"
#include "flow/dialogs/FormWidgets.h"
#include "flow/dialogs/superdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace flow {

class imageDialog : public superdialog
{
    Q_OBJECT
public:
    explicit imageDialog(int typeId);
    void setParam(const imageParam *param);
    void getParam(imageParam *param) const;

public slots:
    void OnOK() override;
    void OnToIf();
    void OnToWhile();

private:
    void showParam();

    imageParam m_param;
    QLabel *m_selectVar;
    QComboBox *m_variable;
    QLabel *m_condition;
    QLabel *m_varLabel;
    QComboBox *m_operate;
    QPushButton *m_toWhile;
    QPushButton *m_toIf;
    QComboBox *m_label;
    QLabel *m_portCaption;
    std::unique_ptr<PortBoxes> m_ports;
};

class voiceDialog : public superdialog
{
    Q_OBJECT
public:
    explicit voiceDialog(int typeId);
    void setParam(voiceParam param);
    void getParam(voiceParam *param) const;

public slots:
    void OnOK() override;
    void OnToIf();
    void OnToWhile();

private:
    void showParam();

    voiceParam m_param;
    QComboBox *m_variable;
    QLabel *m_selectVar;
    QLabel *m_varLabel;
    QComboBox *m_operate;
    QComboBox *m_command;
    QPushButton *m_toWhile;
    QPushButton *m_toIf;
    QLabel *m_condition;
};

class colordialog : public superdialog
{
    Q_OBJECT
public:
    explicit colordialog(int typeId);
    void setParam(const colorParam &param);
    void getParam(colorParam &param) const;

    // The colour's translated name, filled on first use; empty for a code without one.
    static QString colorName(int key);

public slots:
    void OnOK() override;
    void OnToIf();
    void OnToWhile();

private:
    void showParam();

    colorParam m_param;
    QLabel *m_condition;
    QPushButton *m_toWhile;
    QPushButton *m_toIf;
    QLabel *m_selectVar;
    QComboBox *m_variable;
    QLabel *m_varLabel;
    QComboBox *m_operate;
    QComboBox *m_colour;
    QLabel *m_heading;
    std::unique_ptr<PortBoxes> m_ports;
};

class telecontrollerDialog : public superdialog
{
    Q_OBJECT
public:
    explicit telecontrollerDialog(int typeId);
    ~telecontrollerDialog() override;
    void setParam(const telecontrollerParam &param);
    void getParam(telecontrollerParam *param) const;
    void updateForm();

    const QList<QCheckBox *> &buttonBoxes() const { return m_buttons; }

public slots:
    void OnToIF();
    void OnToWhile();
    void OnRightVar();
    void OnControlBtns();
    void OnOK() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    telecontrollerParam m_param;
    QLabel *m_label;
    QComboBox *m_variable;
    QLabel *m_label3;
    QPushButton *m_toWhile;
    QPushButton *m_toIf;
    QLabel *m_label2;
    QComboBox *m_operate;
    QLineEdit *m_mask;
    QCheckBox *m_useVariable;
    QList<QCheckBox *> m_buttons;
};

} // namespace flow
