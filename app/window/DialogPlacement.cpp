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
    if ((event->type() == QEvent::Show || event->type() == QEvent::Resize) && watched->isWidgetType()) {
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow())
            return QObject::eventFilter(watched, event);
        if (event->type() == QEvent::Show && !dialog->property(kPlacedProperty).toBool()) {
            place(dialog);
        } else if (event->type() == QEvent::Resize && dialog->property(kPlacedProperty).toBool()
                   && dialog->isVisible()) {
            // A message box sets its own size again whenever its contents change. One not yet
            // placed (its size is settled before Qt centres it over its owner) keeps that
            // placement to come; a placed one grows about its centre.
            const bool placed = dialog->testAttribute(Qt::WA_Moved);
            const QPoint centre = dialog->frameGeometry().center();
            const int width = dialog->width();
            fitTitle(dialog);
            if (placed && dialog->width() != width)
                dialog->move(centre - dialog->rect().center());
        }
    }
    return QObject::eventFilter(watched, event);
}

void DialogPlacement::fitTitle(QWidget *dialog)
{
    if (dialog->windowFlags().testFlag(Qt::FramelessWindowHint) || dialog->windowTitle().isEmpty())
        return;
    const int needed = titleWidth(dialog, dialog->windowTitle());
    const int available = dialog->screen() ? dialog->screen()->availableGeometry().width() : needed;
    const int width = qMin(needed, available);
    if (dialog->width() >= width)
        return;
    // A dialog of fixed size keeps its height and grows to the title's width; one that may
    // grow does so within its bounds.
    if (dialog->minimumWidth() == dialog->maximumWidth())
        dialog->setFixedWidth(width);
    else
        dialog->resize(qMin(width, dialog->maximumWidth()), dialog->height());
}

void DialogPlacement::place(QWidget *dialog)
{
    dialog->setProperty(kPlacedProperty, true);
    const int widthBefore = dialog->width();
    fitTitle(dialog);
    QWidget *owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    const bool overMain = !(owner && owner->isVisible())  // else Qt centres it over its owner
                          && m_mainWindow && m_mainWindow->isVisible() && dialog != m_mainWindow;
    // Qt centred it over its owner at its old width: a wider title keeps it centred there.
    if (!overMain && owner && owner->isVisible() && owner != dialog && dialog->width() != widthBefore
        && !dialog->testAttribute(Qt::WA_Moved))
        dialog->move(owner->frameGeometry().center() - dialog->rect().center());
    const auto centre = [main = m_mainWindow](QWidget *w) {
        w->move(main->frameGeometry().center() - w->rect().center());
    };
    if (overMain)
        centre(dialog);
    // A message box settles its size in its own show handling, after this: once shown it is
    // centred again, unless it was moved meanwhile.
    const QPoint placed = dialog->pos();
    QPointer<QWidget> guard(dialog);
    QTimer::singleShot(0, this, [guard, placed, overMain, centre, main = m_mainWindow] {
        if (guard && overMain && main && guard->pos() == placed)
            centre(guard);
    });
}
