/*
 * Writes the C program: a fixed header, one float per variable, the prototypes of the custom
 * blocks, then the procedures, the main part, the events and the sub-tasks. The prototypes are
 * collected in a static list as a side effect of writing procedure headers, so the order of steps
 * in generate() matters.
 */
#include "codegen/blockCode.h"

#include "app/core/ProcedureHead.h"
#include "app/core/StaticTables.h"

namespace {

const code_gen::Dialect kC = {CodeGen::LanguageC, ";\n", "", false, false, cIdentifier};

}  // namespace

blockCode::blockCode(QObject *parent) : CodeGen(kC, parent) {}

QStringList &blockCode::prototypes()
{
    static QStringList list;
    return list;
}

QString blockCode::generate(const code_gen::TopScriptList &scripts)
{
    prototypes().clear();
    QString declarations;
    for (const QString &codeName : environment().variableCodeNames())
        declarations += QStringLiteral("float %1 = 0.0;\n").arg(codeName);

    // Must run before the prototypes are joined, because writing the procedures fills that list.
    const ProgramParts parts = programParts(scripts);
    QString text = QString::fromLatin1(kCCodeHeader) + declarations + prototypes().join(QString()) + QLatin1Char('\n');
    return text + parts.procedures + parts.main + parts.events + parts.subtasks;
}

QString blockCode::scriptCode(const code_gen::TopScript &script)
{
    QString text;
    for (const QJsonValue &block : script.stack) {
        if (block.isArray())
            text += statement(block.toArray());
    }
    // Closes the function whose opening brace came with the hat's text, as in procedureHeader().
    text += QStringLiteral("}\n");
    indentBraces(text);
    return text;
}

QString blockCode::eventTaskCode(const code_gen::TopScriptList &eventScripts)
{
    // Opens two braces, the function and its loop, and closes both after the event bodies.
    QString text = QStringLiteral("void user_task1()\n{\nwhile(1)\n{\n") + eventBodies(eventScripts) +
                   QStringLiteral("}\n}\n");
    indentBraces(text);
    return text;
}

QString blockCode::procedureHeader(const QJsonArray &args)
{
    QStringList names;
    for (const QJsonValue &name : args.at(1).toArray())
        names << name.toString();
    // The raw-code block under the hat shows this same head.
    const QString head = procedureCHead(plainText(args.at(0)), names);
    prototypes() << head + QStringLiteral(";\n");
    return head + QStringLiteral("\n{\n");
}

QString blockCode::namedStatement(const QString &opcode, const QJsonArray &args, bool *handled)
{
    // Its array holds width, height, header, code and footer; only the code is written.
    *handled = opcode == QLatin1String("proc_code");
    // With other than five elements the block still counts as handled and gives empty text.
    if (*handled)
        return args.size() == 5 ? plainText(args.at(3)) + QLatin1Char('\n') : QString();
    return CodeGen::namedStatement(opcode, args, handled);
}
