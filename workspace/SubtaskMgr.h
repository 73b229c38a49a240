#pragma once
// Parallel tasks: the sub-task hats "sub_task_1" to "sub_task_15", their task functions
// "user_task1" to "user_task15", new hats within the limit and the task count of a build.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class KVBlockBase;
class ScriptModel;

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
    // False when the limit is reached (after telling the user through limitReached).
    bool createSubtask(ScriptModel *model);
    void focusSubtask(ScriptModel *model, const QString &opcode);
    int taskCount(ScriptModel *model) const;
    static int taskCountInSource(const QString &source);

    // Shows the limit message; an information box unless replaced (tests).
    std::function<void(const QString &title, const QString &text)> limitReached;

public slots:
    void onAnimationfinished();

private:
    SubtaskMgr();
};
