/*
 * Takes one page number, with the same two limits used by the field's validator and by the final
 * check in OnOK. setValue stores a page and showValue puts it in the field; what the user types
 * reaches m_value only when OnOK accepts it.
 */
#include "flow/dialogs/playPageDialog.h"
#include "flow/dialogs/RangeValidators.h"

#include <QLabel>
#include <QLineEdit>

namespace flow {

struct playPageDialog::Form
{
    QLabel *label = nullptr;
    QLineEdit *lineEdit = nullptr;
};

playPageDialog::playPageDialog(int typeId) : superdialog(typeId), m_form(std::make_unique<Form>())
{
    m_value = kFirstPage;
    setupForm();
    // Has to come before showValue, which hands the field to heldToRange to fit the page to the
    // field's range.
    m_form->lineEdit->setValidator(new RangeIntValidator(kFirstPage, kLastPage, this));
    setBackground(DialogBackground::Panel286);
    setupFrame();
    showValue();
    connect(okButton(), &QPushButton::clicked, this, &playPageDialog::OnOK);
}

// Defined here, where Form is complete: unique_ptr cannot delete the type that the header only
// declares.
playPageDialog::~playPageDialog() = default;

void playPageDialog::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("playPageDialog"));
    resize(480, 286);
    m_form->label = new QLabel(this);
    m_form->label->setObjectName(QStringLiteral("label"));
    m_form->label->setGeometry(40, 108, 141, 24);
    m_form->label->setStyleSheet(QStringLiteral("font: 16px;"));
    m_form->label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_form->lineEdit = new QLineEdit(this);
    m_form->lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_form->lineEdit->setGeometry(190, 110, 140, 24);
    m_form->lineEdit->setStyleSheet(QStringLiteral(
        "QLineEdit{border:none;border-image:url(:/chengxuming-nol-140x24.png);}"
        "QLineEdit:enabled:hover,QLineEdit:enabled:focus{border-image:url(:/chengxuming-pre-140x24.png);}"));
    m_form->lineEdit->setMaxLength(6);
    m_form->label->setText(tr("页数："));
}

QLineEdit *playPageDialog::pageEdit() const
{
    return m_form->lineEdit;
}

void playPageDialog::setValue(int page)
{
    // Stored as given, while only the shown text is held to the range; value() returns this page
    // until OK replaces it.
    m_value = page;
    showValue();
}

void playPageDialog::showValue()
{
    m_form->lineEdit->setText(tr("%1").arg(heldToRange(m_form->lineEdit, m_value)));
}

void playPageDialog::OnOK()
{
    // The validator lets an empty field and numbers such as 129 stand while typing; the step
    // would write play_page(0) or play_page(129), which no page answers.
    bool ok = false;
    const int page = m_form->lineEdit->text().toInt(&ok);
    if (!ok || page < kFirstPage || page > kLastPage) {
        m_form->lineEdit->setFocus();
        // With the refused text selected, the next key typed replaces it.
        m_form->lineEdit->selectAll();
        return;
    }
    m_value = page;
    accept();
}

} // namespace flow
