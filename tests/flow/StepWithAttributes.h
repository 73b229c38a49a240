#pragma once
// A step as a chart file gives it: made by the factory from its registry entry, then read from
// an element with these attributes over its defaults, without children.

#include "flow/canvas/StepFactory.h"
#include "flow/canvas/supermodule.h"

#include <QDomDocument>
#include <QList>
#include <QPair>
#include <QString>

inline flow::supermodule *stepWith(int typeId, const QList<QPair<QString, QString>> &attributes = {})
{
    flow::supermodule *step = flow::createModuleById(typeId);
    if (!step)
        return nullptr;
    QDomDocument doc;
    QDomElement element = doc.createElement(QStringLiteral("module"));
    element.setAttribute(QStringLiteral("id"), typeId);
    for (const auto &attribute : attributes)
        element.setAttribute(attribute.first, attribute.second);
    step->loadElement(element);
    return step;
}
