/*
 * Turns scripts of blocks, held as JSON arrays of opcode, id and arguments, into program text for
 * the dialect given at construction. programParts sorts the top scripts into main, procedures,
 * subtasks and events, and the blocks in them reach statement, which tries a few opcodes by name,
 * then the modules, then the statement table. A call row goes through callText, which resolves its
 * argument tokens to JSON values and renders each with valueText; a nested reporter leads from
 * there through expression back into statement, so blocks nest by recursion. Parsed token lists
 * are kept in caches per thread, and CallToken entries point into one of them. A block that finds
 * no form yields an empty text, not an error.
 */
#include "codegen/CodeGen.h"
#include "app/core/OpcodeIds.h"
#include "app/core/OpcodeMap.h"
#include "app/core/ProcedureHead.h"

#include "codegen/ModuleCodeAiPatrol.h"
#include "codegen/ModuleCodeF7.h"
#include "codegen/ModuleCodeR2.h"
#include "codegen/ModuleCodeR4.h"
#include "codegen/StatementTable.h"
#include "codegen/TemplateText.h"
#include "codegen/TextLines.h"

#include "app/core/CodeIdTables.h"
#include "app/core/CommonHelper.h"
#include "app/core/Language.h"
#include "args/MenuTable.h"

#include <QColor>
#include <QHash>
#include <QMap>
#include <QVarLengthArray>
#include <QtDebug>

#include <algorithm>

