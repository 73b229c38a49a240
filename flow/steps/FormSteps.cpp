/*
 * Places the connection points of conditions and loops and loads and saves them, with the common
 * part first and the branches or body after it.
 */
#include "flow/steps/FormSteps.h"

namespace flow {

void ifmodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBranchPoints();
}

void ifmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    loadBranches(element);
}

void ifmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    // The order matters: saveBranches needs the element that saveCommon returns, as saveBody does
    // for a loop.
    QDomElement element = saveCommon(parent, doc);
    saveBranches(parent, doc, element);
}

void loopmodule::initCollisionPoints()
{
    supermodule::initCollisionPoints();
    addBodyPoint();
}

void loopmodule::loadElement(const QDomElement &element)
{
    loadCommon(element);
    loadBody(element);
}

void loopmodule::saveElement(QDomNode &parent, QDomDocument &doc)
{
    QDomElement element = saveCommon(parent, doc);
    saveBody(parent, doc, element);
}

} // namespace flow
