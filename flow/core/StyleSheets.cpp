/*
 * Holds ready-made Qt style sheet strings. Where two rules of equal weight match, Qt takes the
 * later one, so the order of the state rules within a string matters.
 */
#include "flow/core/StyleSheets.h"

namespace flow {

// The disabled rule comes last, so a disabled entry stays grey on white even while it is
// highlighted.
const QString kMenuStyle = QStringLiteral(
    "QMenu{background-color:#ffffff;border:none;}"
    "QMenu::item{font-size:12px;color:#333333;padding:1px 26px;height:24px;background-color:#ffffff;}"
    "QMenu::item:selected{color:#ffffff;background-color:rgb(76,199,219);}"
    "QMenu::item:pressed{color:#ffffff;background-color:rgb(76,199,219);}"
    "QMenu::item:disabled{color:#999999;background-color:#ffffff;}");

// Styles vertical bars alone. The zero-height line buttons remove the arrows, the 4px radius is
// half the 8px width and so rounds the handle's ends, and min-height keeps the handle from
// shrinking away in long content.
const QString kScrollBarStyle = QStringLiteral(
    "QScrollBar:vertical{width:8px;background:transparent;margin:0px;border:none;}"
    "QScrollBar::groove:vertical{background:transparent;}"
    "QScrollBar::handle:vertical{background:rgba(181,229,238,50%);border-radius:4px;min-height:20px;}"
    "QScrollBar::handle:vertical:hover{background:rgba(181,229,238,100%);}"
    "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:transparent;}");

// The disabled image comes after the checked one, so a disabled box shows it whether ticked or
// not.
const QString kCheckBoxStyle14 = QStringLiteral(
    "QCheckBox{font-size:14px;}"
    "QCheckBox::indicator{width:20px;height:20px;}"
    "QCheckBox::indicator:unchecked{image:url(:/yinyongbianliang-xuankuang.png);}"
    "QCheckBox::indicator:checked{image:url(:/yinyongbianliang-xuanzhong.png);}"
    "QCheckBox::indicator:disabled{image:url(:/yinyongbianliang-xuankuang-dis.png);}");

// Differs from kCheckBoxStyle14 in the checked image as well as in the font size.
const QString kCheckBoxStyle16 = QStringLiteral(
    "QCheckBox{font-size:16px;}"
    "QCheckBox::indicator{width:20px;height:20px;}"
    "QCheckBox::indicator:unchecked{image:url(:/yinyongbianliang-xuankuang.png);}"
    "QCheckBox::indicator:checked{image:url(:/dianjimada-xuanzhong-20x20.png);}"
    "QCheckBox::indicator:disabled{image:url(:/yinyongbianliang-xuankuang-dis.png);}");

// The zero outline removes the focus frame around the current entry of the drop-down list.
const QString kComboBoxStyle = QStringLiteral(
    "QComboBox{background-color:rgb(214,214,214);border:none;border-radius:3px;padding-left:6px;}"
    "QComboBox::drop-down{border:none;width:20px;}"
    "QComboBox::down-arrow{image:url(:/xialasanjiao-8x7.png);}"
    "QComboBox QAbstractItemView{background-color:#ffffff;border:none;border-radius:6px;outline:0px;}"
    "QComboBox QAbstractItemView::item{height:24px;}"
    "QComboBox QAbstractItemView::item:selected{color:#333333;}");

} // namespace flow
