/*
 * Turns file-open events, posted functions and timer expiries into calls on the GUI thread. A
 * function given to runOnGuiThread travels inside an event and is run by event(), while runLater
 * parks its function in delayedCalls under a one-shot timer until onDelayTimeout takes it out.
 */
#include "app/core/Application.h"
#include "common/WindowRequests.h"
#include "common/TEvent.h"

#include <QFileOpenEvent>
#include <QTimer>


using GuiCall = TEvent<std::function<void()>>;

Application::Application(int &argc, char **argv) : QApplication(argc, argv) {}

Application::~Application()
{
    // Pending delayed calls are dropped unrun; their timers go with the Qt children.
    delayedCalls.clear();
}

void Application::runOnGuiThread(std::function<void()> fn)
{
    if (!fn || !QCoreApplication::instance())
        return;
    QCoreApplication::postEvent(QCoreApplication::instance(),
                                new GuiCall(event_types::kRunOnGuiThread, std::move(fn)),
                                Qt::NormalEventPriority);
}

void Application::runLater(int ms, std::function<void()> fn)
{
    auto *app = qobject_cast<Application *>(QCoreApplication::instance());
    if (!fn || !app)
        return;
    // The timer doubles as the map key, so two calls with the same delay keep separate entries.
    auto *timer = new QTimer(app);
    timer->setSingleShot(true);
    timer->setInterval(ms);
    connect(timer, &QTimer::timeout, app, &Application::onDelayTimeout);
    app->delayedCalls.insert(timer, std::move(fn));
    timer->start();
}

bool Application::event(QEvent *e)
{
    if (e->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent *>(e)->file();
        if (sMainWindow)
            sMainWindow->openFileByKind(path);
        // Without a main window the path is dropped, yet the event still counts as handled.
        return true;
    }
    if (e->type() == QEvent::Type(event_types::kRunOnGuiThread)) {
        auto *call = static_cast<GuiCall *>(e);
        if (call->value())
            call->value()();
        return true;
    }
    return QApplication::event(e);
}

void Application::onDelayTimeout()
{
    auto *timer = qobject_cast<QTimer *>(sender());
    if (!timer)
        return;
    // Take the function out first: it may itself call runLater, which inserts into the map.
    std::function<void()> fn = delayedCalls.take(timer);
    // Deleted later, not now, because this timer is still emitting the signal that led here.
    timer->deleteLater();
    if (fn)
        fn();
}
