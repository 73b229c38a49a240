#pragma once

#include <QFrame>
#include <QModelIndex>

class QAbstractItemView;
class QPushButton;

namespace actions {

class ActionItemDelegate;
class ActionModel;

// The left pane of the list-and-step editor: the pages of the model, in which the user picks
// the page the step editor shows, makes, renames and deletes pages.
class ActionList : public QFrame
{
    Q_OBJECT
public:
    explicit ActionList(QWidget *parent = nullptr);

    void setModel(ActionModel *model);
    // One page after the last, made current, without opening its name editor.
    void appendPage();
    // The list view's current row, −1 when none.
    int currentRow() const;
    // Marks the row current without announcing it: the step editor already shows it.
    void showCurrentRow(int row);

    QAbstractItemView *listView() const;
    QPushButton *newButton() const { return m_newButton; }

signals:
    void currentChanged(int p_idx);

public slots:
    void listViewClicked(QModelIndex index);
    void onCurrentChanged(QModelIndex current, QModelIndex previous);
    void onNew(bool checked = false);
    void onDel(bool checked = false);
    void onRename(bool checked = false);

private:
    ActionModel *m_model = nullptr;
    QAbstractItemView *m_listView;
    ActionItemDelegate *m_delegate;
    QPushButton *m_newButton;
    bool m_quiet = false;
};

} // namespace actions
