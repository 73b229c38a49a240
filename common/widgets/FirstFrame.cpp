#include "common/widgets/FirstFrame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

FirstFrame::FirstFrame(QObject *context, std::function<void()> fn) : QObject(context), m_fn(std::move(fn)) {}

void FirstFrame::whenPainted(QWidget *window, QObject *context, std::function<void()> fn)
{
    auto *watch = new FirstFrame(context, std::move(fn));
    QWindow *handle = window ? window->windowHandle() : nullptr;
    if (!handle || handle->isExposed()) {
        watch->finish();
        return;
    }
    handle->installEventFilter(watch);
    // A window that is never exposed (started minimised, hidden at once) still gets its
    // put-off work, a little later.
    QPointer<QWindow> watched(handle);
    QTimer::singleShot(kLatestMs, watch, [watch, watched] {
        if (watched)
            watched->removeEventFilter(watch);
        watch->finish();
    });
}

bool FirstFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
        watched->removeEventFilter(this);
        finish();
    }
    return false;
}

void FirstFrame::finish()
{
    if (m_finishing)
        return;
    m_finishing = true;
    // Queued: the expose that is being delivered paints the window first.
    QTimer::singleShot(0, this, [this] {
        const std::function<void()> fn = std::move(m_fn);
        deleteLater();
        if (fn)
            fn();
    });
}
