// AI vision module rows: lane and line patrol, recognition reporters and the module light.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// The last five rows repeat the init and recognition rows for ports 1 to 4 (_r4).
// "k_patrol_1ane" is the stored option key of the lane mode, spelled with a digit.
void BlockCatalogue::addAiPatrolBlocks()
{
    static const RowDef kRows[] = {
        {2496, " ", "{k_ai_patrol_init} {k_port} %m.ports-2-11 {k_mode} %m.patrol_mode {k_threshold} %n {k_road_width} %n {k_baseline} %m.baseline", {"2", "k_patrol_1ane", "190", "280", "1"}}, // ai_patrol_init_lane
        {2497, " ", "@patrol_lane {k_ai_patrol_lane_to_crosswalk} {k_crosswalk} %m.crosswalk {k_patrol_speed} %n {k_cross_crosswalk_time} %n", {"k_crosswalk_2", "45", "0.05"}}, // ai_patrol_road1
        {2498, " ", "@patrol_lane {k_ai_patrol_lane_timing} {k_patrol_speed} %n {k_time} %n", {"45", "0"}}, // ai_patrol_time1
        {2499, " ", "@patrol_lane {k_ai_patrol_lane_turn} {k_offset_value} %n {k_left_motor_speed} %n {k_right_motor_speed} %n", {"0", "0", "0"}}, // ai_patrol_turn1
        {2500, " ", "@patrol_lane {k_ai_patrol_lane} {k_patrol_speed} %n", {"0"}}, // ai_patrol_XL
        {2501, " ", "@patrol_line {k_ai_patrol_line_to_intersection} %m.intersections {k_patrol_speed} %n {k_cross_intersection_time} %n", {"k_left", "45", "0.05"}}, // ai_patrol_road2
        {2502, " ", "@patrol_line {k_ai_patrol_line_timing} {k_patrol_speed} %n {k_time} %n", {"45", "0"}}, // ai_patrol_time2
        {2503, " ", "@patrol_line {k_ai_patrol_line_turn} {k_offset_value} %n {k_left_motor_speed} %n {k_right_motor_speed} %n", {"0", "0", "0"}}, // ai_patrol_turn2
        {2504, " ", "@patrol_line {k_ai_patrol_line} {k_patrol_speed} %n", {"45"}}, // ai_patrol_XX
        {2505, "r", "{k_ai_vision} {k_face_recognition} {k_port} %m.ports-2-11 {k_mode} %m.data_catalog", {"2", "k_index"}}, // ai_face_recognition
        {2506, "r", "{k_ai_vision} {k_learning_recognition} {k_port} %m.ports-2-11 {k_mode} %m.data_catalog", {"2", "k_index"}}, // ai_learning_recognition
        {2507, "r", "{k_ai_vision} {k_card_recognition} {k_port} %m.ports-2-11", {"2"}}, // ai_card_recognition
        {2508, " ", "{k_ai_vision} {k_ai_light} {k_port} %m.ports-2-11 {k_status} %m.ai_status", {"2", "k_on"}}, // ai_light
        {2509, " ", "{k_ai_patrol_init} {k_port} %m.ports-4 {k_mode} %m.patrol_mode {k_threshold} %n {k_road_width} %n {k_baseline} %m.baseline", {"2", "k_patrol_1ane", "190", "280", "1"}}, // ai_patrol_init_lane_r4
        {2510, "r", "{k_ai_vision} {k_face_recognition} {k_port} %m.ports-4 {k_mode} %m.data_catalog", {"2", "k_index"}}, // ai_face_recognition_r4
        {2511, "r", "{k_ai_vision} {k_learning_recognition} {k_port} %m.ports-4 {k_mode} %m.data_catalog", {"2", "k_index"}}, // ai_learning_recognition_r4
        {2512, "r", "{k_ai_vision} {k_card_recognition} {k_port} %m.ports-4", {"2"}}, // ai_card_recognition_r4
        {2513, " ", "{k_ai_vision} {k_ai_light} {k_port} %m.ports-4 {k_status} %m.ai_status", {"2", "k_on"}}, // ai_light_r4
    };
    appendRows(kRows, 16);
}
