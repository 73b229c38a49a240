#pragma once
// Common base of the source generators. It owns the chain of controller module generators
// (which get the first say on every statement), the argument and call text rules, the
// brace-depth indenter, the menu positions and the value lookups that turn UI values of
// block arguments into constants of the controller API.
//
// The value lookups only read constant tables and the menu table, so they are static and
// safe from the live-run thread once start-up has built the menu table.

#include "codegen/CallRow.h"
#include "codegen/GenEnvironment.h"
#include "codegen/TopScript.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

namespace code_gen {

class ModuleCodeBase;
struct ArgToken;
struct CallToken;

// What the two languages write differently besides their statement forms.
struct Dialect {
    int language;                 // CodeGen::LanguageId
    const char *statementEnd;     // after a statement call
    const char *emptyBody;        // stands for a body without statements
    bool zeroForEmptyOperand;     // an operand whose text is empty reads "0"
    bool tidyReporterConditions;  // a reporter's condition drops its line breaks and, when
                                  // that leaves it empty, falls back like a typed one
    // A custom block's or parameter's name as the language's identifier, the same in the
    // function's head, its calls and its parameter reads.
    QString (*identifier)(const QString &name);
};

}  // namespace code_gen

class CodeGen : public QObject
{
    Q_OBJECT
public:
    enum LanguageId { LanguageC = 1, LanguagePython = 2 };

    CodeGen(const code_gen::Dialect &dialect, QObject *parent);
    ~CodeGen() override;

    virtual QString generate(const code_gen::TopScriptList &scripts);
    // One call: name, "(", the argument texts joined by ",", ")", and for a statement the
    // language's statement end. Both languages write calls through this one rule (callOf).
    QString formatCall(const QString &name, const QJsonArray &args, bool statement);
    // One block: the procedure blocks by name, then the module chain, then the statement
    // table (StatementTable.h). A block without a rule yields empty text.
    virtual QString statement(const QJsonArray &block);
    virtual QString expression(const QJsonValue &value);

    int language() const { return m_dialect.language; }

    // The workspace services; a generator without one sees no variables and no event hats.
    // The environment is not owned and must outlive the calls that use it.
    void setEnvironment(const code_gen::GenEnvironment *env);
    const code_gen::GenEnvironment &environment() const;

    // Asks the module chain in order; true at the first module that handles id.
    bool moduleStatement(int id, const QJsonArray &args, QString &text);

    // The statements of a sub-stack, joined.
    QString stackBody(const QJsonValue &stack);
    // The call of a custom block: args = spec text, then the values in slot order.
    QString procedureCall(const QJsonArray &args);
    // Writes one call-table row for the given argument array; empty text for a wrong count.
    QString callRow(const code_gen::CallRow &row, const QJsonArray &args);
    // The call of name with the argument tokens of CallRow.h applied to args; a token naming
    // an argument that args does not have is left out. Empty text for an unknown token.
    QString callText(const QString &name, const QString &tokens, bool statement, const QJsonArray &args);
    // Applies one argument token of a call row (see CallRow.h).
    QJsonValue applyArgToken(const QString &token, const QJsonArray &args, bool *ok);
    // Whether token is an argument token that callText understands.
    bool knownArgToken(const QString &token);

    // The parts that the two languages write differently (TemplateText.h names them), after
    // the dialect: an operand; a condition, where fallback stands for an empty one and a
    // typed value counts only with usePlain; the statements of a sub-stack.
    QString valueText(const QJsonValue &value);
    QString condition(const QJsonValue &value, bool usePlain, const QString &fallback);
    QString body(const QJsonValue &stack);

    // The task function of a sub-task hat opcode ("sub_task_N" -> "user_taskN"); empty for
    // any other opcode.
    static QString taskFunctionName(const QString &opcode);

    static int menuIndex(const QString &menuId, const QString &item);
    // 0-based position of item in menuId, -1 when absent; no warning.
    static int menuPosition(const QString &menuId, const QString &item);
    static void sortByPosition(code_gen::TopScriptList &scripts);
    static void indentBraces(QString &text);

