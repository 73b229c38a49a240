/*
 * Writes, edits, stores and paints a loop that is governed by a condition. m_param holds the
 * condition for the texts, the dialog and the XML, while the body hangs on m_pLeft. As in the if
 * step, the header functions open the block and the text methods here close it.
 */
#include "flow/steps/whilemodule.h"

#include "flow/dialogs/whiledialog.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>
#include "flow/steps/ChainText.h"
#include "flow/steps/ConditionText.h"

#include <QDebug>

namespace flow {

QString whilemodule::getCCode()
{
    return conditionCHeader("while", m_param) + chainCText(m_pLeft) + QStringLiteral("\n}\n");
}

QString whilemodule::getPythonCode()
{
    return pythonJoins(conditionPythonHeader("while", m_param) + pythonBlock(m_pLeft)
                       + QStringLiteral("\n}\n"));
}

void whilemodule::openDialog()
{
    whiledialog *dialog = m_dialog.own<whiledialog>(*this);
    if (!dialog)
        return;
    dialog->setParam(&m_param.first, &m_param.second, m_param.b2, isInSubProgram());
    // The log line below runs after a cancel as well. Its getCCode() call writes the whole body
    // too, with the side effects of the steps in it, such as counted loops raising forLoopCounter.
    if (dialog->exec() == 1) {
        dialog->getParam(&m_param.first, &m_param.second, &m_param.b2);
        update();
    }
    // The condition as it stands after the run, for the log.
    qDebug().noquote() << getCCode();
}

void whilemodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBodyPoint();
}

void whilemodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    // Replaces the whole condition before the body is loaded.
    m_param = loadConditions(element);
    loadBody(element);
}

void whilemodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    saveConditions(element, m_param);
    saveBody(parent, doc, element);
}

void whilemodule::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->drawPixmap(0, 0, picture());
    paintCentredName(painter, width(), height(), name, 14);
}

} // namespace flow
