/*
 * Maps the step interface onto two sets of supermodule helpers, one for branches and one for a
 * body, which do the layout, connectors, extent and storage. Program text and dialog are empty at
 * this level, so a subclass that keeps these overrides writes nothing. The three loop classes
 * differ only in their type and their clone.
 */
#pragma once
// The condition and loop steps in their common forms: a condition holds a then-branch left and
// an else-branch right, saved as "left" and "right"; a loop holds its body, saved as "left".

#include "flow/canvas/supermodule.h"

namespace flow {

class ifmodule : public supermodule
{
public:
    using supermodule::supermodule;
    QString getCCode() override { return QString(); }
    QString getPythonCode() override { return QString(); }
    void openDialog() override {}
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
    // Gives a null element; storing goes through saveElement, which has the parent and the
    // document it needs.
    QDomElement toElement() override { return QDomElement(); }
};

// Does not override clone, so each loop class below creates its own type.
class loopmodule : public supermodule
{
public:
    using supermodule::supermodule;
    QString getCCode() override { return QString(); }
    QString getPythonCode() override { return QString(); }
    void openDialog() override {}
    void initCollisionPoints() override;
    QRect uniteSceneRect(int *left, int *top, int *right, int *bottom) override
    {
        return bodySceneRect(left, top, right, bottom);
    }
    void layoutNext() override { layoutBody(); }
    void updateConnector() override { updateBodyConnector(); }
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    QDomElement toElement() override { return QDomElement(); }
};

class formodule : public loopmodule
{
public:
    using loopmodule::loopmodule;
    // A class derived from this one must override clone again, or its copies would be plain
    // formodule objects.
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
