#include "common/widgets/TranslucentWindow.h"

#include <QBitmap>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <qpa/qplatformnativeinterface.h>

namespace {
// A pixel drawn at least a fifth opaque is kept: the panel, and the densest band of a shadow
// drawn round it, which then reads as the panel's rim (drawn on the window's background); the
// fainter rest of the shadow is left to the desktop.
constexpr int kPanelAlpha = 48;
} // namespace

TranslucentWindow::TranslucentWindow(QWidget *window) : QObject(window), m_window(window)
{
    if (available(window)) {
        window->setAttribute(Qt::WA_TranslucentBackground);
        return;
    }
    window->installEventFilter(this);
}

bool TranslucentWindow::available(const QWidget *widget)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    QScreen *screen = widget && widget->screen() ? widget->screen() : QGuiApplication::primaryScreen();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    // The X platform follows the compositing manager's selection on each screen.
    return screen && native && native->nativeResourceForScreen(QByteArrayLiteral("compositingenabled"), screen);
}

bool TranslucentWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::Show) {
        // Every resize the window had while hidden is handled by now: the shape is there
        // before the first frame.
        updateMask();
    } else if (event->type() == QEvent::Resize && m_window->isVisible() && !m_maskPending) {
        // The window lays out its panel for the new size after this filter: the shape is
        // taken from it once that is done.
        m_maskPending = true;
        QTimer::singleShot(0, this, [this] {
            m_maskPending = false;
            if (m_window->isVisible())
                updateMask();
        });
    }
    return false;
}

void TranslucentWindow::updateMask()
{
    QImage drawn(m_window->size(), QImage::Format_ARGB32_Premultiplied);
    if (drawn.isNull())
        return;
    drawn.fill(Qt::transparent);
    // What the window and its children draw, without the window's own background.
    m_window->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    // One bit a pixel, set for color1: the pixels the shape holds.
    QImage shape(drawn.size(), QImage::Format_MonoLSB);
    shape.setColor(0, QColor(Qt::color0).rgba());
    shape.setColor(1, QColor(Qt::color1).rgba());
    shape.fill(0);
    bool cut = false;
    for (int y = 0; y < drawn.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(drawn.constScanLine(y));
        uchar *bits = shape.scanLine(y);
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(line[x]) >= kPanelAlpha)
                bits[x >> 3] |= uchar(1 << (x & 7));
            else
                cut = true;
        }
    }
    const QRegion region(QBitmap::fromImage(shape));
    // A window that draws nothing of its own (or nothing see-through) keeps its whole rectangle.
    if (!cut || region.isEmpty())
        m_window->clearMask();
    else
        m_window->setMask(region);
}
