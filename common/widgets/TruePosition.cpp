#include "common/widgets/TruePosition.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {
// A combo box's list opens below the box, as a drop-down, and not laid over it.
const char kBelowRule[] = "QComboBox{combobox-popup:0;}";
const char kWatchedProperty[] = "_kt_true_position";
} // namespace

void TruePosition::keep(QWidget *window)
{
    if (!window || window->property(kWatchedProperty).toBool())
        return;
    window->setProperty(kWatchedProperty, true);
    new TruePosition(window);
}

TruePosition::TruePosition(QWidget *window) : QObject(window), m_window(window)
{
    window->installEventFilter(this);
    watchNativeWindow();
}

void TruePosition::watchNativeWindow()
{
    if (QWindow *native = m_window->windowHandle())
        native->installEventFilter(this);
}

void TruePosition::listsOpenBelow()
{
    for (QComboBox *box : m_window->findChildren<QComboBox *>()) {
        const QString sheet = box->styleSheet();
        if (!sheet.contains(QLatin1String(kBelowRule)))
            box->setStyleSheet(sheet + QLatin1String(kBelowRule));
    }
}

void TruePosition::correct(const QPointF &screenPos, const QPointF &windowPos)
{
    QWindow *native = m_window->windowHandle();
    if (!native || !m_window->isWindow())
        return;
    const QPoint actual = (screenPos - windowPos).toPoint();
    const QPoint recorded = native->geometry().topLeft();
    if (actual == recorded)
        return;
    // Moving to where the window already stands changes nothing on the screen; it sets the
    // record, and the window manager answers the request with the position it keeps.
    m_window->move(actual - (native->geometry().topLeft() - native->frameGeometry().topLeft()));
}

bool TruePosition::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // The native window is made (and made again) when the widget is first shown.
        if (event->type() == QEvent::Show || event->type() == QEvent::WinIdChange) {
            watchNativeWindow();
            listsOpenBelow();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::Enter: {
        auto *enter = static_cast<QEnterEvent *>(event);
        correct(enter->screenPos(), enter->windowPos());
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        correct(mouse->screenPos(), mouse->windowPos());
        break;
    }
    default: break;
    }
    return false;
}
