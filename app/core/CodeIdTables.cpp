/*
 * Translates the keys of block options into identifiers or numbers, and sound numbers into
 * identifiers. The rows sit in file-local arrays, and the table objects at the end wrap them, some
 * with a fallback and a key-case rule of their own. A lookup scans the rows from the top and stops
 * at the first match, so row order matters only where a key repeats. An unknown key yields a
 * substitute and no error; contains() is how a caller tells a real hit from a fallback.
 */
#include "app/core/CodeIdTables.h"

#include <QLatin1String>

// Every table below is constant-initialised (literal rows, constexpr constructors), so it
// exists before any dynamic initialiser runs and no order between source files matters.

namespace {

// The keys are the same as in kAiImageNumberRows, so an image added here needs a row there too, or
// its number comes back as 0. The plain arrows and the turn-round signs are easy to mix up:
// k_images_left gives AI_image_turn_left, while k_images_l_turn gives AI_image_turn_around_left.
const CodeIdRow kAiImageCodeRows[] = {
    {"0", "AI_image_0"},
    {"1", "AI_image_1"},
    {"2", "AI_image_2"},
    {"3", "AI_image_3"},
    {"4", "AI_image_4"},
    {"5", "AI_image_5"},
    {"6", "AI_image_6"},
    {"7", "AI_image_7"},
    {"8", "AI_image_8"},
    {"9", "AI_image_9"},
    {"k_images_up", "AI_image_up"},
    {"k_images_down", "AI_image_down"},
    {"k_images_left", "AI_image_turn_left"},
    {"k_images_right", "AI_image_turn_right"},
    {"k_images_l_turn", "AI_image_turn_around_left"},
    {"k_images_r_turn", "AI_image_turn_around_right"},
    {"k_images_peach", "AI_image_peach"},
    {"k_images_pear", "AI_image_pear"},
    {"k_images_cherry", "AI_image_cherry"},
    {"k_images_apple", "AI_image_apple"},
    {"k_images_banana", "AI_image_banana"},
    {"k_images_mouse", "AI_image_mouse"},
    {"k_images_cattle", "AI_image_cattle"},
    {"k_images_tiger", "AI_image_tiger"},
    {"k_images_rabbit", "AI_image_rabbit"},
    {"k_images_dragon", "AI_image_dragon"},
    {"k_images_snake", "AI_image_snake"},
    {"k_images_horse", "AI_image_horse"},
    {"k_images_goat", "AI_image_goat"},
    {"k_images_monkey", "AI_image_monkey"},
    {"k_images_chicken", "AI_image_chicken"},
    {"k_images_dog", "AI_image_dog"},
    {"k_images_pig", "AI_image_pig"},
};

// Key and identifier often use different words, so one can't be derived from the other:
// k_voice_advance becomes AI_voice_forward, and k_voice_turnoff becomes AI_voice_lightoff.
const CodeIdRow kAiVoiceCodeRows[] = {
    {"k_voice_stop", "AI_voice_stop"},
    {"k_voice_advance", "AI_voice_forward"},
    {"k_voice_r_turn", "AI_voice_turnright"},
    {"k_voice_backoff", "AI_voice_backward"},
    {"k_voice_startup", "AI_voice_startup"},
    {"k_voice_sing_song", "AI_voice_singsong"},
    {"k_voice_l_turn", "AI_voice_turnleft"},
    {"k_voice_start", "AI_voice_start"},
    {"k_voice_turnoff", "AI_voice_lightoff"},
    {"k_voice_turnon", "AI_voice_lighton"},
    {"k_voice_dance", "AI_voice_dance"},
    {"k_voice_turn_ring", "AI_voice_turnaround"},
};

// The identifiers here are the keys without their k_ prefix. The first row's code is also the
// fallback named in PiEmotionCodeMap, so renaming it means changing both places.
const CodeIdRow kPiEmotionCodeRows[] = {
    {"k_pi_emotion_angry", "pi_emotion_angry"},
    {"k_pi_emotion_disgust", "pi_emotion_disgust"},
    {"k_pi_emotion_fear", "pi_emotion_fear"},
    {"k_pi_emotion_happy", "pi_emotion_happy"},
    {"k_pi_emotion_sad", "pi_emotion_sad"},
    {"k_pi_emotion_surprise", "pi_emotion_surprise"},
    {"k_pi_emotion_neutral", "pi_emotion_neutral"},
    {"k_pi_emotion_pouty", "pi_emotion_pouty"},
    {"k_pi_emotion_grimace", "pi_emotion_grimace"},
};

// As with the emotions, dropping k_ from the key gives the identifier, including the capitals of
// ILY. PiGestureCodeMap repeats the first code as its fallback.
const CodeIdRow kPiGestureCodeRows[] = {
    {"k_pi_gesture_one", "pi_gesture_one"},
    {"k_pi_gesture_five", "pi_gesture_five"},
    {"k_pi_gesture_fist", "pi_gesture_fist"},
    {"k_pi_gesture_ok", "pi_gesture_ok"},
    {"k_pi_gesture_prayer", "pi_gesture_prayer"},
    {"k_pi_gesture_congratulation", "pi_gesture_congratulation"},
    {"k_pi_gesture_honour", "pi_gesture_honour"},
    {"k_pi_gesture_heart_single", "pi_gesture_heart_single"},
    {"k_pi_gesture_thumb_up", "pi_gesture_thumb_up"},
    {"k_pi_gesture_thumb_down", "pi_gesture_thumb_down"},
    {"k_pi_gesture_ILY", "pi_gesture_ILY"},
    {"k_pi_gesture_palm_up", "pi_gesture_palm_up"},
    {"k_pi_gesture_heart_1", "pi_gesture_heart_1"},
    {"k_pi_gesture_heart_2", "pi_gesture_heart_2"},
    {"k_pi_gesture_heart_3", "pi_gesture_heart_3"},
    {"k_pi_gesture_two", "pi_gesture_two"},
    {"k_pi_gesture_three", "pi_gesture_three"},
    {"k_pi_gesture_four", "pi_gesture_four"},
    {"k_pi_gesture_six", "pi_gesture_six"},
    {"k_pi_gesture_seven", "pi_gesture_seven"},
    {"k_pi_gesture_eight", "pi_gesture_eight"},
    {"k_pi_gesture_nine", "pi_gesture_nine"},
    {"k_pi_gesture_rock", "pi_gesture_rock"},
    {"k_pi_gesture_insult", "pi_gesture_insult"},
};

// The prefix changes from k_emoticon_ to LED_emoji_ while the last word stays the same.
const CodeIdRow kEmoticonCodeRows[] = {
    {"k_emoticon_eye", "LED_emoji_eye"},
    {"k_emoticon_smile", "LED_emoji_smile"},
    {"k_emoticon_sad", "LED_emoji_sad"},
    {"k_emoticon_naughty", "LED_emoji_naughty"},
    {"k_emoticon_surprised", "LED_emoji_surprised"},
    {"k_emoticon_flare", "LED_emoji_flare"},
    {"k_emoticon_tears", "LED_emoji_tears"},
    {"k_emoticon_avarice", "LED_emoji_avarice"},
    {"k_emoticon_beckoning", "LED_emoji_beckoning"},
    {"k_emoticon_anger", "LED_emoji_anger"},
    {"k_emoticon_dizzy", "LED_emoji_dizzy"},
    {"k_emoticon_grim", "LED_emoji_grim"},
};

// The keys are positions in the symbol list, not the characters shown. Digits sit ten places up,
// so key "10" gives LED_symbol_0 and "19" gives LED_symbol_9. Letters start at "20" with A and end
// at "45" with Z. A row inserted in the middle with renumbered keys would change what stored
// positions mean.
const CodeIdRow kLedSymbolCodeRows[] = {
    {"1", "LED_symbol_question_mark"},
    {"2", "LED_symbol_exclamation"},
    {"3", "LED_symbol_dollar"},
    {"4", "LED_symbol_RMB"},
    {"5", "LED_symbol_equal"},
    {"6", "LED_symbol_plus"},
    {"7", "LED_symbol_minus"},
    {"8", "LED_symbol_multiplied"},
    {"9", "LED_symbol_divided"},
    {"10", "LED_symbol_0"},
    {"11", "LED_symbol_1"},
    {"12", "LED_symbol_2"},
    {"13", "LED_symbol_3"},
    {"14", "LED_symbol_4"},
    {"15", "LED_symbol_5"},
    {"16", "LED_symbol_6"},
    {"17", "LED_symbol_7"},
    {"18", "LED_symbol_8"},
    {"19", "LED_symbol_9"},
    {"20", "LED_symbol_A"},
    {"21", "LED_symbol_B"},
    {"22", "LED_symbol_C"},
    {"23", "LED_symbol_D"},
    {"24", "LED_symbol_E"},
    {"25", "LED_symbol_F"},
    {"26", "LED_symbol_G"},
    {"27", "LED_symbol_H"},
    {"28", "LED_symbol_I"},
    {"29", "LED_symbol_J"},
    {"30", "LED_symbol_K"},
    {"31", "LED_symbol_L"},
    {"32", "LED_symbol_M"},
    {"33", "LED_symbol_N"},
    {"34", "LED_symbol_O"},
    {"35", "LED_symbol_P"},
    {"36", "LED_symbol_Q"},
    {"37", "LED_symbol_R"},
    {"38", "LED_symbol_S"},
    {"39", "LED_symbol_T"},
    {"40", "LED_symbol_U"},
    {"41", "LED_symbol_V"},
    {"42", "LED_symbol_W"},
    {"43", "LED_symbol_X"},
    {"44", "LED_symbol_Y"},
    {"45", "LED_symbol_Z"},
    {"46", "LED_symbol_big_heart"},
    {"47", "LED_symbol_little_heart"},
    {"48", "LED_symbol_forward"},
    {"49", "LED_symbol_backward"},
    {"50", "LED_symbol_turnleft"},
    {"51", "LED_symbol_turnright"},
    {"52", "LED_symbol_GO"},
    {"53", "LED_symbol_stop"},
};

// Keys must be written in capitals: the lookup raises the caller's text to upper case but compares
// the rows as they stand, so a row "#ff0000" would never match.
const CodeIdRow kRgbColorCodeRows[] = {
    {"#FFFFFF", "color_white"},
    {"#FFFF00", "color_yellow"},
    {"#FF00FF", "color_purple"},
    {"#00FFFF", "color_cyan"},
    {"#FF0000", "color_red"},
    {"#00FF00", "color_green"},
    {"#0000FF", "color_blue"},
    {"#000000", "color_black"},
};

// The same colours as kRgbColorCodeRows plus orange. The capital-letter rule for keys holds here
// too.
const CodeIdRow kMainLightColorCodeRows[] = {
    {"#FFFFFF", "color_white"},
    {"#FFFF00", "color_yellow"},
    {"#FF00FF", "color_purple"},
    {"#00FFFF", "color_cyan"},
    {"#FF0000", "color_red"},
    {"#00FF00", "color_green"},
    {"#0000FF", "color_blue"},
    {"#000000", "color_black"},
    {"#FFA500", "color_orange"},
};

// The codes are numerals held as text, so a caller gets "3" for k_color_green and not the integer
// 3.
const CodeIdRow kColorIndexRows[] = {
    {"k_color_red", "0"},
    {"k_color_orange", "1"},
    {"k_color_yellow", "2"},
    {"k_color_green", "3"},
    {"k_color_cyan", "4"},
    {"k_color_blue", "5"},
    {"k_color_purple", "6"},
    {"k_color_white", "7"},
    {"k_color_black", "8"},
};

const CodeIdRow kLineColorCodeRows[] = {
    {"k_black_line", "black_line"},
    {"k_white_line", "white_line"},
};

// k_left and k_right also occur in kTurnCodeRows with other codes: k_left is intersection_left
// here and turn_left there. The choice of table, not the key, decides the meaning.
const CodeIdRow kIntersectionCodeRows[] = {
    {"k_left", "intersection_left"},
    {"k_T_intersection", "intersection_T"},
    {"k_right", "intersection_right"},
};

const CodeIdRow kTurnCodeRows[] = {
    {"k_left", "turn_left"},
    {"k_middle", "turn_center"},
    {"k_right", "turn_right"},
};

const CodeIdRow kButtonCodeRows[] = {
    {"k_enter_button", "key_enter"},
    {"k_left_button", "key_left"},
    {"k_right_button", "key_right"},
};

// The off state is keyed k_down, the counterpart of k_on.
const CodeIdRow kSwitchStateCodeRows[] = {
    {"k_on", "switch_on"},
    {"k_down", "switch_off"},
};

const CodeIdRow kMotorDirectionCodeRows[] = {
    {"k_CW", "Motor_CW"},
    {"k_CCW", "Motor_CCW"},
};

// Left and right are turns here, not sideways moves: k_direction_left gives move_turnleft.
const CodeIdRow kMoveDirectionCodeRows[] = {
    {"k_direction_up", "move_forward"},
    {"k_direction_down", "move_backward"},
    {"k_direction_left", "move_turnleft"},
    {"k_direction_right", "move_turnright"},
};

// Uses the left and right keys of kMoveDirectionCodeRows but has no up or down row, so
// k_direction_up ends in the fallback of OmniTurnCodeMap.
const CodeIdRow kOmniTurnCodeRows[] = {
    {"k_direction_left", "omni_turnleft"},
    {"k_direction_right", "omni_turnright"},
};

// Keys are the operator texts, matched whole. "<=" and ">=" have no row, so they are misses and do
// not match "<" or ">".
const CodeIdRow kCompareCodeRows[] = {
    {"<", "compare_less_than"},
    {">", "compare_greater_than"},
    {"==", "compare_equal"},
    {"!=", "compare_not_equal"},
};

// Port numbers arrive as text and must match exactly: "1" gives P1, while "01" finds nothing.
const CodeIdRow kPortCodeRows[] = {
    {"1", "P1"},
    {"2", "P2"},
    {"3", "P3"},
    {"4", "P4"},
    {"5", "P5"},
    {"6", "P6"},
    {"7", "P7"},
    {"8", "P8"},
    {"9", "P9"},
    {"10", "P10"},
    {"11", "P11"},
    {"12", "P12"},
};

// Besides the numerals "1" to "18" there is the key k_all, which gives S_ALL.
const CodeIdRow kServoIdCodeRows[] = {
    {"k_all", "S_ALL"},
    {"1", "S1"},
    {"2", "S2"},
    {"3", "S3"},
    {"4", "S4"},
    {"5", "S5"},
    {"6", "S6"},
    {"7", "S7"},
    {"8", "S8"},
    {"9", "S9"},
    {"10", "S10"},
    {"11", "S11"},
    {"12", "S12"},
    {"13", "S13"},
    {"14", "S14"},
    {"15", "S15"},
    {"16", "S16"},
    {"17", "S17"},
    {"18", "S18"},
};

// The numbers run from 0 to 32 with each used once, in no relation to the row order or to the
// digit keys: "0" gives 32, and "8" gives 7. Apple has number 0, the same value that an unknown
// key returns, so test with contains() where the difference matters.
const CodeNumberRow kAiImageNumberRows[] = {
    {"0", 32},
    {"1", 16},
    {"2", 28},
    {"3", 26},
    {"4", 9},
    {"5", 8},
    {"6", 24},
    {"7", 23},
    {"8", 7},
    {"9", 15},
    {"k_images_up", 30},
    {"k_images_down", 5},
    {"k_images_left", 12},
    {"k_images_right", 22},
    {"k_images_l_turn", 29},
    {"k_images_r_turn", 31},
    {"k_images_peach", 18},
    {"k_images_pear", 19},
    {"k_images_cherry", 2},
    {"k_images_apple", 0},
    {"k_images_banana", 1},
    {"k_images_mouse", 14},
    {"k_images_cattle", 17},
    {"k_images_tiger", 27},
    {"k_images_rabbit", 21},
    {"k_images_dragon", 6},
    {"k_images_snake", 25},
    {"k_images_horse", 11},
    {"k_images_goat", 10},
    {"k_images_monkey", 13},
    {"k_images_chicken", 3},
    {"k_images_dog", 4},
    {"k_images_pig", 20},
};

// The numbers are not consecutive; they jump from 1 to 8. k_press_key has number 0, which is also
// the result for an unknown key.
const CodeNumberRow kBuzzerOtherSoundRows[] = {
    {"k_press_key", 0},
    {"k_satrt_sound", 1},
    {"k_alarm_clock", 8},
    {"k_longpress", 9},
    {"k_doremi", 10},
};

// These numbers have rows in both sound name tables below, so the two steps can be chained: k_hi
// gives 54, and 54 gives sound_hi_en. A changed number has to stay in step with those tables.
const CodeNumberRow kSoundNumberRows[] = {
    {"k_pressKey", 46},
    {"k_hi", 54},
    {"k_welcome", 55},
    {"k_concerned", 56},
    {"k_thanks", 57},
    {"k_bye", 58},
};

// Numbers have gaps, for example 34 to 45, and a number in a gap gives a null string. The names
// from sound_piano_do to sound_piano_si appear twice, under 26 to 32 and again under 85 to 91, so
// a name does not lead back to a single number.
const NumberCodeRow kSoundNameRows[] = {
    {1, "sound_hi"},
    {2, "sound_welcome"},
    {3, "sound_thanks"},
    {4, "sound_concerned"},
    {5, "sound_bye"},
    {6, "sound_duck"},
    {7, "sound_bird"},
    {8, "sound_horse"},
    {9, "sound_sheep"},
    {10, "sound_cat"},
    {11, "sound_dog"},
    {12, "sound_cattle"},
    {13, "sound_dinosaur"},
    {14, "sound_cock"},
    {15, "sound_airplane"},
    {16, "sound_helicopter"},
    {17, "sound_horn"},
    {18, "sound_automobile"},
    {19, "sound_cannon"},
    {20, "sound_tank"},
    {21, "sound_brake"},
    {22, "sound_heartbeat"},
    {23, "sound_laugh"},
    {24, "sound_wow"},
    {25, "sound_whistling"},
    {26, "sound_piano_do"},
    {27, "sound_piano_re"},
    {28, "sound_piano_mi"},
    {29, "sound_piano_fa"},
    {30, "sound_piano_so"},
    {31, "sound_piano_la"},
    {32, "sound_piano_si"},
    {33, "sound_piano_DO"},
    {46, "sound_press_key"},
    {54, "sound_hi_en"},
    {55, "sound_welcome_en"},
    {56, "sound_concerned_en"},
    {57, "sound_thanks_en"},
    {58, "sound_bye_en"},
    {85, "sound_piano_do"},
    {86, "sound_piano_re"},
    {87, "sound_piano_mi"},
    {88, "sound_piano_fa"},
    {89, "sound_piano_so"},
    {90, "sound_piano_la"},
    {91, "sound_piano_si"},
};

// A shorter list with its own numbering: 1 to 7 agree with kSoundNameRows, but 8 is sound_cat here
// and sound_horse there, and 18 is sound_piano_do instead of sound_automobile. From 46 on the
// shared numbers agree again, though 85 to 91 have no rows here. Looking a number up in the wrong
// table can therefore give a valid but different sound.
const NumberCodeRow kSoundNameProRows[] = {
    {1, "sound_hi"},
    {2, "sound_welcome"},
    {3, "sound_thanks"},
    {4, "sound_concerned"},
    {5, "sound_bye"},
    {6, "sound_duck"},
    {7, "sound_bird"},
    {8, "sound_cat"},
    {9, "sound_dog"},
    {10, "sound_cattle"},
    {11, "sound_cock"},
    {12, "sound_airplane"},
    {13, "sound_horn"},
    {14, "sound_heartbeat"},
    {15, "sound_laugh"},
    {16, "sound_wow"},
    {17, "sound_whistling"},
    {18, "sound_piano_do"},
    {19, "sound_piano_re"},
    {20, "sound_piano_mi"},
    {21, "sound_piano_fa"},
    {22, "sound_piano_so"},
    {23, "sound_piano_la"},
    {24, "sound_piano_si"},
    {25, "sound_piano_DO"},
    {46, "sound_press_key"},
    {54, "sound_hi_en"},
    {55, "sound_welcome_en"},
    {56, "sound_concerned_en"},
    {57, "sound_thanks_en"},
    {58, "sound_bye_en"},
};

}  // namespace

