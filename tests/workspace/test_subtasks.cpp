// Sub-task hats: creation within the limit, numbering and task counts.
#include "catalogue/CommandList.h"
#include "workspace/SubtaskMgr.h"
#include "WorkspaceTestUtil.h"

#include <QTest>

namespace {
// Keeps the limit notices instead of showing the information box, while it lives.
struct RecordedNotices : SubtaskLimitNotice {
    RecordedNotices() : previous(SubtaskMgr::instance()->setLimitNotice(this)) {}
    ~RecordedNotices() override { SubtaskMgr::instance()->setLimitNotice(previous); }
    void show(const QString &, const QString &text) override { messages << text; }

    SubtaskLimitNotice *previous;
    QStringList messages;
};
} // namespace

class SubtasksTest : public QObject
{
    Q_OBJECT
private slots:
    void createUpToTheLimit()
    {
        Canvas c;
        RecordedNotices notices;
        SubtaskMgr *mgr = SubtaskMgr::instance();
        for (int n = 2; n <= 8; ++n) {
            QCOMPARE(mgr->nextFreeSubtaskName(c->model()), QStringLiteral("sub_task_%1").arg(n));
            QVERIFY(mgr->createSubtask(c->model()));
            KVBlockBase *hat = mgr->subtaskHats(c->model()).value(QStringLiteral("sub_task_%1").arg(n));
            QVERIFY(hat);
            QCOMPARE(hat->pos().y(), 50.0);
            QVERIFY(hat->pos().x() >= 200 && hat->pos().x() < 400);
        }
        QVERIFY(mgr->nextFreeSubtaskName(c->model()).isEmpty());
        QVERIFY(!mgr->createSubtask(c->model()));
        QCOMPARE(notices.messages, QStringList{"该事件最多只能创建7个"});
        QCOMPARE(mgr->taskCount(c->model()), 8);

        delete mgr->subtaskHats(c->model()).value("sub_task_3");
        QVERIFY(mgr->createSubtask(c->model()));
        QVERIFY(mgr->subtaskHats(c->model()).contains("sub_task_3"));
        const QList<KVBlockBase *> sorted = mgr->sortedSubtasks(c->model());
        QCOMPARE(sorted.size(), 7);
        QCOMPARE(sorted.first()->opcode, QString("sub_task_2"));
        QCOMPARE(sorted.last()->opcode, QString("sub_task_8"));
        mgr->focusSubtask(c->model(), "sub_task_12"); // none: nothing happens
    }

    void taskCount_data()
    {
        QTest::addColumn<QStringList>("opcodes");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << QStringList() << 0;
        QTest::newRow("hats 2 and 5") << QStringList{"sub_task_2", "sub_task_5"} << 5;
        QTest::newRow("event hat only") << QStringList{OpcodeMap::nameOf(1317)} << 1;
        QTest::newRow("hat 12 capped") << QStringList{"sub_task_12"} << 8;
    }

    void taskCount()
    {
        QFETCH(QStringList, opcodes);
        QFETCH(int, count);
        Canvas c;
        CommandList::instance()->load(4);
        for (const QString &op : opcodes)
            c.add(makeBlock(op));
        QCOMPARE(SubtaskMgr::instance()->taskCount(c->model()), count);
    }

    void taskCountInSource_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("count");
        QTest::newRow("none") << "int main(){}" << 0;
        QTest::newRow("call and declaration") << "user_task3();\nvoid user_task5(void) {\n}" << 5;
        QTest::newRow("12 is not 1") << "user_task12();" << 8;
        QTest::newRow("12 and 3 in one line") << "user_task12(); user_task3();" << 8;
        QTest::newRow("two in one line, higher later") << "user_task1(); user_task4();" << 4;
        QTest::newRow("capped") << "user_task9();" << 8;
        QTest::newRow("longer identifier") << "user_task1x();\nuser_task2_a = 0;" << 0;
        QTest::newRow("prefixed identifier") << "my_user_task3();\nxuser_task4();" << 0;
        QTest::newRow("prefix beside a real name") << "my_user_task7(); user_task2();" << 2;
        QTest::newRow("not a task number") << "user_task0();\nuser_task16();\nuser_task03();" << 0;
        QTest::newRow("punctuation around") << "(user_task6)\n{user_task5}" << 6;
        QTest::newRow("python def") << "def user_task3():\n    pass" << 3;
        QTest::newRow("case-sensitive") << "USER_TASK3();" << 0;
        QTest::newRow("end of source") << "x\nuser_task2" << 2;
    }

    void taskCountInSource()
    {
        QFETCH(QString, source);
        QFETCH(int, count);
        QCOMPARE(SubtaskMgr::taskCountInSource(source), count);
    }

    void functionNames()
    {
        QCOMPARE(SubtaskMgr::taskFunctionName("sub_task_12"), QString("user_task12"));
        QCOMPARE(SubtaskMgr::taskFunctionName("sub_task"), QString());
        QVERIFY(SubtaskMgr::isSubtaskHat("sub_task_15"));
        QVERIFY(!SubtaskMgr::isSubtaskHat("sub_task"));
    }
};

QObject *makeSubtasksTest() { return new SubtasksTest; }
#include "test_subtasks.moc"
