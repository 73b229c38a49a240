#include "codegen/PythonCode.h"

#include "codegen/PythonStatementRows.h"
#include "codegen/blockCode.h"

#include "app/core/CommonHelper.h"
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

struct OperatorRow {
    const char *block;
    const char *python;
};

// Logical operators that Python spells differently; every other operator passes unchanged.
const OperatorRow kOperators[] = {
    {"&&", "and"},
    {"||", "or"},
    {"!", "not "},
};

constexpr int kMainHatId = 0;
constexpr int kFirstSubtaskId = 401;
constexpr int kLastSubtaskId = 415;
constexpr int kPressStartId = 1300;
constexpr int kFirstTouchEventId = 1316;
constexpr int kLastTouchEventId = 1318;
constexpr int kFirstOperatorId = 504;
constexpr int kLastOperatorId = 514;

QString pythonOperator(const QString &op)
{
    for (const OperatorRow &row : kOperators) {
        if (op == QLatin1String(row.block))
            return QString::fromLatin1(row.python);
    }
    return op;
}

bool isMarker(const QString &trimmed)
{
    return trimmed == QLatin1String("{") || trimmed == QLatin1String("}");
}

// A line that Python counts as a statement of its block (comments do not).
bool isStatementLine(const QString &trimmed)
{
    return !trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#'));
}

QString indent(int depth)
{
    return depth > 0 ? QString(4 * depth, QLatin1Char(' ')) : QString();
}

// The number of a sub-task hat opcode, 0 for any other opcode.
int subtaskNumber(const QString &opcode)
{
    const QString function = blockCode::taskFunctionName(opcode);
    return function.isEmpty() ? 0 : function.mid(int(qstrlen("user_task"))).toInt();
}

}  // namespace

PythonCode::PythonCode(QObject *parent) : CodeGen(parent)
{
    m_headers << QString::fromLatin1(kPythonCodeHeader);
    m_language = LanguagePython;
}

QString PythonCode::generate(const code_gen::TopScriptList &scripts)
{
    QString variables;
    for (const QString &codeName : environment().variableCodeNames())
        variables += QStringLiteral("%1 = 0.0\n").arg(codeName);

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
    QString procedures;
    for (const code_gen::TopScript &script : qAsConst(others)) {
        const QString opcode = script.opcode();
        if (opcode == OpcodeMap::nameOf(kMainHatId))
            mainText = scriptCode(script);
        else if (opcode == QLatin1String("procDef"))
            procedures += scriptCode(script);
    }
    QString subtaskTexts;
    for (const code_gen::TopScript &script : qAsConst(subtasks))
        subtaskTexts += scriptCode(script);
    const QString eventText = events.isEmpty() ? QString() : eventTaskCode(events);

    QString text;
    for (const QString &header : qAsConst(m_headers))
        text += header + QLatin1Char('\n');
    text += variables + procedures + subtaskTexts + eventText + mainText;
    return dropMarkers(text);
}

QString PythonCode::globalLine() const
{
    const QStringList names = environment().variableCodeNames();
    return names.isEmpty() ? QString() : QStringLiteral("global ") + names.join(QLatin1Char(',')) + QLatin1Char('\n');
}

QString PythonCode::scriptCode(const code_gen::TopScript &script)
{
    const QJsonArray &stack = script.stack;
    const bool isMain = !stack.isEmpty() && stack.at(0).isArray() &&
                        stack.at(0).toArray().at(0).toString() == OpcodeMap::nameOf(kMainHatId);
    QString text;
    for (int i = 0; i < stack.size(); ++i) {
        if (!stack.at(i).isArray())
            continue;
        text += statement(stack.at(i).toArray());
        // Without the declaration an assignment inside a def makes the variable local.
        if (i == 0 && !isMain)
            text += globalLine();
    }
    if (!isMain && stack.size() == 1)
        text += QStringLiteral("pass\n");
    if (!isMain)
        text += QStringLiteral("}\n");
    indentMarkers(text);
    return text;
}

QString PythonCode::eventTaskCode(const code_gen::TopScriptList &eventScripts)
{
    QString body;
    for (const code_gen::TopScript &script : eventScripts) {
        const QString head = statement(script.stack.at(0).toArray());
        // A hat without a Python form opens no block; its closing marker would end the
        // polling loop early, so such a script is left out.
        if (head.isEmpty())
            continue;
        body += head;
        for (int i = 1; i < script.stack.size(); ++i) {
            if (script.stack.at(i).isArray())
                body += statement(script.stack.at(i).toArray());
        }
        if (script.stack.size() <= 1)
            body += QStringLiteral("pass\n");
        body += QStringLiteral("}\n");
    }
    QString text = QStringLiteral("def user_task1():\n{\n") + globalLine() + QStringLiteral("while True:\n{\n") + body +
                   QStringLiteral("}\n}\n");
    indentMarkers(text);
    return text;
}

