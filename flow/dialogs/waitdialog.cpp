/*
 * Edits one time in seconds, held as a float in m_value. showParam writes the value into the field
 * and OnOK reads it back, so typing changes nothing until the dialog is accepted.
 */
#include "flow/dialogs/waitdialog.h"
#include "flow/dialogs/RangeValidators.h"

#include <QLabel>
#include <QLineEdit>

namespace flow {

waitdialog::waitdialog(int typeId) : superdialog(typeId)
{
    setBackground(DialogBackground::Panel286);
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setGeometry(210, 120, 140, 24);
    m_lineEdit->setMaxLength(6);
    m_lineEdit->setStyleSheet(
        QStringLiteral("QLineEdit{border:none;border-image:url(:/chengxuming-nol-140x24.png);}"
                       "QLineEdit:enabled:hover,QLineEdit:enabled:focus{"
                       "border-image:url(:/chengxuming-pre-140x24.png);}"));
    auto *validator = new RangeDoubleValidator(0, 9.99, 3, m_lineEdit);
    // The field is read back in C notation, whatever the system's decimal separator.
    validator->setLocale(QLocale::c());
    m_lineEdit->setValidator(validator);
    m_label = new QLabel(tr("时间(秒):"), this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(40, 118, 161, 24);
    m_label->setStyleSheet(QStringLiteral("font: 16px;"));
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The background has set the size by now, which setupFrame needs for its buttons.
    setupFrame();
    showParam();
    connect(okButton(), &QPushButton::clicked, this, &waitdialog::OnOK);
}

void waitdialog::setParam(float seconds)
{
    m_value = seconds;
    showParam();
}

void waitdialog::showParam()
{
    // A plain %1 writes a decimal point in every locale, which matches the validator's C locale
    // and the toFloat in OnOK.
    m_lineEdit->setText(tr("%1").arg(heldToRange(m_lineEdit, double(m_value)), 0, 'g'));
}

void waitdialog::OnOK()
{
    // Text that is not a number reads as 0, so an empty field gives 0 seconds.
    m_value = m_lineEdit->text().toFloat();
    accept();
}

} // namespace flow
