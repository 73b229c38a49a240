#pragma once
// The Python generator: turns the canvas's scripts into the Python text of the Python view.
// Statements mark block structure with "{" and "}" marker lines, as in C; the file level
// turns the marker levels into indentation and drops the marker lines.

#include "codegen/CodeGen.h"

#include <QStringList>

class PythonCode : public CodeGen
{
    Q_OBJECT
public:
    explicit PythonCode(QObject *parent = nullptr);

    QString generate(const code_gen::TopScriptList &scripts) override;
    QString formatCall(const QString &name, const QJsonArray &args, bool statement) override;
    QString statement(const QJsonArray &block) override;

    // One definition (or, for the main hat, the top-level code) from one script, still
    // with its marker lines.
    QString scriptCode(const code_gen::TopScript &script);
    // user_task1, polling every event script.
    QString eventTaskCode(const code_gen::TopScriptList &eventScripts);
    // The def line and "{" line of a custom-block definition.
    QString procedureHeader(const QJsonArray &args);

    // Indents by marker depth: only a line that is "{" or "}" alone is a marker, so braces
    // in strings and arguments stay text. A level without a statement line gets "pass".
    static void indentMarkers(QString &text);
    // The final pass: drops the marker lines and the lines of white space only.
    static QString dropMarkers(const QString &text);

private:
    // The text of an argument that must not be empty: an unknown reporter reads as "0".
    QString valueText(const QJsonValue &value);
    // The condition of an if or while header; fallback for a value that is not a string.
    QString condition(const QJsonValue &value, const QString &fallback, bool usePlain);
    // "pass\n" for a body without statements.
    QString body(const QJsonValue &stack);
    // "global ...\n" naming every variable, or empty text when there are none.
    QString globalLine() const;
    QString namedStatement(const QString &opcode, const QJsonArray &args, bool *handled) override;
    QString emitById(int id, const QJsonArray &block, const QJsonArray &args, bool *handled) override;
    const code_gen::CallRow *statementRow(int id) const override;

    QStringList m_headers;
};