// Returns a pointer into the constant rows, which the caller doesn't own, or null when nothing
// matches.
const CodeIdRow *CodeIdTable::find(const QString &key) const
{
    // Only tables built with UpperCaseKey ignore the case of the caller's text: "#ffa500" is
    // searched as "#FFA500". Elsewhere case counts, as it must for keys such as k_T_intersection.
    const QString k = m_keyCase == UpperCaseKey ? key.toUpper() : key;
    for (int i = 0; i < m_count; ++i) {
        if (k == QLatin1String(m_rows[i].key))
            return &m_rows[i];
    }
    return nullptr;
}

QString CodeIdTable::value(const QString &key) const
{
    const CodeIdRow *row = find(key);
    // A miss gives the table's own substitute, which may equal a real code: in ColorIndexMap both
    // k_color_red and an unknown key give "0".
    return QString::fromLatin1(row ? row->code : m_missValue);
}

bool CodeIdTable::contains(const QString &key) const
{
    // Goes through find(), so it applies the same key-case rule as value().
    return find(key) != nullptr;
}

int CodeNumberTable::value(const QString &key) const
{
    for (int i = 0; i < m_count; ++i) {
        if (key == QLatin1String(m_rows[i].key))
            return m_rows[i].number;
    }
    // 0 is a real number in some tables, so the result alone doesn't prove that the key was found.
    return 0;
}

