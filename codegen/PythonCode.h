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
    // One definition (or, for the main hat, the top-level code) from one script, still
    // with its marker lines.
    QString scriptCode(const code_gen::TopScript &script) override;
    QString eventTaskCode(const code_gen::TopScriptList &eventScripts) override;
    // The def line and "{" line of a custom-block definition.
    QString procedureHeader(const QJsonArray &args);

    // Indents by marker depth: only a line that is "{" or "}" alone is a marker, so braces
    // in strings and arguments stay text. A level without a statement line gets "pass".
    static void indentMarkers(QString &text);
    // The final pass: drops the marker lines and the lines of white space only.
    static QString dropMarkers(const QString &text);

    // An unknown reporter reads as "0"; a condition keeps no line break of a reporter; an
    // empty body is "pass".
    QString valueText(const QJsonValue &value) override;
    QString condition(const QJsonValue &value, bool usePlain, const QString &fallback) override;
    QString body(const QJsonValue &stack) override;

private:
    // "global ...\n" naming every variable, or empty text when there are none.
    QString globalLine() const;
    QString statementEnd() const override;
    QString namedStatement(const QString &opcode, const QJsonArray &args, bool *handled) override;

    QStringList m_headers;
};
