/*
 * Builds the page-list pane and turns its button, menu entries and selection changes into model
 * edits and signals. New and deleted pages go through the model's insertRow and removeRow, which
 * tell the view; a change of the view's current row comes back through onCurrentChanged and leaves
 * as currentChanged. m_quiet closes that return path while showCurrentRow sets the row from
 * outside. Until setModel has supplied a model, making or deleting a page does nothing.
 */
#include "actions/ActionList.h"

#include "actions/ActionItemDelegate.h"
#include "actions/ActionModel.h"
#include "actions/kvListView.h"
#include "app/core/TRText.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace actions {

namespace {
QString trText(const char *key)
{
    return TRText::instance()->text(QString::fromLatin1(key));
}
} // namespace

ActionList::ActionList(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("actionList"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *gap = new QWidget(this);
    gap->setFixedHeight(20);
    layout->addWidget(gap);

    auto *titleRow = new QWidget(this);
    auto *titleLayout = new QHBoxLayout(titleRow);
    auto *title = new QLabel(trText("k_actionList"), titleRow);
    QFont titleFont = title->font();
    titleFont.setPixelSize(18);
    title->setFont(titleFont);
    titleLayout->addWidget(title);
    layout->addWidget(titleRow);

    auto *view = new kvListView(this);
    m_listView = view;
    view->setObjectName(QStringLiteral("actionList_listView"));
    view->setEditTriggers(QAbstractItemView::DoubleClicked);
    m_delegate = new ActionItemDelegate(this);
    view->setItemDelegate(m_delegate);
    view->viewport()->setStyleSheet(QStringLiteral("border:none; "));
    connect(view, &kvListView::currentChangedSignal, this, &ActionList::onCurrentChanged);
    layout->addWidget(view);

    // Each row pairs a text key with the slot its menu entry runs; the slots share the bool
    // parameter of QAction::triggered, so one connect call serves them all.
    const struct {
        const char *key;
        void (ActionList::*slot)(bool);
    } menu[] = {
        {"k_action_new", &ActionList::onNew},
        {"k_action_rename", &ActionList::onRename},
        {"k_delete", &ActionList::onDel},
    };
    for (const auto &item : menu) {
        auto *action = new QAction(trText(item.key), view);
        connect(action, &QAction::triggered, this, item.slot);
        view->addAction(action);
    }
    // With this policy the view shows its own actions() as the context menu, which is why the
    // entries above are added to the view and not to this frame.
    view->setContextMenuPolicy(Qt::ActionsContextMenu);

    m_newButton = new QPushButton(trText("k_newAction"), this);
    QFont buttonFont = m_newButton->font();
    buttonFont.setPixelSize(18);
    m_newButton->setFont(buttonFont);
    m_newButton->setObjectName(QStringLiteral("actionList_newAction"));
    m_newButton->setFixedHeight(40);
    m_newButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    connect(m_newButton, &QPushButton::clicked, this, &ActionList::onNew);
    layout->addWidget(m_newButton);
}

QAbstractItemView *ActionList::listView() const
{
    return m_listView;
}

void ActionList::setModel(ActionModel *model)
{
    m_model = model;
    m_listView->setModel(model);
}

void ActionList::appendPage()
{
    if (!m_model)
        return;
    // The count before the insertion is the index of the new last page: with three pages the new
    // one gets row 3.
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    m_listView->setCurrentIndex(m_model->index(row, 0));
}

int ActionList::currentRow() const
{
    const QModelIndex current = m_listView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void ActionList::showCurrentRow(int row)
{
    if (!m_model)
        return;
    m_quiet = true;
    // A row outside the model becomes an invalid index, which clears the current row. The flag
    // must be set around this call because the view can report the change while it runs.
    m_listView->setCurrentIndex(row >= 0 && row < m_model->rowCount() ? m_model->index(row, 0) : QModelIndex());
    m_quiet = false;
}

void ActionList::listViewClicked(QModelIndex index)
{
    emit currentChanged(index.row());
}

void ActionList::onCurrentChanged(QModelIndex current, QModelIndex)
{
    // An invalid index means that no page is current and is passed on as −1.
    if (!m_quiet)
        emit currentChanged(current.isValid() ? current.row() : -1);
}

void ActionList::onNew(bool)
{
    if (!m_model)
        return;
    const int row = m_model->rowCount();
    m_model->insertRow(row);
    const QModelIndex index = m_model->index(row, 0);
    m_listView->setCurrentIndex(index);
    // edit() opens the name editor directly, without the double click set as the trigger; it
    // relies on ActionModel::flags marking the row editable.
    m_listView->edit(index);
}

void ActionList::onDel(bool)
{
    const int row = currentRow();
    if (m_model && row >= 0)
        m_model->removeRow(row);
}

void ActionList::onRename(bool)
{
    const QModelIndex current = m_listView->currentIndex();
    if (current.isValid())
        m_listView->edit(current);
}

} // namespace actions
