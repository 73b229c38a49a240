/*
 * Turns a condition of one or two clauses into the opening line of a C or Python block, and moves
 * it to and from an element's attributes. Loading replaces operators, joins and sensor kinds that
 * are not accepted, because clauseText and the headers write the stored values as they stand. The
 * headers end with an opening brace, so the caller has to add the block's content and the closing
 * brace.
 */
#include "flow/steps/ConditionText.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/SensorExpression.h"
#include "flow/steps/RecordAttributes.h"

#include <QDebug>

namespace flow {

namespace {

// Both clauses share these rows and differ by a suffix: operate is stored as operate_1 and
// operate_2. A field without a row here is lost on saving.
const Attribute<conditionData> kClauseAttributes[] = {
    intAttribute("type1", &conditionData::type1),
    intAttribute("index1", &conditionData::index1),
    intAttribute("type2", &conditionData::type2),
    intAttribute("index2", &conditionData::index2),
    floatAttribute("value2", &conditionData::value2),
    flagAttribute("bvar2", &conditionData::bvar2),
    textAttribute("operate", &conditionData::operate),
    flagAttribute("sensor1", &conditionData::sensor1),
    flagAttribute("sensor2", &conditionData::sensor2),
    intAttribute("sensor1type", &conditionData::sensor1type),
    intAttribute("sensor1index", &conditionData::sensor1index),
    intAttribute("sensor2type", &conditionData::sensor2type),
    intAttribute("sensor2index", &conditionData::sensor2index),
    textAttribute("logicType", &conditionData::logicType),
};

const Attribute<ifParam> kConditionAttributes[] = {
    flagAttribute("b2", &ifParam::b2),
};

// The Python program imports the controller's module by name; its calls go through it.
QString reading(int kind, int portRow, ClauseLanguage language)
{
    const QString call = sensorExpression(kind, portRow);
    return language == ClauseLanguage::Python ? QStringLiteral("Volturn.") + call : call;
}

QString rightOperand(const conditionData &clause, ClauseLanguage language)
{
    // The sensor flag wins over bvar2 when both are set. With neither, the number is written to
    // six significant digits: 0.5 stays 0.5, but 1234567 becomes 1.23457e+06.
    if (clause.sensor2)
        return reading(clause.sensor2type, clause.sensor2index, language);
    if (clause.bvar2)
        return variableCodeName(clause.type2, clause.index2);
    return realText(clause.value2);
}

// Keeps text when accepted says so, else the default, with a line in the log.
void keepOnly(QString &text, bool (*accepted)(const QString &), const QString &fallback,
              const QString &attribute)
{
    if (accepted(text))
        return;
    // Logged before the text is overwritten, so that the line shows the value found in the
    // element.
    qWarning().noquote() << QStringLiteral("attribute \"%1\" holds \"%2\", which no condition takes; it loads as \"%3\"")
                                .arg(attribute, text, fallback);
    text = fallback;
}

// A kind outside the list has no reading: it loads as the first kind, with a line in the log.
void keepKind(int &kind, const QString &attribute)
{
    // The count itself is already outside the range.
    if (kind >= 0 && kind < kSensorKindCount)
        return;
    qWarning().noquote() << QStringLiteral("attribute \"%1\" holds %2, which is no sensor kind; it loads as 0")
                                .arg(attribute)
                                .arg(kind);
    kind = 0;
}

conditionData loadClause(const QDomElement &element, const QString &suffix)
{
    conditionData clause;
    readAttributes(element, AttributeTable(kClauseAttributes), clause, QString(), suffix);
    // A fresh clause supplies the fallbacks, so they follow the defaults of conditionData.
    const conditionData defaults;
    keepOnly(clause.operate, isComparisonOperator, defaults.operate, QStringLiteral("operate") + suffix);
    keepOnly(clause.logicType, isLogicJoin, defaults.logicType, QStringLiteral("logicType") + suffix);
    // Both kinds are checked even when the clause's sensor flags are off.
    keepKind(clause.sensor1type, QStringLiteral("sensor1type") + suffix);
    keepKind(clause.sensor2type, QStringLiteral("sensor2type") + suffix);
    return clause;
}

} // namespace

QString clauseText(const conditionData &clause, ClauseLanguage language)
{
    // Tested first, so type1 and index1 count only when the left side is no sensor.
    if (clause.sensor1)
        return reading(clause.sensor1type, clause.sensor1index, language) + clause.operate
               + rightOperand(clause, language);
    const QString left = variableCodeName(clause.type1, clause.index1);
    // A logic variable is a condition by itself; the operator and the right operand are left out,
    // whatever they hold.
    if (clause.type1 == kLogicVariable)
        return left;
    return left + clause.operate + rightOperand(clause, language);
}

QString conditionCHeader(const char *keyword, const ifParam &param)
{
    const QString first = clauseText(param.first);
    if (!param.b2)
        return QStringLiteral("%1(%2)\n{\n").arg(QLatin1String(keyword), first);
    // Each clause has its own parentheses, so the join binds last: a>1 and b<2 joined by && under
    // if give if((a>1)&&(b<2)).
    return QStringLiteral("%1((%2)%3(%4))\n{\n")
        .arg(QLatin1String(keyword), first, param.second.logicType, clauseText(param.second));
}

QString conditionPythonHeader(const char *keyword, const ifParam &param)
{
    // Unlike the C header this adds no parentheses, neither around the clauses nor around the
    // whole condition.
    QString condition = clauseText(param.first, ClauseLanguage::Python);
    if (param.b2)
        condition += param.second.logicType + clauseText(param.second, ClauseLanguage::Python);
    return QStringLiteral("%1 %2:\n{\n").arg(QLatin1String(keyword), condition);
}

void saveConditions(QDomElement &element, const ifParam &param)
{
    writeAttributes(element, AttributeTable(kConditionAttributes), param);
    writeAttributes(element, AttributeTable(kClauseAttributes), param.first, QString(), QStringLiteral("_1"));
    // Written even when b2 is off, so an unused second clause survives saving and loading; b2
    // alone decides whether the headers use it.
    writeAttributes(element, AttributeTable(kClauseAttributes), param.second, QString(), QStringLiteral("_2"));
}

ifParam loadConditions(const QDomElement &element)
{
    ifParam param;
    readAttributes(element, AttributeTable(kConditionAttributes), param);
    param.first = loadClause(element, QStringLiteral("_1"));
    param.second = loadClause(element, QStringLiteral("_2"));
    return param;
}

} // namespace flow
