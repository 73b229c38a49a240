/*
 * Asks for a variable name in a small dialog and hands it to Variables, which either takes it or
 * gives a reason for refusing. A refusal keeps the dialog open with that reason shown for three
 * seconds. Creating and deleting are pushed to the model as undo groups, while a rename only marks
 * the project modified and asks for new code. The static functions wrap the dialog for their
 * callers.
 */
#include "workspace/MakeVariable.h"

#include "workspace/BaseUndoCommand.h"
#include "blocks/KVBlockBase.h"
#include "workspace/ScriptModel.h"
#include "common/widgets/MessageLabel.h"
#include "workspace/VariableCommands.h"
#include "workspace/Variables.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUndoStack>
#include <QVBoxLayout>

MakeVariable::MakeVariable(ScriptModel *model, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_model(model)
{
    setFixedSize(300, 150);
    auto *column = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    m_edit = new QLineEdit(this);
    m_edit->setObjectName(QStringLiteral("MV_Edit"));
    form->addRow(tr("变量名:"), m_edit);
    column->addLayout(form);

    auto *row = new QHBoxLayout;
    row->setSpacing(10);
    row->setContentsMargins(10, 10, 10, 10);
    row->addStretch();
    m_ok = new QPushButton(tr("确定"), this);
    m_ok->setObjectName(QStringLiteral("MV_okBtn"));
    m_ok->setMinimumSize(100, 30);
    m_ok->setDefault(true);
    m_cancel = new QPushButton(tr("取消"), this);
    m_cancel->setObjectName(QStringLiteral("MV_cancelBtn"));
    m_cancel->setMinimumSize(100, 30);
    row->addWidget(m_ok);
    row->addWidget(m_cancel);
    row->addStretch();
    column->addLayout(row);

    // Single shot: each new message starts it again, so a later message gets its full three
    // seconds.
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &MakeVariable::onToolTipTimeout);
    connect(m_ok, &QPushButton::released, this, &MakeVariable::onButtonClicked);
    connect(m_cancel, &QPushButton::released, this, &QDialog::reject);
}

void MakeVariable::setEditName(const QString &name)
{
    renameMode = true;
    // Kept apart from the edit's text, because the rename needs the old name after the user has
    // typed a new one.
    editName = name;
    m_edit->setText(name);
}

void MakeVariable::onButtonClicked()
{
    const QString text = m_edit->text();
    Variables *variables = Variables::instance();
    // In rename mode the model goes along with the old and the new name; adding takes the new name
    // alone.
    const bool ok = renameMode ? variables->renameVariable(m_model, editName, text) : variables->addVariable(text);
    if (!ok) {
        showToolTip(QPoint(10, 70), variables->lastError);
        return;
    }
    if (!renameMode) {
        // The command's first redo finds the name taken and changes nothing; undo removes it.
        if (m_model) {
            auto *group = new UndoCommandGroup(m_model);
            new VarCreateCommand(m_model, text, group);
            m_model->push(group);
        }
    }
    accept();
}

void MakeVariable::showToolTip(const QPoint &point, const QString &text)
{
    // The earlier label is passed in and the returned one kept, so the pointer stays current for
    // the timeout that hides it.
    m_toolTip = showMessageLabel(this, m_toolTip, point, text);
    m_timer->start(3000);
}

void MakeVariable::onToolTipTimeout()
{
    if (m_toolTip)
        m_toolTip->hide();
}

bool MakeVariable::runCreate(ScriptModel *model, QWidget *parent)
{
    MakeVariable dialog(model, parent);
    dialog.setWindowTitle(tr("新建变量"));
    return DialogRunner<MakeVariable>::runInstalled(dialog) == QDialog::Accepted;
}

bool MakeVariable::runRename(ScriptModel *model, QWidget *parent, const QString &name)
{
    // A copy: the name may belong to a palette block that the rename rebuilds.
    const QString oldName = name;
    MakeVariable dialog(model, parent);
    dialog.setWindowTitle(tr("变量重命名"));
    dialog.setEditName(oldName);
    // On cancel the model is left alone: neither modified nor asked for new code.
    if (DialogRunner<MakeVariable>::runInstalled(dialog) != QDialog::Accepted)
        return false;
    // Accepting the unchanged name leaves the modified mark as it was, but new code is still
    // requested.
    if (model) {
        // A rename is no undo step: it marks the project modified.
        if (dialog.m_edit->text() != oldName)
            model->markModified();
        model->requestCodeUpdate();
    }
    return true;
}

void MakeVariable::deleteFromMenu(KVBlockBase *block)
{
    ScriptModel *model = ScriptModel::of(block);
    if (!block || !model)
        return;
    auto *group = new UndoCommandGroup(model);
    // The block's spec serves as the name of the variable to delete.
    new VarDeleteCommand(model, block->spec, group);
    model->push(group);
}