void PythonCode::indentMarkers(QString &text)
{
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QString result;
    QList<bool> hasStatement;  // per open level
    int depth = 0;
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed == QLatin1String("}")) {
            if (!hasStatement.isEmpty() && !hasStatement.takeLast())
                result += indent(depth) + QStringLiteral("pass\n");
            --depth;
            result += indent(depth) + trimmed + QLatin1Char('\n');
            continue;
        }
        result += indent(depth) + (trimmed == QLatin1String("{") ? trimmed : line) + QLatin1Char('\n');
        if (trimmed == QLatin1String("{")) {
            ++depth;
            hasStatement << false;
        } else if (isStatementLine(trimmed) && !hasStatement.isEmpty()) {
            hasStatement.last() = true;
        }
    }
    text = result;
}

QString PythonCode::dropMarkers(const QString &text)
{
    QString result;
    const QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || isMarker(trimmed))
            continue;
        result += line + QLatin1Char('\n');
    }
    return result;
}

QString PythonCode::valueText(const QJsonValue &value)
{
    const QString text = expression(value);
    return text.trimmed().isEmpty() ? QStringLiteral("0") : text;
}

QString PythonCode::formatCall(const QString &name, const QJsonArray &args, bool statement)
{
    QStringList parts;
    for (const QJsonValue &arg : args)
        parts << valueText(arg);
    QString text = name + QLatin1Char('(') + parts.join(QLatin1Char(',')) + QLatin1Char(')');
    if (statement)
        text += QLatin1Char('\n');
    return text;
}

QString PythonCode::procedureHeader(const QJsonArray &args)
{
    const QString spec = plainText(args.at(0));
    const QJsonArray names = args.at(1).toArray();
    // One parameter per slot word, text slots included, so that the header takes the one
    // value per slot that every call passes; a slot without a name gets a numbered one.
    QString params;
    const QList<QChar> kinds = procedureSlotKinds(spec);
    for (int i = 0; i < kinds.size(); ++i) {
        const QString name = i < names.size() ? names.at(i).toString() : QStringLiteral("p%1").arg(i + 1);
        params += QStringLiteral(" _%1,").arg(name);
    }
    if (params.endsWith(QLatin1Char(',')))
        params.chop(1);
    return QStringLiteral("def _") + spec.split(QLatin1Char(' ')).value(0) + QLatin1Char('(') + params +
           QStringLiteral("):\n{\n");
}

QString PythonCode::condition(const QJsonValue &value, const QString &fallback, bool usePlain)
{
    QString text;
    if (value.isArray()) {
        // Reporters of the image library end in a line break, which would split the header.
        text = statement(value.toArray());
        while (text.endsWith(QLatin1Char('\n')))
            text.chop(1);
    } else if (usePlain && value.isString()) {
        text = value.toString();
    }
    // An empty condition would leave "if :", which does not compile.
    return text.trimmed().isEmpty() ? fallback : text;
}

QString PythonCode::body(const QJsonValue &stack)
{
    const QString text = stackBody(stack);
    return text.isEmpty() ? QStringLiteral("pass\n") : text;
}

QString PythonCode::statement(const QJsonArray &block)
{
    return dispatchStatement(block);
}

QString PythonCode::namedStatement(const QString &opcode, const QJsonArray &args, bool *handled)
{
    *handled = true;
    if (opcode == QLatin1String("procDef"))
        return procedureHeader(args);
    if (opcode == QLatin1String("call"))
        return procedureCall(args);
    if (opcode == QLatin1String("getParam"))
        return QLatin1Char('_') + plainText(args.at(0));
    *handled = false;
    return QString();
}

const code_gen::CallRow *PythonCode::statementRow(int id) const
{
    return code_gen::pythonStatementRow(id);
}

