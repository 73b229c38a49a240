/*
 * Gives the optional calls empty defaults, so a pane without read-back or locks need not override
 * them.
 */
#include "actions/ServeGroupBase.h"

ServeGroupBase::ServeGroupBase(QWidget *parent) : QFrame(parent) {}

void ServeGroupBase::showRealValues(actions::ServeAngle_t) {}
void ServeGroupBase::clearRealValues() {}
void ServeGroupBase::setCommandsEnabled(bool) {}
int ServeGroupBase::currentMotor() { return 0; }
QList<int> ServeGroupBase::checkedMotors() { return {}; }
