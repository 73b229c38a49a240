#pragma once
// The shape shared by the steps whose parameters are one record and whose text is one call:
// the kind's table gives the C and Python lines, the placeholder values, the attributes and the
// look; the step keeps the record, its dialog and nothing else.

#include "flow/canvas/supermodule.h"
#include "flow/steps/KeptDialog.h"
#include "flow/steps/RecordAttributes.h"
#include "flow/steps/StepPainting.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QStringList>

namespace flow {

template <class Param>
struct RecordKind
{
    const char *cText;
    const char *pythonText;
    // The values of %1, %2, ... in turn; variable operands by code name, which records a use.
    QStringList (*arguments)(const Param &);
    AttributeTable<Param> attributes;
    // Set for the kinds that draw their comment beside the picture...
    QString Param::*comment;
    // ...and for those that show their port on a sensor badge.
    int Param::*badgePort;
};

// The badge the sensor-like steps show their port on.
inline const char *const kSensorBadge = ":/chuanganqimokuai-40x14.png";

// Fills %1, %2, ... of the text with the values in turn.
inline QString fillText(const char *text, const QStringList &values)
{
    QString filled = QString::fromUtf8(text);
    for (const QString &value : values)
        filled = filled.arg(value);
    return filled;
}

template <class Step, class Param>
class RecordStep : public supermodule
{
public:
    RecordStep(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
        : supermodule(typeId, iconPath, picturePath, name)
    {
        if (kind().comment)
            setFlag(ItemSendsGeometryChanges);
    }

    QString getCCode() override { return fillText(kind().cText, kind().arguments(param)); }
    QString getPythonCode() override { return fillText(kind().pythonText, kind().arguments(param)); }

    // Neither these steps nor their dialogs know of sub-programs: no parameter variables.
    void openDialog() override { m_dialog.run(*this, param, false); }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override
    {
        if (kind().comment) {
            painter->drawPixmap(0, 0, picture());
            paintCentredName(painter, width(), height(), name, 14);
            paintComment(painter, width(), height(), param.*kind().comment);
        } else {
            supermodule::paint(painter, option, widget);
            if (kind().badgePort)
                paintBadge(painter, width(), height(), QString::fromLatin1(kSensorBadge),
                           QString::number(param.*kind().badgePort));
        }
    }

    // The comment lies right of the 140x40 rect that the canvas and its layout know as the
    // step's: it is repainted by hand wherever the step moves, shows or hides.
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override
    {
        if (!kind().comment)
            return supermodule::itemChange(change, value);
        switch (change) {
        case ItemFlagsChange:
            return supermodule::itemChange(change, value.toUInt() | ItemSendsGeometryChanges);
        case ItemPositionChange:
        case ItemPositionHasChanged:
        case ItemVisibleHasChanged:
        case ItemOpacityHasChanged:
            updateComment();
            break;
        default:
            break;
        }
        return supermodule::itemChange(change, value);
    }

    void saveElement(QDomNode &parent, QDomDocument &doc) override
    {
        QDomElement element = saveCommon(parent, doc);
        writeOwn(element);
    }
    void loadElement(const QDomElement &element) override
    {
        loadCommon(element);
        updateComment();
        readOwn(element);
        updateComment();
    }

    supermodule *clone() override { return new Step(static_cast<const Step &>(*this)); }
    QDomElement toElement() override { return QDomElement(); }

    StepDialog *keptDialog() const { return m_dialog.current(); }

    Param param;

protected:
    static const RecordKind<Param> &kind() { return Step::kKind; }
    // For the kinds that run a dialog class of their own instead of the record seam.
    KeptDialog &keptDialogs() { return m_dialog; }
    // The own attributes; a record that nests operands writes them itself.
    virtual void writeOwn(QDomElement &element) { writeAttributes(element, kind().attributes, param); }
    virtual void readOwn(const QDomElement &element) { readAttributes(element, kind().attributes, param); }

private:
    void updateComment()
    {
        // Only kinds with a comment draw beside the picture.
        if (scene() && kind().comment)
            scene()->update(mapRectToScene(commentRect(width(), height(), param.*kind().comment)));
    }

    KeptDialog m_dialog;
};

} // namespace flow
