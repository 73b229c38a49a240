// Light, sound and display rows of the families whose ports are motor letters: vanta8,
// vanta, zl7, zl3 and r2. "%m.null" marks the fixed port of zl3, held by its default.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

// Builds the light, sound and display rows for controllers whose ports are named by letters. Each
// method holds one family's table and hands it to appendRows under category 13, so the methods
// share no state except the catalogue they add to. A row joins a numeric id, a shape code, a label
// template and the default texts for its slots. The families differ mainly in id range, port menu
// and default letters, which is why near-identical rows are repeated and not shared.
void BlockCatalogue::addAvBlocks_vanta8()
{
    // Defaults fill the slots from left to right, and label words and literals take none. In row
    // 949, k_emoticon_eye goes to %m.emoticon, A to the left-eye port and B to the right-eye port.
    // Adding, removing or moving a slot therefore means changing the default list in the same way.
    static const RowDef kRows[] = {
        {946, " ", "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}}, // action_buzzer_vanta8
        {947, " ", "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}}, // action_buzzer_note_vanta8
        {948, " ", "{k_electromagnet_port} %m.motor-2 %m.magnet", {"A", "k_absorption"}}, // action_electromagnet_vanta8
        {949, " ", "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.motor-2 {k_Reye_port} %m.motor-2", {"k_emoticon_eye", "A", "B"}}, // action_led_emoticon_vanta8
        {950, " ", "{k_close_emoticon} {k_Leye_port} %m.motor-2 {k_Reye_port} %m.motor-2", {"A", "B"}}, // action_led_close_emo_vanta8
        {951, " ", "{k_led_symbol} %l.symbol {k_port} %m.motor-2", {"1", "A"}}, // action_led_symbol_vanta8
        {952, " ", "{k_led_custom} %l.custom {k_port} %m.motor-2", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "A"}}, // action_led_custom_vanta8
        {953, " ", "{k_close_symbol} {k_port} %m.motor-2", {"A"}}, // action_led_close_vanta8
        {954, " ", "{k_set_led_color} {k_port} %m.motor-2 {k_color} R %n G %n B %n", {"A", "255", "255", "255"}}, // action_light_RGB_vanta8
        {955, " ", "{k_set_led_color} {k_port} %m.motor-2 {k_color} %c.9color", {"A", "#FFFFFF"}}, // action_light_9_color_vanta8
        {956, " ", "{k_shutoff_led_color} {k_port} %m.motor-2", {"A"}}, // action_light_shutoff_vanta8
    };
    // Category 13 is also used by the f7, so, k7, r5 and r3 tables, while the base and pro table
    // goes under 12.
    appendRows(kRows, 13);
}

// Repeats the vanta8 rows in the same order, with ids lower by 11 (935 here matches 946 there) and
// the %m.motor menu in place of %m.motor-2.
void BlockCatalogue::addAvBlocks_vanta()
{
    // The eight comma-separated values in row 941 are a single default for the one %l.custom slot,
    // so A still lands on the port.
    static const RowDef kRows[] = {
        {935, " ", "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}}, // action_buzzer_vanta
        {936, " ", "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}}, // action_buzzer_note_vanta
        {937, " ", "{k_electromagnet_port} %m.motor %m.magnet", {"A", "k_absorption"}}, // action_electromagnet_vanta
        {938, " ", "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.motor {k_Reye_port} %m.motor", {"k_emoticon_eye", "A", "B"}}, // action_led_emoticon_vanta
        {939, " ", "{k_close_emoticon} {k_Leye_port} %m.motor {k_Reye_port} %m.motor", {"A", "B"}}, // action_led_close_emo_vanta
        {940, " ", "{k_led_symbol} %l.symbol {k_port} %m.motor", {"1", "A"}}, // action_led_symbol_vanta
        {941, " ", "{k_led_custom} %l.custom {k_port} %m.motor", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "A"}}, // action_led_custom_vanta
        {942, " ", "{k_close_symbol} {k_port} %m.motor", {"A"}}, // action_led_close_vanta
        {943, " ", "{k_set_led_color} {k_port} %m.motor {k_color} R %n G %n B %n", {"A", "255", "255", "255"}}, // action_light_RGB_vanta
        {944, " ", "{k_set_led_color} {k_port} %m.motor {k_color} %c.9color", {"A", "#FFFFFF"}}, // action_light_9_color_vanta
        {945, " ", "{k_shutoff_led_color} {k_port} %m.motor", {"A"}}, // action_light_shutoff_vanta
    };
    appendRows(kRows, 13);
}

// Has the same eleven kinds of row as vanta and vanta8, but its ports come from %m.motor-CD.
void BlockCatalogue::addAvBlocks_zl7()
{
    // Port defaults start at C, and the eye rows use C and D, to match the letters in the menu's
    // name. A default of A copied from another family would not fit.
    static const RowDef kRows[] = {
        {957, " ", "{k_buzzer} %m.buzzer %m.k_music", {"k_music", "k_castle_sky"}}, // action_buzzer_zl7
        {958, " ", "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}}, // action_buzzer_note_zl7
        {959, " ", "{k_electromagnet_port} %m.motor-CD %m.magnet", {"C", "k_absorption"}}, // action_electromagnet_zl7
        {960, " ", "{k_led_emoticon} %m.emoticon {k_Leye_port} %m.motor-CD {k_Reye_port} %m.motor-CD", {"k_emoticon_eye", "C", "D"}}, // action_led_emoticon_zl7
        {961, " ", "{k_close_emoticon} {k_Leye_port} %m.motor-CD {k_Reye_port} %m.motor-CD", {"C", "D"}}, // action_led_close_emo_zl7
        {962, " ", "{k_led_symbol} %l.symbol {k_port} %m.motor-CD", {"1", "C"}}, // action_led_symbol_zl7
        {963, " ", "{k_led_custom} %l.custom {k_port} %m.motor-CD", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "C"}}, // action_led_custom_zl7
        {964, " ", "{k_close_symbol} {k_port} %m.motor-CD", {"C"}}, // action_led_close_zl7
        {965, " ", "{k_set_led_color} {k_port} %m.motor-CD {k_color} R %n G %n B %n", {"C", "255", "255", "255"}}, // action_light_RGB_zl7
        {966, " ", "{k_set_led_color} {k_port} %m.motor-CD {k_color} %c.9color", {"C", "#FFFFFF"}}, // action_light_9_color_zl7
        {967, " ", "{k_shutoff_led_color} {k_port} %m.motor-CD", {"C"}}, // action_light_shutoff_zl7
    };
    appendRows(kRows, 13);
}

// A shorter set than the other letter families: symbol, custom pattern and colour light rows, with
// no buzzer, electromagnet or emoticon.
void BlockCatalogue::addAvBlocks_zl3()
{
    // The fixed port still takes a place in the defaults. In row 971, C/D fills %m.null and the
    // three 255s fill R, G and B; without C/D, the first 255 would move onto the port and B would
    // have no default.
    static const RowDef kRows[] = {
        {968, " ", "{k_led_symbol} %l.symbol {k_port} %m.null", {"1", "C/D"}}, // action_led_symbol_zl3
        {969, " ", "{k_led_custom} %l.custom {k_port} %m.null", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "C/D"}}, // action_led_custom_zl3
        {970, " ", "{k_close_symbol} {k_port} %m.null", {"C/D"}}, // action_led_close_zl3
        {971, " ", "{k_set_led_color} {k_port} %m.null {k_color} R %n G %n B %n", {"C/D", "255", "255", "255"}}, // action_light_RGB_zl3
        {972, " ", "{k_set_led_color} {k_port} %m.null {k_color} %c.9color", {"C/D", "#FFFFFF"}}, // action_light_9_color_zl3
        {973, " ", "{k_shutoff_led_color} {k_port} %m.null", {"C/D"}}, // action_light_shutoff_zl3
    };
    appendRows(kRows, 13);
}

// The opcode of id 2439 is spelled action_dispaly_text_r2 in saved projects.
void BlockCatalogue::addAvBlocks_r2()
{
    // Ids run from 2432, apart from the 935 to 973 range of the other letter families. Only the
    // note row is kept from the buzzer rows, and two text rows are added; the second also picks a
    // line, with k_line1 as its default.
    static const RowDef kRows[] = {
        {2432, " ", "{k_buzzer_note} {k_pitch} %m.pitch {k_music_duration} %m.music_duration", {"C5", "1/2"}}, // action_buzzer_note_r2
        {2433, " ", "{k_led_symbol} %l.symbol {k_port} %m.motor", {"1", "A"}}, // action_led_symbol_r2
        {2434, " ", "{k_led_custom} %l.custom {k_port} %m.motor", {"0x0,0x0,0x0,0x0,0x0,0x0,0x0,0x0", "A"}}, // action_led_custom_r2
        {2435, " ", "{k_close_symbol} {k_port} %m.motor", {"A"}}, // action_led_close_r2
        {2436, " ", "{k_set_led_color} {k_port} %m.motor {k_color} R %n G %n B %n", {"A", "255", "255", "255"}}, // action_light_RGB_r2
        {2437, " ", "{k_set_led_color} {k_port} %m.motor {k_color} %c.9color", {"A", "#FFFFFF"}}, // action_light_9_color_r2
        {2438, " ", "{k_shutoff_led_color} {k_port} %m.motor", {"A"}}, // action_light_shutoff_r2
        {2439, " ", "{k_show_text} %n", {""}}, // action_dispaly_text_r2
        {2440, " ", "{k_show_text} %m.lines-3 %n", {"k_line1", ""}}, // action_display_line_r2
    };
    // Rows go in as listed, under the same category as the other families here.
    appendRows(kRows, 13);
}
