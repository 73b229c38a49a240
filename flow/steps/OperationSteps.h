/*
 * Declares canvas steps that each hold their parameters, generate one assignment in C or Python,
 * and edit and save those parameters. The dialog is filled from the public members and the code is
 * built from them, so changing a member changes the next generated line. Three steps share
 * TitleFormStep for drawing and for the dialog holder; the random step draws its bounds on the
 * picture and derives from supermodule directly.
 */
#pragma once
// The steps of the operation family: calculation (up to four operands into a variable of any
// bank), random number, compare and logic (into a logic variable).

#include "flow/canvas/supermodule.h"
#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/OperationParam.h"
#include "flow/steps/KeptDialog.h"

namespace flow {

// The steps drawn in the title form: the picture and the name, no parameter.
class TitleFormStep : public supermodule
{
public:
    using supermodule::supermodule;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // Gives a null element; the derived steps write their data in saveElement() instead.
    QDomElement toElement() override { return QDomElement(); }
    StepDialog *keptDialog() const { return m_dialog.current(); }

protected:
    KeptDialog m_dialog;
};

class calculationmodule : public TitleFormStep
{
public:
    using TitleFormStep::TitleFormStep;
    QString getCCode() override { return expression() + QStringLiteral(";\n"); }
    QString getPythonCode() override { return expression() + QStringLiteral("\n"); }
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    // Copies through the copy constructor, param included, and hands the caller a bare pointer to
    // the new object.
    supermodule *clone() override { return new calculationmodule(*this); }

    calculationParam param;

private:
    QString expression() const;
};

class randommodule : public supermodule
{
public:
    using supermodule::supermodule;
    // The marker numbers follow the order in which text() supplies the values, high bound first,
    // so %2 before %1 puts the low bound first in the call.
    QString getCCode() override { return text("%3 = rng(%2, %1);\n"); }
    QString getPythonCode() override { return text("%3 = Volturn.rng(%2, %1)\n"); }
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new randommodule(*this); }
    QDomElement toElement() override { return QDomElement(); }
    StepDialog *keptDialog() const { return m_dialog.current(); }

    // The two bounds may be in either order, as text() sorts them; the defaults give rng(0, 99).
    int value1 = 0;
    int value2 = 99;
    int index = 0;

private:
    QString text(const char *pattern) const;
    KeptDialog m_dialog;
};

class comparemodule : public TitleFormStep
{
public:
    using TitleFormStep::TitleFormStep;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new comparemodule(*this); }

    compareParam param;
};

class logicmodule : public TitleFormStep
{
public:
    using TitleFormStep::TitleFormStep;
    QString getCCode() override { return line() + QStringLiteral(";\n"); }
    QString getPythonCode() override;
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new logicmodule(*this); }

    // The record type is shared with comparemodule, so logic takes its own starting values rather
    // than the record's plain defaults.
    compareParam param = compareParam::logicDefaults();

private:
    QString line() const;
};

} // namespace flow
