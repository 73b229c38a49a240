#include "codegen/blockCode.h"

#include "codegen/CStatementRows.h"

#include "app/core/CommonHelper.h"
#include "args/MenuTable.h"
#include "app/core/OpcodeMap.h"
#include "app/core/StaticTables.h"
#include "app/core/TRText.h"

#include <QColor>
#include <QMap>

namespace {

// Names of the "mathOp" menu's functions, in menu order.
const char *const kMathFunctions[] = {
    "math_abs", "math_floor", "math_ceiling", "math_sqrt", "math_sin", "math_cos", "math_tan",
    "math_asin", "math_acos", "math_atan", "math_ln", "math_log", "math_exp", "math_pow10",
};

constexpr int kMainHatId = 0;
constexpr int kFirstSubtaskId = 401;
constexpr int kLastSubtaskId = 415;
constexpr int kPressStartId = 1300;
constexpr int kFirstTouchEventId = 1316;
constexpr int kLastTouchEventId = 1318;
constexpr int kFirstOperatorId = 504;
constexpr int kLastOperatorId = 514;

int subtaskNumber(const QString &opcode)
{
    static const QString prefix = QStringLiteral("sub_task_");
    if (!opcode.startsWith(prefix))
        return 0;
    bool ok = false;
    const int n = opcode.mid(prefix.size()).toInt(&ok);
    return ok && n >= 1 && n <= 15 && opcode == prefix + QString::number(n) ? n : 0;
}

QString comparison(CodeGen *gen, const QJsonArray &args, int count, int resultIndex, QString (*lookup)(const QString &))
{
    if (args.size() != count)
        return QString();
    return QStringLiteral("((int)(") + gen->expression(args.at(0)) + QStringLiteral(") == ") +
           lookup(CodeGen::plainText(args.at(resultIndex))) + QLatin1Char(')');
}

}  // namespace

blockCode::blockCode(QObject *parent) : CodeGen(parent)
{
    m_language = LanguageC;
}

QStringList &blockCode::prototypes()
{
    static QStringList list;
    return list;
}

QString blockCode::taskFunctionName(const QString &opcode)
{
    const int n = subtaskNumber(opcode);
    return n ? QStringLiteral("user_task%1").arg(n) : QString();
}

QString blockCode::generate(const code_gen::TopScriptList &scripts)
{
    prototypes().clear();
    QString declarations;
    for (const QString &codeName : environment().variableCodeNames())
        declarations += QStringLiteral("float %1 = 0.0;\n").arg(codeName);

    code_gen::TopScriptList events;
    code_gen::TopScriptList others;
    QMap<int, code_gen::TopScript> subtasks;  // by task number; a later hat of a number wins
    for (const code_gen::TopScript &script : scripts) {
        const QString opcode = script.opcode();
        (environment().isEventOpcode(opcode) ? events : others) << script;
        if (const int n = subtaskNumber(opcode))
            subtasks.insert(n, script);
    }
    sortByPosition(events);
    sortByPosition(others);

    QString mainText;
    QStringList procedures;
    for (const code_gen::TopScript &script : qAsConst(others)) {
        const QString opcode = script.opcode();
        if (opcode == QLatin1String("main"))
            mainText = scriptCode(script);
        else if (opcode == QLatin1String("procDef"))
            procedures << scriptCode(script);
    }
    QStringList subtaskTexts;
    for (const code_gen::TopScript &script : qAsConst(subtasks))
        subtaskTexts << scriptCode(script);
    const QString eventText = events.isEmpty() ? QString() : eventTaskCode(events);

    QString text = QString::fromLatin1(kCCodeHeader) + declarations + prototypes().join(QString()) + QLatin1Char('\n');
    text += procedures.join(QString()) + mainText + eventText + subtaskTexts.join(QString());
    return text;
}

QString blockCode::scriptCode(const code_gen::TopScript &script)
{
    QString text;
    for (const QJsonValue &block : script.stack) {
        if (block.isArray())
            text += statement(block.toArray());
    }
    text += QStringLiteral("}\n");
    indentBraces(text);
    return text;
}

QString blockCode::eventTaskCode(const code_gen::TopScriptList &eventScripts)
{
    QString body;
    for (const code_gen::TopScript &script : eventScripts) {
        const QString head = statement(script.stack.at(0).toArray());
        // A hat without a C form opens no block; its closing "}" would end the loop early,
        // so such a script is left out.
        if (head.isEmpty())
            continue;
        body += head;
        for (int i = 1; i < script.stack.size(); ++i) {
            if (script.stack.at(i).isArray())
                body += statement(script.stack.at(i).toArray());
        }
        body += QStringLiteral("}\n");
    }
    QString text = QStringLiteral("void user_task1()\n{\nwhile(1)\n{\n") + body + QStringLiteral("}\n}\n");
    indentBraces(text);
    return text;
}

