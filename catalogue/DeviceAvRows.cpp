// Light, sound and display rows of the base and pro, f7, so/std, k7, r5 and r3 families.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// Base and pro families. Id 120 has no opcode name, so its row carries the empty name,
// as the AV palette and saved projects expect.
void BlockCatalogue::addAvBlocks()
{
    static const RowDef kRows[] = {
        {105, " ", "{k_show_text} %m.lines %n", {"k_line1", ""}}, // actionDisplay
        {106, " ", "{k_light_port} %m.ports %m.switch", {"1", "k_on"}}, // actionLight
        {107, " ", "{k_electromagnet_port} %m.ports %m.magnet", {"1", "k_absorption"}}, // actionElectromagnet
        {108, " ", "{k_sound} %m.soundType_pro %m.k_hello", {"k_hello", "k_hi"}}, // actionSound
        {113, " ", "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.ports-2-11 {k_Reye_port} %m.ports-2-11", {"k_emoticon_eye", "2", "3"}}, // action_led_emoticon_pro
        {116, " ", "{k_close_emoticon} {k_Leye_port} %m.ports-2-11 {k_Reye_port} %m.ports-2-11", {"2", "3"}}, // action_led_close_emo_pro
        {114, " ", "{k_led_symbol} %l.symbol {k_port} %m.ports-2-11", {"1", "2"}}, // action_led_symbol_pro
        {115, " ", "{k_led_custom} %l.custom {k_port} %m.ports-2-11", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "2"}}, // action_led_custom_pro
        {117, " ", "{k_close_symbol} {k_port} %m.ports-2-11", {"2"}}, // action_led_close_pro
        {118, " ", "{k_digitron} {k_port} %m.ports-2-11 %n", {"2", ""}}, // action_digitron
        {119, " ", "{k_digitron_score} {k_port} %m.ports-2-11 %n : %n", {"2", "", ""}}, // action_digitron_score
        {120, " ", "{k_digitron_clear} {k_port} %m.ports-2-11", {"2"}}, // (id without a name: digit-tube clear)
        {121, " ", "{k_color_led} {k_port} %m.ports-2-11 %c.fullcolor", {"2", ""}}, // action_color_led
        {122, " ", "{k_set_led_color} {k_port} %m.ports-2-11 {k_color} R %n G %n B %n", {"2", "255", "255", "255"}}, // action_light_RGB_pro
        {123, " ", "{k_set_led_color} {k_port} %m.ports-2-11 {k_color} %c.9color", {"2", "#FFFFFF"}}, // action_light_9_color_pro
        {124, " ", "{k_shutoff_led_color} {k_port} %m.ports-2-11", {"2"}}, // action_light_shutoff_pro
        {125, " ", "{k_recorder} {k_port} %m.ports-6", {"1"}}, // action_recorder
        {126, " ", "{k_play_recorder}", {}}, // action_play_record
    };
    appendRows(kRows, 12);
}

