/*
 * Builds the find popup and emits one search request per click, holding the text, the options and
 * whether this continues the last search. That last part is a flag outside the class, so it
 * outlives a closed dialog. OnSearch sets it after a request, and a change of the text or of an
 * option clears it.
 */
#include "flow/editors/searchDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace flow {

namespace {
bool sSearchStarted = false;
}

bool searchDialog::searchStarted()
{
    return sSearchStarted;
}

void searchDialog::setSearchStarted(bool started)
{
    sSearchStarted = started;
}

searchDialog::searchDialog(QWidget *parent)
    : EditorPopup(QStringLiteral("searchDialog"), QStringLiteral(":/chazhao-tankuang-bg-400x190.png"), QSize(400, 190),
                  parent)
{
    btn_findnext = addButton("btn_findnext", QRect(275, 51, 80, 24));
    btn_findnext->setStyleSheet(QString());
    pushButton_2 = addButton("pushButton_2", QRect(275, 91, 80, 24));
    label_2 = addLabel("label_2", QRect(55, 57, 54, 12));
    lineEdit = addLineEdit("lineEdit", QRect(118, 52, 113, 20));
    checkBox_wholeword = addCheckBox("checkBox_wholeword", QRect(60, 90, 71, 20), true);
    checkBox_caseSen = addCheckBox("checkBox_caseSen", QRect(150, 90, 91, 20), false);
    checkBox_up = addCheckBox("checkBox_up", QRect(60, 126, 71, 20), false);
    checkBox_down = addCheckBox("checkBox_down", QRect(150, 126, 71, 20), true);
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    // Exclusive makes the two check boxes behave like radio buttons: ticking one clears the other,
    // and the ticked one cannot be unticked by clicking it. OnSearch can therefore read the
    // direction from checkBox_down alone.
    buttonGroup->setExclusive(true);
    buttonGroup->addButton(checkBox_up);
    buttonGroup->addButton(checkBox_down);
    retranslateUi();

    connect(btn_findnext, &QPushButton::clicked, this, &searchDialog::OnSearch);
    connect(pushButton_2, &QPushButton::clicked, this, &QDialog::close);
    // Any change of what is sought, or how, starts a fresh search.
    connect(lineEdit, &QLineEdit::textChanged, this, [] { sSearchStarted = false; });
    for (QCheckBox *box : {checkBox_caseSen, checkBox_down, checkBox_up, checkBox_wholeword})
        connect(box, &QCheckBox::clicked, this, [] { sSearchStarted = false; });
}

void searchDialog::retranslateUi()
{
    label->setText(tr("查找"));
    btn_findnext->setText(tr("查找下一个"));
    pushButton_2->setText(tr("取消"));
    label_2->setText(tr("查找内容："));
    checkBox_wholeword->setText(tr("全字匹配"));
    checkBox_caseSen->setText(tr("区分大小写"));
    checkBox_up->setText(tr("向上"));
    checkBox_down->setText(tr("向下"));
}

void searchDialog::OnSearch()
{
    // An empty text sends no request and leaves the flag as it was.
    if (lineEdit->text().isEmpty())
        return;
    // The flag is sent as the previous click left it: false on the first search, true on the
    // second, and false again once the text changes.
    emit searchSignal(lineEdit->text(), checkBox_wholeword->isChecked(), checkBox_caseSen->isChecked(),
                      checkBox_down->isChecked(), sSearchStarted);
    sSearchStarted = true;
}

} // namespace flow