QString blockCode::formatCall(const QString &name, const QJsonArray &args, bool statement)
{
    QStringList parts;
    for (const QJsonValue &arg : args)
        parts << expression(arg);
    QString text = name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    if (statement)
        text += QStringLiteral(";\n");
    return text;
}

QString blockCode::procedureHeader(const QJsonArray &args)
{
    const QString spec = plainText(args.at(0));
    const QJsonArray names = args.at(1).toArray();
    const QStringList words = spec.split(QLatin1Char(' '));
    // One parameter per slot word, so that the header matches the calls, which pass one
    // value per slot; a slot without a name gets a numbered one.
    QStringList params;
    const QList<QChar> kinds = procedureSlotKinds(spec);
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = i < names.size() ? names.at(i).toString() : QStringLiteral("p%1").arg(i + 1);
        const QChar kind = kinds.at(i);
        const char *type = kind == QLatin1Char('b') ? "bool" : kind == QLatin1Char('s') ? "const char*" : "float";
        params << QString::fromLatin1(type) + QStringLiteral(" _") + name;
    }
    const QString head = QStringLiteral("void _") + words.value(0) + QLatin1Char('(') + params.join(QLatin1Char(','));
    prototypes() << head + QStringLiteral(");\n");
    return head + QStringLiteral(")\n{\n");
}

