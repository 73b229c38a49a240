#include "actions/kvListView.h"

kvListView::kvListView(QWidget *parent) : QListView(parent) {}

void kvListView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // Both rows repaint, so that the current mark follows.
    if (previous.isValid())
        update(previous);
    if (current.isValid())
        update(current);
    emit currentChangedSignal(current, previous);
}
