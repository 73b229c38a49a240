#pragma once
// The widgets of the action editor window, built in code: the page table, the step table with
// its buttons and page parameters, the scroll area of the small dials and the servo panel with
// its table, big dial, angle field, torque boxes and preset buttons.

#include <QList>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableWidget;
class QWidget;
class TQDial;
class duojiWidget;

namespace flow {

struct Ui_editActionWindow
{
    static constexpr int kPageRows = 128;
    static constexpr int kServos = 20;

    QWidget *centralwidget = nullptr;
    QGroupBox *groupBox = nullptr;
    QTableWidget *tableWidget_page = nullptr;
    QGroupBox *groupBox_2 = nullptr;
    QTableWidget *tableWidget_action = nullptr;
    QPushButton *btn_add = nullptr;
    QPushButton *btn_up = nullptr;
    QPushButton *btn_down = nullptr;
    QPushButton *btn_del = nullptr;
    QGroupBox *groupBox_3 = nullptr;
    QLabel *label = nullptr;
    QSpinBox *spinBox_repeat = nullptr;
    QLabel *label_2 = nullptr;
    QDoubleSpinBox *doubleSpinBox_rate = nullptr;
    QGroupBox *groupBox_4 = nullptr;
    QTableWidget *tableWidget_motor = nullptr;
    QGroupBox *groupBox_5 = nullptr;
    QPushButton *btn_reduceAngle = nullptr;
    QLineEdit *lineEdit_Angle = nullptr;
    QPushButton *btn_addAngle = nullptr;
    QCheckBox *checkBox_torque = nullptr;
    QCheckBox *checkBox_untorque = nullptr;
    QPushButton *btn_min = nullptr;
    QPushButton *btn_zero = nullptr;
    QPushButton *btn_max = nullptr;
    QScrollArea *scrollArea = nullptr;
    QWidget *scrollAreaWidgetContents = nullptr;
    QButtonGroup *buttonGroup = nullptr;
    // Made with the form, kept by the window.
    TQDial *angleDial = nullptr;
    QList<duojiWidget *> motorDials;
    QList<QCheckBox *> lockBoxes;

    void setupUi(QMainWindow *window);
    void retranslateUi(QMainWindow *window);
    // The seven controls that play disables.
    QList<QWidget *> servoControls() const;
};

} // namespace flow