bool CodeNumberTable::contains(const QString &key) const
{
    for (int i = 0; i < m_count; ++i) {
        if (key == QLatin1String(m_rows[i].key))
            return true;
    }
    return false;
}

QString NumberCodeTable::value(int number) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_rows[i].number == number)
            return QString::fromLatin1(m_rows[i].code);
    }
    // A null string marks a number without a row; there is no fallback to set for this kind of
    // table.
    return QString();
}

bool NumberCodeTable::contains(int number) const
{
    for (int i = 0; i < m_count; ++i) {
        if (m_rows[i].number == number)
            return true;
    }
    return false;
}

// The tables in this group name no fallback of their own and leave the miss value to the
// constructor's default.
constexpr CodeIdTable AiImageCodeMap(kAiImageCodeRows);
constexpr CodeIdTable AiVoiceCodeMap(kAiVoiceCodeRows);
constexpr CodeIdTable EmoticonCodeMap(kEmoticonCodeRows);
constexpr CodeIdTable LedSymbolCodeMap(kLedSymbolCodeRows);
constexpr CodeIdTable LineColorCodeMap(kLineColorCodeRows);
constexpr CodeIdTable IntersectionCodeMap(kIntersectionCodeRows);
constexpr CodeIdTable TurnCodeMap(kTurnCodeRows);
constexpr CodeIdTable ButtonCodeMap(kButtonCodeRows);
constexpr CodeIdTable MoveDirectionCodeMap(kMoveDirectionCodeRows);
constexpr CodeIdTable CompareCodeMap(kCompareCodeRows);
constexpr CodeIdTable PortCodeMap(kPortCodeRows);
constexpr CodeIdTable ServoIdCodeMap(kServoIdCodeRows);

