#pragma once
// The chart as source text. Only chains that start at a program root or a task head are
// written; loose chains write nothing. Each step gives its own text, blocks marked with braces;
// the assembly indents by brace depth and, for Python, turns the braces into indentation.

#include <QString>

namespace flow {

enum class TextKind { C = 1, Python = 2 };

// The whole program as C: prototypes, declarations of the used variables, the sub-program
// functions, user_main and one user_task function per task head, left to right.
QString buildProgramText();
// The program shown (the main program with its tasks, or one sub-program) as C or Python.
QString buildCurrentProgramText(TextKind kind);
// The task functions the whole program defines, which the build passes on.
int programTaskCount();

// One declaration line per variable with a recorded use, by ascending type flag and index.
QString variableDeclarations();
// Six blanks per brace level; a line with "}" closes a level before it is written, a line with
// "{" opens one after it, however many braces it holds. Empty lines are dropped.
void indentProgramText(QString &text);
// Indents, then replaces every brace by a line break and drops the lines left blank; a block
// with nothing in it gets a "pass".
QString pythonFromBraces(const QString &text);

} // namespace flow
