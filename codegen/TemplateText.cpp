#include "codegen/TemplateText.h"

#include "codegen/CodeGen.h"

#include "app/core/TRText.h"

#include <QList>
#include <QtDebug>

namespace code_gen {

namespace {

struct Piece {
    bool part;     // a ${...} part, else literal text
    QString text;  // the part without "${" and "}"
};

QList<Piece> split(const QString &form, QString *problem)
{
    QList<Piece> pieces;
    int at = 0;
    while (at < form.size()) {
        const int open = form.indexOf(QLatin1String("${"), at);
        if (open < 0) {
            pieces << Piece{false, form.mid(at)};
            break;
        }
        if (open > at)
            pieces << Piece{false, form.mid(at, open - at)};
        const int close = form.indexOf(QLatin1Char('}'), open + 2);
        if (close < 0) {
            *problem = QStringLiteral("unclosed part at %1").arg(open);
            return {};
        }
        pieces << Piece{true, form.mid(open + 2, close - open - 2)};
        at = close + 1;
    }
    return pieces;
}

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

QString pythonOperator(const QString &op)
{
    for (const OperatorRow &row : kPythonOperators) {
        if (op == QLatin1String(row.block))
            return QString::fromLatin1(row.python);
    }
    return op;
}

class Expander
{
public:
    Expander(CodeGen &gen, const QJsonArray &block, const QJsonArray &args, const QList<Piece> &pieces)
        : m_gen(gen), m_block(block), m_args(args), m_pieces(pieces)
    {
    }

    QString run()
    {
        const QString text = sequence(true);
        return m_missing ? QString() : text;
    }

private:
    // The pieces up to the next ${|}, ${/} or the end; parts are only written while active,
    // so a dropped section costs nothing and writes nothing.
    QString sequence(bool active)
    {
        QString out;
        while (m_at < m_pieces.size() && !isSectionEnd(m_pieces.at(m_at))) {
            const Piece &piece = m_pieces.at(m_at++);
            if (piece.part && piece.text.startsWith(QLatin1Char('?'))) {
                const bool holds = active && test(piece.text.mid(1));
                const QString first = sequence(active && holds);
                QString second;
                if (m_at < m_pieces.size() && m_pieces.at(m_at).text == QLatin1String("|")) {
                    ++m_at;
                    second = sequence(active && !holds);
                }
                ++m_at;  // the ${/}
                out += holds ? first : second;
            } else if (active) {
                out += piece.part ? part(piece.text) : piece.text;
            }
        }
        return out;
    }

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

    QString part(const QString &part)
    {
        if (part == QLatin1String("task"))
            return CodeGen::taskFunctionName(m_block.at(0).toString());
        if (part == QLatin1String("op"))
            return m_block.at(0).toString();
        if (part == QLatin1String("pyop"))
            return pythonOperator(m_block.at(0).toString());
        if (part.startsWith(QLatin1String("tr:")))
            return TRText::instance()->text(part.mid(3));
        const int paren = part.indexOf(QLatin1Char('('));
        if (paren > 0 && part.endsWith(QLatin1Char(')')))
            return m_gen.callText(part.left(paren), part.mid(paren + 1, part.size() - paren - 2), false, m_args);

        const int colon = part.lastIndexOf(QLatin1Char(':'));
        QString kind = part.left(colon);
        QString fallback = QStringLiteral("0");
        const int slash = kind.indexOf(QLatin1Char('/'));
        if (slash >= 0) {
            fallback = kind.mid(slash + 1);
            kind.truncate(slash);
        }
        const QJsonValue value = m_args.at(part.mid(colon + 1).toInt());
        if (kind == QLatin1String("value"))
            return m_gen.valueText(value);
        if (kind == QLatin1String("cond") || kind == QLatin1String("test"))
            return m_gen.condition(value, kind == QLatin1String("cond"), fallback);
        if (kind == QLatin1String("body"))
            return m_gen.body(value);
        if (kind == QLatin1String("stmt"))
            return value.isArray() ? m_gen.statement(value.toArray()) : QString();
        if (kind == QLatin1String("text"))
            return CodeGen::plainText(value);
        if (kind == QLatin1String("escaped") || kind == QLatin1String("format"))
            return CodeGen::escapeStringLiteral(CodeGen::plainText(value), kind == QLatin1String("format"));
        if (kind == QLatin1String("var")) {
            const QString codeName = m_gen.environment().variableCodeName(CodeGen::plainText(value));
            m_missing = m_missing || codeName.isEmpty();
            return codeName;
        }
        bool ok = false;
        const QJsonValue result = m_gen.applyArgToken(part, m_args, &ok);
        return result.isArray() ? m_gen.valueText(result) : result.toString();
    }

    CodeGen &m_gen;
    const QJsonArray &m_block;
    const QJsonArray &m_args;
    const QList<Piece> &m_pieces;
    int m_at = 0;
    bool m_missing = false;
};

// Whether part is one that Expander::part understands.
bool knownPart(CodeGen &gen, const QString &part)
{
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
        const QStringList tokens = inside.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString &token : tokens) {
            if (!gen.knownArgToken(token))
                return false;
        }
        return true;
    }
    static const char *const kKinds[] = {"value", "cond", "test", "body", "stmt", "text", "escaped", "format", "var"};
    const int colon = part.lastIndexOf(QLatin1Char(':'));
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

QString expandTemplate(CodeGen &gen, const char *form, const QJsonArray &block, const QJsonArray &args)
{
    QString problem;
    const QList<Piece> pieces = split(QString::fromUtf8(form), &problem);
    if (!problem.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "bad text form" << form << problem;
        return QString();
    }
    return Expander(gen, block, args, pieces).run();
}

QString templateProblem(CodeGen &gen, const char *form)
{
    QString problem;
    const QList<Piece> pieces = split(QString::fromUtf8(form), &problem);
    int depth = 0;
    for (const Piece &piece : pieces) {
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
    if (problem.isEmpty() && depth > 0)
        problem = QStringLiteral("unclosed section");
    return problem;
}

}  // namespace code_gen