// From here on a table passes its fallback explicitly. An unknown emotion comes out as an ordinary
// identifier, pi_emotion_angry, and looks like a hit to the caller.
constexpr CodeIdTable PiEmotionCodeMap(kPiEmotionCodeRows, "pi_emotion_angry");
constexpr CodeIdTable PiGestureCodeMap(kPiGestureCodeRows, "pi_gesture_one");
// Orange shows the difference from the main light table: "#FFA500" has no row here and gives
// color_white, while MainLightColorCodeMap finds color_orange.
constexpr CodeIdTable RgbColorCodeMap(kRgbColorCodeRows, "color_white", CodeIdTable::UpperCaseKey);
// The fallback carries the _k7 suffix that the rows lack.
constexpr CodeIdTable MainLightColorCodeMap(kMainLightColorCodeRows, "color_white_k7", CodeIdTable::UpperCaseKey);
// The fallback is the index of red, as text.
constexpr CodeIdTable ColorIndexMap(kColorIndexRows, "0");
// Any key other than k_on and k_down counts as on.
constexpr CodeIdTable SwitchStateCodeMap(kSwitchStateCodeRows, "switch_on");
constexpr CodeIdTable MotorDirectionCodeMap(kMotorDirectionCodeRows, "Motor_CW");
// The fallback is the text one, not an identifier.
constexpr CodeIdTable OmniTurnCodeMap(kOmniTurnCodeRows, "1");

// Takes the same image keys as AiImageCodeMap but gives the number: k_images_pig is 20 here and
// AI_image_pig there.
constexpr CodeNumberTable AiImageNumberMap(kAiImageNumberRows);
constexpr CodeNumberTable BuzzerOtherSoundMap(kBuzzerOtherSoundRows);
constexpr CodeNumberTable SoundNumberMap(kSoundNumberRows);

// Both sound tables take the same kind of number, so the caller has to pick the one that fits: 12
// is sound_cattle in this one and sound_airplane in SoundNameMapPro.
constexpr NumberCodeTable SoundNameMap(kSoundNameRows);
constexpr NumberCodeTable SoundNameMapPro(kSoundNameProRows);
