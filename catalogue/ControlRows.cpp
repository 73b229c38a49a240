// Flow control (loops and waits) and logic (conditions, comparisons, and, or, not).
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "app/core/Language.h"
#include "catalogue/RowDef.h"
#include "app/core/TRText.h"

void BlockCatalogue::addControlBlocks()
{
    static const RowDef kRows[] = {
        {303, "c", "{k_repeat_forever}", {}}, // controlForever
        {301, "c", "{k_repeat_ex} %n {k_times}", {"10"}}, // controlFor
        {302, "c", "{k_if_true} %b {k_repeat_ex}", {}}, // controlWhile
        {308, "c", "{k_until} %b", {}}, // controlUntil
        {304, " ", "{k_interruption_cycle}", {}}, // controlBreak
        {kSeparatorId, "", "--", {}},
        {305, " ", "{k_wait} %n {k_second}", {"2"}}, // controlWait
        {307, " ", "{k_wait_until} %b", {}}, // controlWaitUntil
    };
    appendRows(kRows, 15);
}

void BlockCatalogue::addLogicBlocks()
{
    static const RowDef kRows[] = {
        {300, "c", "{k_if} %b {k_then}", {}}, // controlIf
        {306, "e", "{k_if} %b {k_then}", {}}, // controlIfElse
        {kSeparatorId, "", "--", {}},
        {508, "b", "%n < %n", {"", ""}}, // <
        {509, "b", "%n > %n", {"", ""}}, // >
        {510, "b", "%n = %n", {"", ""}}, // ==
        {511, "b", "%n {!=} %n", {"", ""}}, // !=
        {kSeparatorId, "", "--", {}},
        {512, "b", "%b {k_logic_and} %b", {}}, // &&
        {513, "b", "%b {k_logic_or} %b", {}}, // ||
        {514, "b", nullptr, {}}, // !
        {515, "b", "true", {}}, // true
        {516, "b", "false", {}}, // false
    };
    // The not block's slot stands before or after its word depending on the language.
    CatalogueTable made;
    for (const RowDef &def : kRows)
        made << (def.spec || def.id == kSeparatorId ? makeRow(def, 14) : makeRow(def, 14, logicNotSpec()));
    m_rows.append(made);
}

QString BlockCatalogue::logicNotSpec()
{
    const QString word = TRText::instance()->text(QStringLiteral("k_logic_not"));
    if (Language::instance()->current() == Language::English)
        return word + QStringLiteral(" %b");
    return QStringLiteral("%b ") + word;
}
