#pragma once

#include <QListView>

// A list view that reports the change of its current item as a signal, in place of its own
// handling of it.
class kvListView : public QListView
{
    Q_OBJECT
public:
    explicit kvListView(QWidget *parent = nullptr);

signals:
    void currentChangedSignal(QModelIndex current, QModelIndex previous);

protected:
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;
};
