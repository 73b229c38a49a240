/*
 * Supplies the shared style sheet texts and two helpers that check a button in a group by its id.
 */
#include "flow/dialogs/DialogStyles.h"

#include <QAbstractButton>
#include <QButtonGroup>

namespace flow {

QString checkBoxStyleSheet()
{
    // The disabled rule stands last and so wins over the two before it: a disabled box shows the
    // same picture whether ticked or not.
    return QStringLiteral("QCheckBox{font:14px;}"
                          "QCheckBox::indicator{width:20px;height:20px;}"
                          "QCheckBox::indicator:unchecked{image:url(:/yinyongbianliang-xuankuang.png);}"
                          "QCheckBox::indicator:checked{image:url(:/yinyongbianliang-xuanzhong.png);}"
                          "QCheckBox::indicator:disabled{image:url(:/yinyongbianliang-xuankuang-dis.png);}");
}

QString comboBoxStyleSheet()
{
    return QStringLiteral("QComboBox{background-color:rgb(214,214,214);border-radius:3px;}"
                          "QComboBox::drop-down{border-color:rgb(214,214,214);}"
                          "QComboBox::down-arrow{image:url(:/xialasanjiao-8x7.png);}"
                          "QComboBox QAbstractItemView{border-radius:6px;border:1px solid rgb(255,255,255);}"
                          "QComboBox QAbstractItemView::item{height:24px;}"
                          "QComboBox QAbstractItemView::item:selected{height:24px;color:#333333;}");
}

QAbstractButton *selectGroupButton(QButtonGroup *group, int id)
{
    // Nothing may be checked yet, in which case checkedButton() is null.
    if (QAbstractButton *checked = group->checkedButton())
        checked->setChecked(false);
    QAbstractButton *button = group->button(id);
    if (button)
        button->setChecked(true);
    // Null tells checkGroupButtonOr that the id has no button.
    return button;
}

void checkGroupButtonOr(QButtonGroup *group, int id, int fallback)
{
    // With ids 1 to 3, id 7 and fallback 1, the first call finds nothing and the second checks
    // button 1.
    if (!selectGroupButton(group, id))
        selectGroupButton(group, fallback);
}

} // namespace flow
