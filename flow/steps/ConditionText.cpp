#include "flow/steps/ConditionText.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/ConditionDialog.h"
#include "flow/dialogs/SensorExpression.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/KeptDialog.h"

#include <QDebug>

namespace flow {

namespace {

constexpr int kLogicVariableType = 0x4000;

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

QString rightOperand(const conditionData &clause)
{
    if (clause.sensor2)
        return sensorExpression(clause.sensor2type, clause.sensor2index);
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
    qWarning().noquote() << QStringLiteral("attribute \"%1\" holds \"%2\", which no condition takes; it loads as \"%3\"")
                                .arg(attribute, text, fallback);
    text = fallback;
}

conditionData loadClause(const QDomElement &element, const QString &suffix)
{
    conditionData clause;
    readAttributes(element, AttributeTable(kClauseAttributes), clause, QString(), suffix);
    const conditionData defaults;
    keepOnly(clause.operate, isComparisonOperator, defaults.operate, QStringLiteral("operate") + suffix);
    keepOnly(clause.logicType, isLogicJoin, defaults.logicType, QStringLiteral("logicType") + suffix);
    return clause;
}

} // namespace

QString clauseText(const conditionData &clause)
{
    if (clause.sensor1)
        return sensorExpression(clause.sensor1type, clause.sensor1index) + clause.operate
               + rightOperand(clause);
    const QString left = variableCodeName(clause.type1, clause.index1);
    if (clause.type1 == kLogicVariableType)
        return left;
    return left + clause.operate + rightOperand(clause);
}

QString conditionCHeader(const char *keyword, const ifParam &param)
{
    const QString first = clauseText(param.first);
    if (!param.b2)
        return QStringLiteral("%1(%2)\n{\n").arg(QLatin1String(keyword), first);
    return QStringLiteral("%1((%2)%3(%4))\n{\n")
        .arg(QLatin1String(keyword), first, param.second.logicType, clauseText(param.second));
}

QString conditionPythonHeader(const char *keyword, const ifParam &param)
{
    QString condition = clauseText(param.first);
    if (param.b2)
        condition += param.second.logicType + clauseText(param.second);
    return QStringLiteral("%1 %2:\n{\n").arg(QLatin1String(keyword), condition);
}

void saveConditions(QDomElement &element, const ifParam &param)
{
    writeAttributes(element, AttributeTable(kConditionAttributes), param);
    writeAttributes(element, AttributeTable(kClauseAttributes), param.first, QString(), QStringLiteral("_1"));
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

bool runConditionDialog(KeptDialog &kept, const supermodule &step, ifParam &param)
{
    ConditionDialog *dialog = kept.open<ConditionDialog>(step);
    if (!dialog)
        return false;
    dialog->setConditions(param.first, param.second, param.b2, step.isInSubProgram());
    if (dialog->exec() != 1)
        return false;
    dialog->getConditions(&param.first, &param.second, &param.b2);
    return true;
}

} // namespace flow
