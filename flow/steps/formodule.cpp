/*
 * Turns a counted loop into C and Python text, edits its count in a dialog, stores it in the XML
 * and paints it. All four work from m_param: countText() puts the count into the generated code,
 * badgeText() onto the picture. Both text methods draw a number from the shared forLoopCounter, so
 * writing the same step twice gives two different loop variables.
 */
#include "flow/steps/formodule.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/fordialog.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/ChainText.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace flow {

int forLoopCounter = 0;

namespace {

// These names are the link to saved files: loading and saving share the table, and a changed name
// would no longer match what was saved.
const Attribute<forParam> kForAttributes[] = {
    flagAttribute("bVar", &forParam::bVar),
    intAttribute("times", &forParam::times).within(0, 9999),
    intAttribute("type", &forParam::type),
    intAttribute("index", &forParam::index),
};

const char kBadgePicture[] = ":/kongzhimokuai-32x14.png";

} // namespace

QString formodule::countText() const
{
    return m_param.bVar ? variableCodeName(m_param.type, m_param.index) : QString::number(m_param.times);
}

// Painting is no use of the variable: the name is built without recording one.
QString formodule::badgeText() const
{
    if (!m_param.bVar)
        return QString::number(m_param.times);
    // The index counts from 0 and the shown name from 1. Widening to qint64 before the + 1 keeps
    // the largest int from overflowing.
    return variableTypeInfo(m_param.type).prefix + QString::number(qint64(m_param.index) + 1);
}

QString formodule::getCCode()
{
    // Kept in a local because nested loops raise the counter again while chainCText() runs. From
    // 0, this loop keeps i_1 and one inside it takes i_2.
    const int n = ++forLoopCounter;
    return QStringLiteral("for(int i_%1 = 0; i_%1 < ").arg(n) + countText()
           + QStringLiteral("; ++i_%1)\n{\n").arg(n) + chainCText(m_pLeft) + QStringLiteral("\n}\n");
}

QString formodule::getPythonCode()
{
    const int n = ++forLoopCounter;
    // The two-string arg() fills both markers in one pass, so a % inside the count text is not
    // taken for a marker.
    return QStringLiteral("i_%1 = 0\n").arg(n)
           + QStringLiteral("for i_%1 in range (%2)").arg(QString::number(n), countText())
           + QStringLiteral(":\n{\n") + pythonBlock(m_pLeft) + QStringLiteral("\n}\n");
}

void formodule::openDialog()
{
    fordialog *dialog = m_dialog.own<fordialog>(*this);
    if (!dialog)
        return;
    dialog->setInSubProgram(isInSubProgram());
    dialog->setParam(m_param);
    // Any result but 1, the value of QDialog::Accepted, leaves m_param as it was.
    if (dialog->exec() != 1)
        return;
    m_param = dialog->getParam();
    update();
}

void formodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBodyPoint();
}

void formodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Starts from a default record, so nothing of the earlier parameters survives a load.
    m_param = forParam();
    readAttributes(element, AttributeTable(kForAttributes), m_param);
    loadBody(element);
}

void formodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    writeAttributes(element, AttributeTable(kForAttributes), m_param);
    saveBody(parent, doc, element);
}

// The name small at the top, the count on a badge centred on the whole width.
void formodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const int w = width(), h = height();
    painter->drawPixmap(0, 0, picture());
    QFont font;
    font.setPixelSize(10);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    painter->setPen(Qt::white);
    // drawText() takes the baseline, so the ascent is added to put the top of the text at h / 10.
    // The w / 24 moves the name right of centre, by 4 pixels at a width of 96.
    painter->drawText(QPoint((w - metrics.horizontalAdvance(name)) / 2 + w / 24, h / 10 + metrics.ascent()),
                      name);
    const QPixmap badge(QString::fromLatin1(kBadgePicture));
    // Leaves 4 pixels under the badge: a height of 60 and a badge 14 high give a top of 42.
    const int badgeTop = h - badge.height() - 4;
    painter->drawPixmap((w - badge.width()) / 2, badgeTop, badge);
    const QString count = badgeText();
    painter->setPen(Qt::black);
    painter->drawText(QPoint((w - metrics.horizontalAdvance(count)) / 2,
                             badgeTop + (badge.height() - metrics.height()) / 2 + metrics.ascent()),
                      count);
}

} // namespace flow
