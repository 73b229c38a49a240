#include "app/window/DialogPlacement.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace {
// Title bar buttons and borders beside the text.
constexpr int kTitleChrome = 140;
const char kPlacedProperty[] = "kt_dialogPlaced";
} // namespace

DialogPlacement::DialogPlacement(QWidget *mainWindow) : QObject(mainWindow), m_mainWindow(mainWindow)
{
    qApp->installEventFilter(this);
}

int DialogPlacement::titleWidth(const QWidget *window, const QString &title)
{
    QString shown = title;
    shown.remove(QStringLiteral("[*]"));
    const QString name = QGuiApplication::applicationDisplayName();
    // The title bar appends the program's name (as the platform formats window titles).
    if (!name.isEmpty() && shown != name)
        shown += QStringLiteral(" \u2014 ") + name;
    return QFontMetrics(window->font()).horizontalAdvance(shown) + kTitleChrome;
}

bool DialogPlacement::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (dialog && dialog->isWindow() && !dialog->property(kPlacedProperty).toBool())
            place(dialog);
    }
    return QObject::eventFilter(watched, event);
}

void DialogPlacement::place(QWidget *dialog)
{
    dialog->setProperty(kPlacedProperty, true);
    if (!dialog->windowFlags().testFlag(Qt::FramelessWindowHint) && !dialog->windowTitle().isEmpty()) {
        const int needed = titleWidth(dialog, dialog->windowTitle());
        const int available = dialog->screen() ? dialog->screen()->availableGeometry().width() : needed;
        const int width = qMin(needed, qMin(dialog->maximumWidth(), available));
        if (dialog->width() < width)
            dialog->resize(width, dialog->height());
    }
    QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    if (owner && owner->isVisible())
        return;  // Qt has centred it over its owner
    if (!m_mainWindow || !m_mainWindow->isVisible() || dialog == m_mainWindow)
        return;
    const auto centre = [main = m_mainWindow](QWidget *w) {
        w->move(main->frameGeometry().center() - w->rect().center());
    };
    centre(dialog);
    // A message box settles its size in its own show handling, after this: it is centred
    // again once shown, unless it was moved meanwhile.
    const QPoint placed = dialog->pos();
    QPointer<QWidget> guard(dialog);
    QTimer::singleShot(0, this, [guard, placed, centre, main = m_mainWindow] {
        if (guard && main && guard->pos() == placed)
            centre(guard);
    });
}
