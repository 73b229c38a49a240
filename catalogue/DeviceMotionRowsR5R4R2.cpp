// Motion and servo rows of the r5, r4 and r2 families.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/DeviceRowDef.h"

// Adds the motion commands of three families that differ mainly in how a motor is addressed. The
// r5 and r2 tables name motors by letter and spread over categories 0 and 8, so their rows carry a
// category each and pass through makeRows. The r4 table addresses its outputs by ID, by port or by
// both and stays in category 0, so a plain table with one category for appendRows is enough. No
// builder reads what another has added.
void BlockCatalogue::addMotionBlocks_r5()
{
    // The category cannot be told from a row's neighbours: 141, which sets two motors at once, is
    // in 0, while 140 and 142 on either side of it are in 8. Check the leading number when copying
    // a row.
    static const DeviceRowDef kRows[] = {
        {0, {136, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}}}, // action_move_slate_r5
        {0, {137, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_time_slate_r5
        {0, {138, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}}}, // action_move_distance_slate_r5
        {0, {139, " ", "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}}}, // action_stop_r5
        {8, {140, " ", "{k_action_motor} %m.motor-2 {k_speed} %n %", {"A", "40"}}}, // action_motor_r5
        {0, {141, " ", "{k_action_motor_two} %m.motor-2 {k_speed} %n {k_motor} %m.motor-2 {k_speed} %n ", {"A", "40", "B", "40"}}}, // action_motor_two_r5
        {8, {142, " ", "{k_action_motor} %m.motor-2 {k_speed} %n % {k_motor} %m.motor-2 {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}}}, // action_d_motor_time_r5
        {8, {143, " ", "{k_stop_motor} %m.motor-2", {"A"}}}, // action_stopmoto_r5
    };
    // The finished table holds five rows of category 0 and three of category 8, still interleaved
    // as written; makeRows does not group them.
    m_rows.append(makeRows(kRows));
}

void BlockCatalogue::addMotionBlocks_r4()
{
    // "ID" stands outside the braces, so it is literal and reads the same in every language. Row
    // 2358 has three slots, which start as ID "1", port "M1" and speed "30"; the smart servo rows
    // have an ID but no port. The keys k_speed and k_speedd are two separate entries of the
    // text-key table, so exchanging them can change the label.
    static const RowDef kRows[] = {
        {2358, " ", "{k_set_encoder_motor} ID %m.ports-2 {k_port} %m.Mports-4 {k_speed} %n", {"1", "M1", "30"}}, // motion_set_encoder_motor_r4
        {2359, " ", "{k_set_dc_motor} ID %m.ports-2 {k_port} %m.Mports-4 {k_speed} %n", {"1", "M1", "30"}}, // motion_set_dc_motor_r4
        {2360, " ", "{k_smart_servo} ID %n {k_speedd} %n {k_angle} %n", {"1", "40", "0"}}, // motion_smart_servo_angle_r4
        {2361, " ", "{k_smart_servo} ID %n {k_speedd} %n", {"1", "40"}}, // motion_smart_servo_r4
        {2362, " ", "{k_smart_servo} ID %n {k_new_id} %n", {"1", "1"}}, // motion_set_smart_servo_id_r4
        {2363, " ", "{k_set_servo} {k_port} %m.digital_port {k_speedd} %n {k_angle} %n", {"D1", "40", "90"}}, // motion_servo_r4
        {2364, " ", "{k_set_servo_fast} {k_port} %m.digital_port {k_angle} %n", {"D1", "90"}}, // motion_set_servo_fast_r4
        {2365, " ", "{k_step_motor} {k_port} %m.ports-4 {k_speed} %n {k_roll} %n {k_step}", {"1", "30", "1000"}}, // motion_step_motor_r4
        {2366, " ", "{k_set_electromagnet} {k_port} %m.ports-6 {k_status} %m.magnet_status", {"1", "k_absorption"}}, // motion_set_electromagnet_r4
        {2367, " ", "{k_set_digital_output} {k_port} %m.digital_port {k_status} %m.status", {"D1", "k_on"}}, // motion_set_digital_output_r4
    };
    // The one category covers all ten rows, so the servo, electromagnet and digital output blocks
    // land in 0 beside the motors. Moving a single row to 8 would mean changing the table to
    // DeviceRowDef and adding it through makeRows, as the r5 and r2 builders do.
    appendRows(kRows, 0);
}

// The three servo-action rows at the end carry no family suffix.
void BlockCatalogue::addMotionBlocks_r2()
{
    // Row 2421 gives each motor its own number of cycles but one shared speed, so the motor
    // letters and numbers alternate in its defaults: "A", "1", "B", "1", then "30" for the speed.
    // Listing both letters first, as the other move rows do, would put "B" into the first cycle
    // count. Row 2420 counts in cycles and starts at "1", where the r5 row 138 counts in degrees
    // and starts at "360".
    static const DeviceRowDef kRows[] = {
        {0, {2418, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}}}, // action_move_r2
        {0, {2419, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_time_r2
        {0, {2420, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_cycles_r2
        {0, {2421, " ", "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}}}, // action_move_double_cycles_r2
        {0, {2422, " ", "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}}}, // action_move_stop_r2
        {8, {2423, " ", "{k_action_motor} %m.motor {k_speed} %n %", {"A", "40"}}}, // action_motor_r2
        {8, {2424, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}}}, // action_motor_direction_r2
        {0, {2425, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}}}, // action_motor_cycles_r2
        {0, {2426, " ", "{k_action_motor_two} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n %", {"A", "40", "B", "40"}}}, // action_motor_two_r2
        {8, {2427, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}}}, // action_d_motor_time_r2
        {8, {2428, " ", "{k_stop_motor} %m.motor-4-all", {"k_all"}}}, // action_stopmoto_r2
        {8, {2429, " ", "{k_action_steeringengine} %m.steering-id-8 {k_speedvalue} %n {k_anglevalue} %n", {"1", "40", "0"}}}, // action_steering_r2
        {8, {2430, " ", "{k_action_steering_rotate} %m.steering-id-8 {k_speedvalue} %n", {"1", "40"}}}, // action_steering_rotate_r2
        {8, {2431, " ", "{k_action_restore_torque}", {}}}, // action_restore_torque_r2
        {8, {2441, " ", "{k_play_page} %n", {"1"}}}, // action_play_page
        {8, {2442, " ", "{k_wait_page_quit}", {}}}, // action_wait_page_quit
        {8, {2443, " ", "{k_stop_page}", {}}}, // action_stop_page
    };
    // Categories change several times along this table: 2418 to 2422 are in 0, 2423 and 2424 in 8,
    // 2425 and 2426 in 0, and the rest in 8. Each row therefore has to keep its own number through
    // makeRows.
    m_rows.append(makeRows(kRows));
}