QString blockCode::condition(const QJsonValue &value, bool plainFallback)
{
    if (value.isArray())
        return statement(value.toArray());
    if (!plainFallback || !value.isString())
        return QStringLiteral("0");
    // An empty slot would leave "if()", which does not compile.
    const QString text = value.toString();
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

QString blockCode::statement(const QJsonArray &block)
{
    return dispatchStatement(block);
}

QString blockCode::namedStatement(const QString &opcode, const QJsonArray &args, bool *handled)
{
    *handled = true;
    if (opcode == QLatin1String("procDef"))
        return procedureHeader(args);
    if (opcode == QLatin1String("proc_code"))
        return args.size() == 5 ? plainText(args.at(3)) + QLatin1Char('\n') : QString();
    if (opcode == QLatin1String("call"))
        return procedureCall(args);
    if (opcode == QLatin1String("getParam"))
        return QLatin1Char('_') + plainText(args.at(0));
    *handled = false;
    return QString();
}

const code_gen::CallRow *blockCode::statementRow(int id) const
{
    return code_gen::cStatementRow(id);
}

QString blockCode::emitById(int id, const QJsonArray &block, const QJsonArray &args, bool *handled)
{
    *handled = true;
    const int n = args.size();
    if (id >= kFirstOperatorId && id <= kLastOperatorId) {
        const QString op = block.at(0).toString();
        if (block.size() > 3)
            return QLatin1Char('(') + expression(block.at(2)) + QLatin1Char(' ') + op + QLatin1Char(' ') + expression(block.at(3)) + QLatin1Char(')');
        return QLatin1Char('(') + op + expression(block.at(2)) + QLatin1Char(')');
    }
    if (id >= kFirstSubtaskId && id <= kLastSubtaskId)
        return QStringLiteral("void ") + taskFunctionName(block.at(0).toString()) + QStringLiteral("()\n{\n");
    if (id >= kFirstTouchEventId && id <= kLastTouchEventId) {
        QJsonArray callArgs = args;
        if (!callArgs.isEmpty())
            callArgs[0] = portName(plainText(args.at(0)));
        return QStringLiteral("if(") + formatCall(QStringLiteral("touch_event"), callArgs, false) + QStringLiteral(")\n{\n");
    }

    switch (id) {
    case kMainHatId:
        return QStringLiteral("void user_main()\n{\n");
    case kPressStartId:
        return QStringLiteral("if(false)\n{ \n//") + TRText::instance()->text(QStringLiteral("k_block_not_supported")) + QLatin1Char('\n');
    case 300:  // controlIf
        if (n != 2) return QString();
        return QStringLiteral("if(") + condition(args.at(0), true) + QStringLiteral(")\n{\n") + stackBody(args.at(1)) + QStringLiteral("}\n");
    case 306: {  // controlIfElse
        if (n != 3) return QString();
        QString text = QStringLiteral("if(") + condition(args.at(0), true) + QStringLiteral(")\n{\n") + stackBody(args.at(1));
        if (!args.at(2).toArray().isEmpty())
            text += QStringLiteral("}\nelse\n{\n") + stackBody(args.at(2));
        return text + QStringLiteral("}\n");
    }
    case 301:  // controlFor
        if (n != 2) return QString();
        return QStringLiteral("for(int i=0;i<") + condition(args.at(0), true) + QStringLiteral(";++i)\n{\n") + stackBody(args.at(1)) + QStringLiteral("}\n");
    case 303: {  // controlForever
        if (n != 1) return QString();
        QString body;
        for (const QJsonValue &stack : args)
            body += stackBody(stack);
        return QStringLiteral("while(1)\n{\n") + body + QStringLiteral("}\n");
    }
    case 302:  // controlWhile
        if (n != 2) return QString();
        return QStringLiteral("while(") + condition(args.at(0), true) + QStringLiteral(")\n{\n") + stackBody(args.at(1)) + QStringLiteral("}\n");
    case 308:  // controlUntil
        if (n != 2) return QString();
        return QStringLiteral("while(!(") + condition(args.at(0), false) + QStringLiteral("))\n{\n") + stackBody(args.at(1)) + QStringLiteral("}\n");
    case 307:  // controlWaitUntil
        if (n != 1) return QString();
        return QStringLiteral("while(!(") + condition(args.at(0), false) + QStringLiteral("))\n{\n}\n");
    case 304:  // controlBreak
        return n == 0 ? QStringLiteral("break;\n") : QString();
    case 515:  // true
        return n == 0 ? QStringLiteral("true") : QString();
    case 516:  // false
        return n == 0 ? QStringLiteral("false") : QString();
    case 519: {  // math_mathOp
        if (n != 2) return QString();
        const int pos = menuPosition(QStringLiteral("mathOp"), plainText(args.at(0)));
        if (pos < 0 || pos >= int(sizeof(kMathFunctions) / sizeof(kMathFunctions[0])))
            return QString();
        return formatCall(QString::fromLatin1(kMathFunctions[pos]), QJsonArray{args.at(1)}, false);
    }
    case 800:  // readVariable
        return n == 1 ? environment().variableCodeName(plainText(args.at(0))) : QString();
    case 801:    // setVar:to:
    case 802: {  // changeVar:by:
        if (n != 2) return QString();
        const QString codeName = environment().variableCodeName(plainText(args.at(0)));
        if (codeName.isEmpty()) return QString();
        return codeName + (id == 801 ? QStringLiteral(" = ") : QStringLiteral(" += ")) + expression(args.at(1)) + QStringLiteral(";\n");
    }
    case 105: {  // actionDisplay: the typed text is show()'s format
        if (n != 2) return QString();
        const int line = menuPosition(QStringLiteral("lines"), plainText(args.at(0))) + 1;
        QString text = QStringLiteral("show(%1,\"").arg(line);
        if (args.at(1).isArray())
            return text + QStringLiteral("%.2f\",(float)") + statement(args.at(1).toArray()) + QStringLiteral(");\n");
        return text + escapeStringLiteral(plainText(args.at(1)), true) + QStringLiteral("\");\n");
    }
    case 115:
    case 912:
    case 930:  // LED picture
        if (n != 2) return QString();
        return QStringLiteral("display_custom(") + portName(plainText(args.at(1))) + QStringLiteral(",(LedMaritx){{") +
               plainText(args.at(0)) + QStringLiteral("}});\n");
    case 121: {  // action_color_led
        if (n != 2) return QString();
        const QColor color = CommonHelper::colorFromHex(plainText(args.at(1)));
        const int r = color.isValid() ? color.red() : 0;
        const int g = color.isValid() ? color.green() : 0;
        const int b = color.isValid() ? color.blue() : 0;
        return formatCall(QStringLiteral("set_RGB"), QJsonArray{portName(plainText(args.at(0))), QString::number(r), QString::number(g), QString::number(b)}, true);
    }
    case 209:
    case 1003:  // sensorTimer
        return n == 0 ? QStringLiteral("timer()") : QString();
    case 210:
    case 1004:  // sensorReset
        return n == 0 ? QStringLiteral("reset_timer();\n") : QString();
    case 1015:  // sensor_motor_encoder_std
        return n == 1 ? QStringLiteral("(int)") + formatCall(QStringLiteral("motor_encoder"), args, false) : QString();
    case 609:
        return comparison(this, args, 2, 1, &CodeGen::aiImageName);
    case 610:
    case 1106:
        return comparison(this, args, 3, 2, &CodeGen::aiImageName);
    case 612:
        return comparison(this, args, 2, 1, &CodeGen::aiVoiceName);
    case 2205:
        return comparison(this, args, 2, 1, &CodeGen::piGestureName);
    case 2208:
        return comparison(this, args, 2, 1, &CodeGen::piEmotionName);
    case 2200: {  // pi_face_reg_strat: the face name is a string literal
        if (n != 3) return QString();
        const QString face = QLatin1Char('"') + escapeStringLiteral(plainText(args.at(1))) + QLatin1Char('"');
        return formatCall(QStringLiteral("pi_face_reg_strat"), QJsonArray{args.at(0), face, args.at(2)}, true);
    }
    default:
        *handled = false;
        return QString();
    }
}
