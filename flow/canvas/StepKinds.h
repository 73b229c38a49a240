#pragma once
// The step classes of this stage: the main step, the condition and loop forms, the New Line
// step, and the plain step that every other type is until its own class lands.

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

// The condition form: a then-branch left, an else-branch right, saved as "left" and "right".
class ifmodule : public plainmodule
{
public:
    using plainmodule::plainmodule;
    void initCollisionPoints() override;
    QRect uniteSceneRect(int *left, int *top, int *right, int *bottom) override
    {
        return branchSceneRect(left, top, right, bottom);
    }
    void layoutNext() override { layoutBranches(); }
    void updateConnector() override { updateBranchConnectors(); }
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new ifmodule(*this); }
};

// The loop form: a body under the step, saved as "left".
class loopmodule : public plainmodule
{
public:
    using plainmodule::plainmodule;
    void initCollisionPoints() override;
    QRect uniteSceneRect(int *left, int *top, int *right, int *bottom) override
    {
        return bodySceneRect(left, top, right, bottom);
    }
    void layoutNext() override { layoutBody(); }
    void updateConnector() override { updateBodyConnector(); }
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
};

class formodule : public loopmodule
{
public:
    using loopmodule::loopmodule;
    supermodule *clone() override { return new formodule(*this); }
};

class whilemodule : public loopmodule
{
public:
    using loopmodule::loopmodule;
    supermodule *clone() override { return new whilemodule(*this); }
};

class forevermodule : public loopmodule
{
public:
    using loopmodule::loopmodule;
    supermodule *clone() override { return new forevermodule(*this); }
};

} // namespace flow
