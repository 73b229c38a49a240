#pragma once
// Changing the controller model: the choice is stored in the configuration at once and takes
// effect through a restart, which the user is offered.

#include <QCoreApplication>

class QWidget;

class ControllerSwitch
{
    Q_DECLARE_TR_FUNCTIONS(ControllerSwitch)
public:
    // Runs the controller dialog and the restart question; parent parents the question.
    static void run(QWidget *parent);
};
