#pragma once
// Undo commands of variables. Removing a variable removes the blocks that use it; these
// commands keep the scripts involved so that undo brings those blocks back.

#include "workspace/BaseUndoCommand.h"

class ScriptModel;
#include "workspace/Variables.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

// The scripts (and their comments) that use a variable, as they were before a removal.
class VariableUsageSnapshot
{
public:
    void capture(ScriptModel *model, const QString &name);
    // Replaces what is left of the kept scripts by the kept scripts themselves.
    void restore(ScriptModel *model);
    bool isEmpty() const { return m_scripts.isEmpty(); }
    void clear() { m_scripts.clear(); m_comments.clear(); }

private:
    struct Script {
        QString json;
        QPointF pos;
        QStringList blockIds;
        bool wasMainHat = false;
    };
    struct Comment {
        QString id;
        QString json;
        QString blockId;
    };
    QList<Script> m_scripts;
    QList<Comment> m_comments;
};

class VarCreateCommand : public BaseUndoCommand
{
public:
    explicit VarCreateCommand(ScriptModel *model, const QString &name, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_name;
    VariableUsageSnapshot m_usages;
};

class VarDeleteCommand : public BaseUndoCommand
{
public:
    explicit VarDeleteCommand(ScriptModel *model, const QString &name, QUndoCommand *parent = nullptr);
    void redo() override;
    void undo() override;

private:
    QString m_name;
    int m_index = -1;
    Variables::Entry m_entry;
    VariableUsageSnapshot m_usages;
};
