#pragma once
// The steps that read a result (image label, voice command, colour, remote keys) in one of
// three forms: 0 into a variable, 1 as an if with a then- and an else-chain, 2 as a loop with
// a body. A new step is form 0; an accepted dialog or a file gives the others.

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/ConditionFormParams.h"
#include "flow/steps/KeptDialog.h"
#include "flow/steps/RecordAttributes.h"

#include <QDebug>
#include <QPixmap>
#include <QStringList>

namespace flow {

template <class Param>
struct ConditionFormKind
{
    // C patterns of forms 0, 1 and 2; the Python patterns likewise.
    const char *cText[3];
    const char *pythonText[3];
    // %1, %2, ... of form 0, and of forms 1 and 2.
    QStringList (*assignment)(const Param &);
    QStringList (*comparison)(const Param &);
    AttributeTable<Param> attributes;
    // The picture of forms 1 and 2.
    const char *formPicture;
};

// The comparisons a loaded step may carry into the program.
bool isComparison(const QString &operation);

// What the four steps share: texts by form, form layout, element and picture.
class ConditionFormBase : public supermodule
{
public:
    using supermodule::supermodule;

    int form() const { return m_form; }
    void updateConnector() override;
    QRect uniteSceneRect(int *left, int *top, int *right, int *bottom) override;
    void layoutNext() override;
    QDomElement toElement() override { return QDomElement(); }
    StepDialog *keptDialog() const { return m_dialog.current(); }
    // The picture drawn, which follows the form.
    const QPixmap &formPixmap() const { return m_formPixmap; }

protected:
    // Takes the form's picture and attach points and lays the step out again.
    void applyConditionForm(int form, const char *formPicture);
    // The form's C or Python text around the chains.
    QString formText(const QString &head, bool python) const;
    void saveChains(QDomNode &parent, QDomDocument &doc, QDomElement &element);
    void loadChains(const QDomElement &element);
    void dropExtraPoints();
    // After an accepted dialog: the new form, and the chain laid out around it.
    void takeForm(int form, const char *formPicture);

    KeptDialog m_dialog;

private:
    int m_form = 0;
    QPixmap m_formPixmap;
};

template <class Step, class Param>
class ConditionFormStep : public ConditionFormBase
{
public:
    ConditionFormStep(int typeId, const QString &iconPath, const QString &picturePath, const QString &name)
        : ConditionFormBase(typeId, iconPath, picturePath, name)
    {
        applyConditionForm(0, nullptr);
    }

    QString getCCode() override { return text(false); }
    QString getPythonCode() override { return text(true); }

    void saveElement(QDomNode &parent, QDomDocument &doc) override
    {
        QDomElement element = saveCommon(parent, doc);
        writeAttributes(element, kind().attributes, param);
        saveChains(parent, doc, element);
    }
    void loadElement(const QDomElement &element) override
    {
        loadCommon(element);
        readAttributes(element, kind().attributes, param);
        if (!isComparison(param.operation)) {
            qWarning().noquote() << name << "step: the comparison" << param.operation
                                 << "is none of the six; the step compares with ==";
            param.operation = QStringLiteral("==");
        }
        applyConditionForm(param.conditionType, kind().formPicture);
        loadChains(element);
    }
    supermodule *clone() override { return new Step(static_cast<const Step &>(*this)); }

    Param param;

protected:
    static const ConditionFormKind<Param> &kind() { return Step::kKind; }
    void takeDialogForm() { takeForm(param.conditionType, kind().formPicture); }

private:
    QString text(bool python) const
    {
        const int f = param.conditionType;
        if (f < 0 || f > 2)
            return QString();
        const QStringList values = f == 0 ? kind().assignment(param) : kind().comparison(param);
        QString head = QString::fromUtf8(python ? kind().pythonText[f] : kind().cText[f]);
        // One pass, so that no value is read as a placeholder.
        switch (values.size()) {
        case 1:
            head = head.arg(values.at(0));
            break;
        case 2:
            head = head.arg(values.at(0), values.at(1));
            break;
        case 3:
            head = head.arg(values.at(0), values.at(1), values.at(2));
            break;
        default:
            break;
        }
        return formText(head, python);
    }
};

class imageModule : public ConditionFormStep<imageModule, imageParam>
{
public:
    using ConditionFormStep::ConditionFormStep;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    static const ConditionFormKind<imageParam> kKind;
};

class voiceModule : public ConditionFormStep<voiceModule, voiceParam>
{
public:
    using ConditionFormStep::ConditionFormStep;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    static const ConditionFormKind<voiceParam> kKind;
};

class colormodule : public ConditionFormStep<colormodule, colorParam>
{
public:
    using ConditionFormStep::ConditionFormStep;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    // The port, and in forms 1 and 2 a blank and the colour's name.
    QString badgeText() const;
    static const ConditionFormKind<colorParam> kKind;
};

class telecontrollerModule : public ConditionFormStep<telecontrollerModule, telecontrollerParam>
{
public:
    using ConditionFormStep::ConditionFormStep;
    void openDialog() override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    static const ConditionFormKind<telecontrollerParam> kKind;
};

} // namespace flow
