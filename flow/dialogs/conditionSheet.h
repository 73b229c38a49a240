#pragma once
// The editor of one condition clause: the left operand (a variable or a sensor reading), the
// comparison, the right operand (a number, a variable, a sensor reading, or a named image or
// voice result), and for a second clause the join to the first. The condition dialogs place one
// sheet per clause.

#include "flow/dialogs/conditionData.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace flow {

class conditionSheet : public QWidget
{
    Q_OBJECT
public:
    // showLogic shows the join row, which only a second clause uses.
    conditionSheet(QWidget *parent, bool showLogic);

    void setConditionData(const conditionData &clause);
    // Reads the widgets into the held clause; callers copy it.
    const conditionData &getConditionData();

    // The variable choosers offer the sub-program's parameters while this is set.
    void setInSubProgram(bool inSubProgram) { m_inSubProgram = inSubProgram; }
    bool inSubProgram() const { return m_inSubProgram; }

    // The controller call that reads a sensor of the kind on the port at that row of its list.
    static QString sensorExpression(int kind, int portRow);

public slots:
    void OnParam1();
    void OnVar();
    void OnCheck1();
    void OnCheck2();
    void OnIndexChanged(int);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    void updateWidgets();
    // The number field takes integers for an integer variable on the left, reals otherwise.
    void armValidator();
    void applyVisibilityRules();
    void applyEnablingRules();
    // Refills a port list for the kind, keeping nothing; hidden for the timer.
    static void fillPorts(QComboBox *ports, int kind);
    // Runs the variable chooser from index/type; true and the choice written back on OK.
    bool chooseVariable(int *index, int *type);
    void showNumber();
    static int codeOf(const QComboBox *names, int variableType);

    conditionData m_data;
    bool m_inSubProgram = false;

    QPushButton *m_param1 = nullptr;
    QComboBox *m_operate = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QComboBox *m_image = nullptr;
    QComboBox *m_voice = nullptr;
    QLabel *m_label = nullptr;
    QCheckBox *m_check1 = nullptr;
    QComboBox *m_sensor1 = nullptr;
    QComboBox *m_index1 = nullptr;
    QLabel *m_label2 = nullptr;
    QCheckBox *m_check2 = nullptr;
    QComboBox *m_sensor2 = nullptr;
    QComboBox *m_index2 = nullptr;
    QLabel *m_label3 = nullptr;
    QCheckBox *m_checkVar = nullptr;
    QLabel *m_label4 = nullptr;
    QComboBox *m_condition = nullptr;
};

} // namespace flow
