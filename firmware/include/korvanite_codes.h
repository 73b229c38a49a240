#ifndef KORVANITE_CODES_H
#define KORVANITE_CODES_H
/*
 * Constants that generated block programs pass to the controller API. Their values are
 * the codes the runtime acts on; the names are those the block IDE writes.
 */

/* Motor outputs; 0 addresses all motors (off_motor only). */
enum kv_motor_port {
    MotorAll = 0,
    A = 1,
    B = 2,
    C = 3,
    D = 4,
    E = 5,
    M1 = 1,
    M2 = 2,
    M3 = 3,
    M4 = 4,
};

/* Sensor and module ports. */
enum kv_sensor_port {
    P1 = 1,
    P2 = 2,
    P3 = 3,
    P4 = 4,
    P5 = 5,
    P6 = 6,
    P7 = 7,
    P8 = 8,
    P9 = 9,
    P10 = 10,
    P11 = 11,
    P12 = 12,
};

/* Smart-servo ids; 254 addresses every servo. */
enum kv_servo_id {
    S_ALL = 254,
    S1 = 1,
    S2 = 2,
    S3 = 3,
    S4 = 4,
    S5 = 5,
    S6 = 6,
    S7 = 7,
    S8 = 8,
    S9 = 9,
    S10 = 10,
    S11 = 11,
    S12 = 12,
    S13 = 13,
    S14 = 14,
    S15 = 15,
    S16 = 16,
    S17 = 17,
    S18 = 18,
};

/* Directions of move() and move_time(). */
enum kv_move_direction {
    move_forward = 1,
    move_backward = 2,
    move_turnleft = 3,
    move_turnright = 4,
};

/* Rotation of a single motor. */
enum kv_motor_direction {
    Motor_CW = 1,
    Motor_CCW = 2,
};

/* Rotation of omni and mecanum wheel bases. */
enum kv_omni_turn {
    omni_turnleft = 1,
    omni_turnright = 2,
};

/* Line kinds of the gray sensors. */
enum kv_line_kind {
    black_line = 1,
    white_line = 2,
};

/* Crossing types of patrol_road(). */
enum kv_crossing {
    intersection_left = 0,
    intersection_T = 1,
    intersection_right = 2,
};

/* Turn types of patrol_turn(). */
enum kv_turn {
    turn_left = 0,
    turn_center = 1,
    turn_right = 2,
};

/* Stop conditions of start_motor_sensor(): the motors run until the reading compares so. */
enum kv_compare {
    compare_less_than = 1,
    compare_greater_than = 2,
    compare_not_equal = 3,
    compare_equal = 4,
};

/* Keys of the controller. */
enum kv_key {
    key_enter = 1,
    key_left = 2,
    key_right = 3,
};

/* Digital output states. */
enum kv_switch {
    switch_off = 0,
    switch_on = 1,
};

/* Colour codes of set_RGB_color() and the main light. */
enum kv_color {
    color_white = 1,
    color_yellow = 2,
    color_purple = 3,
    color_cyan = 4,
    color_red = 5,
    color_green = 6,
    color_blue = 7,
    color_black = 8,
    color_orange = 9,
    color_white_k7 = 1,
};

/* Sound numbers of play_sound(). */
enum kv_sound {
    sound_hi = 1,
    sound_welcome = 2,
    sound_thanks = 3,
    sound_concerned = 4,
    sound_bye = 5,
    sound_duck = 6,
    sound_bird = 7,
    sound_horse = 8,
    sound_sheep = 9,
    sound_cat = 10,
    sound_dog = 11,
    sound_cattle = 12,
    sound_dinosaur = 13,
    sound_cock = 14,
    sound_airplane = 15,
    sound_helicopter = 16,
    sound_horn = 17,
    sound_automobile = 18,
    sound_cannon = 19,
    sound_tank = 20,
    sound_brake = 21,
    sound_heartbeat = 22,
    sound_laugh = 23,
    sound_wow = 24,
    sound_whistling = 25,
    sound_piano_do = 26,
    sound_piano_re = 27,
    sound_piano_mi = 28,
    sound_piano_fa = 29,
    sound_piano_so = 30,
    sound_piano_la = 31,
    sound_piano_si = 32,
    sound_piano_DO = 33,
    sound_press_key = 46,
    sound_hi_en = 54,
    sound_welcome_en = 55,
    sound_concerned_en = 56,
    sound_thanks_en = 57,
    sound_bye_en = 58,
};

/* Eye animations of display_emotion(). */
enum kv_emoji {
    LED_emoji_eye = 1,
    LED_emoji_smile = 2,
    LED_emoji_sad = 3,
    LED_emoji_naughty = 4,
    LED_emoji_surprised = 5,
    LED_emoji_flare = 6,
    LED_emoji_tears = 7,
    LED_emoji_avarice = 8,
    LED_emoji_beckoning = 9,
    LED_emoji_anger = 10,
    LED_emoji_dizzy = 11,
    LED_emoji_grim = 12,
};

