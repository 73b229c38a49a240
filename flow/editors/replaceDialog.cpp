/*
 * Builds the find-and-replace popup and turns its button clicks into two signals that carry the
 * text and the options; the searching and replacing are left to whoever receives them. OnNext and
 * OnReplace both hand on one flag shared by all instances, which tells the receiver whether to go
 * on or start afresh. OnNext sets it, and a change of the sought text or of an option clears it.
 */
#include "flow/editors/replaceDialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace flow {

namespace {
bool sReplaceSearchStarted = false;
}

bool replaceDialog::replaceSearchStarted()
{
    return sReplaceSearchStarted;
}

void replaceDialog::setReplaceSearchStarted(bool started)
{
    sReplaceSearchStarted = started;
}

replaceDialog::replaceDialog(QWidget *parent)
    : EditorPopup(QStringLiteral("replaceDialog"), QStringLiteral(":/tihuan-tankuang-bg-400x238.png"), QSize(400, 238),
                  parent)
{
    label_2 = addLabel("label_2", QRect(55, 51, 54, 20));
    label_3 = addLabel("label_3", QRect(55, 88, 54, 20));
    lineEdit_old = addLineEdit("lineEdit_old", QRect(120, 45, 140, 24));
    lineEdit_new = addLineEdit("lineEdit_new", QRect(120, 85, 140, 24));
    btn_next = addButton("btn_next", QRect(300, 45, 75, 24));
    btn_replace = addButton("btn_replace", QRect(300, 85, 75, 23));
    btn_replaceAll = addButton("btn_replaceAll", QRect(300, 125, 75, 23));
    btn_cancel = addButton("btn_cancel", QRect(300, 165, 75, 23));
    checkBox_whole = addCheckBox("checkBox_whole", QRect(60, 140, 71, 24), true);
    checkBox_caseSen = addCheckBox("checkBox_caseSen", QRect(150, 140, 111, 24), false);
    // Has to follow the creation of the widgets, since it sets their texts through the member
    // pointers.
    retranslateUi();

    connect(btn_next, &QPushButton::clicked, this, &replaceDialog::OnNext);
    connect(btn_replace, &QPushButton::clicked, this, &replaceDialog::OnReplace);
    connect(btn_replaceAll, &QPushButton::clicked, this, &replaceDialog::OnReplace);
    connect(btn_cancel, &QPushButton::clicked, this, &QDialog::close);
    // The replacement text is no part of the search, so editing it continues the search.
    connect(lineEdit_old, &QLineEdit::textChanged, this, [] { sReplaceSearchStarted = false; });
    // clicked comes from the user's action, not from setChecked, so ticking a box in code leaves a
    // running search as it is.
    for (QCheckBox *box : {checkBox_caseSen, checkBox_whole})
        connect(box, &QCheckBox::clicked, this, [] { sReplaceSearchStarted = false; });
}

void replaceDialog::retranslateUi()
{
    label->setText(tr("替换"));
    label_2->setText(tr("查找内容："));
    label_3->setText(tr("替换为："));
    btn_next->setText(tr("查找下一个"));
    btn_replace->setText(tr("替换"));
    btn_replaceAll->setText(tr("全部替换"));
    btn_cancel->setText(tr("取消"));
    checkBox_whole->setText(tr("全字匹配"));
    checkBox_caseSen->setText(tr("区分大小写"));
}

void replaceDialog::OnNext()
{
    // The fixed true fills bUp, as this dialog offers no choice of direction. The flag goes out
    // before it is set: the first click sends false, the next one true.
    emit searchSignal(lineEdit_old->text(), checkBox_whole->isChecked(), checkBox_caseSen->isChecked(), true,
                      sReplaceSearchStarted);
    sReplaceSearchStarted = true;
}

void replaceDialog::OnReplace()
{
    bool all = false;
    // One slot serves both buttons, so it needs sender(); called directly, outside a signal, it
    // emits nothing.
    if (sender() == btn_replace)
        all = false;
    else if (sender() == btn_replaceAll)
        all = true;
    else
        return;
    emit replaceSignal(lineEdit_old->text(), lineEdit_new->text(), checkBox_whole->isChecked(),
                       checkBox_caseSen->isChecked(), all, sReplaceSearchStarted);
}

} // namespace flow
