#pragma once
// Parallel tasks: the sub-task hats "sub_task_1" to "sub_task_15", their task functions
// "user_task1" to "user_task15", new hats within the limit and the task count of a build.

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>

class KVBlockBase;

class SubtaskMgr : public QObject
{
    Q_OBJECT
public:
    static constexpr int maxSubtasks = 7;

    static SubtaskMgr *instance();
    static bool isSubtaskHat(const QString &opcode);
    static QString taskFunctionName(const QString &opcode);

    QMap<QString, KVBlockBase *> subtaskHats() const;
    QList<KVBlockBase *> sortedSubtasks() const;
    QString nextFreeSubtaskName() const;
    // False when the limit is reached (after telling the user through limitReached).
    bool createSubtask();
    void focusSubtask(const QString &opcode);
    int taskCount() const;
    static int taskCountInSource(const QString &source);

    // Shows the limit message; an information box unless replaced (tests).
    std::function<void(const QString &title, const QString &text)> limitReached;

public slots:
    void onAnimationfinished();

private:
    SubtaskMgr();
    static const QMap<QString, QString> &functionNames();
};
