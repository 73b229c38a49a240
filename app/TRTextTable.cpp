#include "TRText.h"

#include <QtGlobal>

// QT_TRANSLATE_NOOP marks each source text for lupdate in the context "TRText".
namespace {
const TRText::Entry kEntries[] = {
    {"k_pivo", "pivo brikka", true},
    {"k_korvanite_brikka", QT_TRANSLATE_NOOP("TRText", "柯梵积木编程"), false},
};
} // namespace

const TRText::Entry *TRText::entries(int *count)
{
    *count = int(sizeof(kEntries) / sizeof(kEntries[0]));
    return kEntries;
}