/* Built-in symbols of display_symbol(). */
enum kv_symbol {
    LED_symbol_question_mark = 1,
    LED_symbol_exclamation = 2,
    LED_symbol_dollar = 3,
    LED_symbol_RMB = 4,
    LED_symbol_equal = 5,
    LED_symbol_plus = 6,
    LED_symbol_minus = 7,
    LED_symbol_multiplied = 8,
    LED_symbol_divided = 9,
    LED_symbol_0 = 10,
    LED_symbol_1 = 11,
    LED_symbol_2 = 12,
    LED_symbol_3 = 13,
    LED_symbol_4 = 14,
    LED_symbol_5 = 15,
    LED_symbol_6 = 16,
    LED_symbol_7 = 17,
    LED_symbol_8 = 18,
    LED_symbol_9 = 19,
    LED_symbol_A = 20,
    LED_symbol_B = 21,
    LED_symbol_C = 22,
    LED_symbol_D = 23,
    LED_symbol_E = 24,
    LED_symbol_F = 25,
    LED_symbol_G = 26,
    LED_symbol_H = 27,
    LED_symbol_I = 28,
    LED_symbol_J = 29,
    LED_symbol_K = 30,
    LED_symbol_L = 31,
    LED_symbol_M = 32,
    LED_symbol_N = 33,
    LED_symbol_O = 34,
    LED_symbol_P = 35,
    LED_symbol_Q = 36,
    LED_symbol_R = 37,
    LED_symbol_S = 38,
    LED_symbol_T = 39,
    LED_symbol_U = 40,
    LED_symbol_V = 41,
    LED_symbol_W = 42,
    LED_symbol_X = 43,
    LED_symbol_Y = 44,
    LED_symbol_Z = 45,
    LED_symbol_big_heart = 46,
    LED_symbol_little_heart = 47,
    LED_symbol_forward = 48,
    LED_symbol_backward = 49,
    LED_symbol_turnleft = 50,
    LED_symbol_turnright = 51,
    LED_symbol_GO = 52,
    LED_symbol_stop = 53,
};

/* Results of the image recognition module. */
enum kv_ai_image {
    AI_image_0 = 32,
    AI_image_1 = 16,
    AI_image_2 = 28,
    AI_image_3 = 26,
    AI_image_4 = 9,
    AI_image_5 = 8,
    AI_image_6 = 24,
    AI_image_7 = 23,
    AI_image_8 = 7,
    AI_image_9 = 15,
    AI_image_up = 30,
    AI_image_down = 5,
    AI_image_turn_left = 12,
    AI_image_turn_right = 22,
    AI_image_turn_around_left = 29,
    AI_image_turn_around_right = 31,
    AI_image_peach = 18,
    AI_image_pear = 19,
    AI_image_cherry = 2,
    AI_image_apple = 0,
    AI_image_banana = 1,
    AI_image_mouse = 14,
    AI_image_cattle = 17,
    AI_image_tiger = 27,
    AI_image_rabbit = 21,
    AI_image_dragon = 6,
    AI_image_snake = 25,
    AI_image_horse = 11,
    AI_image_goat = 10,
    AI_image_monkey = 13,
    AI_image_chicken = 3,
    AI_image_dog = 4,
    AI_image_pig = 20,
};

/* Results of the voice recognition. */
enum kv_ai_voice {
    AI_voice_stop = 1,
    AI_voice_forward = 2,
    AI_voice_turnright = 3,
    AI_voice_backward = 4,
    AI_voice_startup = 5,
    AI_voice_singsong = 6,
    AI_voice_turnleft = 7,
    AI_voice_start = 8,
    AI_voice_lightoff = 9,
    AI_voice_lighton = 10,
    AI_voice_dance = 11,
    AI_voice_turnaround = 12,
};

/* Results of the emotion recognition. */
enum kv_pi_emotion {
    pi_emotion_angry = 0,
    pi_emotion_disgust = 1,
    pi_emotion_fear = 2,
    pi_emotion_happy = 3,
    pi_emotion_sad = 4,
    pi_emotion_surprise = 5,
    pi_emotion_neutral = 6,
    pi_emotion_pouty = 7,
    pi_emotion_grimace = 8,
};

/* Results of the gesture recognition. */
enum kv_pi_gesture {
    pi_gesture_one = 0,
    pi_gesture_five = 1,
    pi_gesture_fist = 2,
    pi_gesture_ok = 3,
    pi_gesture_prayer = 4,
    pi_gesture_congratulation = 5,
    pi_gesture_honour = 6,
    pi_gesture_heart_single = 7,
    pi_gesture_thumb_up = 8,
    pi_gesture_thumb_down = 9,
    pi_gesture_ILY = 10,
    pi_gesture_palm_up = 11,
    pi_gesture_heart_1 = 12,
    pi_gesture_heart_2 = 13,
    pi_gesture_heart_3 = 14,
    pi_gesture_two = 15,
    pi_gesture_three = 16,
    pi_gesture_four = 17,
    pi_gesture_six = 18,
    pi_gesture_seven = 19,
    pi_gesture_eight = 20,
    pi_gesture_nine = 21,
    pi_gesture_rock = 22,
    pi_gesture_insult = 23,
};

#endif /* KORVANITE_CODES_H */
