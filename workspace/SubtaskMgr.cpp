/*
 * Finds the sub-task hats on a canvas, adds new ones within a limit, brings one into view and
 * works out how many tasks a program needs. Nothing is cached: each query starts from the model's
 * top-level blocks through subtaskHats(), and the number behind the hat prefix gives order and
 * count. taskCountInSource() gets its count from generated text instead and needs no model. The
 * only state kept between calls is the notice that reports a reached limit.
 */
#include "workspace/SubtaskMgr.h"

#include "catalogue/BlockCatalogue.h"
#include "codegen/CodeGen.h"
#include "blocks/KVBlock.h"
#include "app/core/OpcodeMap.h"
#include "workspace/ScriptModel.h"

#include <QApplication>
#include <QGraphicsScene>

#include <QMessageBox>
#include <QPropertyAnimation>
#include <QRegularExpression>
#include <QSet>
#include <QtGlobal>

namespace {
const QString kHatPrefix = QStringLiteral("sub_task_");

// Built on the first call and then shared, so later lookups are plain set tests.
const QSet<QString> &hatOpcodes()
{
    static const QSet<QString> set = [] {
        QSet<QString> s;
        for (int id = 401; id <= 415; ++id)
            s.insert(OpcodeMap::nameOf(id));
        return s;
    }();
    return set;
}

class LimitBox : public SubtaskLimitNotice
{
public:
    void show(const QString &title, const QString &text) override
    {
        QMessageBox::information(QApplication::activeWindow(), title, text);
    }
};

SubtaskLimitNotice *limitBox()
{
    static LimitBox box;
    return &box;
}
} // namespace

SubtaskMgr::SubtaskMgr() : m_limitNotice(limitBox()) {}

SubtaskLimitNotice *SubtaskMgr::setLimitNotice(SubtaskLimitNotice *notice)
{
    SubtaskLimitNotice *previous = m_limitNotice;
    m_limitNotice = notice ? notice : limitBox();
    return previous;
}

SubtaskMgr *SubtaskMgr::instance()
{
    // Created on first use and never deleted, so its destructor does not run at program exit.
    static SubtaskMgr *mgr = new SubtaskMgr;
    return mgr;
}

bool SubtaskMgr::isSubtaskHat(const QString &opcode)
{
    return hatOpcodes().contains(opcode);
}

QString SubtaskMgr::taskFunctionName(const QString &opcode)
{
    // The generator names the task functions; the canvas only asks it.
    return CodeGen::taskFunctionName(opcode);
}

// The map is keyed by opcode, so if two hats share one, the later in scripts() replaces the
// earlier. A null model gives an empty map.
QMap<QString, KVBlockBase *> SubtaskMgr::subtaskHats(ScriptModel *model) const
{
    QMap<QString, KVBlockBase *> hats;
    if (!model)
        return hats;
    for (KVBlockBase *top : model->scripts())
        if (isSubtaskHat(top->opcode))
            hats.insert(top->opcode, top);
    return hats;
}

QList<KVBlockBase *> SubtaskMgr::sortedSubtasks(ScriptModel *model) const
{
    // The opcode map is ordered as text, which puts sub_task_10 before sub_task_2. Keying by the
    // number restores the numeric order.
    QMap<int, KVBlockBase *> byNumber;
    const QMap<QString, KVBlockBase *> hats = subtaskHats(model);
    for (auto it = hats.begin(); it != hats.end(); ++it)
        byNumber.insert(QString(it.key()).remove(kHatPrefix).toInt(), it.value());
    return byNumber.values();
}

// Gives the lowest free number from 2 to 8: with hats 2 and 4 present it returns sub_task_3. An
// empty string means that the limit is reached.
QString SubtaskMgr::nextFreeSubtaskName(ScriptModel *model) const
{
    const QMap<QString, KVBlockBase *> hats = subtaskHats(model);
    if (hats.size() >= maxSubtasks)
        return QString();
    for (int n = 2; n <= 8; ++n) {
        const QString name = kHatPrefix + QString::number(n);
        if (!hats.contains(name))
            return name;
    }
    return QString();
}

