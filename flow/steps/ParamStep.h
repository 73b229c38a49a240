#pragma once
// The shape of the steps that keep one record, run their own dialog class and write plain
// call lines: the kind's row gives the C lines, the attributes, the badge picture and the
// badge text. The Python lines are the same calls on the Volturn module without semicolons.

#include "flow/canvas/supermodule.h"
#include "flow/steps/KeptDialog.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QPainter>
#include <QStringList>

namespace flow {

template <class Param>
struct ParamKind
{
    // The C text: complete lines, each a call or an assignment of a call.
    QString (*cText)(const Param &);
    AttributeTable<Param> attributes;
    const char *badge;
    QString (*badgeText)(const Param &);
};

// "f(a);\n" becomes "Volturn.f(a)\n", "x = f(a);\n" becomes "x = Volturn.f(a)\n"; an LED
// picture "(LedMaritx){{r0,...}}" becomes the list "[r0,...]".
QString pythonCalls(const QString &cText);

template <class Step, class Param>
class ParamStep : public supermodule
{
public:
    using supermodule::supermodule;

    QString getCCode() override { return kind().cText(param); }
    QString getPythonCode() override { return pythonCalls(kind().cText(param)); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        supermodule::paint(painter, option, widget);
        paintBadge(painter, width(), height(), QString::fromLatin1(kind().badge), badgeText());
    }
    QString badgeText() const { return kind().badgeText(param); }

    void saveElement(QDomNode &parent, QDomDocument &doc) override
    {
        QDomElement element = saveCommon(parent, doc);
        writeOwn(element);
    }
    void loadElement(const QDomElement &element) override
    {
        loadCommon(element);
        readOwn(element);
    }

    supermodule *clone() override { return new Step(static_cast<const Step &>(*this)); }
    QDomElement toElement() override { return QDomElement(); }

    StepDialog *keptDialog() const { return m_dialog.current(); }

    Param param;

protected:
    static const ParamKind<Param> &kind() { return Step::kKind; }
    // The own attributes; a record with a value the table cannot hold writes it itself.
    virtual void writeOwn(QDomElement &element) { writeAttributes(element, kind().attributes, param); }
    virtual void readOwn(const QDomElement &element) { readAttributes(element, kind().attributes, param); }

    KeptDialog m_dialog;
};

} // namespace flow
