#pragma once
// The servo pane of controller types 4 and 14: a table of the 20 servos (lock, id, the model's
// angle, the angle read back from the robot), a grid of small servo dials and a command box
// with a large dial, a +1/-1 degree field, torque on and off and min / 0 / max. Exactly one
// servo is current and every control acts on it. Angles are counted in hundredths of a degree.

#include "actions/ServeGroupBase.h"

#include <QTableWidgetItem>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTableWidget;
class TQDial;
class duojiWidget;

// Marks the angle cells of the servo table.
class motorTableItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;
};

class ServeGroupWidget : public ServeGroupBase
{
    Q_OBJECT
public:
    static constexpr int kServoCount = 20;

    explicit ServeGroupWidget(QWidget *parent = nullptr);
    ~ServeGroupWidget() override;

    void showStep(actions::ActionModel::ActionStep_t &step) override;
    void clearServes() override;
    void showRealValues(actions::ServeAngle_t positions) override;
    void clearRealValues() override;
    void setCommandsEnabled(bool on) override;
    int currentMotor() override { return m_currentMotor; }
    QList<int> checkedMotors() override;

    // The parts, for the editor's form and for tests.
    QTableWidget *table() const { return tableWidget_motor; }
    TQDial *dial() const { return m_dial; }
    QLineEdit *angleField() const { return lineEdit_Angle; }
    QPushButton *addButton() const { return btn_addAngle; }
    QPushButton *reduceButton() const { return btn_reduceAngle; }
    QPushButton *minButton() const { return btn_min; }
    QPushButton *zeroButton() const { return btn_zero; }
    QPushButton *maxButton() const { return btn_max; }
    QCheckBox *torqueBox() const { return checkBox_torque; }
    QCheckBox *untorqueBox() const { return checkBox_untorque; }
    QScrollArea *dialGrid() const { return scrollArea; }
    QGroupBox *poseBox() const { return groupBox_4; }
    QGroupBox *commandBox() const { return groupBox_5; }
    const QList<QCheckBox *> &lockBoxes() const { return m_lockBoxes; }
    const QList<duojiWidget *> &servoDials() const { return m_servoDials; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void OnDialValueChanged(int value);
    void OnEditAngle();
    void OnAddAngle();
    void OnReduceAngle();
    void OnMotorWidgetSelChged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    void OnMotorItemDataChged(int row, int col);
    void OnSelectAll(int logicalIndex);
    void OnBtnMax();
    void OnBtnZero();
    void OnBtnMin();
    void OnDuojiValueChanged(int value);
    void OnCheckBoxCheck();

private:
    void buildTable();
    void setMotorAngle(int hundredths);
    void setServoDialValue(int index, int hundredths);
    void markActiveDial(int index);
    void setAngleCell(int row, int hundredths);
    void retranslate();

    QGroupBox *groupBox_4;
    QTableWidget *tableWidget_motor;
    QGroupBox *groupBox_5;
    QPushButton *btn_addAngle;
    QLineEdit *lineEdit_Angle;
    QPushButton *btn_reduceAngle;
    QCheckBox *checkBox_torque;
    QCheckBox *checkBox_untorque;
    QPushButton *btn_min;
    QPushButton *btn_zero;
    QPushButton *btn_max;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QButtonGroup *buttonGroup;
    TQDial *m_dial;
    QList<QCheckBox *> m_lockBoxes;
    QList<duojiWidget *> m_servoDials;
    int m_currentMotor = 0;
    // While a step is shown its own values pass through the controls but are not reported.
    bool m_showingStep = false;
};
