#pragma once
// The C generator: turns the canvas's scripts into the user_main.c text that the firmware
// build compiles against the controller runtime's API (korvanite.h). Its statements are the
// C forms of the statement table (StatementTable.h).

#include "codegen/CodeGen.h"

#include <QStringList>

class blockCode : public CodeGen
{
public:
    explicit blockCode(QObject *parent = nullptr);

    QString generate(const code_gen::TopScriptList &scripts) override;
    // One function from one script.
    QString scriptCode(const code_gen::TopScript &script) override;
    // user_task1, polling every event script.
    QString eventTaskCode(const code_gen::TopScriptList &eventScripts) override;
    // The header of a custom-block definition; appends its prototype to the prototype list.
    QString procedureHeader(const QJsonArray &args);

    // Shared by all C generators; emptied at the start of every generate().
    static QStringList &prototypes();

    QString condition(const QJsonValue &value, bool usePlain, const QString &fallback) override;

private:
    QString statementEnd() const override;
    QString namedStatement(const QString &opcode, const QJsonArray &args, bool *handled) override;
};
