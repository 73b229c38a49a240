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

namespace code_gen {
class ModuleCodeBase;
}

class CodeGen : public QObject
{
    Q_OBJECT
public:
    enum LanguageId { LanguageC = 1, LanguagePython = 2 };

    explicit CodeGen(QObject *parent = nullptr);
    ~CodeGen() override;

    virtual QString generate(const code_gen::TopScriptList &scripts);
    virtual QString formatCall(const QString &name, const QJsonArray &args, bool statement);
    virtual QString statement(const QJsonArray &block);
    virtual QString expression(const QJsonValue &value);

    int language() const { return m_language; }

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
    // The steps every statement runs in both languages: the opcodes handled by name, then
    // the module chain, the generator's own cases by id, and its call table.
    QString dispatchStatement(const QJsonArray &block);
    // The opcodes the generator recognises by name before anything else (procedures).
    virtual QString namedStatement(const QString &opcode, const QJsonArray &args, bool *handled);
    // The generator's own cases by opcode id.
    virtual QString emitById(int id, const QJsonArray &block, const QJsonArray &args, bool *handled);
    // The generator's call-table row of id, or null.
    virtual const code_gen::CallRow *statementRow(int id) const;

public:
    // Custom-block parameter kinds of the spec word of a slot ('n', 'b', 's').
    static QList<QChar> procedureSlotKinds(const QString &spec);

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
    // Applies one argument token of a call row (see CallRow.h).
    QJsonValue applyArgToken(const QString &token, const QJsonArray &args, bool *ok);

    QList<code_gen::ModuleCodeBase *> m_modules;
    int m_language = 0;

private:
    const code_gen::GenEnvironment *m_env = nullptr;
};
