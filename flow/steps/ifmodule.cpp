/*
 * Writes, edits, stores and paints a step that chooses between two chains, m_pLeft and m_pRight.
 * The condition is one record, m_param, which the dialog, the XML functions and the text headers
 * all use. The headers open the first block and the methods here close it, so the braces on both
 * sides must change together.
 */
#include "flow/steps/ifmodule.h"

#include "flow/dialogs/ifdialog.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>
#include "flow/steps/ChainText.h"
#include "flow/steps/ConditionText.h"

namespace flow {

QString ifmodule::getCCode()
{
    QString text = conditionCHeader("if", m_param) + chainCText(m_pLeft);
    // With no right chain the else is left out, and the closing brace below then ends the
    // then-block instead of the else-block.
    if (m_pRight)
        text += QStringLiteral("\n}\nelse\n{\n") + chainCText(m_pRight);
    return text + QStringLiteral("\n}\n");
}

// Python has no empty block, so the else part is always written, with pass when it is empty.
QString ifmodule::getPythonCode()
{
    const QString text = conditionPythonHeader("if", m_param) + pythonBlock(m_pLeft)
                         + QStringLiteral("}\nelse:{\n") + pythonBlock(m_pRight)
                         + QStringLiteral("\n}\n");
    // Runs last, over the finished text, so it also covers what the nested chains wrote.
    return pythonJoins(text);
}

void ifmodule::openDialog()
{
    ifdialog *dialog = m_dialog.own<ifdialog>(*this);
    if (!dialog)
        return;
    dialog->setConditions(m_param.first, m_param.second, m_param.b2, isInSubProgram());
    if (dialog->exec() != 1)
        return;
    dialog->getConditions(&m_param.first, &m_param.second, &m_param.b2);
    update();
}

void ifmodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBranchPoints();
}

void ifmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // The whole record is replaced, so no part of the former condition remains.
    m_param = loadConditions(element);
    loadBranches(element);
}

void ifmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    saveConditions(element, m_param);
    saveBranches(parent, doc, element);
}

void ifmodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, picture());
    paintCentredName(painter, width(), height(), name, 14);
}

} // namespace flow
