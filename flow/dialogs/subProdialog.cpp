/*
 * Edits four arguments, each either a number or a reference to a variable. m_params holds the
 * stored state and showParam displays it. onVariableBox handles a change of one tick box and works
 * on m_params directly, whereas typed numbers are read from the fields only in OnOK. Ongoto leaves
 * by another way: it signals that the sub-program is to be opened and closes the dialog without
 * reading the fields.
 */
#include "flow/dialogs/subProdialog.h"

#include "flow/core/VariableDatabase.h"
#include "flow/dialogs/DialogStyles.h"
#include "flow/dialogs/OperandWidgets.h"
#include "flow/dialogs/RangeValidators.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace flow {

namespace {

const char *const kCaptions[subProdialog::kArguments] = {
    QT_TRANSLATE_NOOP("flow::subProdialog", "参数一"), QT_TRANSLATE_NOOP("flow::subProdialog", "参数二"),
    QT_TRANSLATE_NOOP("flow::subProdialog", "参数三"), QT_TRANSLATE_NOOP("flow::subProdialog", "参数四"),
};
// Indexed by argument like the captions and their rectangles, so the three tables must keep the
// same order.
const int kEditTops[subProdialog::kArguments] = {86, 130, 174, 218};
// Wide enough for the English captions ("Parameter 1"), up to the edits.
const QRect kCaptionRects[subProdialog::kArguments] = {
    {80, 83, 84, 31}, {80, 125, 84, 31}, {80, 170, 84, 31}, {80, 210, 84, 31}};

} // namespace

subProdialog::subProdialog(int typeId) : superdialog(typeId)
{
    setObjectName(QStringLiteral("subProdialog"));
    setBackground(DialogBackground::Panel390);
    for (int n = 0; n < kArguments; ++n) {
        m_edits[n] = new QLineEdit(this);
        // Object names count from 1 while the arrays count from 0: m_edits[0] is lineEdit_1.
        m_edits[n]->setObjectName(QStringLiteral("lineEdit_%1").arg(n + 1));
        m_edits[n]->setGeometry(165, kEditTops[n], 140, 24);
        m_edits[n]->setStyleSheet(operandBoxStyle());
        auto *validator = new RangeDoubleValidator(m_edits[n]);
        // The C locale fixes the point as the decimal sign, whatever the system's own locale uses.
        validator->setLocale(QLocale::c());
        m_edits[n]->setValidator(validator);
        m_boxes[n] = new QCheckBox(tr("引用变量"), this);
        m_boxes[n]->setObjectName(QStringLiteral("checkBox%1_var").arg(n + 1));
        // Wide enough for "Reference variable".
        m_boxes[n]->setGeometry(325, kEditTops[n], 145, 20);
        m_boxes[n]->setStyleSheet(checkBoxStyleSheet());
        fitCaption(m_boxes[n], m_boxes[n]->text(), 26, 14);
        auto *caption = new QLabel(tr(kCaptions[n]), this);
        caption->setObjectName(n == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(n + 1));
        caption->setGeometry(kCaptionRects[n]);
        fitCaption(caption, caption->text());
    }
    m_edits[0]->setMaxLength(kFirstArgumentLength);
    auto *edit = new QPushButton(tr("编辑"), this);
    edit->setObjectName(QStringLiteral("btn_goto"));
    edit->setGeometry(80, 260, 74, 24);
    // Push buttons in a dialog are auto-default unless told otherwise, so Enter in a field could
    // press this one and leave the dialog.
    edit->setAutoDefault(false);
    edit->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/zengjiatiaojian-nol74x24.png);"
                                       "background:transparent;border:none;color:white;}"
                                       "QPushButton:pressed{border-image:url(:/zengjiatiaojian-pre74x24.png);}"));
    setupFrame();
    connect(okButton(), &QPushButton::clicked, this, &subProdialog::OnOK);
    connect(m_boxes[0], &QCheckBox::clicked, this, &subProdialog::OnVar1);
    connect(m_boxes[1], &QCheckBox::clicked, this, &subProdialog::OnVar2);
    connect(m_boxes[2], &QCheckBox::clicked, this, &subProdialog::OnVar3);
    connect(m_boxes[3], &QCheckBox::clicked, this, &subProdialog::OnVar4);
    connect(edit, &QPushButton::clicked, this, &subProdialog::Ongoto);
    showParam();
}

void subProdialog::setParam(subProParam p1, subProParam p2, subProParam p3, subProParam p4)
{
    m_params[0] = p1;
    m_params[1] = p2;
    m_params[2] = p3;
    m_params[3] = p4;
    showParam();
}

void subProdialog::getParam(subProParam *p1, subProParam *p2, subProParam *p3, subProParam *p4) const
{
    *p1 = m_params[0];
    *p2 = m_params[1];
    *p3 = m_params[2];
    *p4 = m_params[3];
}

void subProdialog::showParam()
{
    for (int n = 0; n < kArguments; ++n) {
        const subProParam &param = m_params[n];
        m_boxes[n]->setChecked(param.bVar);
        m_edits[n]->setEnabled(!param.bVar);
        // setText is not checked by the validator, which is why a field meant for numbers can show
        // a variable's name. The field is disabled meanwhile, so the name cannot be edited as
        // text.
        m_edits[n]->setText(param.bVar ? variableDisplayName(param.type, param.index) : shownNumber(param.value));
    }
}

void subProdialog::onVariableBox(int n)
{
    subProParam &param = m_params[n];
    if (m_boxes[n]->isChecked()) {
        // The present index and type go in, and the name shown is made from them afterwards. If no
        // variable is chosen the tick is taken back and the field keeps its text.
        if (chooseVariable(param.index, param.type, inSubProgram()))
            m_edits[n]->setText(variableDisplayName(param.type, param.index));
        else
            m_boxes[n]->setChecked(false);
    } else {
        // Shows the last stored number, not what was typed before the tick: with 5 stored and 8
        // typed, ticking and then unticking shows 5.
        m_edits[n]->setText(shownNumber(param.value));
    }
    // Read from the box again, because a choice that was given up has just unticked it.
    m_edits[n]->setEnabled(!m_boxes[n]->isChecked());
}

void subProdialog::OnOK()
{
    for (int n = 0; n < kArguments; ++n) {
        m_params[n].bVar = m_boxes[n]->isChecked();
        // With the box ticked the field holds a name, not a number, so 0 is stored instead of
        // reading it. The variable's type and index need no copying, as onVariableBox has already
        // updated them.
        m_params[n].value = m_params[n].bVar ? 0.0f : boxNumber(m_edits[n]);
    }
    accept();
}

void subProdialog::Ongoto()
{
    // Emitted before close, so directly connected slots run while the dialog is still open.
    emit gotoSubprogram();
    close();
}

} // namespace flow
