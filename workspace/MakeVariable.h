#pragma once
#include "workspace/DialogRunner.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class KVBlockBase;
class ScriptModel;

// The small dialog in which the user names a new variable or renames one, in the project of
// the given model.
class MakeVariable : public QDialog
{
    Q_OBJECT
public:
    explicit MakeVariable(ScriptModel *model, QWidget *parent = nullptr);

    // Rename mode: the dialog changes the name of this variable.
    void setEditName(const QString &name);
    QLineEdit *edit() const { return m_edit; }
    QLabel *messageLabel() const { return m_toolTip; }

    bool renameMode = false;
    QString editName;

    // The palette's make-a-variable button: true when a variable was created. Both runs go
    // through DialogRunner<MakeVariable>: modally, unless a test installed its own runner.
    static bool runCreate(ScriptModel *model, QWidget *parent);
    // The rename entry of a variable block's menu: true when it was renamed.
    static bool runRename(ScriptModel *model, QWidget *parent, const QString &name);
    // The delete entry of a variable block's menu: one undo step that removes the variable.
    static void deleteFromMenu(KVBlockBase *variableBlock);

public slots:
    void onButtonClicked();
    void onToolTipTimeout();

private:
    void showToolTip(const QPoint &point, const QString &text);

    ScriptModel *m_model;
    QLineEdit *m_edit = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_toolTip = nullptr;
    QTimer *m_timer = nullptr;
};