bool SubtaskMgr::createSubtask(ScriptModel *model)
{
    if (!model)
        return false;
    const QMap<QString, KVBlockBase *> hats = subtaskHats(model);
    // Any sub-task hat counts towards the limit, whatever its number. With fewer than seven hats,
    // at least one of the seven names from 2 to 8 is free, so the loop below finds one.
    if (hats.size() >= maxSubtasks) {
        m_limitNotice->show(tr("提示"), tr("该事件最多只能创建%1个").arg(maxSubtasks));
        return false;
    }
    for (int n = 2; n <= 8; ++n) {
        const QString name = kHatPrefix + QString::number(n);
        if (hats.contains(name))
            continue;
        const QStringList row = BlockCatalogue::findRow(name);
        // Also returns false when the catalogue has no row for the name, but without a notice to
        // the user.
        if (row.isEmpty())
            return false;
        KVBlockBase *hat = KVBlock::create(row.value(0), row.value(1),
                                           BlockCatalogue::categoryColor(row.value(2)), name, row.mid(4));
        // The random x from 200 to 399 makes it unlikely that hats created one after another cover
        // each other exactly.
        hat->setPos(200 + qrand() % 200, 50);
        model->add(hat);
        model->requestCodeUpdate();
        return true;
    }
    return false;
}

void SubtaskMgr::focusSubtask(ScriptModel *model, const QString &opcode)
{
    // Looking up before the null test is fine, since subtaskHats() accepts a null model.
    KVBlockBase *hat = subtaskHats(model).value(opcode, nullptr);
    if (!model || !hat)
        return;
    emit model->revealRequested(hat);
    // Re-adding puts the hat above every other item.
    model->scene()->removeItem(hat);
    model->scene()->addItem(hat);
    model->add(hat);
    // The hat swells to 1.4 times its size in 100 ms; onAnimationfinished() then sets it back to 1
    // in one step.
    auto *a = new QPropertyAnimation(hat, "scale", this);
    a->setStartValue(1.0);
    a->setEndValue(1.4);
    a->setDuration(100);
    connect(a, &QPropertyAnimation::finished, this, &SubtaskMgr::onAnimationfinished);
    a->start();
}

void SubtaskMgr::onAnimationfinished()
{
    // Works only as a slot, because sender() tells it which animation ended. deleteLater() keeps
    // that animation valid while its target is read below.
    auto *a = qobject_cast<QPropertyAnimation *>(sender());
    if (!a)
        return;
    a->deleteLater();
    if (auto *target = qobject_cast<QGraphicsObject *>(a->targetObject()))
        target->setScale(1);
}

// Returns the highest hat number, not the number of hats: hats 2 and 5 give 5, and a number above
// 8 gives 8. Without numbered hats the result is 1 if some top-level block is in category 21,
// otherwise 0.
int SubtaskMgr::taskCount(ScriptModel *model) const
{
    const QMap<QString, KVBlockBase *> hats = subtaskHats(model);
    if (!hats.isEmpty()) {
        int m = 0;
        for (const QString &op : hats.keys())
            m = qMax(m, QString(op).remove(kHatPrefix).toInt());
        if (m > 0)
            return qMin(m, 8);
    }
    if (model)
        for (KVBlockBase *top : model->scripts())
            if (BlockCatalogue::categoryOf(top->opcode) == 21)
                return 1;
    return 0;
}

int SubtaskMgr::taskCountInSource(const QString &source)
{
    // Whole identifiers only: user_task12 or my_user_task1 must not count as task 1.
    static const QRegularExpression taskName(
        QStringLiteral("(?<![A-Za-z0-9_])user_task([0-9]+)(?![A-Za-z0-9_])"));
    int best = -1;
    QRegularExpressionMatchIterator it = taskName.globalMatch(source);
    while (it.hasNext()) {
        const QString digits = it.next().captured(1);
        // toInt() drops leading zeros, which is why the name is rebuilt from n and compared with
        // the digits as written.
        const int n = digits.toInt();
        // user_task07 or user_task16 name no task.
        if (CodeGen::taskFunctionName(QStringLiteral("sub_task_%1").arg(n)) != QStringLiteral("user_task") + digits)
            continue;
        best = qMax(best, n);
    }
    // Found names give the highest number, capped at 8; a source without any gives 0.
    return best < 0 ? 0 : qBound(0, best, 8);
}
