// Servo rows of the f7 and r3 families.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addServoBlocks_f7()
{
    static const RowDef kRows[] = {
        {2471, " ", "{k_action_steeringengine} %m.steering-id {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}}, // action_steering_f7
        {2472, " ", "{k_action_steering_rotate} %m.steering-id {k_speedvalue} %n", {"1", "40"}}, // action_steering_rotate_f7
    };
    appendRows(kRows, 8);
}

void BlockCatalogue::addServoBlocks_r3()
{
    static const RowDef kRows[] = {
        {1800, " ", "{k_action_steeringengine} %m.steering-id {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}}, // action_steering_r3
        {1801, " ", "{k_action_steering_rotate} %m.steering-id {k_speedvalue} %n", {"1", "40"}}, // action_steering_rotate_r3
        {1802, " ", "{k_action_restore_torque}", {}}, // action_restore_torque_r3
        {1803, " ", "{k_change_steering_id} %m.steering-id {k_to} %m.steering-id", {"1", "2"}}, // action_change_steering_id_r3
    };
    appendRows(kRows, 8);
}
