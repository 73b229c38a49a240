/*
 * Turns a text form with ${...} parts into the statement text of one block. A form is split into
 * literal and part pieces, which are cached per thread; an Expander then walks the pieces for one
 * block, picks sections by the block's arguments and asks the generator for the text of most
 * parts. templateProblem() checks the same pieces without a block and reports the first problem it
 * finds. A new kind of part has to be added to parsePart(), Expander::part() and knownPart()
 * together.
 */
#include "codegen/TemplateText.h"

#include "codegen/CodeGen.h"

#include "app/core/TRText.h"

#include <QHash>
#include <QList>
#include <QtDebug>

namespace code_gen {

namespace {

// A part taken apart once: the forms are constant and each is expanded for every block of
// its kind.
struct Part {
    enum Kind { Task, Op, PyOp, Tr, Call, Value, Cond, Test, Body, Stmt, Text, Escaped, Format, Var, Token };
    Kind kind = Token;
    QString name;      // Tr: the text key; Call: the function; Cond, Test: the fallback
    QString tokens;    // Call: the argument tokens
    int index = 0;     // the argument of the parts with ":N"
};

struct Piece {
    bool part;     // a ${...} part, else literal text
    QString text;  // the part without "${" and "}"
    Part parsed;   // of a part that is neither a section test nor a section end
};

// The order of the checks matters: a text key may hold brackets or colons and call tokens may hold
// colons, so both are settled before the last colon is looked for. In "cond/1:2" the colon splits
// off index 2, then the slash leaves kind Cond with the fallback "1".
Part parsePart(const QString &part)
{
    Part p;
    if (part == QLatin1String("task")) {
        p.kind = Part::Task;
        return p;
    }
    if (part == QLatin1String("op")) {
        p.kind = Part::Op;
        return p;
    }
    if (part == QLatin1String("pyop")) {
        p.kind = Part::PyOp;
        return p;
    }
    if (part.startsWith(QLatin1String("tr:"))) {
        p.kind = Part::Tr;
        p.name = part.mid(3);
        return p;
    }
    const int paren = part.indexOf(QLatin1Char('('));
    if (paren > 0 && part.endsWith(QLatin1Char(')'))) {
        p.kind = Part::Call;
        p.name = part.left(paren);
        p.tokens = part.mid(paren + 1, part.size() - paren - 2);
        return p;
    }
    // Without a colon this is -1, and left(-1) keeps the whole text as the kind.
    const int colon = part.lastIndexOf(QLatin1Char(':'));
    QString kind = part.left(colon);
    p.name = QStringLiteral("0");
    const int slash = kind.indexOf(QLatin1Char('/'));
    if (slash >= 0) {
        p.name = kind.mid(slash + 1);
        kind.truncate(slash);
    }
    p.index = part.mid(colon + 1).toInt();
    struct KindName {
        const char *name;
        Part::Kind kind;
    };
    static const KindName kKinds[] = {
        {"value", Part::Value}, {"cond", Part::Cond},   {"test", Part::Test},       {"body", Part::Body},
        {"stmt", Part::Stmt},   {"text", Part::Text},   {"escaped", Part::Escaped}, {"format", Part::Format},
        {"var", Part::Var},
    };
    // Whatever matches no row stays a Token, and its full text is resolved by the generator.
    p.kind = Part::Token;
    for (const KindName &k : kKinds) {
        if (kind == QLatin1String(k.name)) {
            p.kind = k.kind;
            break;
        }
    }
    return p;
}

// In "x=${op};" the part opens at 2 and closes at 6, so the pieces are "x=", the part "op" and
// ";", and the search goes on at 7.
QList<Piece> split(const QString &form, QString *problem)
{
    QList<Piece> pieces;
    int at = 0;
    while (at < form.size()) {
        const int open = form.indexOf(QLatin1String("${"), at);
        if (open < 0) {
            pieces << Piece{false, form.mid(at), Part()};
            break;
        }
        if (open > at)
            pieces << Piece{false, form.mid(at, open - at), Part()};
        const int close = form.indexOf(QLatin1Char('}'), open + 2);
        if (close < 0) {
            *problem = QStringLiteral("unclosed part at %1").arg(open);
            // The empty list alone does not tell a failure, as an empty form gives one too;
            // callers look at problem.
            return {};
        }
        const QString text = form.mid(open + 2, close - open - 2);
        // Section marks pass through parsePart() as well, but the walk goes by their text alone.
        pieces << Piece{true, text, parsePart(text)};
        at = close + 1;
    }
    return pieces;
}

// The part flag is needed because a literal "|" standing between two parts is a piece with the
// same text.
bool isSectionEnd(const Piece &piece)
{
    return piece.part && (piece.text == QLatin1String("|") || piece.text == QLatin1String("/"));
}

// The section tests and their argument index; false for an unknown test.
bool parseTest(const QString &test, QString *kind, int *index)
{
    const int colon = test.indexOf(QLatin1Char(':'));
    *kind = test.left(colon);
    bool ok = false;
    *index = test.mid(colon + 1).toInt(&ok);
    return colon > 0 && ok &&
           (*kind == QLatin1String("reporter") || *kind == QLatin1String("blocks") || *kind == QLatin1String("arg"));
}

struct OperatorRow {
    const char *block;
    const char *python;
};

// Logical operators that Python spells differently; every other operator passes unchanged.
const OperatorRow kPythonOperators[] = {
    {"&&", "and"},
    {"||", "or"},
    {"!", "not "},
};

// The whole operator is compared, so "!=" is not taken for "!". The space in "not " keeps the word
// apart from an operand written right after it.
QString pythonOperator(const QString &op)
{
    for (const OperatorRow &row : kPythonOperators) {
        if (op == QLatin1String(row.block))
            return QString::fromLatin1(row.python);
    }
    return op;
}

// Serves one expansion: the cursor is never reset, and the block, arguments and pieces are held by
// reference, so they must outlive run().
class Expander
{
public:
    Expander(CodeGen &gen, const QJsonArray &block, const QJsonArray &args, const QList<Piece> &pieces)
        : m_gen(gen), m_block(block), m_args(args), m_pieces(pieces)
    {
    }

