// Line-patrol commands, one builder per controller family.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// Adds the line-patrol commands, with one general table and one each for the k7, r4, r2 and vanta
// families. The tables cover setting up motors and gray sensors, following a line, passing
// intersections, turning, and running for a time, an angle or until a sensor condition, though not
// every family has all of these. Each builder hands its table to appendRows with category 6, so
// the blocks of all families share one category and are told apart by id. No builder depends on
// another having run.
void BlockCatalogue::addPatrolBlocks()
{
    // The setup rows have the longest default lists. Row 1203 needs thirteen values: four pairs of
    // motor letter and number, "A", "100" to "D", "100", and then the ports "1" to "5". Row 1204
    // has the same four pairs but a single port, "5", nine values in all. In the two-motor rows
    // 700 and 701 the right motor starts at "-100" against "100" on the left, while all four
    // wheels start at "100". Newer-looking ids stand among the setup rows, so the table is not in
    // id order.
    static const RowDef kRows[] = {
        {701, " ", "{k_init_motor} {k_left_motor} %m.motor %n {k_right_motor} %m.motor %n {k_integ_gray_port} %m.null", {"A", "100", "B", "-100", "1"}}, // patrolline_init_integ_gray_pro
        {700, " ", "{k_init_motor} {k_left_motor} %m.motor %n {k_right_motor} %m.motor %n {k_gray} %m.ports %m.ports %m.ports %m.ports %m.ports", {"A", "100", "B", "-100", "1", "2", "3", "4", "5"}}, // patrollineInit
        {1204, " ", "{k_init_motor} {k_omni_wheel} %m.null %n %m.null %n %m.null %n %m.null %n {k_integ_gray_port} %m.null", {"A", "100", "B", "100", "C", "100", "D", "100", "5"}}, // patrolline_omni_integrated_init_std
        {1203, " ", "{k_init_motor} {k_omni_wheel} %m.null %n %m.null %n %m.null %n %m.null %n {k_single_gray_port} %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5 %m.ports-5", {"A", "100", "B", "100", "C", "100", "D", "100", "1", "2", "3", "4", "5"}}, // patrolline_omni_single_init_std
        {702, " ", "{k_BW_detection}", {}}, // patrollineEnvironment
        {703, " ", "{k_Goline} %n", {"30"}}, // patrolline_goline
        {704, " ", "{k_intersection_patrolline} %m.intersections {k_patrolline_speed} %n {k_cross_time} %n", {"k_T_intersection", "30", "0"}}, // patrollineInterroad
        {705, " ", "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}}, // patrollineTime
        {706, " ", "{k_turn} %m.turn {k_left_motor_speed} %n {k_right_motor_speed} %n", {"k_middle", "0", "0"}}, // patrollineTurn
        {707, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}}, // patrollineStartmotorTime
        {708, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_angle} %n", {"20", "20", "360"}}, // patrollineStartmotorDistance
        {709, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports %m.operator %n", {"20", "20", "1", "<", "1000"}}, // patrollineStartmotorSensor
        {710, " ", "{k_button_start}", {}}, // patrollineButton
    };
    appendRows(kRows, 6);
}

void BlockCatalogue::addPatrolBlocks_k7()
{
    // Intersections and turns have no choice list here, so their defaults are numbers only: row
    // 711 has two values where the general row 704 has three, beginning with "k_T_intersection".
    // Turning left and right are separate blocks with one speed each. The ids skip 716, and the
    // vanta table goes on at 719.
    static const RowDef kRows[] = {
        {711, " ", "{k_intersection_patrolline} {k_patrolline_speed} %n {k_cross_time} %n", {"30", "0"}}, // patrolline_interroad_k7
        {712, " ", "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}}, // patrolline_time_k7
        {713, " ", "{k_turn} {k_left_motor_speed} %n {k_right_motor_speed} %n", {"0", "0"}}, // patrolline_turn_k7
        {714, " ", "{k_move_time} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}}, // patrolline_move_time_k7
        {715, " ", "{k_move_distance} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_angle} %n", {"20", "20", "360"}}, // patrolline_move_distance_k7
        {717, " ", "{k_patrol_turnleft} {k_patrol_speed} %n", {"15"}}, // patrolline_turnleft_k7
        {718, " ", "{k_patrol_turnright} {k_patrol_speed} %n", {"15"}}, // patrolline_turnright_k7
    };
    appendRows(kRows, 6);
}

void BlockCatalogue::addPatrolBlocks_r4()
{
    // Two fixed slots name a motor in the setup row, so the left one is "1" with "M1" and the
    // right one "1" with "M2", each followed by its number. Then come the gray port "5/6", one
    // text for one slot, and the line and background values "100" and "30". That makes nine
    // defaults for nine slots; splitting "5/6" into two would push the gray values one place on.
    static const RowDef kRows[] = {
        {2411, " ", "{k_init_motor} {k_left_motor} %m.null %m.null %n {k_right_motor} %m.null %m.null %n {k_integ_gray_port} %m.null {k_line_gray_value} %n {k_background_gray_value} %n", {"1", "M1", "100", "1", "M2", "-100", "5/6", "100", "30"}}, // patrolline_init_integ_gray_r4
        {2412, " ", "{k_Goline} %n", {"30"}}, // patrolline_goline_r4
        {2413, " ", "{k_intersection_patrolline} %m.intersections {k_patrolline_speed} %n {k_cross_time} %n", {"k_T_intersection", "30", "0"}}, // patrolline_interroad_r4
        {2414, " ", "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}}, // patrolline_time_r4
        {2415, " ", "{k_turn} %m.turn {k_left_motor_speed} %n {k_right_motor_speed} %n", {"k_middle", "0", "0"}}, // patrolline_turn_r4
        {2416, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}}, // patrolline_startmotor_time_r4
        {2417, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports-5 %m.operator %n", {"20", "20", "1", "<", "1000"}}, // patrolline_startmotor_sensor_r4
    };
    // The general table and the r2 table have a start-motor block that ends on an angle; this one
    // offers a time (2416) and a sensor condition (2417).
    appendRows(kRows, 6);
}

void BlockCatalogue::addPatrolBlocks_r2()
{
    // Setup takes seven values here, because a motor is a single letter: "A", "100", "B", "-100",
    // then the port "E" and the gray values "100" and "5". The background default differs from the
    // "30" of the r4 row, so the two setup rows cannot share one list. In row 2469 the last three
    // values form the condition: port "1", operator "<" and limit "1000".
    static const RowDef kRows[] = {
        {2461, " ", "{k_init_motor} {k_left_motor} %m.null %n {k_right_motor} %m.null %n {k_integ_gray_port} %m.null {k_line_gray_value} %n {k_background_gray_value} %n", {"A", "100", "B", "-100", "E", "100", "5"}}, // patrolline_init_integrated_gray_r2
        {2462, " ", "{k_BW_detection}", {}}, // patrolline_environment_r2
        {2463, " ", "{k_Goline} %n", {"30"}}, // patrolline_goline_r2
        {2464, " ", "{k_intersection_patrolline} %m.intersections {k_patrolline_speed} %n {k_cross_time} %n", {"k_T_intersection", "30", "0"}}, // patrolline_interroad_r2
        {2465, " ", "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"30", "0.5"}}, // patrolline_time_r2
        {2466, " ", "{k_turn} %m.turn {k_left_motor_speed} %n {k_right_motor_speed} %n", {"k_middle", "0", "0"}}, // patrolline_turn_r2
        {2467, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_time} %n", {"20", "20", "0.5"}}, // patrolline_startmotor_time_r2
        {2468, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_angle} %n", {"20", "20", "360"}}, // patrolline_startmotor_distance_r2
        {2469, " ", "{k_start_motor} {k_left_motor_speed} %n {k_right_motor_speed} %n {k_sensor} %m.ports-5 %m.operator %n", {"20", "20", "1", "<", "1000"}}, // patrolline_startmotor_sensor_r2
        {2470, " ", "{k_button_start}", {}}, // patrolline_button_r2
    };
    // The ten rows keep the sequence of the general table: setup, detection, line following,
    // turning, motor starts and the button.
    appendRows(kRows, 6);
}

void BlockCatalogue::addPatrolBlocks_vanta()
{
    // The intersection row has a speed and no cross time, so it takes one default, where the k7
    // row 711 takes two. Speeds start higher than in the k7 table: "40" against "30" on the line
    // and "20" against "15" in the turns.
    static const RowDef kRows[] = {
        {719, " ", "{k_intersection_patrolline} {k_patrolline_speed} %n", {"40"}}, // patrolline_interroad_vanta
        {720, " ", "{k_patrolline_time} {k_patrolline_speed} %n {k_patrolline_ontime} %n", {"40", "0.5"}}, // patrolline_time_vanta
        {721, " ", "{k_patrol_turnleft} {k_patrol_speed} %n", {"20"}}, // patrolline_turnleft_vanta
        {722, " ", "{k_patrol_turnright} {k_patrol_speed} %n", {"20"}}, // patrolline_turnright_vanta
    };
    // As in the other patrol builders, 6 is the category, not a row count; this table has four
    // rows.
    appendRows(kRows, 6);
}