    // The text of a plain argument as stored: a JSON string, else empty.
    static QString plainText(const QJsonValue &value);
    // Escapes text for the inside of a C (or Python) string literal: backslash, double
    // quote and control characters; with printfFormat every "%" is doubled too, for text
    // that the runtime uses as a printf-style format.
    static QString escapeStringLiteral(const QString &text, bool printfFormat = false);

protected:
    // The texts of the file level, each from the top-level scripts in position order: the
    // main script, the custom-block definitions, the sub-tasks by task number (a later hat
    // of a number wins) and the event task (empty without event scripts).
    struct ProgramParts {
        QString main;
        QString procedures;
        QString subtasks;
        QString events;
    };
    ProgramParts programParts(const code_gen::TopScriptList &scripts);

public:
    // Whether the file level writes a script whose top block has opcode (main, custom-block
    // definitions, sub-tasks and event scripts); the others add nothing to the program.
    bool writesScript(const QString &opcode) const;

protected:
    // The hats of the event scripts that have a form, each with its blocks and "}" line.
    QString eventBodies(const code_gen::TopScriptList &events);
    // One script's text as the file level writes it.
    virtual QString scriptCode(const code_gen::TopScript &script) = 0;
    // The event task polling every event script.
    virtual QString eventTaskCode(const code_gen::TopScriptList &eventScripts) = 0;
    // The header of a custom-block definition ("procDef").
    virtual QString procedureHeader(const QJsonArray &args) = 0;
    // The blocks recognised by name before anything else: the custom-block definition,
    // call and parameter.
    virtual QString namedStatement(const QString &opcode, const QJsonArray &args, bool *handled);

public:
    static QString portName(const QString &key);
    static QString servoName(const QString &key);
    static QString colorName(const QString &key);
    static QString colorNameK7(const QString &key);
    static QString colorNumber(const QString &key);
    static QString emoticonName(const QString &key);
    static QString ledSymbolName(const QString &key);
    static QString intersectionName(const QString &key);
    static QString turnName(const QString &key);
    static QString keyName(const QString &key);
    static QString lineColorName(const QString &key);
    static QString motorDirectionName(const QString &key);
    static QString moveDirectionName(const QString &key);
    static QString omniTurnName(const QString &key);
    static QString compareName(const QString &key);
    static QString switchName(const QString &key);
    static QString piEmotionName(const QString &key);
    static QString piGestureName(const QString &key);
    static QString aiImageName(const QString &key);
    static QString aiVoiceName(const QString &key);
    static int codeConstant(const QString &imageKey);

    static int soundIndex(const QString &menuId, const QString &item);
    static int soundIndexPiano7(const QString &menuId, const QString &item);
    static int soundIndexPro(const QString &menuId, const QString &item);
    static QString soundName(const QString &menuId, const QString &item);
    static QString soundNamePiano7(const QString &menuId, const QString &item);
    static QString soundNamePro(const QString &menuId, const QString &item);
    static int buzzerSoundIndex(const QString &kind, const QString &item);

protected:
    QList<code_gen::ModuleCodeBase *> m_modules;

private:
    using CallTokens = QVector<code_gen::CallToken>;
    static CallTokens parseCallTokens(const QString &tokens);
    // The parsed argument list, kept per text.
    static const CallTokens &callTokensOf(const char *tokens);
    static const CallTokens &callTokensOf(const QString &tokens);
    QString callText(const QString &name, const CallTokens &tokens, bool statement, const QJsonArray &args);
    QJsonValue applyArgToken(const code_gen::ArgToken &token, const QJsonArray &args, bool *ok);
    QString callOf(const QString &name, const QStringList &parts, bool statement) const;

    const code_gen::Dialect &m_dialect;
    const code_gen::GenEnvironment *m_env = nullptr;
};
