#pragma once
// The steps the canvas itself makes: the main step, the New Line step the layout breaks
// columns at, and the plain step of the common forms for a type without a class of its own.

#include "flow/canvas/supermodule.h"

namespace flow {

// A step of its registry entry with the common forms: no dialog, the common element, empty
// texts and the single "Next" attach point.
class plainmodule : public supermodule
{
public:
    using supermodule::supermodule;
    QString getCCode() override { return QString(); }
    QString getPythonCode() override { return QString(); }
    void openDialog() override {}
    void loadElement(const QDomElement &element) override { loadCommon(element); }
    void saveElement(QDomNode &parent, QDomDocument &doc) override { saveCommon(parent, doc); }
    supermodule *clone() override { return new plainmodule(*this); }
    QDomElement toElement() override { return QDomElement(); }
};

// Heads the main program.
class mainModule : public plainmodule
{
public:
    mainModule();
    QString getCCode() override { return QStringLiteral("void user_main()\n{\n"); }
    supermodule *clone() override { return nullptr; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
};

class newlinemodule : public plainmodule
{
public:
    using plainmodule::plainmodule;
    supermodule *clone() override { return new newlinemodule(*this); }
};

} // namespace flow
