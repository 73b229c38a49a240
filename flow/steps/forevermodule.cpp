/*
 * Wraps the chain of steps that starts at m_pLeft in an endless loop for both programs, and loads
 * and saves that body along with the step.
 */
#include "flow/steps/forevermodule.h"

#include "flow/steps/ChainText.h"

namespace flow {

QString forevermodule::getCCode()
{
    return QStringLiteral("while(1)\n{\n") + chainCText(m_pLeft) + QStringLiteral("\n}\n");
}

QString forevermodule::getPythonCode()
{
    return QStringLiteral("while(1):\n{\n") + pythonBlock(m_pLeft) + QStringLiteral("\n}\n");
}

void forevermodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBodyPoint();
}

void forevermodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    loadBody(element);
}

void forevermodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    // Needs the element that saveCommon has just made, so it comes second.
    saveBody(parent, doc, element);
}

} // namespace flow
