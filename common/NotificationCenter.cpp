/*
 * Keeps one observer list per event name and calls its functions directly from post(). Registering
 * makes the list on demand, while posting a name without a list does nothing. The map lock is held
 * just long enough to fetch the list, whose own lock then covers the delivery. An observer must
 * therefore not add, remove or post under its own event name while it runs, or it would wait for
 * itself.
 */
#include "common/NotificationCenter.h"

#include <QCoreApplication>
#include <QPointer>

namespace notification {

namespace {
// Turns null when the application object deletes the center, its child.
QPointer<NotificationCenter> sInstance;
QMutex sInstanceMutex;
} // namespace

ObserverList::~ObserverList()
{
    qDeleteAll(observers);
}

void Observer::remove()
{
    ObserverList *owner = list;
    QMutexLocker lock(&owner->mutex);
    owner->observers.removeOne(this);
    // The mutex belongs to the list, not to the observer, so the locker can still release it after
    // this.
    delete this;
}

NotificationCenter::NotificationCenter(QObject *parent) : QObject(parent) {}

NotificationCenter::~NotificationCenter() = default;

NotificationCenter *NotificationCenter::instance()
{
    QMutexLocker lock(&sInstanceMutex);
    if (!sInstance)
        sInstance = new NotificationCenter(QCoreApplication::instance());
    return sInstance;
}

QSharedPointer<ObserverList> NotificationCenter::listFor(const QString &name, bool create)
{
    QMutexLocker lock(&mapMutex);
    auto it = lists.find(name);
    if (it != lists.end())
        return it.value();
    if (!create)
        return {};
    auto list = QSharedPointer<ObserverList>::create();
    lists.insert(name, list);
    return list;
}

Observer *NotificationCenter::addObserver(const QString &name, Observer::Function fn)
{
    QSharedPointer<ObserverList> list = listFor(name, true);
    QMutexLocker lock(&list->mutex);
    auto *observer = new Observer(list.data(), std::move(fn));
    list->observers.append(observer);
    return observer;
}

void NotificationCenter::removeObserver(Observer *observer)
{
    if (observer)
        observer->remove();
}

void NotificationCenter::post(const Event &event)
{
    QSharedPointer<ObserverList> list = listFor(event.name, false);
    if (!list)
        return;
    QMutexLocker lock(&list->mutex);
    for (Observer *observer : qAsConst(list->observers))
        if (observer->fn)
            observer->fn(event);
}

} // namespace notification
