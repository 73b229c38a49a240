/*
 * Assembles a Python program in two stages. The script text first carries "{" and "}" lines around
 * its bodies, from which indentMarkers works out the indentation; generate joins the parts and has
 * dropMarkers remove the brace lines at the end. That order matters, because without the braces
 * the depth can no longer be derived. Variables and functions come before the main script, since
 * Python runs module code from top to bottom.
 */
#include "codegen/PythonCode.h"

#include "app/core/OpcodeIds.h"
#include "app/core/OpcodeMap.h"
#include "app/core/ProcedureHead.h"
#include "app/core/StaticTables.h"
#include "codegen/TextLines.h"

namespace {

// Python programs keep the names as the user gave them.
QString sameName(const QString &name) { return name; }

// CodeGen holds this by reference, so it must outlive each Python generator.
const code_gen::Dialect kPython = {CodeGen::LanguagePython, "\n", "pass\n", true, true, sameName};

bool isMarker(const QStringRef &trimmed)
{
    return trimmed == QLatin1String("{") || trimmed == QLatin1String("}");
}

// A line that Python counts as a statement of its block (comments do not).
bool isStatementLine(const QStringRef &trimmed)
{
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#'));
}

void appendIndent(QString &text, int depth)
{
    // An unmatched "}" can take the depth below zero; such lines get no indent.
    if (depth > 0)
        text.append(QString(4 * depth, QLatin1Char(' ')));
}

}  // namespace

PythonCode::PythonCode(QObject *parent) : CodeGen(kPython, parent)
{
    m_headers << QString::fromLatin1(kPythonCodeHeader);
}

QString PythonCode::generate(const code_gen::TopScriptList &scripts)
{
    QString variables;
    for (const QString &codeName : environment().variableCodeNames())
        variables += QStringLiteral("%1 = 0.0\n").arg(codeName);

    const ProgramParts parts = programParts(scripts);
    QString text;
    for (const QString &header : qAsConst(m_headers))
        text += header + QLatin1Char('\n');
    return dropMarkers(text + variables + parts.procedures + parts.subtasks + parts.events + parts.main);
}

QString PythonCode::globalLine() const
{
    const QStringList names = environment().variableCodeNames();
    // A bare "global" is a syntax error in Python, so without variables the line is left out;
    // names a and b give global a,b.
    return names.isEmpty() ? QString() : QStringLiteral("global ") + names.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString PythonCode::scriptCode(const code_gen::TopScript &script)
{
    const QJsonArray &stack = script.stack;
    const bool isMain = !stack.isEmpty() && stack.at(0).isArray() &&
                        stack.at(0).toArray().at(0).toString() == OpcodeMap::nameOf(op::main);
    QString text;
    for (int i = 0; i < stack.size(); ++i) {
        if (!stack.at(i).isArray())
            continue;
        text += statement(stack.at(i).toArray());
        // Without the declaration an assignment inside a def makes the variable local.
        if (i == 0 && !isMain)
            text += globalLine();
    }
    // A hat with no blocks below it still needs a body; when there are variables, the global line
    // already is one and the extra pass does nothing.
    if (!isMain && stack.size() == 1)
        text += QStringLiteral("pass\n");
    if (!isMain)
        text += QStringLiteral("}\n");
    indentMarkers(text);
    return text;
}

QString PythonCode::eventTaskCode(const code_gen::TopScriptList &eventScripts)
{
    // The global declaration stands before the loop, at function level. With no hat text the loop
    // body is empty, and indentMarkers fills in pass.
    QString text = QStringLiteral("def user_task1():\n{\n") + globalLine() + QStringLiteral("while True:\n{\n") +
                   eventBodies(eventScripts) + QStringLiteral("}\n}\n");
    indentMarkers(text);
    return text;
}

void PythonCode::indentMarkers(QString &text)
{
    QString result;
    result.reserve(text.size() + text.size() / 2);
    // The last flag belongs to the innermost open "{"; a nested block's header line has already
    // marked the level outside it.
    QList<bool> hasStatement;  // per open level
    int depth = 0;
    code_gen::forEachLine(text, [&](const QStringRef &line) {
        const QStringRef trimmed = line.trimmed();
        if (trimmed == QLatin1String("}")) {
            // Python rejects a block without a statement, even one that holds a comment. For the
            // lines "{", "# x", "}" the flag is still false, so pass is written at the body's
            // depth, before the depth goes down.
            if (!hasStatement.isEmpty() && !hasStatement.takeLast()) {
                appendIndent(result, depth);
                result.append(QLatin1String("pass\n"));
            }
            --depth;
            appendIndent(result, depth);
            result.append(trimmed);
            result.append(QLatin1Char('\n'));
            return;
        }
        appendIndent(result, depth);
        // Lines other than markers keep their own leading spaces on top of the indent.
        result.append(trimmed == QLatin1String("{") ? trimmed : line);
        result.append(QLatin1Char('\n'));
        if (trimmed == QLatin1String("{")) {
            ++depth;
            hasStatement << false;
        } else if (isStatementLine(trimmed) && !hasStatement.isEmpty()) {
            hasStatement.last() = true;
        }
    });
    text = result;
}

QString PythonCode::dropMarkers(const QString &text)
{
    QString result;
    result.reserve(text.size());
    code_gen::forEachLine(text, [&](const QStringRef &line) {
        const QStringRef trimmed = line.trimmed();
        // This applies to the header text as well: its blank lines and any line of just a brace
        // are dropped.
        if (trimmed.isEmpty() || isMarker(trimmed))
            return;
        result.append(line);
        result.append(QLatin1Char('\n'));
    });
    return result;
}

QString PythonCode::procedureHeader(const QJsonArray &args)
{
    const QString spec = plainText(args.at(0));
    const QJsonArray names = args.at(1).toArray();
    // One parameter per slot word, text slots included, so that the header takes the one
    // value per slot that every call passes; a slot without a name gets a numbered one.
    QString params;
    const QList<QChar> kinds = procedureSlotKinds(spec);
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = i < names.size() ? names.at(i).toString() : QStringLiteral("p%1").arg(i + 1);
        params += QStringLiteral(" _%1,").arg(name);
    }
    if (params.endsWith(QLatin1Char(',')))
        params.chop(1);
    // With jump as the first word of the spec, two slots and only the name h, the line is def
    // _jump( _h, _p2): and scriptCode later closes its "{".
    return QStringLiteral("def _") + spec.split(QLatin1Char(' ')).value(0) + QLatin1Char('(') + params +
           QStringLiteral("):\n{\n");
}
