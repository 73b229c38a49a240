// Linked into a program for the start-up benchmark: once the first frame of a main window has
// been painted and control is back in the event loop, it writes "first-paint" on the standard
// output and ends the process at once, so the time from the program's start to its first
// frame can be read from outside.
// Nothing of the program is changed; the probe only watches its events.

#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QObject>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {
// Posted when the first frame is being painted; delivered as soon as the painting has
// returned to the event loop, ahead of whatever else is waiting there.
const QEvent::Type kPainted = QEvent::Type(QEvent::User + 717);

class FirstPaintProbe : public QObject
{
public:
    using QObject::QObject;

    bool event(QEvent *event) override
    {
        if (event->type() != kPainted)
            return QObject::event(event);
        std::fputs("first-paint\n", stdout);
        std::fflush(stdout);
        std::_Exit(0);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (qobject_cast<QMainWindow *>(widget->window())) {
                m_seen = true;
                QCoreApplication::postEvent(this, new QEvent(kPainted), Qt::HighEventPriority);
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

void installProbe()
{
    QCoreApplication::instance()->installEventFilter(new FirstPaintProbe(QCoreApplication::instance()));
}
} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