// f7 picks the expression with the LED-matrix picker, ports 1 to 4.
void BlockCatalogue::addAvBlocks_f7()
{
    static const RowDef kRows[] = {
        {2476, " ", "{k_sound} %m.soundType %m.k_hello", {"k_hello", "k_hi"}}, // action_sound_f7
        {2477, " ", "{k_led_emoticon} %l.emoticon {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"k_emoticon_eye", "1", "2"}}, // action_led_emoticon_f7
        {2480, " ", "{k_close_emoticon} {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"1", "2"}}, // action_led_close_emo_f7
        {2478, " ", "{k_led_symbol} %l.symbol {k_port} %m.ports-4", {"1", "1"}}, // action_led_symbol_f7
        {2479, " ", "{k_led_custom} %l.custom {k_port} %m.ports-4", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}}, // action_led_custom_f7
        {2481, " ", "{k_close_symbol} {k_port} %m.ports-4", {"1"}}, // action_led_close_f7
        {2482, " ", "{k_speech_numbel} %n", {"1"}}, // action_speak_number_f7
        {2483, " ", "{k_set_led_color} {k_port} %m.ports-4 {k_color} R %n G %n B %n", {"1", "255", "255", "255"}}, // action_light_RGB_f7
        {2484, " ", "{k_set_led_color} {k_port} %m.ports-4 {k_color} %c.9color", {"1", "#FFFFFF"}}, // action_light_color_f7
        {2485, " ", "{k_shutoff_led_color} {k_port} %m.ports-4", {"1"}}, // action_light_shutoff_f7
    };
    appendRows(kRows, 13);
}

// so and std: the LED-light blocks carry the _std suffix, the others _so.
void BlockCatalogue::addAvBlocks_so()
{
    static const RowDef kRows[] = {
        {907, " ", "{k_sound} %m.soundType %m.k_hello", {"k_hello", "k_hi"}}, // action_sound_so
        {909, " ", "{k_electromagnet_port} %m.ports-5 %m.magnet", {"1", "k_absorption"}}, // action_electromagnet_so
        {910, " ", "{k_led_emoticon} %l.emoticon {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"k_emoticon_eye", "1", "2"}}, // action_led_emoticon_so
        {913, " ", "{k_close_emoticon} {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"1", "2"}}, // action_led_close_emo_so
        {911, " ", "{k_led_symbol} %l.symbol {k_port} %m.ports-4", {"1", "1"}}, // action_led_symbol_so
        {912, " ", "{k_led_custom} %l.custom {k_port} %m.ports-4", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}}, // action_led_custom_so
        {914, " ", "{k_close_symbol} {k_port} %m.ports-4", {"1"}}, // action_led_close_so
        {915, " ", "{k_speech_numbel} %n", {"1"}}, // action_speak_number_so
        {916, " ", "{k_set_led_color} {k_port} %m.ports-4 {k_color} R %n G %n B %n", {"1", "255", "255", "255"}}, // action_light_RGB_std
        {917, " ", "{k_set_led_color} {k_port} %m.ports-4 {k_color} %c.9color", {"1", "#FFFFFF"}}, // action_light_9_color_std
        {918, " ", "{k_shutoff_led_color} {k_port} %m.ports-4", {"1"}}, // action_light_shutoff_std
    };
    appendRows(kRows, 13);
}

void BlockCatalogue::addAvBlocks_k7()
{
    static const RowDef kRows[] = {
        {186, " ", "{k_sound} %m.soundType_k7 %m.k_hello", {"k_hello", "k_hi"}}, // action_sound_k7
        {185, " ", "{k_set_master_lights} {k_color} %c.k7color", {"#FFFFFF"}}, // action_main_light_k7
        {187, " ", "{k_set_ultrasonic_sensor_light} %m.switch", {"k_on"}}, // action_ultrasonic_light_k7
        {188, " ", "{k_speech_numbel} %n", {"1"}}, // action_speak_number_k7
    };
    appendRows(kRows, 13);
}

void BlockCatalogue::addAvBlocks_r5()
{
    static const RowDef kRows[] = {
        {924, " ", "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}}, // action_buzzer_r5
        {925, " ", "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}}, // action_buzzer_note_r5
        {926, " ", "{k_electromagnet_port} %m.ports-2 %m.magnet", {"1", "k_absorption"}}, // action_electromagnet_r5
        {927, " ", "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.ports-2 {k_Reye_port} %m.ports-2", {"k_emoticon_eye", "1", "2"}}, // action_led_emoticon_r5
        {928, " ", "{k_close_emoticon} {k_Leye_port} %m.ports-2 {k_Reye_port} %m.ports-2", {"1", "2"}}, // action_led_close_emo_r5
        {929, " ", "{k_led_symbol} %l.symbol {k_port} %m.ports-2", {"1", "1"}}, // action_led_symbol_r5
        {930, " ", "{k_led_custom} %l.custom {k_port} %m.ports-2", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}}, // action_led_custom_r5
        {931, " ", "{k_close_symbol} {k_port} %m.ports-2", {"1"}}, // action_led_close_r5
        {932, " ", "{k_set_led_color} {k_port} %m.ports-2 {k_color} R %n G %n B %n", {"1", "255", "255", "255"}}, // action_light_RGB_r5
        {933, " ", "{k_set_led_color} {k_port} %m.ports-2 {k_color} %c.9color", {"1", "#FFFFFF"}}, // action_light_9_color_r5
        {934, " ", "{k_shutoff_led_color} {k_port} %m.ports-2", {"1"}}, // action_light_shutoff_r5
    };
    appendRows(kRows, 13);
}

// The screen rows come before the digital-tube rows.
void BlockCatalogue::addAvBlocks_r3()
{
    static const RowDef kRows[] = {
        {1902, " ", "{k_display_screen}  %n", {""}}, // av_display_screen
        {1903, " ", "{k_screen_clear}", {}}, // av_clear_screen
        {1900, " ", "{k_digitron} {k_port} %m.ports-4 %n", {"1", ""}}, // av_digitron_r3
        {1901, " ", "{k_digitron_clear} {k_port} %m.ports-4", {"1"}}, // av_digitron_clear_r3
    };
    appendRows(kRows, 13);
}
