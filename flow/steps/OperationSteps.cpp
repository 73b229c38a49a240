/*
 * Builds the assignment lines of the four operation steps from their parameters, and edits, draws,
 * loads and saves those parameters. Each openDialog() fills a kept dialog from the step and copies
 * back only when exec() returns 1; the code getters rebuild their text on each call. Loading reads
 * the common part first, then the attributes through a constant table, and the steps with
 * operators pass the text they read through readOperatorSlot(). Compare and logic share one record
 * type and one table, while the random step goes through RandomFields.
 */
#include "flow/steps/OperationSteps.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/calculationdialog.h"
#include "flow/dialogs/comparedialog.h"
#include "flow/dialogs/logicdialog.h"
#include "flow/dialogs/randomdialog.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QDebug>
#include <QFontMetrics>
#include <QPainter>

namespace flow {

namespace {

// The strings are the attribute names in the saved element, used for both reading and writing, so
// renaming one would leave elements saved under the old name unmatched. Each operand stores both a
// variable and a number, and its bVar flag tells which one counts.
const Attribute<calculationParam> kCalculationAttributes[] = {
    intAttribute("valuetype", &calculationParam::valuetype),
    intAttribute("valueindex", &calculationParam::valueindex),
    intAttribute("paramtype1", &calculationParam::paramtype1),
    intAttribute("paramindex1", &calculationParam::paramindex1),
    floatAttribute("paramvalue1", &calculationParam::paramvalue1),
    intAttribute("paramtype2", &calculationParam::paramtype2),
    intAttribute("paramindex2", &calculationParam::paramindex2),
    floatAttribute("paramvalue2", &calculationParam::paramvalue2),
    intAttribute("paramtype3", &calculationParam::paramtype3),
    intAttribute("paramindex3", &calculationParam::paramindex3),
    floatAttribute("paramvalue3", &calculationParam::paramvalue3),
    intAttribute("paramtype4", &calculationParam::paramtype4),
    intAttribute("paramindex4", &calculationParam::paramindex4),
    floatAttribute("paramvalue4", &calculationParam::paramvalue4),
    textAttribute("ope1", &calculationParam::ope1),
    textAttribute("ope2", &calculationParam::ope2),
    textAttribute("ope3", &calculationParam::ope3),
    flagAttribute("bVar1", &calculationParam::bVar1),
    flagAttribute("bVar2", &calculationParam::bVar2),
    flagAttribute("bVar3", &calculationParam::bVar3),
    flagAttribute("bVar4", &calculationParam::bVar4),
};

// Serves both comparemodule and logicmodule. Logic saves the paramvalue and bVar entries too,
// although line() does not use them.
const Attribute<compareParam> kCompareAttributes[] = {
    intAttribute("valudeindex", &compareParam::valudeindex),
    intAttribute("paramtype1", &compareParam::paramtype1),
    intAttribute("paramindex1", &compareParam::paramindex1),
    floatAttribute("paramvalue1", &compareParam::paramvalue1),
    intAttribute("paramtype2", &compareParam::paramtype2),
    intAttribute("paramindex2", &compareParam::paramindex2),
    floatAttribute("paramvalue2", &compareParam::paramvalue2),
    textAttribute("ope1", &compareParam::ope1),
    flagAttribute("bVar1", &compareParam::bVar1),
    flagAttribute("bVar2", &compareParam::bVar2),
};

// The random step keeps three loose members, and this record gathers them for the table. The
// member order matters, as saveElement() fills it by position.
struct RandomFields
{
    int value1;
    int value2;
    int index;
};
const Attribute<RandomFields> kRandomAttributes[] = {
    intAttribute("value1", &RandomFields::value1).within(0, 99999),
    intAttribute("value2", &RandomFields::value2).within(0, 99999),
    intAttribute("index", &RandomFields::index),
};

// An operand: its variable's code name (a use recorded) or its number.
QString operand(bool bVar, int type, int index, float value)
{
    return bVar ? variableCodeName(type, index) : realText(value);
}

QString logicName(int index)
{
    return variableCodeName(compareParam::kLogicVariableType, index);
}

} // namespace

// Draws the whole item itself and does not call supermodule::paint, unlike randommodule::paint, so
// anything the base painting adds does not appear on these steps.
void TitleFormStep::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, picture());
    paintCentredName(painter, width(), height(), name, 14);
}

// Joins the operands flat, with no brackets around partial results, so the precedence rules of C
// or Python decide the order: a+b*c multiplies first.
QString calculationmodule::expression() const
{
    const calculationParam &p = param;
    QString text = variableCodeName(p.valuetype, p.valueindex) + QLatin1Char('=')
                   + operand(p.bVar1, p.paramtype1, p.paramindex1, p.paramvalue1);
    const QString *operators[3] = {&p.ope1, &p.ope2, &p.ope3};
    struct Next
    {
        bool bVar;
        int type;
        int index;
        float value;
    };
    const Next next[3] = {{p.bVar2, p.paramtype2, p.paramindex2, p.paramvalue2},
                          {p.bVar3, p.paramtype3, p.paramindex3, p.paramvalue3},
                          {p.bVar4, p.paramtype4, p.paramindex4, p.paramvalue4}};
    // The expression ends at the first slot without an operator, whatever follows it.
    for (int k = 0; k < 3; ++k) {
        // With "+" in ope1, no operator in ope2 and "*" in ope3, the text is v=a+b. The third and
        // fourth operands are left out of the code but stay in param.
        if (isNoOperator(*operators[k]))
            break;
        QString after = operand(next[k].bVar, next[k].type, next[k].index, next[k].value);
        // "-" and a negative number would read "--", C's decrement, which does not build.
        if (*operators[k] == QLatin1String("-") && after.startsWith(QLatin1Char('-')))
            after = QLatin1Char('(') + after + QLatin1Char(')');
        text += *operators[k] + after;
    }
    return text;
}