QString PythonCode::emitById(int id, const QJsonArray &block, const QJsonArray &args, bool *handled)
{
    *handled = true;
    const int n = args.size();
    if (id >= kFirstOperatorId && id <= kLastOperatorId) {
        const QString op = pythonOperator(block.at(0).toString());
        if (block.size() > 3)
            return QLatin1Char('(') + valueText(block.at(2)) + QLatin1Char(' ') + op + QLatin1Char(' ') + valueText(block.at(3)) + QLatin1Char(')');
        return QLatin1Char('(') + op + valueText(block.at(2)) + QLatin1Char(')');
    }
    if (id >= kFirstSubtaskId && id <= kLastSubtaskId)
        return QStringLiteral("def ") + blockCode::taskFunctionName(block.at(0).toString()) + QStringLiteral("():\n{\n");
    if (id >= kFirstTouchEventId && id <= kLastTouchEventId) {
        QJsonArray callArgs = args;
        if (!callArgs.isEmpty())
            callArgs[0] = portName(plainText(args.at(0)));
        return QStringLiteral("if ") + formatCall(QStringLiteral("touch_event"), callArgs, false) + QStringLiteral(":\n{\n");
    }

    const QString isFalse = QStringLiteral("False");
    switch (id) {
    case kMainHatId:
        return QString();
    case kPressStartId:
        return QStringLiteral("if False:\n{\n#") + TRText::instance()->text(QStringLiteral("k_block_not_supported")) + QLatin1Char('\n');
    case 300:  // controlIf
        if (n != 2) return QString();
        return QStringLiteral("if ") + condition(args.at(0), isFalse, true) + QStringLiteral(":\n{\n") + body(args.at(1)) + QStringLiteral("}\n");
    case 306: {  // controlIfElse
        if (n != 3) return QString();
        QString text = QStringLiteral("if ") + condition(args.at(0), isFalse, true) + QStringLiteral(":\n{\n") + body(args.at(1));
        if (!args.at(2).toArray().isEmpty())
            text += QStringLiteral("}\nelse:\n{\n") + body(args.at(2));
        return text + QStringLiteral("}\n");
    }
    case 301:  // controlFor: the count as stored
        if (n != 2) return QString();
        return QStringLiteral("for i in range(") + condition(args.at(0), QStringLiteral("0"), true) + QStringLiteral("):\n{\n") +
               body(args.at(1)) + QStringLiteral("}\n");
    case 303:  // controlForever
        if (n != 1) return QString();
        return QStringLiteral("while True:\n{\n") + body(args.at(0)) + QStringLiteral("}\n");
    case 302:  // controlWhile
        if (n != 2) return QString();
        return QStringLiteral("while ") + condition(args.at(0), isFalse, true) + QStringLiteral(":\n{\n") + body(args.at(1)) + QStringLiteral("}\n");
    case 308:  // controlUntil
        if (n != 2) return QString();
        return QStringLiteral("while not (") + condition(args.at(0), isFalse, false) + QStringLiteral("):\n{\n") + body(args.at(1)) + QStringLiteral("}\n");
    case 307:  // controlWaitUntil
        if (n != 1) return QString();
        return QStringLiteral("while not (") + condition(args.at(0), QStringLiteral("0"), false) + QStringLiteral("):\n{\npass\n}\n");
    case 304:  // controlBreak
        return n == 0 ? QStringLiteral("break\n") : QString();
    case 515:  // true
        return n == 0 ? QStringLiteral("True") : QString();
    case 516:  // false
        return n == 0 ? QStringLiteral("False") : QString();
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
        return codeName + (id == 801 ? QStringLiteral(" = ") : QStringLiteral(" += ")) + valueText(args.at(1)) + QLatin1Char('\n');
    }
    case 105: {  // actionDisplay
        if (n != 2) return QString();
        const int line = menuPosition(QStringLiteral("lines"), plainText(args.at(0))) + 1;
        const QString text = QStringLiteral("show(%1,\"").arg(line);
        if (args.at(1).isArray())
            return text + QStringLiteral("%.2f\",(float)(") + valueText(args.at(1)) + QStringLiteral("))\n");
        return text + escapeStringLiteral(plainText(args.at(1))) + QStringLiteral("\")\n");
    }
    case 115:
    case 912:
    case 930:  // LED picture
        if (n != 2) return QString();
        return QStringLiteral("display_custom(") + portName(plainText(args.at(1))) + QStringLiteral(",(") + plainText(args.at(0)) +
               QStringLiteral("))\n");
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
        return n == 0 ? QStringLiteral("reset_timer()\n") : QString();
    case 1015:  // sensor_motor_encoder_std
        return n == 1 ? QStringLiteral("(int)(") + formatCall(QStringLiteral("motor_encoder"), args, false) + QLatin1Char(')') : QString();
    case 609:
    case 610:
    case 612:
    case 1106:
    case 2205:
    case 2208: {  // recognition results compared with a menu constant
        const int count = id == 610 || id == 1106 ? 3 : 2;
        if (n != count) return QString();
        const QString key = plainText(args.at(count - 1));
        const QString constant = id == 612 ? aiVoiceName(key) : id == 2205 ? piGestureName(key) : id == 2208 ? piEmotionName(key) : aiImageName(key);
        return QStringLiteral("((int)(") + valueText(args.at(0)) + QStringLiteral(") == ") + constant + QLatin1Char(')');
    }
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
