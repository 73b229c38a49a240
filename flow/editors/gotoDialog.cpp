/*
 * Lays out a small popup with a line field and two buttons and passes the chosen line on through
 * gotoSignal, leaving the jump to whoever is connected.
 */
#include "flow/editors/gotoDialog.h"

#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace flow {

gotoDialog::gotoDialog(QWidget *parent)
    : EditorPopup(QStringLiteral("gotoDialog"), QStringLiteral(":/tiaozhuan-tankuang-bg-400x158.png"), QSize(400, 158),
                  parent)
{
    label_2 = addLabel("label_2", QRect(15, 60, 81, 24));
    label_2->setStyleSheet(QStringLiteral("font: 16px;"));
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lineEdit = addLineEdit("lineEdit", QRect(100, 60, 140, 24));
    // The range 1 to 999999 reaches the receiver as 0 to 999998; the field owns the validator and
    // deletes it.
    lineEdit->setValidator(new QIntValidator(1, 999999, lineEdit));
    btn_ok = addButton("btn_ok", QRect(270, 50, 75, 23));
    btn_cancel = addButton("btn_cancel", QRect(270, 90, 75, 23));
    retranslateUi();

    connect(btn_ok, &QPushButton::clicked, this, &gotoDialog::OnGoto);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::close);
}

void gotoDialog::retranslateUi()
{
    label->setText(tr("跳转"));
    label_2->setText(tr("行号："));
    btn_ok->setText(tr("确定"));
    btn_cancel->setText(tr("取消"));
}

// Entering 12 sends 11, and the popup is not closed here.
void gotoDialog::OnGoto()
{
    // Text that is no number, the empty field included, reads as 0.
    emit gotoSignal(lineEdit->text().toInt() - 1);
}

} // namespace flow