void calculationmodule::openDialog()
{
    auto *dialog = m_dialog.own<calculationdialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(param);
    if (dialog->exec() == 1)
        dialog->getParam(param);
}

void calculationmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    readAttributes(element, AttributeTable<calculationParam>(kCalculationAttributes), param);
    // Runs after readAttributes(), since it works on the text just read into each slot. The set
    // passed must be this step's own, as compare and logic pass theirs.
    for (QString *slot : {&param.ope1, &param.ope2, &param.ope3})
        *slot = readOperatorSlot(*slot, OperatorSet::Calculation);
}

void calculationmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<calculationParam>(kCalculationAttributes), param);
}

// Orders the bounds for the generated line only, so value1 and value2 stay as entered.
// QString::arg() replaces the lowest-numbered marker left, so %1 is the high bound, %2 the low and
// %3 the variable: bounds 50 and 10 give rng(10, 50).
QString randommodule::text(const char *pattern) const
{
    const int low = qMin(value1, value2);
    const int high = qMax(value1, value2);
    return QString::fromLatin1(pattern).arg(high).arg(low).arg(variableCodeName(kRandomVariableType, index));
}

void randommodule::openDialog()
{
    auto *dialog = m_dialog.own<randomdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(value1, value2, index);
    if (dialog->exec() == 1)
        dialog->getParam(&value1, &value2, &index);
}

void randommodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    supermodule::paint(painter, option, widget);
    const QPixmap box(QStringLiteral(":/shujumokuai-36x14.png"));
    const int top = height() - box.height() - 4;
    // Whatever the picture's width, the first box ends 38 pixels and the second begins 42 pixels
    // past (width() - 40) / 2, which leaves a gap of 4. At a width of 100 that is 68 and 72.
    const int lefts[2] = {(width() - 40) / 2 - box.width() + 38, (width() - 40) / 2 + 42};
    const int values[2] = {value1, value2};
    QFont font;
    font.setPixelSize(10);
    const QFontMetrics metrics(font);
    painter->setFont(font);
    painter->setPen(Qt::black);
    // The bounds as entered, not ordered.
    for (int k = 0; k < 2; ++k) {
        painter->drawPixmap(lefts[k], top, box);
        const QString text = QString::number(values[k]);
        // drawText() takes the baseline, so the ascent is added to the top of the centred text
        // line.
        painter->drawText(lefts[k] + (box.width() - metrics.horizontalAdvance(text)) / 2,
                          top + (box.height() - metrics.height()) / 2 + metrics.ascent(), text);
    }
}

void randommodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Starts from zeros and not from the step's defaults of 0 and 99, so a field that
    // readAttributes() leaves alone ends as 0.
    RandomFields fields{};
    readAttributes(element, AttributeTable<RandomFields>(kRandomAttributes), fields);
    value1 = fields.value1;
    value2 = fields.value2;
    index = fields.index;
}

void randommodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<RandomFields>(kRandomAttributes), RandomFields{value1, value2, index});
}

QString comparemodule::getCCode()
{
    return logicName(param.valudeindex) + QLatin1Char('=')
           + operand(param.bVar1, param.paramtype1, param.paramindex1, param.paramvalue1) + param.ope1
           + operand(param.bVar2, param.paramtype2, param.paramindex2, param.paramvalue2) + QStringLiteral(";\n");
}

QString comparemodule::getPythonCode()
{
    return logicName(param.valudeindex) + QStringLiteral(" = ")
           + operand(param.bVar1, param.paramtype1, param.paramindex1, param.paramvalue1) + param.ope1
           + operand(param.bVar2, param.paramtype2, param.paramindex2, param.paramvalue2) + QLatin1Char('\n');
}

void comparemodule::openDialog()
{
    auto *dialog = m_dialog.own<comparedialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(param);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(param);
    qDebug().noquote() << getCCode();
}

void comparemodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    readAttributes(element, AttributeTable<compareParam>(kCompareAttributes), param);
    param.ope1 = readOperatorSlot(param.ope1, OperatorSet::Compare);
}

void comparemodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<compareParam>(kCompareAttributes), param);
}

// Takes both operands as variables without looking at bVar1 or bVar2, so a number in the record
// never reaches the logic line.
QString logicmodule::line() const
{
    return logicName(param.valudeindex) + QLatin1Char('=') + variableCodeName(param.paramtype1, param.paramindex1)
           + param.ope1 + variableCodeName(param.paramtype2, param.paramindex2);
}

QString logicmodule::getPythonCode()
{
    QString text = line() + QLatin1Char('\n');
    // The replacements bring their own spaces because line() puts the names right against the
    // operator; x=a&&b would otherwise become x=aandb.
    text.replace(QStringLiteral("&&"), QStringLiteral(" and "));
    text.replace(QStringLiteral("||"), QStringLiteral(" or "));
    return text;
}

void logicmodule::openDialog()
{
    auto *dialog = m_dialog.own<logicdialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(param);
    if (dialog->exec() != 1)
        return;
    dialog->getParam(param);
    qDebug() << param.paramindex1 << param.paramindex2;
}

void logicmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    readAttributes(element, AttributeTable<compareParam>(kCompareAttributes), param);
    param.ope1 = readOperatorSlot(param.ope1, OperatorSet::Logic);
}

void logicmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable<compareParam>(kCompareAttributes), param);
}

} // namespace flow
