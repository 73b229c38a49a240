#pragma once
// The nine AI patrol dialogs. All follow one pattern, told by a table per dialog: the form's
// rows, the integer fields with their ranges, the time field, the choice groups and the note;
// showing puts the record into the widgets, OK reads them all back and accepts.

#include "flow/dialogs/AiPatrolParam.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/FormRows.h"
#include "flow/dialogs/RangeValidators.h"
#include "flow/dialogs/superdialog.h"

#include <QButtonGroup>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>

#include <vector>

namespace flow {

template <class Param>
struct AiPatrolForm
{
    struct IntField
    {
        const char *object;
        int Param::*field;
        int bottom;
        int top;
    };
    struct Choice
    {
        const char *object;
        int id;
    };
    struct Group
    {
        const char *name;
        int Param::*field;
        std::vector<Choice> choices;
    };

    const char *context;
    DialogBackground background;
    const FormRow *rows;
    std::size_t rowCount;
    std::vector<IntField> ints;
    std::vector<Group> groups;
    // The seconds field, two decimals, 0 to timeTop; none when timeObject is null.
    const char *timeObject = nullptr;
    double Param::*time = nullptr;
    double timeTop = 0;
    // Set on the set-up dialog: the whole form in 14 px.
    const char *formLook = nullptr;
};

template <class Param>
class AiPatrolDialog : public superdialog
{
public:
    void setParam(const Param &param)
    {
        m_param = param;
        showParam();
    }
    void getParam(Param &param) const { param = m_param; }

    void OnOK() override
    {
        for (std::size_t g = 0; g < m_form.groups.size(); ++g)
            m_param.*m_form.groups[g].field = m_groups[g]->checkedId();
        for (const auto &row : m_form.ints)
            m_param.*row.field = fieldInt(this, row.object);
        if (m_form.timeObject)
            m_param.*m_form.time = fieldDouble(this, m_form.timeObject);
        m_param.comment = formWidget<QLineEdit>(this, "comment")->text();
        accept();
    }

    QButtonGroup *group(int g) const { return m_groups[g]; }

protected:
    AiPatrolDialog(int typeId, const AiPatrolForm<Param> &form) : superdialog(typeId), m_form(form)
    {
        setObjectName(QString::fromLatin1(form.context));
        setBackground(form.background);
        // The look first: the form fits its captions to the fonts the look gives them.
        if (form.formLook)
            setStyleSheet(QString::fromLatin1(form.formLook));
        buildForm(this, form.context, form.rows, form.rowCount);
        setupFrame();
        for (const auto &g : form.groups) {
            auto *buttons = new QButtonGroup(this);
            buttons->setObjectName(QString::fromLatin1(g.name));
            for (const auto &choice : g.choices)
                buttons->addButton(formWidget<QAbstractButton>(this, choice.object), choice.id);
            m_groups.push_back(buttons);
        }
        for (const auto &row : form.ints) {
            auto *edit = formWidget<QLineEdit>(this, row.object);
            edit->setValidator(new QIntValidator(row.bottom, row.top, edit));
        }
        if (form.timeObject) {
            auto *edit = formWidget<QLineEdit>(this, form.timeObject);
            edit->setValidator(new QDoubleValidator(0, form.timeTop, 2, edit));
        }
        connect(okButton(), &QPushButton::clicked, this, &AiPatrolDialog::OnOK);
    }

    virtual void showParam()
    {
        for (std::size_t g = 0; g < m_form.groups.size(); ++g)
            checkGroupButtonOr(m_groups[g], m_param.*m_form.groups[g].field, m_form.groups[g].choices.front().id);
        for (const auto &row : m_form.ints)
            setFieldText(this, row.object, QString::number(heldToField(this, row.object, m_param.*row.field)));
        if (m_form.timeObject)
            setFieldText(this, m_form.timeObject,
                         QString::asprintf("%.2f", heldToField(this, m_form.timeObject, m_param.*m_form.time)));
        setFieldText(this, "comment", m_param.comment);
    }

    Param m_param;

private:
    const AiPatrolForm<Param> &m_form;
    std::vector<QButtonGroup *> m_groups;
};

class AiPatrolInitDialog : public AiPatrolDialog<AiPatrolInitParam>
{
public:
    explicit AiPatrolInitDialog(int typeId);
};

// Lane patrol to a crosswalk: the crossing time counts only for the second crosswalk.
class AiPatrolRoad1Dialog : public AiPatrolDialog<AiPatrolRoadParam>
{
public:
    explicit AiPatrolRoad1Dialog(int typeId);
    void onCrosswalkButtonClicked(int id);

protected:
    void showParam() override;
};

class AiPatrolRoad2Dialog : public AiPatrolDialog<AiPatrolRoadParam>
{
public:
    explicit AiPatrolRoad2Dialog(int typeId);
};

class AiPatrolTime1Dialog : public AiPatrolDialog<AiPatrolTimeParam>
{
public:
    explicit AiPatrolTime1Dialog(int typeId);
};

class AiPatrolTime2Dialog : public AiPatrolDialog<AiPatrolTimeParam>
{
public:
    explicit AiPatrolTime2Dialog(int typeId);
};

class AiPatrolTurn1Dialog : public AiPatrolDialog<AiPatrolTurnParam>
{
public:
    explicit AiPatrolTurn1Dialog(int typeId);
};

class AiPatrolTurn2Dialog : public AiPatrolDialog<AiPatrolTurnParam>
{
public:
    explicit AiPatrolTurn2Dialog(int typeId);
};

class AiPatrolXLDialog : public AiPatrolDialog<AiPatrolPowerParam>
{
public:
    explicit AiPatrolXLDialog(int typeId);
};

class AiPatrolXXDialog : public AiPatrolDialog<AiPatrolPowerParam>
{
public:
    explicit AiPatrolXXDialog(int typeId);
};

} // namespace flow