    QString run()
    {
        // The walk has to finish before m_missing is read, since any variable part on the way may
        // set it.
        const QString text = sequence(true);
        return m_missing ? QString() : text;
    }

private:
    // The pieces up to the next ${|}, ${/} or the end; parts are only written while active,
    // so a dropped section costs nothing and writes nothing.
    QString sequence(bool active)
    {
        // For "${?reporter:0}A${|}B${/}C" and a plain value in argument 0, the first inner call
        // skips A and stops at ${|}, the second writes B and stops at ${/}, and this loop goes on
        // with C, giving "BC".
        QString out;
        while (m_at < m_pieces.size() && !isSectionEnd(m_pieces.at(m_at))) {
            const Piece &piece = m_pieces.at(m_at++);
            if (piece.part && piece.text.startsWith(QLatin1Char('?'))) {
                const bool holds = active && test(piece.text.mid(1));
                // A dropped section is still walked, nested sections included, because that is
                // what moves m_at to its end mark.
                const QString first = sequence(active && holds);
                QString second;
                // The inner call stops only at a section end or at the end of the list, so
                // comparing the text is enough here.
                if (m_at < m_pieces.size() && m_pieces.at(m_at).text == QLatin1String("|")) {
                    ++m_at;
                    second = sequence(active && !holds);
                }
                ++m_at;  // the ${/}
                // In an inactive section holds is false and second is empty, so nothing is added.
                out += holds ? first : second;
            } else if (active) {
                out += piece.part ? part(piece) : piece.text;
            }
        }
        return out;
    }

    // An argument the block does not have reads as undefined, which is neither an array nor a
    // filled sub-stack, so all three tests are false for it.
    bool test(const QString &test) const
    {
        QString kind;
        int index = 0;
        parseTest(test, &kind, &index);
        const QJsonValue value = m_args.at(index);
        if (kind == QLatin1String("reporter"))
            return value.isArray();
        if (kind == QLatin1String("blocks"))
            return !value.toArray().isEmpty();
        return index < m_args.size();
    }

    QString part(const Piece &piece)
    {
        const Part &p = piece.parsed;
        // These kinds need no single argument; the others fall through to the second switch, which
        // reads the argument at p.index.
        switch (p.kind) {
        case Part::Task:
            return CodeGen::taskFunctionName(m_block.at(0).toString());
        case Part::Op:
            return m_block.at(0).toString();
        case Part::PyOp:
            return pythonOperator(m_block.at(0).toString());
        case Part::Tr:
            return TRText::instance()->text(p.name);
        case Part::Call:
            return m_gen.callText(p.name, p.tokens, false, m_args);
        default:
            break;
        }
        const QJsonValue value = m_args.at(p.index);
        switch (p.kind) {
        case Part::Value:
            return m_gen.valueText(value);
        case Part::Cond:
        case Part::Test:
            return m_gen.condition(value, p.kind == Part::Cond, p.name);
        case Part::Body:
            return m_gen.body(value);
        case Part::Stmt:
            return value.isArray() ? m_gen.statement(value.toArray()) : QString();
        case Part::Text:
            return CodeGen::plainText(value);
        case Part::Escaped:
        case Part::Format:
            return CodeGen::escapeStringLiteral(CodeGen::plainText(value), p.kind == Part::Format);
        case Part::Var: {
            const QString codeName = m_gen.environment().variableCodeName(CodeGen::plainText(value));
            // The flag stays set once a name is missing, and run() then gives up the whole text. A
            // variable in a dropped section does not count, as its part is never asked for.
            m_missing = m_missing || codeName.isEmpty();
            return codeName;
        }
        default:
            break;
        }
        bool ok = false;
        // The generator gets the full token text, not p.index. An array result is a reporter block
        // and still has to be turned into operand text.
        const QJsonValue result = m_gen.applyArgToken(piece.text, m_args, &ok);
        return result.isArray() ? m_gen.valueText(result) : result.toString();
    }

