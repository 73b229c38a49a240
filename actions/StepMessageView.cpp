/*
 * Lends a single label to whichever widget has something to say, then hides and detaches it when
 * the timer runs out. Between messages it has no parent, so no tile can delete it.
 */
#include "actions/StepMessageView.h"

#include <QPointer>
#include <QTimer>

namespace actions {

namespace {
// Becomes null by itself if a parent takes the label down with it; instance() then makes a new
// one.
QPointer<StepMessageView> s_instance;
} // namespace

StepMessageView::StepMessageView() : QLabel(nullptr), m_timer(new QTimer(this))
{
    setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 90%); border-radius:12px;"));
    setAlignment(Qt::AlignCenter);
    hide();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &StepMessageView::msgTimeout);
}

StepMessageView *StepMessageView::instance()
{
    if (!s_instance)
        s_instance = new StepMessageView;
    return s_instance;
}

StepMessageView *StepMessageView::existing()
{
    return s_instance;
}

void StepMessageView::destroyInstance()
{
    delete s_instance.data();
    s_instance = nullptr;
}

void StepMessageView::showMessage(const QString &text, QWidget *parent)
{
    // Changing the parent hides a widget, hence the show() below.
    setParent(parent);
    const QRect bounds = fontMetrics().boundingRect(text);
    int w = bounds.width() + 20;
    int h = bounds.height() + 20;
    if (parent) {
        w = qMin(w, parent->width());
        h = qMin(h, parent->height());
    }
    resize(w, h);
    setText(text);
    if (parent)
        move(int((parent->width() - w) * 0.5), parent->height() - h - 20);
    show();
    raise();
    // Starting again cancels the time left from an earlier message, so the new one gets its full
    // two seconds.
    m_timer->start(2000);
}

void StepMessageView::msgTimeout()
{
    hide();
    setParent(nullptr);
}

} // namespace actions
