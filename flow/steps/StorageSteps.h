#pragma once
// The advanced page's output and storage steps (digital output, EEPROM read and write, each
// with its value on the advanced strip), the custom-code step and the note step (their remark
// drawn beside them; the note writes nothing).

#include "flow/canvas/supermodule.h"
#include "flow/dialogs/OperationParam.h"
#include "flow/steps/KeptDialog.h"
#include "flow/steps/RecordStep.h"

namespace flow {

// A step that shows one value on the advanced strip under its name.
class AdvancedStripStep : public supermodule
{
public:
    using supermodule::supermodule;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    QDomElement toElement() override { return QDomElement(); }
    StepDialog *keptDialog() const { return m_dialog.current(); }
    virtual QString stripText() const = 0;

protected:
    KeptDialog m_dialog;
};

class mathOutputmodule : public AdvancedStripStep
{
public:
    using AdvancedStripStep::AdvancedStripStep;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new mathOutputmodule(*this); }
    QString stripText() const override;

    int value = 0;
    bool open = false;
};

class readEeprommodule : public AdvancedStripStep
{
public:
    using AdvancedStripStep::AdvancedStripStep;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new readEeprommodule(*this); }
    QString stripText() const override { return QString::number(address); }

    int address = 0;
    int index = 0;
};

class writeEeprommodule : public AdvancedStripStep
{
public:
    using AdvancedStripStep::AdvancedStripStep;
    QString getCCode() override;
    QString getPythonCode() override;
    void openDialog() override;
    void loadElement(const QDomElement &element) override;
    void saveElement(QDomNode &parent, QDomDocument &doc) override;
    supermodule *clone() override { return new writeEeprommodule(*this); }
    QString stripText() const override;

    writeEepromParam param;

private:
    QString written() const;
};

struct CustomCodeParam
{
    QString comment;
    QString code;
};

struct NotesParam
{
    QString notes;
};

// The user's lines between two line breaks, the same in both programs; the remark never.
class custommodule : public RecordStep<custommodule, CustomCodeParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<CustomCodeParam> kKind;
    void openDialog() override;
    supermodule *clone() override { return new custommodule(*this); }
    StepDialog *ownDialog() const { return m_own.current(); }

private:
    KeptDialog m_own;
};

class notesmodule : public RecordStep<notesmodule, NotesParam>
{
public:
    using RecordStep::RecordStep;
    static const RecordKind<NotesParam> kKind;
    void openDialog() override;
    supermodule *clone() override { return new notesmodule(*this); }
    StepDialog *ownDialog() const { return m_own.current(); }

private:
    KeptDialog m_own;
};

} // namespace flow
