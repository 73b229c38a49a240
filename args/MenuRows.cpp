#include "args/MenuTable.h"

// Option keys of every menu, index 0 first. In the sound, buzzer and image-set menus every
// key is itself the id of the menu that a linked slot then offers.

namespace {

template <int N>
constexpr MenuTable::Row menu(const char *id, const char *const (&keys)[N])
{
    return {id, keys, N};
}

// motor ports
const char *const menu_motor[] = {"A", "B", "C", "D"};
// motor ports
const char *const menu_motor_5[] = {"A", "B", "C", "D", "E"};
// all ports, then the ports
const char *const menu_motor_4_all[] = {"k_all", "A", "B", "C", "D"};
// "C/D" is one option
const char *const menu_motor_3[] = {"A", "B", "C/D"};
// all, then as `motor-3`
const char *const menu_motor_3_all[] = {"k_all", "A", "B", "C/D"};
const char *const menu_motor_2[] = {"A", "B"};
const char *const menu_motor_CD[] = {"C", "D"};
// all, then the ports
const char *const menu_motor_2_all[] = {"k_all", "A", "B"};
// forward, reverse
const char *const menu_motor_direction[] = {"k_forward", "k_reversal"};
// clockwise, counter-clockwise
const char *const menu_rotation_direction[] = {"k_CW", "k_CCW"};
// display lines 1 to 8
const char *const menu_lines[] = {
    "k_line1", "k_line2", "k_line3", "k_line4", "k_line5", "k_line6", "k_line7", "k_line8"
};
// display lines 1 to 3
const char *const menu_lines_3[] = {"k_line1", "k_line2", "k_line3"};
const char *const menu_ports[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};
const char *const menu_ports_4[] = {"1", "2", "3", "4"};
const char *const menu_Mports_4[] = {"M1", "M2", "M3", "M4"};
const char *const menu_ports_2[] = {"1", "2"};
const char *const menu_ports_5[] = {"1", "2", "3", "4", "5"};
const char *const menu_ports_6[] = {"1", "2", "3", "4", "5", "6"};
// port 2 has index 0
const char *const menu_ports_2_11[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};
// on, off
const char *const menu_switch[] = {"k_on", "k_down"};
// attract, release
const char *const menu_magnet[] = {"k_absorption", "k_break_off"};
// Enter key, left key, right key
const char *const menu_buttons[] = {"k_enter_button", "k_left_button", "k_right_button"};
// left, T or cross intersection, right
const char *const menu_intersections[] = {"k_left", "k_T_intersection", "k_right"};
// left, right
const char *const menu_intersections_2[] = {"k_left", "k_right"};
// left, middle, right
const char *const menu_turn[] = {"k_left", "k_middle", "k_right"};
// left, right
const char *const menu_turn_2[] = {"k_left", "k_right"};
const char *const menu_operator[] = {"<", ">", "==", "!="};
const char *const menu_operator_2[] = {"<", ">"};
// servo ids
const char *const menu_steering_id_8[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
// servo ids
const char *const menu_steering_id[] = {
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17",
    "18"
};
// left eye, right eye
const char *const menu_eye[] = {"k_Leye", "k_Reye"};
// big eyes, smile, sad, naughty, surprised, angry, tears, greedy, heart-struck, furious, dizzy, cold
const char *const menu_emoticon[] = {
    "k_emoticon_eye", "k_emoticon_smile", "k_emoticon_sad", "k_emoticon_naughty",
    "k_emoticon_surprised", "k_emoticon_flare", "k_emoticon_tears", "k_emoticon_avarice",
    "k_emoticon_beckoning", "k_emoticon_anger", "k_emoticon_dizzy", "k_emoticon_grim"
};
const char *const menu_channel[] = {"1", "2", "3", "4", "5"};
// sound sets: greeting, animal, vehicle, emotion, piano, other
const char *const menu_soundType[] = {
    "k_hello", "k_animal", "k_vehicle", "k_emotion", "k_piano", "k_other"
};
// sound sets: greeting, animal, vehicle, emotion, piano
const char *const menu_soundType_k7[] = {
    "k_hello", "k_animal", "k_vehicle", "k_emotion", "k_piano_7"
};
// sound sets: greeting, animal, vehicle, emotion, piano
const char *const menu_soundType_pro[] = {
    "k_hello", "k_animal_pro", "k_vehicle_pro", "k_emotion", "k_piano"
};
// hello, welcome, thank you, please look after me, goodbye
const char *const menu_k_hello[] = {"k_hi", "k_welcome", "k_thanks", "k_concerned", "k_bye"};
// duck, bird, running horse, sheep, cat, dog, cattle, dinosaur, cock
const char *const menu_k_animal[] = {
    "k_duck", "k_bird", "k_horse", "k_sheep", "k_cat", "k_dog", "k_cattle", "k_dinosaur", "k_cock"
};
// duck, bird, cat, dog, cattle, cock
const char *const menu_k_animal_pro[] = {
    "k_duck", "k_bird", "k_cat", "k_dog", "k_cattle", "k_cock"
};
// aircraft, helicopter, car horn, car engine, cannon fire, tank, brakes
const char *const menu_k_vehicle[] = {
    "k_airplane", "k_helicopter", "k_horn", "k_automobile", "k_cannon", "k_tank", "k_brake"
};
// aircraft, car horn
const char *const menu_k_vehicle_pro[] = {"k_airplane", "k_horn"};
// heartbeat, laugh, wow, whistling
const char *const menu_k_emotion[] = {"k_heartbeat", "k_laugh", "k_wow", "k_whistling"};
// piano notes 1 to 7, then high 1
const char *const menu_k_piano[] = {"1", "2", "3", "4", "5", "6", "7", "i"};
// piano notes 1 to 7
const char *const menu_k_piano_7[] = {"1", "2", "3", "4", "5", "6", "7"};
// key tone
const char *const menu_k_other[] = {"k_pressKey"};
// abs, floor, ceiling, sqrt, sin, cos, tan, asin, acos, atan, ln, log, e to the power, 10 to the power
const char *const menu_mathOp[] = {
    "k_abs", "k_floor", "k_ceiling", "k_sqrt", "k_sin", "k_cos", "k_tan", "k_asin", "k_acos",
    "k_atan", "k_ln", "k_log", "k_exp", "k_pow10"
};
// digits, then directions, fruits and zodiac animals mixed
const char *const menu_images[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "k_images_up", "k_images_down",
    "k_images_rabbit", "k_images_right", "k_images_r_turn", "k_images_goat", "k_images_left",
    "k_images_l_turn", "k_images_peach", "k_images_pear", "k_images_cherry", "k_images_cattle",
    "k_images_dog", "k_images_pig", "k_images_monkey", "k_images_tiger", "k_images_mouse",
    "k_images_apple", "k_images_snake", "k_images_banana", "k_images_horse", "k_images_chicken",
    "k_images_dragon"
};
// image sets: number, direction, fruits, zodiac
const char *const menu_images_type[] = {
    "k_images_number", "k_images_direction", "k_images_fruits", "k_images_zodiac"
};
const char *const menu_k_images_number[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
// up, down, turn left, turn right, U-turn left, U-turn right
const char *const menu_k_images_direction[] = {
    "k_images_up", "k_images_down", "k_images_left", "k_images_right", "k_images_l_turn",
    "k_images_r_turn"
};
// pear, peach, cherry, apple, banana
const char *const menu_k_images_fruits[] = {
    "k_images_pear", "k_images_peach", "k_images_cherry", "k_images_apple", "k_images_banana"
};
// the twelve zodiac animals in zodiac order
const char *const menu_k_images_zodiac[] = {
    "k_images_mouse", "k_images_cattle", "k_images_tiger", "k_images_rabbit", "k_images_dragon",
    "k_images_snake", "k_images_horse", "k_images_goat", "k_images_monkey", "k_images_chicken",
    "k_images_dog", "k_images_pig"
};
// tilt left, right, up, down
const char *const menu_phone_pose_ex[] = {
    "k_slope_left", "k_slope_right", "k_slope_up", "k_slope_down"
};
// tilt left, tilt right
const char *const menu_phone_pose[] = {"k_slope_left", "k_slope_right"};
// single grayscale sensor, integrated grayscale sensor
const char *const menu_gray_type[] = {"k_gray_type_single", "k_gray_type_integ"};
// white, black
const char *const menu_detection_line[] = {"k_detection_white", "k_detection_black"};
// left, right
const char *const menu_patrol_side[] = {"k_patr_left", "k_patr_right"};
// forward, backward, turn left, turn right
const char *const menu_move_direction[] = {
    "k_direction_up", "k_direction_down", "k_direction_left", "k_direction_right"
};
// forward, backward
const char *const menu_move_straight[] = {"k_direction_up", "k_direction_down"};
// turn left, turn right
const char *const menu_omni_direction[] = {"k_direction_left", "k_direction_right"};
// black line, white line
const char *const menu_line_type[] = {"k_black_line", "k_white_line"};
// forward, backward, turn left, turn right, start-up, start, stop, turn around, sing a song, dance, turn on, turn off
const char *const menu_voices[] = {
    "k_voice_advance", "k_voice_backoff", "k_voice_l_turn", "k_voice_r_turn", "k_voice_startup",
    "k_voice_start", "k_voice_stop", "k_voice_turn_ring", "k_voice_sing_song", "k_voice_dance",
    "k_voice_turnon", "k_voice_turnoff"
};
// buzzer sets: music, alarms, other
const char *const menu_buzzer[] = {"k_music", "k_alarm", "k_buzzer_other"};
// six melodies
const char *const menu_k_music[] = {
    "k_castle_sky", "k_turkey_march", "k_where_dad", "k_young_pioneer_song", "k_happy_new_year",
    "k_happy_birthday"
};
// police car, ambulance, fire engine
const char *const menu_k_alarm[] = {"k_police_car", "k_ambulance", "k_fire_engine"};
// key tone, power-on tone, alarm clock, long-press tone, do-re-mi
const char *const menu_k_buzzer_other[] = {
    "k_press_key", "k_satrt_sound", "k_alarm_clock", "k_longpress", "k_doremi"
};
const char *const menu_pitch[] = {"C5", "D5", "E5", "F5", "G5", "A5", "B5", "C6"};
// note lengths
const char *const menu_music_duration[] = {"1/8", "1/4", "1/2", "1"};
// scissors, rock, paper, OK, thumb up
const char *const menu_gesture[] = {
    "k_gesture_scissors", "k_gesture_rock", "k_gesture_paper", "k_gesture_ok", "k_gesture_good"
};
// keys 0 to 9
const char *const menu_number_key[] = {
    "k_key_0", "k_key_1", "k_key_2", "k_key_3", "k_key_4", "k_key_5", "k_key_6", "k_key_7",
    "k_key_8", "k_key_9"
};
const char *const menu_thickness[] = {"1", "2", "3", "4", "5"};
// red, green, blue channel
const char *const menu_img_chn[] = {"k_img_chn_r", "k_img_chn_g", "k_img_chn_b"};
// red, yellow, purple, green, blue, orange
const char *const menu_color_filter[] = {
    "k_color_filter_red", "k_color_filter_yellow", "k_color_filter_purple", "k_color_filter_green",
    "k_color_filter_blue", "k_color_filter_orange"
};
// USB camera, Hikvision camera, the system's own camera
const char *const menu_camera_type[] = {"k_camera_usb", "k_camera_hik", "k_camera_korvanite"};
// colour conversions
const char *const menu_color_space[] = {
    "COLOR_BGR2RGB", "COLOR_BGR2GRAY", "COLOR_BGR2XYZ", "COLOR_BGR2YCrCb", "COLOR_BGR2HSV",
    "COLOR_BGR2HLS", "COLOR_BGR2Lab", "COLOR_BGR2Luv"
};
// black, gray, white, red, orange, yellow, green, cyan, blue, purple
const char *const menu_img_color_filter[] = {
    "k_color_black", "k_color_gray", "k_color_white", "k_color_red", "k_color_orange",
    "k_color_yellow", "k_color_green", "k_color_cyan", "k_color_blue", "k_color_purple"
};
// yes, no
const char *const menu_yes_no[] = {"k_yes", "k_no"};
// red, green, blue, yellow, white, purple, cyan
const char *const menu_matrix_color[] = {
    "k_color_red", "k_color_green", "k_color_blue", "k_color_yellow", "k_color_white",
    "k_color_purple", "k_color_cyan"
};
// 24 hand gestures
const char *const menu_pi_gesture_type[] = {
    "k_pi_gesture_one", "k_pi_gesture_five", "k_pi_gesture_fist", "k_pi_gesture_ok",
    "k_pi_gesture_prayer", "k_pi_gesture_congratulation", "k_pi_gesture_honour",
    "k_pi_gesture_heart_single", "k_pi_gesture_thumb_up", "k_pi_gesture_thumb_down",
    "k_pi_gesture_ILY", "k_pi_gesture_palm_up", "k_pi_gesture_heart_1", "k_pi_gesture_heart_2",
    "k_pi_gesture_heart_3", "k_pi_gesture_two", "k_pi_gesture_three", "k_pi_gesture_four",
    "k_pi_gesture_six", "k_pi_gesture_seven", "k_pi_gesture_eight", "k_pi_gesture_nine",
    "k_pi_gesture_rock", "k_pi_gesture_insult"
};
// angry, disgust, fear, happy, sad, surprise, neutral, pout, grimace
const char *const menu_pi_emotion_type[] = {
    "k_pi_emotion_angry", "k_pi_emotion_disgust", "k_pi_emotion_fear", "k_pi_emotion_happy",
    "k_pi_emotion_sad", "k_pi_emotion_surprise", "k_pi_emotion_neutral", "k_pi_emotion_pouty",
    "k_pi_emotion_grimace"
};
// red, orange, yellow, green, cyan, blue, purple, white, black
const char *const menu_sensor_color[] = {
    "k_color_red", "k_color_orange", "k_color_yellow", "k_color_green", "k_color_cyan",
    "k_color_blue", "k_color_purple", "k_color_white", "k_color_black"
};
// icon names
const char *const menu_motor_speed[] = {"motor_speed_1", "motor_speed_2", "motor_speed_3"};
// icon names
const char *const menu_bool[] = {"bool_false", "bool_true"};
// icon names
const char *const menu_bool_obstacle[] = {"bool_obstacle_false", "bool_obstacle_true"};
// icon names
const char *const menu_bool_touch[] = {"bool_touch_false", "bool_touch_true"};
// icon names
const char *const menu_sound_animal[] = {
    "animal_duck", "animal_bird", "animal_horse", "animal_sheep", "animal_cat", "animal_dog",
    "animal_cattle", "animal_dinosaur", "animal_cock"
};
// icon names
const char *const menu_sound_emotion[] = {
    "emotion_heartbeat", "emotion_laugh", "emotion_wow", "emotion_whistling"
};
// icon names
const char *const menu_sound_vehicle[] = {
    "vehicle_airplane", "vehicle_helicopter", "vehicle_horn", "vehicle_automobile",
    "vehicle_cannon", "vehicle_tank"
};
const char *const menu_sound_piano[] = {"C5", "D5", "E5", "F5", "G5", "A5", "B5"};
// icon names
const char *const menu_light_color[] = {
    "light_color_white", "light_color_red", "light_color_green", "light_color_blue",
    "light_color_yellow", "light_color_cyan", "light_color_orange", "light_color_purple",
    "light_color_black"
};
// colour names
const char *const menu_led_color[] = {
    "color_white", "color_yellow", "color_purple", "color_cyan", "color_red", "color_green",
    "color_blue", "color_black"
};
const char *const menu_digital_port[] = {"D1", "D2", "D3", "D4", "D5", "D6"};
// attract, release
const char *const menu_magnet_status[] = {"k_absorption", "k_break_off"};
// on, off
const char *const menu_status[] = {"k_on", "k_down"};
// off, on
const char *const menu_ai_status[] = {"k_down", "k_on"};
// all, then LEDs 1 to 4
const char *const menu_led_light_options[] = {"k_all", "1", "2", "3", "4"};
const char *const menu_stick_button_options[] = {"LX", "LY", "RX", "RY"};
// X axis, Y axis
const char *const menu_XY_axis_options[] = {"k_Xaxis", "k_Yaxis"};
const char *const menu_XYZ_axis_options[] = {"X", "Y", "Z"};
const char *const menu_analog_ports_options[] = {"A1", "A2"};
const char *const menu_baseline[] = {"1", "2", "3"};
// second crosswalk, first crosswalk
const char *const menu_crosswalk[] = {"k_crosswalk_2", "k_crosswalk_1"};
// follow a line, follow a lane
const char *const menu_patrol_mode[] = {"k_patrol_1ine", "k_patrol_1ane"};
// index, confidence
const char *const menu_data_catalog[] = {"k_index", "k_degree_confidence"};

}  // namespace

const MenuTable::Row MenuTable::kRows[] = {
    menu("motor", menu_motor),
    menu("motor-5", menu_motor_5),
    menu("motor-4-all", menu_motor_4_all),
    menu("motor-3", menu_motor_3),
    menu("motor-3-all", menu_motor_3_all),
    menu("motor-2", menu_motor_2),
    menu("motor-CD", menu_motor_CD),
    menu("motor-2-all", menu_motor_2_all),
    menu("motor_direction", menu_motor_direction),
    menu("rotation_direction", menu_rotation_direction),
    menu("lines", menu_lines),
    menu("lines-3", menu_lines_3),
    menu("ports", menu_ports),
    menu("ports-4", menu_ports_4),
    menu("Mports-4", menu_Mports_4),
    menu("ports-2", menu_ports_2),
    menu("ports-5", menu_ports_5),
    menu("ports-6", menu_ports_6),
    menu("ports-2-11", menu_ports_2_11),
    menu("switch", menu_switch),
    menu("magnet", menu_magnet),
    menu("buttons", menu_buttons),
    menu("intersections", menu_intersections),
    menu("intersections-2", menu_intersections_2),
    menu("turn", menu_turn),
    menu("turn-2", menu_turn_2),
    menu("operator", menu_operator),
    menu("operator-2", menu_operator_2),
    menu("steering-id-8", menu_steering_id_8),
    menu("steering-id", menu_steering_id),
    menu("eye", menu_eye),
    menu("emoticon", menu_emoticon),
    menu("channel", menu_channel),
    menu("soundType", menu_soundType),
    menu("soundType_k7", menu_soundType_k7),
    menu("soundType_pro", menu_soundType_pro),
    menu("k_hello", menu_k_hello),
    menu("k_animal", menu_k_animal),
    menu("k_animal_pro", menu_k_animal_pro),
    menu("k_vehicle", menu_k_vehicle),
    menu("k_vehicle_pro", menu_k_vehicle_pro),
    menu("k_emotion", menu_k_emotion),
    menu("k_piano", menu_k_piano),
    menu("k_piano_7", menu_k_piano_7),
    menu("k_other", menu_k_other),
    menu("mathOp", menu_mathOp),
    menu("images", menu_images),
    menu("images_type", menu_images_type),
    menu("k_images_number", menu_k_images_number),
    menu("k_images_direction", menu_k_images_direction),
    menu("k_images_fruits", menu_k_images_fruits),
    menu("k_images_zodiac", menu_k_images_zodiac),
    menu("phone_pose_ex", menu_phone_pose_ex),
    menu("phone_pose", menu_phone_pose),
    menu("gray_type", menu_gray_type),
    menu("detection_line", menu_detection_line),
    menu("patrol_side", menu_patrol_side),
    menu("move_direction", menu_move_direction),
    menu("move_straight", menu_move_straight),
    menu("omni_direction", menu_omni_direction),
    menu("line_type", menu_line_type),
    menu("voices", menu_voices),
    menu("buzzer", menu_buzzer),
    menu("k_music", menu_k_music),
    menu("k_alarm", menu_k_alarm),
    menu("k_buzzer_other", menu_k_buzzer_other),
    menu("pitch", menu_pitch),
    menu("music_duration", menu_music_duration),
    menu("gesture", menu_gesture),
    menu("number_key", menu_number_key),
    menu("thickness", menu_thickness),
    menu("img_chn", menu_img_chn),
    menu("color_filter", menu_color_filter),
    menu("camera_type", menu_camera_type),
    menu("color_space", menu_color_space),
    menu("img_color_filter", menu_img_color_filter),
    menu("yes_no", menu_yes_no),
    menu("matrix_color", menu_matrix_color),
    menu("pi_gesture_type", menu_pi_gesture_type),
    menu("pi_emotion_type", menu_pi_emotion_type),
    menu("sensor_color", menu_sensor_color),
    menu("motor_speed", menu_motor_speed),
    menu("bool", menu_bool),
    menu("bool_obstacle", menu_bool_obstacle),
    menu("bool_touch", menu_bool_touch),
    menu("sound_animal", menu_sound_animal),
    menu("sound_emotion", menu_sound_emotion),
    menu("sound_vehicle", menu_sound_vehicle),
    menu("sound_piano", menu_sound_piano),
    menu("light_color", menu_light_color),
    menu("led_color", menu_led_color),
    menu("digital_port", menu_digital_port),
    menu("magnet_status", menu_magnet_status),
    menu("status", menu_status),
    menu("ai_status", menu_ai_status),
    menu("led_light_options", menu_led_light_options),
    menu("stick_button_options", menu_stick_button_options),
    menu("XY_axis_options", menu_XY_axis_options),
    menu("XYZ_axis_options", menu_XYZ_axis_options),
    menu("analog_ports_options", menu_analog_ports_options),
    menu("baseline", menu_baseline),
    menu("crosswalk", menu_crosswalk),
    menu("patrol_mode", menu_patrol_mode),
    menu("data_catalog", menu_data_catalog),
};

const int MenuTable::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));
