#pragma once
// The C generator: turns the canvas's scripts into the user_main.c text that the firmware
// build compiles against the controller runtime's API (korvanite.h).

#include "codegen/CodeGen.h"

#include <QStringList>

class blockCode : public CodeGen
{
public:
    explicit blockCode(QObject *parent = nullptr);

    QString generate(const code_gen::TopScriptList &scripts) override;
    QString formatCall(const QString &name, const QJsonArray &args, bool statement) override;
    QString statement(const QJsonArray &block) override;

    // One function from one script.
    QString scriptCode(const code_gen::TopScript &script);
    // user_task1, polling every event script.
    QString eventTaskCode(const code_gen::TopScriptList &eventScripts);
    // The header of a custom-block definition; appends its prototype to the prototype list.
    QString procedureHeader(const QJsonArray &args);

    // The task function of a sub-task hat opcode ("sub_task_N" -> "user_taskN"); empty for
    // any other opcode.
    static QString taskFunctionName(const QString &opcode);

    // Shared by all C generators; emptied at the start of every generate().
    static QStringList &prototypes();

private:
    QString condition(const QJsonValue &value, bool plainFallback);
    QString namedStatement(const QString &opcode, const QJsonArray &args, bool *handled) override;
    QString emitById(int id, const QJsonArray &block, const QJsonArray &args, bool *handled) override;
    const code_gen::CallRow *statementRow(int id) const override;
};
