#pragma once
// Changing the controller model: the choice is stored in the configuration at once and takes
// effect through a restart, which the user is offered.

#include <QCoreApplication>

class QWidget;

class ControllerSwitch
{
    Q_DECLARE_TR_FUNCTIONS(ControllerSwitch)
public:
    // Runs the controller dialog and the restart question; parent parents the question. When
    // the open project holds blocks the chosen controller does not have, it names them first
    // and the user may go back: nothing is stored then.
    static void run(QWidget *parent);
    // Asks whether to switch to the controller a project being opened was made for (Yes or
    // No; Escape answers No). The restart that follows belongs to the caller.
    static bool askForProject(QWidget *parent, int projectType);
    // Stores the type as the one the next start reads.
    static void store(int type);
};
