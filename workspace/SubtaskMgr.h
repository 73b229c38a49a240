#pragma once
// Parallel tasks: the sub-task hats "sub_task_1" to "sub_task_15", their task functions
// "user_task1" to "user_task15", new hats within the limit and the task count of a build.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class KVBlockBase;
class ScriptModel;

// Tells the user that a canvas has all the sub-tasks it may have.
class SubtaskLimitNotice
{
public:
    virtual ~SubtaskLimitNotice() = default;
    virtual void show(const QString &title, const QString &text) = 0;
};

class SubtaskMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxSubtasks = 7;

    static SubtaskMgr *instance();
    static bool isSubtaskHat(const QString &opcode);
    static QString taskFunctionName(const QString &opcode);

    // The sub-task hats of the model by opcode.
    QMap<QString, KVBlockBase *> subtaskHats(ScriptModel *model) const;
    QList<KVBlockBase *> sortedSubtasks(ScriptModel *model) const;
    QString nextFreeSubtaskName(ScriptModel *model) const;
    // False when the limit is reached (after telling the user through the limit notice).
    bool createSubtask(ScriptModel *model);
    void focusSubtask(ScriptModel *model, const QString &opcode);
    int taskCount(ScriptModel *model) const;
    static int taskCountInSource(const QString &source);

    // Who tells the user of the limit: an information box over the active window, until a
    // test installs its own (not owned; null puts the box back). Gives back the one it replaces.
    SubtaskLimitNotice *setLimitNotice(SubtaskLimitNotice *notice);

public slots:
    void onAnimationfinished();

private:
    SubtaskMgr();

    SubtaskLimitNotice *m_limitNotice;
};
