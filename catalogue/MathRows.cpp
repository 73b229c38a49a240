// Number reporters: arithmetic, random, remainder, rounding and maths functions.
// Spec templates: "{key}" is the text of that key in the text-key table, the rest is literal.

#include "catalogue/BlockCatalogue.h"
#include "catalogue/RowDef.h"

void BlockCatalogue::addMathBlocks()
{
    static const RowDef kRows[] = {
        {504, "r", "%n + %n", {}}, // +
        {505, "r", "%n - %n", {}}, // -
        {506, "r", "%n x %n", {}}, // *
        {507, "r", "%n / %n", {}}, // /
        {kSeparatorId, "", "--", {}},
        {501, "r", "{k_between} %n {k_and} %n {k_random_num}", {"0", "10"}}, // dataRandom
        {kSeparatorId, "", "--", {}},
        {517, "r", "%n {k_divided} %n {k_modulo}", {"", ""}}, // math_modulo
        {518, "r", "{k_rounding} %n", {""}}, // math_round
        {kSeparatorId, "", "--", {}},
        {519, "r", "%m.mathOp %n", {"k_abs", ""}}, // math_mathOp
    };
    appendRows(kRows, 4);
}