namespace {

// A sound group and the number of its first sound. The group's other sounds follow in menu order,
// so the order of a menu's items is part of the numbering.
struct SoundBaseRow {
    const char *menuId;
    int base;
};

// The third k_animal item has menu position 2 and so gets number 6 + 2 = 8.
const SoundBaseRow kSoundBases[] = {
    {"k_hello", 1}, {"k_animal", 6}, {"k_vehicle", 15}, {"k_emotion", 22}, {"k_piano", 26},
};
// Differs from kSoundBases in the piano group alone: k_piano_7 starts at 85, so its fourth item is
// 85 + 3 = 88.
const SoundBaseRow kSoundBasesPiano7[] = {
    {"k_hello", 1}, {"k_animal", 6}, {"k_vehicle", 15}, {"k_emotion", 22}, {"k_piano_7", 85},
};
// A numbering of its own, to be read with SoundNameMapPro: 12 starts k_vehicle_pro here, while in
// kSoundBases it falls into the k_animal range.
const SoundBaseRow kSoundBasesPro[] = {
    {"k_hello", 1}, {"k_animal_pro", 6}, {"k_vehicle_pro", 12}, {"k_emotion", 14}, {"k_piano", 18},
};

// The array is taken by reference so that N is deduced and the loop covers the table whatever its
// length. The result points into the static table; null means the menu has no base.
template <int N>
const SoundBaseRow *findBase(const SoundBaseRow (&rows)[N], const QString &menuId)
{
    for (const SoundBaseRow &row : rows) {
        if (menuId == QLatin1String(row.menuId))
            return &row;
    }
    return nullptr;
}

// Gives the number of a sound from its group's base and its place in the menu. A menu without a
// base falls back to SoundNumberMap, which is keyed by the item alone.
template <int N>
int soundNumber(const SoundBaseRow (&rows)[N], const QString &menuId, const QString &item, bool englishGreetings)
{
    const SoundBaseRow *base = findBase(rows, menuId);
    if (!base)
        return SoundNumberMap.value(item);
    // English greetings are separate recordings with numbers of their own.
    if (englishGreetings && menuId == QLatin1String("k_hello") && Language::instance()->current() == Language::English)
        return SoundNumberMap.value(item);
    // Positions count from 0, so the first item gets the base itself: the first k_vehicle item is
    // 15.
    return base->base + CodeGen::menuPosition(menuId, item);
}

// The number of a sub_task_N opcode, 1 to 15, or 0 for any other opcode. Callers use the 0 as "not
// a subtask".
int subtaskNumber(const QString &opcode)
{
    static const QString prefix = QStringLiteral("sub_task_");
    if (!opcode.startsWith(prefix))
        return 0;
    bool ok = false;
    const int n = opcode.mid(prefix.size()).toInt(&ok);
    // Rebuilding the opcode from the number refuses spellings that toInt accepts, such as
    // "sub_task_03" or "sub_task_+3", so each subtask has exactly one opcode.
    return ok && n >= 1 && n <= 15 && opcode == prefix + QString::number(n) ? n : 0;
}

// A colour component of the #RRGGBB text; 0 for a text that is no colour.
QString colorComponent(const QString &hex, int (QColor::*component)() const)
{
    const QColor color = CommonHelper::colorFromHex(hex);
    return QString::number(color.isValid() ? (color.*component)() : 0);
}

// Whether text is an optional sign and ASCII digits only.
bool isPlainInteger(const QString &text)
{
    const int start = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-')) ? 1 : 0;
    // Refuses the empty text (0 <= 0) as well as a lone sign (1 <= 1).
    if (text.size() <= start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        // Compared with the ASCII range because QChar::isDigit would also accept the digits of
        // other scripts.
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

// Stands in while no environment is set, so environment() can return a reference and its callers
// need no null test.
const code_gen::GenEnvironment &emptyEnvironment()
{
    static const code_gen::GenEnvironment env;
    return env;
}

}  // namespace

CodeGen::CodeGen(const code_gen::Dialect &dialect, QObject *parent) : QObject(parent), m_dialect(dialect)
{
    // The order matters: moduleStatement asks the modules in this order and the first one that
    // claims a block writes it.
    m_modules << new code_gen::ModuleCodeR4(this) << new code_gen::ModuleCodeR2(this)
              << new code_gen::ModuleCodeF7(this) << new code_gen::ModuleCodeAiPatrol(this);
}

CodeGen::~CodeGen()
{
    // The modules are QObject children and go with the generator.
    m_modules.clear();
}

// Ignores the scripts and returns a null text.
QString CodeGen::generate(const code_gen::TopScriptList &) { return QString(); }

// Renders each JSON argument through valueText, so a nested reporter block is written out in place
// before the call is put together.
QString CodeGen::formatCall(const QString &name, const QJsonArray &args, bool statement)
{
    QStringList parts;
    for (const QJsonValue &arg : args)
        parts << valueText(arg);
    return callOf(name, parts, statement);
}

// Takes arguments already rendered. The dialect's statement end is added for statements only; a
// value stays bare, so that it can stand inside another call, as in f(g(1),2).
QString CodeGen::callOf(const QString &name, const QStringList &parts, bool statement) const
{
    QString text = name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    if (statement)
        text += QLatin1String(m_dialect.statementEnd);
    return text;
}

// expression already writes "0" for a blank typed text, so the dialect flag matters for a nested
// block that writes nothing: with it the call reads f(0,1), without it f(,1).
QString CodeGen::valueText(const QJsonValue &value)
{
    const QString text = expression(value);
    return m_dialect.zeroForEmptyOperand && text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

// A block is rendered, a typed value is used only when usePlain is set, and otherwise the text
// stays empty and the fallback takes over.
QString CodeGen::condition(const QJsonValue &value, bool usePlain, const QString &fallback)
{
    QString text;
    if (value.isArray()) {
        text = statement(value.toArray());
        // A dialect without this flag gets the reporter's text untouched, with neither trimming
        // nor fallback.
        if (!m_dialect.tidyReporterConditions)
            return text;
        // Reporters of the image library end in a line break, which would split the header.
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
    } else if (usePlain) {
        text = plainText(value);
    }
    // An empty condition would leave "if()" or "if :", which does not compile.
    return text.trimmed().isEmpty() ? fallback : text;
}

// Fills an empty sub-stack with the dialect's own empty body, since some languages do not accept a
// block without a statement.
QString CodeGen::body(const QJsonValue &stack)
{
    const QString text = stackBody(stack);
    return text.isEmpty() ? QString::fromLatin1(m_dialect.emptyBody) : text;
}

// "sub_task_3" gives "user_task3"; an opcode that is no subtask gives an empty text.
QString CodeGen::taskFunctionName(const QString &opcode)
{
    const int n = subtaskNumber(opcode);
    return n ? QStringLiteral("user_task%1").arg(n) : QString();
}

// Names the hats that programParts writes code for. The two must change together, or a script
// would be reported as written and then left out.
bool CodeGen::writesScript(const QString &opcode) const
{
    return environment().isEventOpcode(opcode) || subtaskNumber(opcode) != 0 ||
           opcode == OpcodeMap::nameOf(op::main) || opcode == QLatin1String("procDef");
}

// Splits the top scripts by their hat and renders each group. Scripts under any other hat are
// dropped without a message.
CodeGen::ProgramParts CodeGen::programParts(const code_gen::TopScriptList &scripts)
{
    code_gen::TopScriptList events;
    code_gen::TopScriptList others;
    // Keyed by subtask number, so subtasks are written in the order 1, 2, 3 wherever they lie on
    // the canvas.
    QMap<int, code_gen::TopScript> subtasks;
    for (const code_gen::TopScript &script : scripts) {
        const QString opcode = script.opcode();
        (environment().isEventOpcode(opcode) ? events : others) << script;
        // insert replaces an earlier entry, so of two scripts with the same number the later one
        // in the list is written.
        if (const int n = subtaskNumber(opcode))
            subtasks.insert(n, script);
    }
    // Fixes the order in which event scripts and procedures are written, so the text depends on
    // where the scripts lie and not on their order in the list.
    sortByPosition(events);
    sortByPosition(others);

    ProgramParts parts;
    for (const code_gen::TopScript &script : qAsConst(others)) {
        const QString opcode = script.opcode();
        // Assigned, not appended: with several main scripts the last one in sorted order is kept,
        // while procedures add up.
        if (opcode == OpcodeMap::nameOf(op::main))
            parts.main = scriptCode(script);
        else if (opcode == QLatin1String("procDef"))
            parts.procedures += scriptCode(script);
    }
    for (const code_gen::TopScript &script : qAsConst(subtasks))
        parts.subtasks += scriptCode(script);
    if (!events.isEmpty())
        parts.events = eventTaskCode(events);
    return parts;
}

// Writes each event script as one block: the hat's text opens the brace, the remaining blocks form
// the body, and the brace is closed here. A hat's form must therefore open exactly one brace.
QString CodeGen::eventBodies(const code_gen::TopScriptList &events)
{
    QString text;
    for (const code_gen::TopScript &script : events) {
        const QString head = statement(script.stack.at(0).toArray());
        // A hat without a form opens no block; its closing line would end the polling loop
        // early, so such a script is left out.
        if (head.isEmpty())
            continue;
        text += head;
        // Starts at 1 because element 0 is the hat, already written as the head.
        for (int i = 1; i < script.stack.size(); ++i) {
            if (script.stack.at(i).isArray())
                text += statement(script.stack.at(i).toArray());
        }
        if (script.stack.size() <= 1)
            text += QString::fromLatin1(m_dialect.emptyBody);
        text += QStringLiteral("}\n");
    }
    return text;
}

// The text of one argument or block. Blocks are rendered by statement, typed text is trimmed, and
// a JSON value that is neither string nor array, such as a number or null, becomes "0".
QString CodeGen::expression(const QJsonValue &value)
{
    if (value.isArray())
        return statement(value.toArray());
    QString text = value.isString() ? value.toString().trimmed() : QStringLiteral("0");
    if (text.isEmpty())
        return QStringLiteral("0");
    // Typed integers are written anew because C reads a leading zero as octal: "010" becomes 10
    // instead of meaning 8, and "+5" becomes 5.
    if (isPlainInteger(text)) {
        bool ok = false;
        const int number = text.toInt(&ok);
        // A number too large for int fails the conversion and is kept as typed.
        if (ok)
            return QString::number(number);
    }
    return text;
}

// Only the pointer is kept, so the environment must live as long as the generator uses it. Null
// brings back the empty one.
void CodeGen::setEnvironment(const code_gen::GenEnvironment *env) { m_env = env; }

const code_gen::GenEnvironment &CodeGen::environment() const
{
    return m_env ? *m_env : emptyEnvironment();
}

// Returns true as soon as one module claims the block. As statement asks here before it looks at
// the table, a module can replace the table's form for an id.
bool CodeGen::moduleStatement(int id, const QJsonArray &args, QString &text)
{
    for (code_gen::ModuleCodeBase *module : qAsConst(m_modules)) {
        if (module->generate(this, id, args, text))
            return true;
    }
    return false;
}

// Joins the blocks' texts without a separator, so each text has to bring its own line end. A value
// that is no array counts as an empty stack.
QString CodeGen::stackBody(const QJsonValue &stack)
{
    QString text;
    const QJsonArray blocks = stack.toArray();
    for (const QJsonValue &block : blocks) {
        // Sub-stacks hold block arrays only; anything else is not a block and writes nothing.
        if (block.isArray())
            text += expression(block);
    }
    return text;
}

// Argument 0 is the procedure's spec, whose first word becomes the function name with a leading
// underscore; the arguments after it are the values for its slots.
QString CodeGen::procedureCall(const QJsonArray &args)
{
    if (args.isEmpty())
        return QString();
    const QString spec = plainText(args.at(0));
    const QString name = QLatin1Char('_') + m_dialect.identifier(spec.split(QLatin1Char(' ')).value(0));
    const QList<QChar> kinds = procedureSlotKinds(spec);
    QJsonArray values;
    for (int i = 1; i < args.size(); ++i) {
        const QJsonValue value = args.at(i);
        // Slot kinds count from 0 while the values start at argument 1. For a value beyond the
        // known kinds, value() gives a null character, so it passes unchanged like any slot that
        // is not 's'.
        if (kinds.value(i - 1) != QLatin1Char('s')) {
            values.append(value);
            continue;
        }
        // A text parameter is a const char*: typed text becomes a quoted, escaped literal;
        // a text parameter of the enclosing block passes on; any other reporter yields a
        // number, which a text parameter cannot take, so it passes the empty text.
        const QJsonArray reporter = value.toArray();
        if (value.isArray() && reporter.at(0).toString() == QLatin1String("getParam"))
            values.append(value);
        else
            values.append(QString(QLatin1Char('"') + escapeStringLiteral(plainText(value)) + QLatin1Char('"')));
    }
    // The values go through expression once more, which would trim blanks and rewrite integers.
    // The quotes added above prevent that: a typed 007 stays "007" in a text slot but becomes 7 in
    // another one.
    return formatCall(name, values, true);
}

namespace code_gen {

// An argument token of CallRow.h taken apart once: the tables repeat a few hundred tokens
// for every block of a program.
struct ArgToken {
    QString token;    // as written, for the warning about an unknown lookup
    bool literal = false;
    QString text;     // "=text": the text
    // False together with literal means that the argument is passed on unchanged.
    bool lookedUp = false;
    QString lookup;   // "lookup/menu:N,M"
    QString menu;
    int first = 0;    // N, or the whole token's number when it has no lookup
    bool hasSecond = false;
    int second = 0;   // M
};

// "pos+1/k_music:2" gives lookup "pos+1", menu "k_music" and first 2; "sound:0,1" gives lookup
// "sound", first 0 and second 1.
ArgToken parseArgToken(const QString &token)
{
    ArgToken t;
    t.token = token;
    // Tested before the colon and the slash, so a fixed text may contain either.
    if (token.startsWith(QLatin1Char('='))) {
        t.literal = true;
        t.text = token.mid(1);
        return t;
    }
    const int colon = token.lastIndexOf(QLatin1Char(':'));
    if (colon < 0) {
        // Text that is no number gives 0 here without a message; knownArgToken is the place that
        // tells the two apart.
        t.first = token.toInt();
        return t;
    }
    t.lookedUp = true;
    t.lookup = token.left(colon);
    const int slash = t.lookup.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // The menu has to be copied out before the lookup is cut at the slash.
        t.menu = t.lookup.mid(slash + 1);
        t.lookup.truncate(slash);
    }
    const QStringList indices = token.mid(colon + 1).split(QLatin1Char(','));
    t.first = indices.value(0).toInt();
    t.hasSecond = indices.size() > 1;
    t.second = t.hasSecond ? indices.at(1).toInt() : 0;
    return t;
}

// One token of a call's argument list: a run of arguments ("*", "N.."), or one token with the
// argument index it names.
struct CallToken {
    bool run = false;
    int index = 0;
    // Null for a run. Otherwise it points into the cache of argTokenOf, so it belongs to the
    // thread that parsed it.
    const ArgToken *arg = nullptr;
};

namespace {

// Per thread, as the generators may run off the GUI thread.
const ArgToken &argTokenOf(const QString &token)
{
    // CallToken keeps pointers to these entries, so none may be removed, and the container must
    // leave its entries in place while others are added.
    thread_local QHash<QString, ArgToken> parsed;
    auto it = parsed.constFind(token);
    if (it == parsed.constEnd())
        it = parsed.insert(token, parseArgToken(token));
    return *it;
}

}  // namespace
}  // namespace code_gen

using code_gen::ArgToken;
using code_gen::CallToken;

QJsonValue CodeGen::applyArgToken(const QString &token, const QJsonArray &args, bool *ok)
{
    return applyArgToken(code_gen::argTokenOf(token), args, ok);
}

// Resolves one token to a JSON value that is still to be rendered by valueText. Texts returned
// here therefore pass through expression too, where an empty lookup result turns into "0". ok
// becomes false only for an unknown lookup name.
QJsonValue CodeGen::applyArgToken(const ArgToken &parsed, const QJsonArray &args, bool *ok)
{
    *ok = true;
    if (parsed.literal)
        return parsed.text;
    if (!parsed.lookedUp)
        return args.at(parsed.first);
    const QString &token = parsed.token;
    const QString &lookup = parsed.lookup;
    const QString &menu = parsed.menu;
    const QJsonValue value = args.at(parsed.first);
    // Empty when the argument is a reporter block, so most lookups work on menu keys and typed
    // text alone. Those that accept a reporter return value itself.
    const QString v = plainText(value);
    const QString w = parsed.hasSecond ? plainText(args.at(parsed.second)) : QString();

    if (lookup == QLatin1String("port")) return portName(v);
    if (lookup == QLatin1String("servo")) return servoName(v);
    if (lookup == QLatin1String("move")) return moveDirectionName(v);
    if (lookup == QLatin1String("omni")) return omniTurnName(v);
    if (lookup == QLatin1String("color")) return colorName(v);
    if (lookup == QLatin1String("colork7")) return colorNameK7(v);
    if (lookup == QLatin1String("colornum")) return colorNumber(v);
    if (lookup == QLatin1String("emoticon")) return emoticonName(v);
    if (lookup == QLatin1String("symbol")) return ledSymbolName(v);
    if (lookup == QLatin1String("line")) return lineColorName(v);
    if (lookup == QLatin1String("key")) return keyName(v);
    if (lookup == QLatin1String("switch")) return switchName(v);
    if (lookup == QLatin1String("cross")) return intersectionName(v);
    if (lookup == QLatin1String("turn")) return turnName(v);
    if (lookup == QLatin1String("compare")) return compareName(v);
    if (lookup == QLatin1String("motordir")) return motorDirectionName(v);
    if (lookup == QLatin1String("aiimage")) return aiImageName(v);
    if (lookup == QLatin1String("aivoice")) return aiVoiceName(v);
    if (lookup == QLatin1String("pigesture")) return piGestureName(v);
    if (lookup == QLatin1String("piemotion")) return piEmotionName(v);
    if (lookup == QLatin1String("red")) return colorComponent(v, &QColor::red);
    if (lookup == QLatin1String("green")) return colorComponent(v, &QColor::green);
    if (lookup == QLatin1String("blue")) return colorComponent(v, &QColor::blue);
    // Always a literal, even for a reporter: the runtime takes the name as typed.
    if (lookup == QLatin1String("string")) return QString(QLatin1Char('"') + escapeStringLiteral(v) + QLatin1Char('"'));
    // menuIndex logs a menu or item it does not know, while the pos forms are silent. An unknown
    // item gives 0 with either +1 form and -1 with pos.
    if (lookup == QLatin1String("menu+1")) return QString::number(menuIndex(menu, v) + 1);
    if (lookup == QLatin1String("pos")) return QString::number(menuPosition(menu, v));
    if (lookup == QLatin1String("pos+1")) return QString::number(menuPosition(menu, v) + 1);
    if (lookup == QLatin1String("firstopt"))
        return QString::fromLatin1(v == MenuTable::items(menu).value(0) ? "switch_on" : "switch_off");
    // Only k_all is replaced. Anything else goes on as the original value, so a reporter in this
    // place is still rendered.
    if (lookup == QLatin1String("allzero")) return v == QLatin1String("k_all") ? QJsonValue(QStringLiteral("0")) : value;
    if (lookup == QLatin1String("allmotors")) return v == QLatin1String("k_all") ? QJsonValue(QStringLiteral("MotorAll")) : value;
    // The sound lookups take two arguments: v is the menu id of the sound group and w the item in
    // it.
    if (lookup == QLatin1String("sound")) return soundName(v, w);
    if (lookup == QLatin1String("soundk7")) return soundNamePiano7(v, w);
    if (lookup == QLatin1String("soundpro")) return soundNamePro(v, w);
    if (lookup == QLatin1String("buzzerset")) return QString::fromLatin1(v == QLatin1String("k_alarm") ? "2" : "1");
    if (lookup == QLatin1String("buzzer")) return QString::number(buzzerSoundIndex(v, w));
    // Python-only argument forms of the image-processing and machine-learning blocks.
    if (lookup == QLatin1String("first")) {
        // first() must not be called on an empty list, so an unknown or empty menu is caught by
        // the test and gives "0".
        const QStringList items = MenuTable::items(menu);
        return QString::fromLatin1(!items.isEmpty() && v == items.first() ? "1" : "0");
    }
    if (lookup == QLatin1String("quote") || lookup == QLatin1String("quotepath")) {
        // A reporter passes as its own text; typed text becomes an escaped literal.
        if (value.isArray())
            return value;
        QString text = v;
        // Must come before the escaping, which would double the backslashes: a\b becomes "a/b"
        // here and "a\\b" with plain quote.
        if (lookup == QLatin1String("quotepath"))
            text.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return QString(QLatin1Char('"') + escapeStringLiteral(text) + QLatin1Char('"'));
    }
    if (lookup == QLatin1String("mcolor")) {
        static const char kLetters[] = "rgbywmc";  // the "matrix_color" options in menu order
        // sizeof counts the terminating zero, so 8 - 1 leaves positions 0 to 6. Position 2 gives
        // "b" in quotes; an option not in the menu falls back to "c".
        const int pos = menuPosition(QStringLiteral("matrix_color"), v);
        const char letter = pos >= 0 && pos < int(sizeof(kLetters)) - 1 ? kLetters[pos] : 'c';
        return QStringLiteral("\"%1\"").arg(QLatin1Char(letter));
    }
    qWarning() << Q_FUNC_INFO << "unknown argument token" << token;
    *ok = false;
    return QJsonValue();
}

// Writes nothing when the block does not carry exactly the row's argument count, unless the row
// takes any count.
QString CodeGen::callRow(const code_gen::CallRow &row, const QJsonArray &args)
{
    if (row.count != code_gen::kAnyCount && args.size() != row.count)
        return QString();
    const bool statement = row.kind == code_gen::CallKind::Statement;
    return callText(QString::fromLatin1(row.name), callTokensOf(row.args), statement, args);
}

namespace {

// The argument index a token names; -1 for a token that names none ("=text", "*").
int tokenIndex(const QString &token)
{
    if (token.startsWith(QLatin1Char('=')) || token == QLatin1String("*"))
        return -1;
    // Without a colon lastIndexOf gives -1, so mid(0) keeps the whole token. "sound:0,1" gives 0,
    // as only the first index counts here, and "2.." gives 2.
    const QString place = token.mid(token.lastIndexOf(QLatin1Char(':')) + 1).section(QLatin1Char(','), 0, 0);
    return place.endsWith(QLatin1String("..")) ? place.chopped(2).toInt() : place.toInt();
}

}  // namespace

// For a block with arguments a, b, c, d the list "0 =x 2.." yields a, x, c, d.
CodeGen::CallTokens CodeGen::parseCallTokens(const QString &tokens)
{
    CallTokens parsed;
    for (const QString &token : tokens.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        CallToken t;
        t.run = token == QLatin1String("*") || token.endsWith(QLatin1String(".."));
        // "*" has index -1, raised to 0 so that the run starts at the first argument.
        t.index = t.run ? qMax(0, tokenIndex(token)) : tokenIndex(token);
        if (!t.run)
            t.arg = &code_gen::argTokenOf(token);
        parsed.append(t);
    }
    return parsed;
}

// The cache key is the address, not the characters, so pass string constants only: a reused buffer
// would be answered with the tokens of its former text.
const CodeGen::CallTokens &CodeGen::callTokensOf(const char *tokens)
{
    // Keyed by the tables' own texts, which live as long as the program.
    thread_local QHash<const char *, CallTokens> parsed;
    auto it = parsed.constFind(tokens);
    if (it == parsed.constEnd())
        it = parsed.insert(tokens, parseCallTokens(QString::fromLatin1(tokens)));
    return *it;
}

// For token lists not held in a table: the key is the text itself, so the caller's string need not
// outlive the call.
const CodeGen::CallTokens &CodeGen::callTokensOf(const QString &tokens)
{
    thread_local QHash<QString, CallTokens> parsed;
    auto it = parsed.constFind(tokens);
    if (it == parsed.constEnd())
        it = parsed.insert(tokens, parseCallTokens(tokens));
    return *it;
}

QString CodeGen::callText(const QString &name, const QString &tokens, bool statement, const QJsonArray &args)
{
    return callText(name, callTokensOf(tokens), statement, args);
}

QString CodeGen::callText(const QString &name, const CallTokens &tokens, bool statement, const QJsonArray &args)
{
    // All values first, so that an unknown token writes nothing at all.
    QVarLengthArray<QJsonValue, 8> values;
    for (const CallToken &token : tokens) {
        if (token.run) {
            // A run that starts past the last argument adds nothing.
            for (int i = token.index; i < args.size(); ++i)
                values.append(args.at(i));
            continue;
        }
        // Leaves out an argument the block does not carry, which shortens the call instead of
        // failing it. A fixed text has index -1 and is therefore never skipped.
        if (token.index >= args.size())
            continue;
        bool ok = false;
        values.append(applyArgToken(*token.arg, args, &ok));
        if (!ok)
            return QString();
    }
    QStringList parts;
    parts.reserve(values.size());
    for (const QJsonValue &value : values)
        parts << valueText(value);
    return callOf(name, parts, statement);
}

// Tells whether a token from a table can be resolved, without needing a block for it.
bool CodeGen::knownArgToken(const QString &token)
{
    if (token == QLatin1String("*"))
        return true;
    // Plain "N" and "N.." are settled by number parsing, because applyArgToken accepts any token
    // without a colon and could not refuse it.
    if (!token.startsWith(QLatin1Char('=')) && !token.contains(QLatin1Char(':'))) {
        bool ok = false;
        (token.endsWith(QLatin1String("..")) ? token.chopped(2) : token).toInt(&ok);
        return ok;
    }
    QJsonArray blanks;
    // Blank arguments up to the named index. For "sound:2,3" these are places 0 to 2; a fixed text
    // has index -1 and needs none.
    for (int i = 0; i <= tokenIndex(token); ++i)
        blanks.append(QString());
    bool ok = false;
    applyArgToken(token, blanks, &ok);
    return ok;
}

// Position from 0, or -1 with a warning. Use menuPosition where a miss is an expected answer.
int CodeGen::menuIndex(const QString &menuId, const QString &item)
{
    if (!MenuTable::contains(menuId)) {
        qWarning() << Q_FUNC_INFO << "not found menu " << menuId;
        return -1;
    }
    const int index = MenuTable::items(menuId).indexOf(item);
    if (index < 0)
        qWarning() << Q_FUNC_INFO << "not found menu item " << menuId << "item:" << item;
    return index;
}

int CodeGen::menuPosition(const QString &menuId, const QString &item)
{
    return MenuTable::items(menuId).indexOf(item);
}

// Orders scripts from top to bottom, then left to right. Two scripts at the same rounded position
// may come out in either order, as std::sort is not stable.
void CodeGen::sortByPosition(code_gen::TopScriptList &scripts)
{
    std::sort(scripts.begin(), scripts.end(), [](const code_gen::TopScript &a, const code_gen::TopScript &b) {
        // Rounding puts scripts that differ by a fraction on one row: y 99.8 and 100.2 both become
        // 100, and x decides. Rounding each value keeps the order consistent, which a tolerance
        // between pairs would not.
        const int ay = qRound(a.position.y());
        const int by = qRound(b.position.y());
        if (ay != by)
            return ay < by;
        return qRound(a.position.x()) < qRound(b.position.x());
    });
}

// Indents by 4 blanks per open brace. A closing line lowers the depth before it is written and an
// opening line raises it afterwards, so "if (a) {", "b();", "}" get 0, 4 and 0 blanks.
void CodeGen::indentBraces(QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 2);
    int depth = 0;
    code_gen::forEachLine(text, [&](const QStringRef &line) {
        const bool opens = line.contains(QLatin1Char('{'));
        const bool closes = line.contains(QLatin1Char('}'));
        // A line holding both kinds, such as an initializer in braces, leaves the depth as it is.
        const bool both = opens && closes;
        if (!both && closes)
            --depth;
        // Also keeps a surplus closing brace harmless: a depth below 0 adds no blanks.
        if (depth > 0)
            result.append(QString(4 * depth, QLatin1Char(' ')));
        result.append(line);
        result.append(QLatin1Char('\n'));
        if (!both && opens)
            ++depth;
    });
    // The lines are QStringRef views, so text is replaced only after the loop has finished.
    text = result;
}

// The string as stored, neither trimmed nor normalized as in expression. Blocks, numbers and null
// give an empty text.
QString CodeGen::plainText(const QJsonValue &value)
{
    return value.isString() ? value.toString() : QString();
}

// Escapes the content only; the caller adds the quotes. Set printfFormat when the literal serves
// as a format string, where a single percent sign would start a conversion.
QString CodeGen::escapeStringLiteral(const QString &text, bool printfFormat)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\': out += QLatin1String("\\\\"); break;
        case '"': out += QLatin1String("\\\""); break;
        case '\n': out += QLatin1String("\\n"); break;
        case '\r': out += QLatin1String("\\r"); break;
        case '\t': out += QLatin1String("\\t"); break;
        case '%': out += printfFormat ? QLatin1String("%%") : QLatin1String("%"); break;
        // Control characters are written as octal with the full three digits, the most a C octal
        // escape takes, so a digit that follows is not drawn into it: code 1 followed by "2" gives
        // \0012.
        default:
            // Other control characters would end the line or the literal in the source.
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\%1").arg(c.unicode(), 3, 8, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

// The name lookups from here on give an empty text for a key their table does not hold.
QString CodeGen::portName(const QString &key) { return PortCodeMap.value(key); }
QString CodeGen::servoName(const QString &key) { return ServoIdCodeMap.value(key); }
QString CodeGen::colorName(const QString &key) { return RgbColorCodeMap.value(key); }
QString CodeGen::colorNameK7(const QString &key) { return MainLightColorCodeMap.value(key); }
QString CodeGen::colorNumber(const QString &key) { return ColorIndexMap.value(key); }
QString CodeGen::emoticonName(const QString &key) { return EmoticonCodeMap.value(key); }
QString CodeGen::ledSymbolName(const QString &key) { return LedSymbolCodeMap.value(key); }
QString CodeGen::intersectionName(const QString &key) { return IntersectionCodeMap.value(key); }
QString CodeGen::turnName(const QString &key) { return TurnCodeMap.value(key); }
QString CodeGen::keyName(const QString &key) { return ButtonCodeMap.value(key); }
QString CodeGen::lineColorName(const QString &key) { return LineColorCodeMap.value(key); }
QString CodeGen::motorDirectionName(const QString &key) { return MotorDirectionCodeMap.value(key); }
QString CodeGen::moveDirectionName(const QString &key) { return MoveDirectionCodeMap.value(key); }
QString CodeGen::omniTurnName(const QString &key) { return OmniTurnCodeMap.value(key); }
QString CodeGen::compareName(const QString &key) { return CompareCodeMap.value(key); }
QString CodeGen::switchName(const QString &key) { return SwitchStateCodeMap.value(key); }
QString CodeGen::piEmotionName(const QString &key) { return PiEmotionCodeMap.value(key); }
QString CodeGen::piGestureName(const QString &key) { return PiGestureCodeMap.value(key); }
QString CodeGen::aiImageName(const QString &key) { return AiImageCodeMap.value(key); }
QString CodeGen::aiVoiceName(const QString &key) { return AiVoiceCodeMap.value(key); }
// Gives a number instead of a name; an unknown key gives 0.
int CodeGen::codeConstant(const QString &imageKey) { return AiImageNumberMap.value(imageKey); }

int CodeGen::soundIndex(const QString &menuId, const QString &item)
{
    return soundNumber(kSoundBases, menuId, item, true);
}

int CodeGen::soundIndexPiano7(const QString &menuId, const QString &item)
{
    return soundNumber(kSoundBasesPiano7, menuId, item, true);
}

// Passes false, so greetings keep their place from base 1 in every language.
int CodeGen::soundIndexPro(const QString &menuId, const QString &item)
{
    return soundNumber(kSoundBasesPro, menuId, item, false);
}

QString CodeGen::soundName(const QString &menuId, const QString &item)
{
    return SoundNameMap.value(soundIndex(menuId, item));
}

QString CodeGen::soundNamePiano7(const QString &menuId, const QString &item)
{
    return SoundNameMap.value(soundIndexPiano7(menuId, item));
}

// The number and the name table have to come from the same numbering, hence the separate map.
QString CodeGen::soundNamePro(const QString &menuId, const QString &item)
{
    return SoundNameMapPro.value(soundIndexPro(menuId, item));
}

// The kind is recognized by its place in the "buzzer" menu, so reordering that menu changes the
// branch taken. The first music item is 0 + 2 = 2, the first alarm 0 + 1 = 1, and an unknown kind
// gives 0.
int CodeGen::buzzerSoundIndex(const QString &kind, const QString &item)
{
    switch (menuPosition(QStringLiteral("buzzer"), kind)) {
    case 0: return menuPosition(QStringLiteral("k_music"), item) + 2;
    case 1: return menuPosition(QStringLiteral("k_alarm"), item) + 1;
    case 2: return BuzzerOtherSoundMap.value(item);
    default: return 0;
    }
}

// The opcode table is fixed once the program runs, and its look-up by name goes over the
// whole table: the ids of the names met so far are kept (per thread: programs may be made
// off the GUI thread).
static int opcodeId(const QString &opcode)
{
    thread_local QHash<QString, int> ids;
    auto it = ids.constFind(opcode);
    if (it == ids.constEnd())
        it = ids.insert(opcode, OpcodeMap::idOf(opcode));
    return it.value();
}

// Writes one block, whether it stands as a statement or as a reporter inside another. The sources
// are asked in a fixed order, and the first that takes the block decides.
QString CodeGen::statement(const QJsonArray &block)
{
    const QString opcode = block.at(0).toString();
    // A copy of the block less opcode and id: copying the array and dropping its first two
    // elements takes the values as stored, where appending them one by one converts each.
    QJsonArray args;
    // A block of two elements or fewer has no arguments, and args stays empty.
    if (block.size() > 2) {
        args = block;
        args.removeFirst();
        args.removeFirst();
    }
    bool handled = false;
    QString text = namedStatement(opcode, args, &handled);
    // Returns even when the text is empty: a handled opcode must not go on to the modules or the
    // table.
    if (handled)
        return text;

    const int id = opcodeId(opcode);
    if (moduleStatement(id, args, text))
        return text;
    const code_gen::StatementRow *row = code_gen::StatementTable::find(id);
    if (!row || (row->count != code_gen::kAnyCount && args.size() != row->count))
        return QString();
    // A row whose Python form is AsC uses its C form for Python as well.
    const bool python = language() == LanguagePython && row->python.type != code_gen::Form::AsC;
    const code_gen::Form &form = python ? row->python : row->c;
    switch (form.type) {
    case code_gen::Form::Statement:
    case code_gen::Form::Value: {
        const bool statement = form.type == code_gen::Form::Statement;
        return callText(QString::fromLatin1(form.text), callTokensOf(form.args), statement, args);
    }
    case code_gen::Form::Text:
        // The template receives the whole block besides args, so opcode and id remain within its
        // reach.
        return code_gen::expandTemplate(*this, form.text, block, args);
    case code_gen::Form::Emit:
        return form.emitter(*this, args);
    case code_gen::Form::None:
    case code_gen::Form::AsC:
        break;
    }
    return QString();
}

// Opcodes settled by name before any id is looked up. handled, not the returned text, tells
// whether the opcode was one of them.
QString CodeGen::namedStatement(const QString &opcode, const QJsonArray &args, bool *handled)
{
    *handled = true;
    if (opcode == QLatin1String("procDef"))
        return procedureHeader(args);
    if (opcode == QLatin1String("call"))
        return procedureCall(args);
    // Built with the same underscore and identifier rule as the function name in procedureCall.
    if (opcode == QLatin1String("getParam"))
        return QLatin1Char('_') + m_dialect.identifier(plainText(args.at(0)));
    *handled = false;
    return QString();
}
