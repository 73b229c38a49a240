/*
 * Builds the lookup tables for sub-programs, Python-to-C tokens, LED pictures, controller models
 * and language codes during static initialisation. The sub-program names and use counts can change
 * at run time, and resetSubProgramNames rebuilds the names once a translator is there; the other
 * tables are const. Objects in this source file are initialised from top to bottom, but no order
 * is promised against other source files, so a static object elsewhere must not read these tables
 * while it is being initialised.
 */
#include "flow/core/StaticTables.h"

#include <QCoreApplication>

namespace flow {

// Constant-initialised, so it already holds its text when the table builders run during dynamic
// initialisation. It must match the context in the QT_TRANSLATE_NOOP marks, or translate finds no
// entry.
const char kTranslationContext[] = "Nerivo";

namespace {
// Entry n - 1 belongs to sub-program n. Too few names for kSubProgramCount would still compile and
// leave null pointers at the end, so the count and the list must grow together.
const char *const kSubProgramNames[kSubProgramCount] = {
    QT_TRANSLATE_NOOP("Nerivo", "子程序一"), QT_TRANSLATE_NOOP("Nerivo", "子程序二"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序三"), QT_TRANSLATE_NOOP("Nerivo", "子程序四"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序五"), QT_TRANSLATE_NOOP("Nerivo", "子程序六"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序七"), QT_TRANSLATE_NOOP("Nerivo", "子程序八"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序九"), QT_TRANSLATE_NOOP("Nerivo", "子程序十"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序十一"), QT_TRANSLATE_NOOP("Nerivo", "子程序十二"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序十三"), QT_TRANSLATE_NOOP("Nerivo", "子程序十四"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序十五"), QT_TRANSLATE_NOOP("Nerivo", "子程序十六"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序十七"), QT_TRANSLATE_NOOP("Nerivo", "子程序十八"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序十九"), QT_TRANSLATE_NOOP("Nerivo", "子程序二十"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序二十一"), QT_TRANSLATE_NOOP("Nerivo", "子程序二十二"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序二十三"), QT_TRANSLATE_NOOP("Nerivo", "子程序二十四"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序二十五"), QT_TRANSLATE_NOOP("Nerivo", "子程序二十六"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序二十七"), QT_TRANSLATE_NOOP("Nerivo", "子程序二十八"),
    QT_TRANSLATE_NOOP("Nerivo", "子程序二十九"), QT_TRANSLATE_NOOP("Nerivo", "子程序三十"),
};

QVector<SubProgramEntry> buildSubProgramTable()
{
    QVector<SubProgramEntry> table;
    // Sub-program n lands at index n - 1: number 1 has id 404 - 1 + 1 = 404 at index 0, number 30
    // has id 433 at index 29.
    for (int n = 1; n <= kSubProgramCount; ++n)
        table.append({kFirstSubProgramId - 1 + n, subProgramDefaultName(n)});
    return table;
}

QMap<int, int> buildSubProgramUseCount()
{
    QMap<int, int> counts;
    // Counts from 0, unlike the loop of the name table, and so reaches the same ids: 404 + 0 to
    // 404 + 29 = 433.
    for (int n = 0; n < kSubProgramCount; ++n)
        counts.insert(kFirstSubProgramId + n, 0);
    return counts;
}

// QMap sorts by key, so a walk over the result does not follow the order of the rows below: two
// spaces come first, then " or ", then "#".
QMap<QString, QString> buildPythonToCTokens()
{
    // The spaces in " or " keep it from matching inside words such as "for"; replacing them along
    // with the word turns "a or b" into "a||b".
    static const char *const kPairs[][2] = {
        {"#", "//"},       {"and", "&&"},      {" or ", "||"},  {":", ""},
        {"not", "!"},      {"pass", ""},       {"def", "void"}, {"elif", "else if"},
        {"print", "Printf"}, {"  ", "    "},   {"'", "\""},     {"Volturn.", ""},
        {"import Volturn", ""},
    };
    QMap<QString, QString> tokens;
    for (const auto &pair : kPairs)
        tokens.insert(QString::fromLatin1(pair[0]), QString::fromLatin1(pair[1]));
    return tokens;
}
} // namespace

QString subProgramDefaultName(int n)
{
    // Keeps the array index below within 0 to 29. The argument is the sub-program's number, not
    // its id, so 404 gives an empty name.
    if (n < 1 || n > kSubProgramCount)
        return QString();
    // Without a translator or a matching entry, translate returns the Chinese source text, which
    // is what the first build of the table gets.
    return QCoreApplication::translate(kTranslationContext, kSubProgramNames[n - 1]);
}

QVector<SubProgramEntry> subProgramTable = buildSubProgramTable();

void resetSubProgramNames()
{
    // The new vector replaces the old entries, so renames are lost and pointers or references into
    // the former table must not be kept. The use counts are left alone.
    subProgramTable = buildSubProgramTable();
}
QMap<int, int> subProgramUseCount = buildSubProgramUseCount();

const QMap<QString, QString> kPythonToCTokens = buildPythonToCTokens();

// Look symbols up by id, since names are neither unique nor equal to ids: "X" names both 7 and 42,
// and the picture named "0" has the id "9". Ids follow the list position, counted from 0.
const QList<LedSymbol> kLedSymbols = {
    {QStringLiteral("0"), QStringLiteral("?"), QStringLiteral("0x3C,0x7E,0x66,0x66,0xC,0x18,0x0,0x18")},
    {QStringLiteral("1"), QStringLiteral("!"), QStringLiteral("0x0,0x10,0x10,0x10,0x10,0x0,0x10,0x0")},
    {QStringLiteral("2"), QStringLiteral("$"), QStringLiteral("0x10,0x3C,0x50,0x38,0x14,0x78,0x10,0x0")},
    {QStringLiteral("3"), QStringLiteral("￥"), QStringLiteral("0x44,0x28,0x7C,0x10,0x7C,0x10,0x10,0x0")},
    {QStringLiteral("4"), QStringLiteral("="), QStringLiteral("0x0,0x0,0x7E,0x0,0x7E,0x0,0x0,0x0")},
    {QStringLiteral("5"), QStringLiteral("+"), QStringLiteral("0x0,0x10,0x10,0x7C,0x10,0x10,0x0,0x0")},
    {QStringLiteral("6"), QStringLiteral("-"), QStringLiteral("0x0,0x0,0x0,0x7C,0x0,0x0,0x0,0x0")},
    {QStringLiteral("7"), QStringLiteral("X"), QStringLiteral("0x0,0x44,0x28,0x10,0x28,0x44,0x0,0x0")},
    {QStringLiteral("8"), QStringLiteral("÷"), QStringLiteral("0x0,0x10,0x0,0x7C,0x0,0x10,0x0,0x0")},
    {QStringLiteral("9"), QStringLiteral("0"), QStringLiteral("0x38,0x44,0x4C,0x54,0x64,0x44,0x38,0x0")},
    {QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("0x10,0x30,0x10,0x10,0x10,0x10,0x38,0x0")},
    {QStringLiteral("11"), QStringLiteral("2"), QStringLiteral("0x38,0x44,0x4,0x8,0x10,0x20,0x7C,0x0")},
    {QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("0x38,0x44,0x4,0x18,0x4,0x44,0x38,0x0")},
    {QStringLiteral("13"), QStringLiteral("4"), QStringLiteral("0x8,0x18,0x28,0x48,0x7C,0x8,0x8,0x0")},
    {QStringLiteral("14"), QStringLiteral("5"), QStringLiteral("0x7C,0x40,0x78,0x4,0x4,0x44,0x38,0x0")},
    {QStringLiteral("15"), QStringLiteral("6"), QStringLiteral("0x38,0x44,0x40,0x78,0x44,0x44,0x38,0x0")},
    {QStringLiteral("16"), QStringLiteral("7"), QStringLiteral("0x7C,0x4,0x8,0x10,0x10,0x10,0x10,0x0")},
    {QStringLiteral("17"), QStringLiteral("8"), QStringLiteral("0x38,0x44,0x44,0x38,0x44,0x44,0x38,0x0")},
    {QStringLiteral("18"), QStringLiteral("9"), QStringLiteral("0x38,0x44,0x44,0x3C,0x4,0x44,0x38,0x0")},
    {QStringLiteral("19"), QStringLiteral("A"), QStringLiteral("0x10,0x28,0x44,0x44,0x7C,0x44,0x44,0x0")},
    {QStringLiteral("20"), QStringLiteral("B"), QStringLiteral("0x78,0x44,0x44,0x78,0x44,0x44,0x78,0x0")},
    {QStringLiteral("21"), QStringLiteral("C"), QStringLiteral("0x38,0x44,0x40,0x40,0x40,0x44,0x38,0x0")},
    {QStringLiteral("22"), QStringLiteral("D"), QStringLiteral("0x78,0x44,0x44,0x44,0x44,0x44,0x78,0x0")},
    {QStringLiteral("23"), QStringLiteral("E"), QStringLiteral("0x7C,0x40,0x40,0x78,0x40,0x40,0x7C,0x0")},
    {QStringLiteral("24"), QStringLiteral("F"), QStringLiteral("0x7C,0x40,0x40,0x78,0x40,0x40,0x40,0x0")},
    {QStringLiteral("25"), QStringLiteral("G"), QStringLiteral("0x38,0x44,0x40,0x40,0x4C,0x44,0x38,0x0")},
    {QStringLiteral("26"), QStringLiteral("H"), QStringLiteral("0x44,0x44,0x44,0x7C,0x44,0x44,0x44,0x0")},
    {QStringLiteral("27"), QStringLiteral("I"), QStringLiteral("0x38,0x10,0x10,0x10,0x10,0x10,0x38,0x0")},
    {QStringLiteral("28"), QStringLiteral("J"), QStringLiteral("0x3C,0x4,0x4,0x4,0x4,0x44,0x38,0x0")},
    {QStringLiteral("29"), QStringLiteral("K"), QStringLiteral("0x44,0x48,0x50,0x60,0x50,0x48,0x44,0x0")},
    {QStringLiteral("30"), QStringLiteral("L"), QStringLiteral("0x40,0x40,0x40,0x40,0x40,0x40,0x7C,0x0")},
    {QStringLiteral("31"), QStringLiteral("M"), QStringLiteral("0x44,0x6C,0x54,0x54,0x44,0x44,0x44,0x0")},
    {QStringLiteral("32"), QStringLiteral("N"), QStringLiteral("0x44,0x44,0x64,0x54,0x4C,0x44,0x44,0x0")},
    {QStringLiteral("33"), QStringLiteral("O"), QStringLiteral("0x38,0x44,0x44,0x44,0x44,0x44,0x38,0x0")},
    {QStringLiteral("34"), QStringLiteral("P"), QStringLiteral("0x78,0x44,0x44,0x78,0x40,0x40,0x40,0x0")},
    {QStringLiteral("35"), QStringLiteral("Q"), QStringLiteral("0x38,0x44,0x44,0x44,0x44,0x38,0x4,0x0")},
    {QStringLiteral("36"), QStringLiteral("R"), QStringLiteral("0x78,0x44,0x44,0x78,0x50,0x48,0x44,0x0")},
    {QStringLiteral("37"), QStringLiteral("S"), QStringLiteral("0x38,0x44,0x40,0x38,0x4,0x44,0x38,0x0")},
    {QStringLiteral("38"), QStringLiteral("T"), QStringLiteral("0x7C,0x10,0x10,0x10,0x10,0x10,0x10,0x0")},
    {QStringLiteral("39"), QStringLiteral("U"), QStringLiteral("0x44,0x44,0x44,0x44,0x44,0x44,0x38,0x0")},
    {QStringLiteral("40"), QStringLiteral("V"), QStringLiteral("0x44,0x44,0x44,0x44,0x44,0x28,0x10,0x0")},
    {QStringLiteral("41"), QStringLiteral("W"), QStringLiteral("0x44,0x44,0x44,0x44,0x54,0x54,0x28,0x0")},
    {QStringLiteral("42"), QStringLiteral("X"), QStringLiteral("0x44,0x44,0x28,0x10,0x28,0x44,0x44,0x0")},
    {QStringLiteral("43"), QStringLiteral("Y"), QStringLiteral("0x44,0x44,0x44,0x3C,0x4,0x44,0x38,0x0")},
    {QStringLiteral("44"), QStringLiteral("Z"), QStringLiteral("0x7C,0x4,0x8,0x10,0x20,0x40,0x7C,0x0")},
    {QStringLiteral("45"), QStringLiteral("大心"), QStringLiteral("0x0,0x6C,0x92,0x82,0x44,0x28,0x10,0x0")},
    {QStringLiteral("46"), QStringLiteral("小心"), QStringLiteral("0x0,0x0,0x28,0x54,0x44,0x28,0x10,0x0")},
    {QStringLiteral("47"), QStringLiteral("前进"), QStringLiteral("0x10,0x38,0x54,0x10,0x10,0x10,0x10,0x0")},
    {QStringLiteral("48"), QStringLiteral("后退"), QStringLiteral("0x10,0x10,0x10,0x10,0x54,0x38,0x10,0x0")},
    {QStringLiteral("49"), QStringLiteral("左转"), QStringLiteral("0x10,0x20,0x7E,0x22,0x12,0x2,0x2,0x0")},
    {QStringLiteral("50"), QStringLiteral("右转"), QStringLiteral("0x8,0x4,0x7E,0x44,0x48,0x40,0x40,0x0")},
    {QStringLiteral("51"), QStringLiteral("GO"), QStringLiteral("0x0,0x62,0x95,0x85,0xB5,0x95,0x62,0x0")},
    {QStringLiteral("52"), QStringLiteral("stop"), QStringLiteral("0x3C,0x42,0x81,0xFF,0xFF,0x81,0x42,0x3C")},
};

// Walks the list from the front and compares ids as text, so "07" does not find "7". Callers must
// test the result for null before reading it.
const LedSymbol *findLedSymbol(const QString &id)
{
    // The list is const, so the loop cannot detach it and the returned address stays valid until
    // the list is destroyed at exit. The symbol belongs to the list, so callers must not delete
    // it.
    for (const LedSymbol &symbol : kLedSymbols)
        if (symbol.id == id)
            return &symbol;
    return nullptr;
}

// Type 4, the value CommonHelper starts with, is rv157. A type that is no key here gives an empty
// name through QMap::value.
const QMap<int, QString> kModelNames = {
    {4, QStringLiteral("rv157")},      {14, QStringLiteral("RV1753")},    {23, QStringLiteral("K210_CARD")},
    {24, QStringLiteral("K210_FACE")}, {25, QStringLiteral("K210_LANE")}, {26, QStringLiteral("K210_LEARN")},
};

// Has the same four spellings as kModelNames, but not in the order of kK210ControllerTypes: index
// 0 is K210_FACE here and type 23, K210_CARD, there. Pair a name with a type through kModelNames,
// not by index.
const QStringList kK210FirmwareNames = {QStringLiteral("K210_FACE"), QStringLiteral("K210_LEARN"),
                                        QStringLiteral("K210_CARD"), QStringLiteral("K210_LANE")};

const QList<int> kK210ControllerTypes = {23, 24, 25, 26};

// The keys are the LanguageId values written as numbers, so the enum and this map must change
// together.
const QMap<int, QString> kLanguageCodes = {
    {1, QStringLiteral("zh_cn")}, {2, QStringLiteral("en")}, {3, QStringLiteral("zh_tw")}};

} // namespace flow
