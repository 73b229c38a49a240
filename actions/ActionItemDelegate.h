#pragma once

#include <QStyledItemDelegate>

namespace actions {

// Draws an action-list row as its number and the page name, and puts the name editor after
// the number.
class ActionItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;

    // "01    name": the row number, at least two digits, then four blanks.
    static QString rowText(int row, const QString &name);
};

} // namespace actions
