/*
 * Paints list rows with a running number before the name and shifts the in-place editor past that
 * number.
 */
#include "actions/ActionItemDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace actions {

// Row 0 named "walk" gives "01    walk"; row 99 gives three digits. The number is only painted, so
// the model keeps the bare name.
QString ActionItemDelegate::rowText(int row, const QString &name)
{
    return QString::asprintf("%02d    ", row + 1) + name;
}

void ActionItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.text = rowText(index.row(), opt.text);
    opt.state &= ~QStyle::State_HasFocus;
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
}

void ActionItemDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
    QRect r = editor->geometry();
    // A cell at x = 0, 200 wide, gets an editor at 35, 205 wide.
    r.translate(35, 0);
    r.setWidth(r.width() + 5);
    editor->setGeometry(r);
}

} // namespace actions
