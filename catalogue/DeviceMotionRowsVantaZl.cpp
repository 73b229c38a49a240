// Motion rows of the vanta8, vanta, zl7 and zl3 families.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/DeviceRowDef.h"

// Adds the motor commands of four related families, from paired moves with fixed motors to single
// motors picked by the user. The vanta8 and vanta tables run in parallel, row by row, and differ
// in their ids and in the motor lists they offer. The zl7 table is a short selection of the same
// kinds of block, some with fixed motors. These three mix categories 0 and 8 and go through
// makeRows, while the zl3 table lies wholly in 8 and is handed to appendRows.
void BlockCatalogue::addMotionBlocks_vanta8()
{
    // Rows 158 and 159 have the same slots and differ in the unit of the last number: degrees
    // starting at "360" against cycles starting at "1". When one is copied to make the other, the
    // unit key and the default have to change together.
    static const DeviceRowDef kRows[] = {
        {0, {156, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}}}, // action_move_slate_vanta8
        {0, {157, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_time_slate_vanta8
        {0, {158, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}}}, // action_move_distance_slate_vanta8
        {0, {159, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_cycles_slate_vanta8
        {0, {160, " ", "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}}}, // action_move_double_cycles_vanta8
        {0, {161, " ", "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}}}, // action_stop_vanta8
        {8, {162, " ", "{k_action_motor} %m.motor-2 {k_speed} %n %", {"A", "40"}}}, // action_motor_vanta8
        {8, {163, " ", "{k_action_motor} %m.motor-2 {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}}}, // action_motor_direction_vanta8
        {0, {164, " ", "{k_action_motor} %m.motor-2 {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}}}, // action_motor_cycles_vanta8
        {0, {165, " ", "{k_action_motor_two} %m.motor-2 {k_speed} %n % {k_motor} %m.motor-2 {k_speed} %n %", {"A", "40", "B", "40"}}}, // action_motor_two_vanta8
        {8, {166, " ", "{k_action_motor} %m.motor-2 {k_speed} %n % {k_motor} %m.motor-2 {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}}}, // action_d_motor_time_vanta8
        {8, {167, " ", "{k_stop_motor} %m.motor-2-all", {"k_all"}}}, // action_stopmoto_vanta8
    };
    // Timed, directed and plain single-motor rows reach the catalogue in category 8, but the cycle
    // row 164 and the two-motor row 165 between them are in 0. A single category for the whole
    // table could not express that.
    m_rows.append(makeRows(kRows));
}

void BlockCatalogue::addMotionBlocks_vanta()
{
    // Each id is 12 below its vanta8 counterpart, for example 144 for 156 and 155 for 167, and the
    // categories agree row by row. The single and two-motor blocks use the list motor instead of
    // motor-2, and the stop block uses motor-4-all instead of motor-2-all. A change to the wording
    // or defaults of one table usually has to be repeated in the other to keep them in step.
    static const DeviceRowDef kRows[] = {
        {0, {144, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n %", {"A", "B", "k_direction_up", "30"}}}, // action_move_slate_vanta
        {0, {145, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_direction {k_speed} %n % {k_run} %n {k_second}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_time_slate_vanta
        {0, {146, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_degree}", {"A", "B", "k_direction_up", "30", "360"}}}, // action_move_distance_slate_vanta
        {0, {147, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_cycles_slate_vanta
        {0, {148, " ", "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}}}, // action_move_double_cycles_vanta
        {0, {149, " ", "{k_stop_move} {k_left_motor} %m.null {k_right_motor} %m.null", {"A", "B"}}}, // action_stop_vanta
        {8, {150, " ", "{k_action_motor} %m.motor {k_speed} %n %", {"A", "40"}}}, // action_motor_vanta
        {8, {151, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}}}, // action_motor_direction_vanta
        {0, {152, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}}}, // action_motor_cycles_vanta
        {0, {153, " ", "{k_action_motor_two} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n %", {"A", "40", "B", "40"}}}, // action_motor_two_vanta
        {8, {154, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_motor} %m.motor {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}}}, // action_d_motor_time_vanta
        {8, {155, " ", "{k_stop_motor} %m.motor-4-all", {"k_all"}}}, // action_stopmoto_vanta
    };
    // Appending the table in one step keeps the family's twelve rows together and in order behind
    // whatever m_rows already holds.
    m_rows.append(makeRows(kRows));
}

void BlockCatalogue::addMotionBlocks_zl7()
{
    // Rows 171 and 172 take %m.null where the vanta rows 153 and 154 take a motor list, so their
    // motors stay "A" and "B"; row 170 still lets the user pick one. The fixed letters must remain
    // in the defaults: without "A" and "B", row 172 would have three values for five slots.
    static const DeviceRowDef kRows[] = {
        {0, {168, " ", "{k_move} {k_left_motor} %m.null {k_right_motor} %m.null %m.move_straight {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "B", "k_direction_up", "30", "1"}}}, // action_move_cycles_slate_zl7
        {0, {169, " ", "{k_move} {k_left_motor} %m.null {k_roll} %n {k_cycles} {k_right_motor} %m.null {k_roll} %n {k_cycles} {k_speed} %n %", {"A", "1", "B", "1", "30"}}}, // action_move_double_cycles_zl7
        {0, {170, " ", "{k_action_motor} %m.motor {k_speed} %n % {k_roll} %n {k_cycles}", {"A", "30", "1"}}}, // action_motor_cycles_zl7
        {0, {171, " ", "{k_action_motor_two} %m.null {k_speed} %n % {k_motor} %m.null {k_speed} %n %", {"A", "40", "B", "40"}}}, // action_motor_two_zl7
        {8, {172, " ", "{k_action_motor} %m.null {k_speed} %n % {k_motor} %m.null {k_speed} %n % {k_run} %n {k_second}", {"A", "40", "B", "40", "1"}}}, // action_d_motor_time_zl7
    };
    // Four rows go to category 0 and the last one, the timed pair 172, goes to 8, which is why
    // even this short table needs a category per row.
    m_rows.append(makeRows(kRows));
}

void BlockCatalogue::addMotionBlocks_zl3()
{
    // The lists motor-3 and motor-3-all are different: the stop row starts at "k_all", which is a
    // choice for the second, while the two running rows start at the single motor "A". Row 174 has
    // three slots and starts as "A", "40" and "k_CW".
    static const RowDef kRows[] = {
        {173, " ", "{k_action_motor} %m.motor-3 {k_speed} %n %", {"A", "40"}}, // action_motor_zl3
        {174, " ", "{k_action_motor} %m.motor-3 {k_speed} %n % {k_direction} %m.rotation_direction", {"A", "40", "k_CW"}}, // action_motor_direction_zl3
        {175, " ", "{k_stop_motor} %m.motor-3-all", {"k_all"}}, // action_stopmoto_zl3
    };
    // All three rows share category 8, so the number is given once here and the table needs no
    // DeviceRowDef.
    appendRows(kRows, 8);
}
