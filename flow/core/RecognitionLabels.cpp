/*
 * Turns two fixed lists of label texts and ids into maps keyed by the translated text.
 * fillRecognitionLabels runs both lists through the same template, which empties a map and looks
 * each source text up in the installed translator. Both maps are empty until the first call, and a
 * changed translator shows in them only after another call.
 */
#include "flow/core/RecognitionLabels.h"
#include "flow/core/StaticTables.h"

#include <QCoreApplication>

namespace flow {

namespace {
// Holds plain pointers and numbers, so both lists are ready without run-time construction; the
// text is translated later, when a map is filled.
struct LabelRow
{
    const char *source;
    int id;
};

// Ids are the positions of the class names in the alphabetical order of their English
// spelled-out names, so the digits sort as eight, five, four, nine, one, seven, six ...
const LabelRow kCardLabels[] = {
    {QT_TRANSLATE_NOOP("Nerivo", "apple"), 0},
    {QT_TRANSLATE_NOOP("Nerivo", "banana"), 1},
    {QT_TRANSLATE_NOOP("Nerivo", "cherry"), 2},
    {QT_TRANSLATE_NOOP("Nerivo", "chicken"), 3},
    {QT_TRANSLATE_NOOP("Nerivo", "dog"), 4},
    {QT_TRANSLATE_NOOP("Nerivo", "down"), 5},
    {QT_TRANSLATE_NOOP("Nerivo", "dragon"), 6},
    {QT_TRANSLATE_NOOP("Nerivo", "8"), 7},
    {QT_TRANSLATE_NOOP("Nerivo", "5"), 8},
    {QT_TRANSLATE_NOOP("Nerivo", "4"), 9},
    {QT_TRANSLATE_NOOP("Nerivo", "goat"), 10},
    {QT_TRANSLATE_NOOP("Nerivo", "horse"), 11},
    {QT_TRANSLATE_NOOP("Nerivo", "left"), 12},
    {QT_TRANSLATE_NOOP("Nerivo", "monkey"), 13},
    {QT_TRANSLATE_NOOP("Nerivo", "mouse"), 14},
    {QT_TRANSLATE_NOOP("Nerivo", "9"), 15},
    {QT_TRANSLATE_NOOP("Nerivo", "1"), 16},
    {QT_TRANSLATE_NOOP("Nerivo", "ox"), 17},
    {QT_TRANSLATE_NOOP("Nerivo", "peach"), 18},
    {QT_TRANSLATE_NOOP("Nerivo", "pear"), 19},
    {QT_TRANSLATE_NOOP("Nerivo", "pig"), 20},
    {QT_TRANSLATE_NOOP("Nerivo", "rabbit"), 21},
    {QT_TRANSLATE_NOOP("Nerivo", "right"), 22},
    {QT_TRANSLATE_NOOP("Nerivo", "7"), 23},
    {QT_TRANSLATE_NOOP("Nerivo", "6"), 24},
    {QT_TRANSLATE_NOOP("Nerivo", "snake"), 25},
    {QT_TRANSLATE_NOOP("Nerivo", "3"), 26},
    {QT_TRANSLATE_NOOP("Nerivo", "tiger"), 27},
    {QT_TRANSLATE_NOOP("Nerivo", "2"), 28},
    {QT_TRANSLATE_NOOP("Nerivo", "uleft"), 29},
    {QT_TRANSLATE_NOOP("Nerivo", "up"), 30},
    {QT_TRANSLATE_NOOP("Nerivo", "uright"), 31},
    {QT_TRANSLATE_NOOP("Nerivo", "0"), 32},
};

// Ids start at 1, so the 0 that QMap::value gives for an unknown text matches no command here,
// whereas in the card list 0 is apple.
const LabelRow kVoiceCommands[] = {
    {QT_TRANSLATE_NOOP("Nerivo", "前进"), 1},
    {QT_TRANSLATE_NOOP("Nerivo", "后退"), 2},
    {QT_TRANSLATE_NOOP("Nerivo", "左转"), 3},
    {QT_TRANSLATE_NOOP("Nerivo", "右转"), 4},
    {QT_TRANSLATE_NOOP("Nerivo", "唱首歌"), 5},
    {QT_TRANSLATE_NOOP("Nerivo", "跳支舞"), 6},
    {QT_TRANSLATE_NOOP("Nerivo", "开始"), 7},
    {QT_TRANSLATE_NOOP("Nerivo", "启动"), 8},
    {QT_TRANSLATE_NOOP("Nerivo", "停止"), 9},
    {QT_TRANSLATE_NOOP("Nerivo", "转圈"), 10},
    {QT_TRANSLATE_NOOP("Nerivo", "请开灯"), 11},
    {QT_TRANSLATE_NOOP("Nerivo", "请关灯"), 12},
};

// N is deduced from the array, so a row added to either list is picked up without a count to
// update.
template <std::size_t N>
void fill(QMap<QString, int> &table, const LabelRow (&rows)[N])
{
    // Without this, keys from a previously installed language would stay beside the new ones.
    table.clear();
    // insert replaces the id of an equal key, so the translations within one list must differ or
    // the later row wins.
    for (const LabelRow &row : rows)
        table.insert(QCoreApplication::translate(kTranslationContext, row.source), row.id);
}
} // namespace

QMap<QString, int> cardLabelIds;
QMap<QString, int> voiceCommandIds;

void fillRecognitionLabels()
{
    fill(cardLabelIds, kCardLabels);
    fill(voiceCommandIds, kVoiceCommands);
}

} // namespace flow