    CodeGen &m_gen;
    const QJsonArray &m_block;
    const QJsonArray &m_args;
    const QList<Piece> &m_pieces;
    // Shared by all nested sequence() calls, so each one continues where the inner one stopped.
    int m_at = 0;
    bool m_missing = false;
};

// Whether part is one that Expander::part understands.
bool knownPart(CodeGen &gen, const QString &part)
{
    // The checks follow the order of parsePart(), so that a part is judged as the kind it will be
    // expanded as.
    static const char *const kWords[] = {"task", "op", "pyop"};
    for (const char *word : kWords) {
        if (part == QLatin1String(word))
            return true;
    }
    if (part.startsWith(QLatin1String("tr:")))
        return part.size() > 3;
    const int paren = part.indexOf(QLatin1Char('('));
    if (paren > 0 && part.endsWith(QLatin1Char(')'))) {
        const QString inside = part.mid(paren + 1, part.size() - paren - 2);
        // A call with empty brackets has no tokens and passes.
        const QStringList tokens = inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &token : tokens) {
            if (!gen.knownArgToken(token))
                return false;
        }
        return true;
    }
    static const char *const kKinds[] = {"value", "cond", "test", "body", "stmt", "text", "escaped", "format", "var"};
    const int colon = part.lastIndexOf(QLatin1Char(':'));
    // parsePart() reads a bad index as 0; here it keeps the part from counting as one of kKinds,
    // so "value:x" passes only if the generator knows it as a token.
    bool ok = false;
    part.mid(colon + 1).toInt(&ok);
    const QString kind = part.left(colon).section(QLatin1Char('/'), 0, 0);
    for (const char *known : kKinds) {
        if (colon > 0 && ok && kind == QLatin1String(known))
            return true;
    }
    return gen.knownArgToken(part);
}

}  // namespace

namespace {

// The problem is kept beside the pieces, so a bad form is split only once as well.
struct SplitForm {
    QList<Piece> pieces;
    QString problem;
};

// The pieces of a form of the statement table, split once per thread (the generators may
// run off the GUI thread); keyed by the table's own text, which lives as long as the program.
const SplitForm &splitForm(const char *form)
{
    // The key is the address, not the characters: a buffer reused for another form would get the
    // pieces of the first one.
    thread_local QHash<const char *, SplitForm> forms;
    auto it = forms.constFind(form);
    if (it == forms.constEnd()) {
        SplitForm f;
        f.pieces = split(QString::fromUtf8(form), &f.problem);
        it = forms.insert(form, f);
    }
    return *it;
}

}  // namespace

QString expandTemplate(CodeGen &gen, const char *form, const QJsonArray &block, const QJsonArray &args)
{
    // Only an unclosed part is noticed here; section marks and part names are checked by
    // templateProblem().
    const SplitForm &f = splitForm(form);
    if (!f.problem.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "bad text form" << form << f.problem;
        return QString();
    }
    return Expander(gen, block, args, f.pieces).run();
}

// Splits the form afresh instead of using the cache, so form need not outlive the call.
QString templateProblem(CodeGen &gen, const char *form)
{
    QString problem;
    const QList<Piece> pieces = split(QString::fromUtf8(form), &problem);
    int depth = 0;
    for (const Piece &piece : pieces) {
        // Stops at the first problem. After a failed split the list is empty, so the problem set
        // by split() is returned as it is.
        if (!problem.isEmpty())
            break;
        if (!piece.part)
            continue;
        QString kind;
        int index = 0;
        if (piece.text.startsWith(QLatin1Char('?'))) {
            if (!parseTest(piece.text.mid(1), &kind, &index))
                problem = QStringLiteral("unknown section test ") + piece.text;
            ++depth;
        } else if (piece.text == QLatin1String("/")) {
            if (--depth < 0)
                problem = QStringLiteral("${/} without a section");
        } else if (piece.text == QLatin1String("|")) {
            if (depth == 0)
                problem = QStringLiteral("${|} without a section");
        } else if (!knownPart(gen, piece.text)) {
            problem = QStringLiteral("unknown part ${") + piece.text + QLatin1Char('}');
        }
    }
    // "${?arg:0}a" ends with depth 1 and is reported here.
    if (problem.isEmpty() && depth > 0)
        problem = QStringLiteral("unclosed section");
    return problem;
}

}  // namespace code_gen
