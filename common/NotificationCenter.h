#pragma once
// A small in-process publish-and-subscribe bus. Delivery is synchronous: post() calls every
// observer of the event's name, on the posting thread, in registration order.

#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QVariant>
#include <functional>

namespace notification {

class Event
{
public:
    explicit Event(const QString &name = QString()) : name(name) {}
    virtual ~Event() = default;

    QString name;
    QHash<QString, QVariant> params;
};

class ObserverList;

class Observer
{
public:
    using Function = std::function<void(const Event &)>;
    // Removes this registration and frees the handle.
    void remove();

private:
    friend class NotificationCenter;
    Observer(ObserverList *list, Function fn) : list(list), fn(std::move(fn)) {}
    ObserverList *list;
    Function fn;
};

// The observers of one name, guarded by one non-recursive mutex that is held for a whole
// delivery and for each registration and removal.
class ObserverList
{
public:
    ~ObserverList();
    QList<Observer *> observers;
    QMutex mutex;
};

class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    static NotificationCenter *instance();

    Observer *addObserver(const QString &name, Observer::Function fn);
    // When this returns, the observer is not running and will not run again.
    void removeObserver(Observer *observer);
    void post(const Event &event);

    ~NotificationCenter() override;

private:
    explicit NotificationCenter(QObject *parent);
    QSharedPointer<ObserverList> listFor(const QString &name, bool create);

    // Names are registered from the interpreter thread while the GUI thread posts, so the
    // map itself has a lock of its own; it is never held while observers run.
    QMutex mapMutex;
    QMap<QString, QSharedPointer<ObserverList>> lists;
};

} // namespace notification
