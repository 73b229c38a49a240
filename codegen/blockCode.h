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

    // One prototype line per custom-block header; shared by all C generators and emptied at
    // the start of every generate().
    static QStringList &prototypes();

protected:
    // One function from one script.
    QString scriptCode(const code_gen::TopScript &script) override;
    // user_task1, polling every event script in a loop.
    QString eventTaskCode(const code_gen::TopScriptList &eventScripts) override;
    // Also appends the header's prototype to the prototype list.
    QString procedureHeader(const QJsonArray &args) override;
    // Adds the raw-code block, which only C has.
    QString namedStatement(const QString &opcode, const QJsonArray &args, bool *handled) override;
};
