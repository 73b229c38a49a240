#include "flow/project/ProgramText.h"

#include "flow/canvas/ProgramModel.h"
#include "flow/canvas/subProRootModule.h"
#include "flow/canvas/supermodule.h"
#include "flow/core/VariableDatabase.h"

#include <QStringList>

#include <algorithm>

namespace flow {

namespace {

const QString kCInclude = QStringLiteral("#include \"volturn.h\"\n\n");
const QString kPythonImport = QStringLiteral("import Volturn\n\n");

// The texts of a step and of every step after it along the next links; child chains are the
// steps' own business.
QString chainText(supermodule *first, TextKind kind)
{
    QString text;
    for (supermodule *step = first; step; step = step->m_pNext)
        text += kind == TextKind::C ? step->getCCode() : step->getPythonCode();
    return text;
}

QString taskFunctions()
{
    QString text = QStringLiteral("\n");
    const QList<supermodule *> &heads = programModel().taskHeads;
    for (int i = 1; i < heads.size(); ++i) {
        // The task head itself writes nothing: its function's frame is written here.
        text += QStringLiteral("void user_task%1()\n{\n").arg(i);
        text += chainText(heads.at(i)->m_pNext, TextKind::C);
        text += QStringLiteral("\n}\n");
    }
    return text;
}

// One line for each chart variable the text built so far uses, in the order of the type flags.
QString usedVariableLines(QString (*line)(int flag, int index))
{
    QList<int> flags;
    for (const VariableTypeInfo &info : qAsConst(kVariableTypes))
        flags << info.flag;
    std::sort(flags.begin(), flags.end());
    QString text;
    for (int flag : qAsConst(flags))
        for (int index = 0; index < kVariablesPerType; ++index)
            if (variableUseCount(flag, index) > 0)
                text += line(flag, index);
    return text;
}

// The chart's variables start at 0 in Python too: a name the program only reads (a loop's count,
// a condition's operand) would otherwise be undefined, in Python and in the C translated from it.
QString pythonVariableStarts()
{
    return usedVariableLines([](int flag, int index) {
        return QStringLiteral("%1 = 0\n").arg(variableCodeName(flag, index));
    });
}

supermodule *shownRoot()
{
    for (supermodule *root : programModel().programRoots)
        if (root->isVisible())
            return root;
    return nullptr;
}

} // namespace

QString variableDeclarations()
{
    return usedVariableLines([](int flag, int index) {
        return QStringLiteral("%1 %2 = 0;\n").arg(variableCType(flag), variableCodeName(flag, index));
    });
}

void indentProgramText(QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString level = QStringLiteral("      ");
    QString result;
    int depth = 0;
    for (const QString &line : lines) {
        if (line.contains(QLatin1Char('}')))
            --depth;
        if (depth > 0)
            result += level.repeated(depth);
        result += line;
        result += QLatin1Char('\n');
        if (line.contains(QLatin1Char('{')))
            ++depth;
    }
    text = result;
}

QString pythonFromBraces(const QString &text)
{
    QString indented = text;
    indentProgramText(indented);
    // A block left empty (a sub-program without steps) needs a statement to be Python.
    QStringList lines = indented.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < lines.size(); ++i) {
        const QString &open = lines.at(i);
        if (open.contains(QLatin1Char('{')) && !open.contains(QLatin1Char('}'))
            && lines.at(i + 1).contains(QLatin1Char('}'))) {
            int lead = 0;
            while (lead < open.size() && open.at(lead) == QLatin1Char(' '))
                ++lead;
            lines.insert(++i, open.left(lead) + QStringLiteral("      pass"));
        }
    }
    indented = lines.join(QLatin1Char('\n'));
    indented.replace(QLatin1Char('{'), QLatin1Char('\n'));
    indented.replace(QLatin1Char('}'), QLatin1Char('\n'));
    QString result;
    for (const QString &line : indented.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.trimmed().isEmpty())
            result += line + QLatin1Char('\n');
    return result;
}

QString buildProgramText()
{
    resetVariableUseCounts();
    const QList<supermodule *> &roots = programModel().programRoots;
    QString prototypes;
    QString bodies;
    for (int i = 1; i < roots.size(); ++i) {
        if (auto *head = dynamic_cast<subProRootModule *>(roots.at(i)))
            prototypes += head->prototype();
        bodies += chainText(roots.at(i), TextKind::C);
        bodies += QStringLiteral("}\n");
    }
    if (!roots.isEmpty())
        bodies += chainText(roots.first(), TextKind::C);
    const QString tasks = taskFunctions();
    // Declared last, once every step text has recorded the variables it names.
    QString text = kCInclude + prototypes + variableDeclarations() + bodies
                   + QStringLiteral("\n}") + tasks;
    indentProgramText(text);
    return text;
}

QString buildCurrentProgramText(TextKind kind)
{
    resetVariableUseCounts();
    supermodule *root = shownRoot();
    if (kind == TextKind::Python) {
        const QString chain = chainText(root, TextKind::Python);
        return pythonFromBraces(kPythonImport + pythonVariableStarts() + chain + QStringLiteral("\n}\n"));
    }
    const QString chain = chainText(root, TextKind::C);
    const QString tasks = taskFunctions();
    QString text = kCInclude + variableDeclarations() + chain + QStringLiteral("\n}") + tasks;
    indentProgramText(text);
    return text;
}

int programTaskCount()
{
    return qMax(0, programModel().taskHeads.size() - 1);
}

} // namespace flow
