// Motion rows of the base and pro, so/std, tablet and k7 families. "%m.null" slots hold a
// fixed motor letter given by their default.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/DeviceRowDef.h"

// Fills the catalogue with the motor, steering and drive commands of four device groups, one
// builder per group. A builder lays its blocks out as a static table of id, kind, spec template
// and slot defaults, then adds them in the order written. Tables that belong wholly to category 0
// go through appendRows, while the so table mixes categories 0 and 8 and is first turned into rows
// by makeRows. The builders do not call each other, and nothing in them checks whether an id has
// already been added.
void BlockCatalogue::addMotionBlocks()
{
    // Defaults belong to the slots from left to right, so their number and order must match the
    // spec. In row 101 the slots motor, number, motor, number, number take "A", "40", "B", "40"
    // and "1". The bare % after a number is literal text and takes no default; counting it as a
    // slot would shift the values behind it.
    static const RowDef kRows[] = {
        {100, " ", "{k_action_motor} %m.motor {k_speed} %n", {"A", "40"}}, // actionMotor
        {101, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}}, // action_motor_time
        {102, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_roll} %n {k_degree}", {"A", "40", "B", "40", "360"}}, // action_motor_distance
        {103, " ", "{k_reversemoto} %m.motor", {"A"}}, // actionReverseMoto
        {104, " ", "{k_stop_motor} %m.motor-4-all", {"k_all"}}, // actionStopMotor
        {109, " ", "{k_action_steeringengine} %m.steering-id {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}}, // actionSteeringengine
        {110, " ", "{k_action_steering_rotate} %m.steering-id {k_speedvalue} %n", {"1", "40"}}, // actionSteeringRotate
        {111, " ", "{k_action_read_steering_id}", {}}, // action_read_steering_id
        {112, " ", "{k_change_steering_id} %m.steering-id {k_to} %m.steering-id", {"1", "2"}}, // action_change_steering_id_pro
    };
    appendRows(kRows, 0);
}

void BlockCatalogue::addMotionBlocks_so()
{
    // The outer number is the category: blocks with freely chosen motors go to 8, the paired, omni
    // and mecanum moves to 0. The ids do not ascend (900, 903, 901, 904, 902), and makeRows keeps
    // this order, so sorting the table by id would change the catalogue.
    static const DeviceRowDef kRows[] = {
        {0, {132, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "40"}}}, // action_move
        {0, {133, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "40", "1"}}}, // action_move_time
        {0, {134, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "40", "360"}}}, // action_move_distance
        {0, {135, " ", "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}}}, // action_stop_move
        {8, {900, " ", "{k_action_motor} %m.motor {k_speed} %n %", {"A", "40"}}}, // action_motor_so
        {8, {903, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}}}, // action_d_motor_time_std
        {8, {901, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "1"}}}, // action_motor_time_std
        {8, {904, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_roll} %n {k_degree}", {"A", "40", "B", "40", "360"}}}, // action_d_motor_distance_std
        {8, {902, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_degree}", {"A", "40", "360"}}}, // action_motor_distance_std
        {8, {905, " ", "{k_reversemoto} %m.motor", {"A"}}}, // action_reversemoto_so
        {8, {906, " ", "{k_stop_motor} %m.motor-4-all", {"k_all"}}}, // action_stopmoto_so
        {0, {919, " ", "{k_omni_move} {k_speed} %n % {k_omni_direction} %n {k_omni_degree_move}", {"40", "0"}}}, // action_omni_direction_move_std
        {0, {920, " ", "{k_omni_turn} %m.omni_direction {k_speed} %n %", {"k_direction_left", "40"}}}, // action_omni_direction_rotate_std
        {0, {921, " ", "{k_omni_stop}", {}}}, // action_omni_direction_stop_std
        {0, {922, " ", "{k_mecanum_move} {k_speed} %n % {k_omni_direction} %n {k_omni_degree_move}", {"40", "0"}}}, // action_mecanum_wheel_move
        {0, {923, " ", "{k_mecanum_turn} %m.omni_direction {k_speed} %n %", {"k_direction_left", "40"}}}, // action_mecanum_wheel_rotate
    };
    // The array size is deduced by makeRows, so a new row needs no count to be updated. A second
    // call of this builder would append all its rows again.
    m_rows.append(makeRows(kRows));
}

void BlockCatalogue::addMotionBlocks_slate()
{
    // Ids 127 to 184 run without a gap through the motion builders of the slate, so, r5, vanta,
    // vanta8, zl7, zl3 and k7 families, so a new block here needs an id outside that range.
    static const RowDef kRows[] = {
        {128, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}}, // action_move_slate
        {129, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}}, // action_move_time_slate
        {130, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}}, // action_move_distance_slate
        {131, " ", "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}}, // action_stop
        {127, " ", "{k_action_motor_two} %m.motor {k_speed} %n {k_motor} %m.motor {k_speed} %n ", {"A", "40", "B", "40"}}, // action_motor_two
    };
    appendRows(kRows, 0);
}

void BlockCatalogue::addMotionBlocks_k7()
{
    // The move rows have no motor slots, so their defaults begin with the direction: row 177 has
    // three values where row 129 of the slate table has five. Copying the defaults of 129 would
    // put "A" into the direction slot. Row 181 does keep "A" and "B", because an %m.null slot
    // still uses up a default.
    static const RowDef kRows[] = {
        {176, " ", "{k_move} %m.move_direction {k_speed} %n %", {"k_direction_up", "30"}}, // action_move_k7
        {177, " ", "{k_move} %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"k_direction_up", "30", "1"}}, // action_move_time_k7
        {178, " ", "{k_move} %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"k_direction_up", "30", "360"}}, // action_move_distance_k7
        {179, " ", "{k_stop_move}", {}}, // action_stop_k7
        {180, " ", "{k_action_motor} %m.motor-2 {k_speed} %n %", {"A", "40"}}, // action_motor_k7
        {181, " ", "{k_action_motor_two} %m.null {k_speed} %n {k_motor} %m.null {k_speed} %n ", {"A", "40", "B", "40"}}, // action_motor_two_k7
        {182, " ", "{k_stop_motor} %m.motor-2", {"A"}}, // action_stopmoto_k7
        {183, " ", "{k_set_external_motor} {k_speed} %n %", {"40"}}, // action_ext_motor_k7
        {184, " ", "{k_turnoff_external_motor}", {}}, // action_stop_ext_motor_k7
    };
    appendRows(kRows, 0);
}
