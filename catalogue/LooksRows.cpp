// Emotion screen, LED matrix, digit tube, LED light and beeper commands of the r4 family.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addLooksBlocks_r4()
{
    static const RowDef kRows[] = {
        {2368, " ", "{k_set_emotion} %m.emoticon {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"k_emoticon_eye", "1", "2"}}, // looks_set_emotion_r4
        {2369, " ", "{k_off_emotion} {k_Leye_port} %m.ports-4 {k_Reye_port} %m.ports-4", {"1", "2"}}, // looks_off_emotion_r4
        {2370, " ", "{k_set_emotion} {k_symble} %l.symbol {k_port} %m.ports-4", {"1", "1"}}, // looks_set_symbol_r4
        {2371, " ", "{k_custom_led_matrix} %l.custom {k_port} %m.ports-4", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "1"}}, // looks_custom_led_matrix_r4
        {2372, " ", "{k_off_led_matrix} {k_port} %m.ports-4", {"1"}}, // looks_off_led_matrix_r4
        {2373, " ", "{k_set_digital_tube} {k_port} %m.ports-4 {k_to} %n", {"1", "0"}}, // looks_set_digital_tube_r4
        {2374, " ", "{k_clear_digital_tube} {k_port} %m.ports-4", {"4"}}, // looks_clear_digital_tube_r4
        {2375, " ", "{k_set_led_light} {k_port} %m.ports-4 R %n G %n B %n", {"1", "255", "255", "255"}}, // looks_set_led_light_rgb_r4
        {2376, " ", "{k_set_led_light} {k_port} %m.ports-4 {k_color} %c.led_color", {"1", "color_white"}}, // looks_set_led_light_color_r4
        {2377, " ", "{k_off_led_light} {k_port} %m.ports-4", {"1"}}, // looks_off_led_light_r4
        {2378, " ", "{k_integrated_led} {k_port} %m.digital_port {k_led_light_index} %m.led_light_options R %n G %n B %n", {"D1", "k_all", "255", "255", "255"}}, // looks_integrated_led_r4
        {2379, " ", "{k_led_strip} {k_port} %m.digital_port {k_led_light_index} %n R %n G %n B %n", {"D1", "1", "255", "255", "255"}}, // looks_led_strip_r4
        {2380, " ", "{k_beep} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}}, // looks_beep_r4
    };
    appendRows(kRows, 12);
}
