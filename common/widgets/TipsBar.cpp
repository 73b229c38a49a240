/*
 * A label that starts hidden, appears over its siblings when given a tip, and is hidden again by a
 * single-shot timer.
 */
#include "common/widgets/TipsBar.h"

#include <QTimer>

TipsBar::TipsBar(QWidget *parent) : QLabel(parent)
{
    hide();
    setAlignment(Qt::AlignCenter);
    QFont f = font();
    f.setPixelSize(18);
    setFont(f);
    setStyleSheet(QStringLiteral("QLabel{background-color:rgb(0, 175, 204);  border-width: 10px; border-color:rgb(0, "
                                 "155, 184) ;border-radius: 5px;}"));
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TipsBar::onTipsHide);
}

void TipsBar::showTip(const QString &text)
{
    QWidget *p = parentWidget();
    // A strip 40 pixels high along the parent's bottom edge, or the label's own width without a
    // parent.
    const QRect r = p ? QRect(0, p->height() - 40, p->width(), 40) : QRect(0, 0, width(), 40);
    showTipAt(text, r);
}

void TipsBar::showTipAt(const QString &text, const QRect &rect)
{
    setText(text);
    setGeometry(rect);
    show();
    raise();
    // Starting a running timer restarts it, so a new tip gets its full time.
    m_timer->start(2000);
}

void TipsBar::onTipsHide()
{
    hide();
}
