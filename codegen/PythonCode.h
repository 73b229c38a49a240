#pragma once
// The Python generator: turns the canvas's scripts into the Python text of the Python view.
// Its statements are the Python forms of the statement table (StatementTable.h), which
// mark block structure with "{" and "}" lines as in C; the file level turns the marker
// levels into indentation and drops the marker lines.

#include "codegen/CodeGen.h"

#include <QStringList>

class PythonCode : public CodeGen
{
    Q_OBJECT
public:
    explicit PythonCode(QObject *parent = nullptr);

    QString generate(const code_gen::TopScriptList &scripts) override;

    // Indents by marker depth: only a line that is "{" or "}" alone is a marker, so braces
    // in strings and arguments stay text. A level without a statement line gets "pass".
    static void indentMarkers(QString &text);
    // The final pass: drops the marker lines and the lines of white space only.
    static QString dropMarkers(const QString &text);

protected:
    // One definition (or, for the main hat, the top-level code) from one script, still
    // with its marker lines.
    QString scriptCode(const code_gen::TopScript &script) override;
    // def user_task1, polling every event script in a loop.
    QString eventTaskCode(const code_gen::TopScriptList &eventScripts) override;
    // The def line and "{" line.
    QString procedureHeader(const QJsonArray &args) override;

private:
    // "global ...\n" naming every variable, or empty text when there are none.
    QString globalLine() const;

    QStringList m_headers;
};
