#pragma once
// The servo pane of the table editor: tells the editor of every change the user makes to the
// selected step's servos, and shows a step, read-back positions and the lock states.

#include "actions/ActionModel.h"

#include <QFrame>
#include <QList>
#include <QMap>

namespace actions {
// Raw servo bus positions read back from the robot, by servo id (1 … 20).
using ServeAngle_t = QMap<int, int>;
} // namespace actions

class ServeGroupBase : public QFrame
{
    Q_OBJECT
public:
    explicit ServeGroupBase(QWidget *parent = nullptr);

    virtual void showStep(actions::ActionModel::ActionStep_t &step) = 0;
    // Every servo value to 0.
    virtual void clearServes() = 0;
    virtual void showRealValues(actions::ServeAngle_t positions);
    virtual void clearRealValues();
    virtual void setCommandsEnabled(bool on);
    virtual int currentMotor();
    // 0-based rows whose lock box is checked, ascending.
    virtual QList<int> checkedMotors();

signals:
    // motor: the row (servo id - 1).
    void motorEnableChange(int motor, bool enabled);
    // motor: the servo's place in the step's list (servo id - 1); the angle in degrees.
    void motorValueChange(int motor, double angleVal);
    void enableTorque();
    void disableTorque();
    void undo();
    void redo();
};
