#include "common/widgets/NotificationWidget.h"

#include "common/WindowRequests.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
QPointer<NotificationWidget> &currentToast()
{
    static QPointer<NotificationWidget> p;
    return p;
}
} // namespace

NotificationWidget *NotificationWidget::current()
{
    return currentToast();
}

NotificationWidget::NotificationWidget(int mode, QWidget *parent) : QWidget(parent), m_mode(mode) {}

NotificationWidget *NotificationWidget::notify(const QString &title, const QString &text, int mode, QWidget *parent)
{
    if (!parent)
        parent = sPopupParent;
    if (!parent)
        parent = QApplication::activeWindow();
    // A toast needs a window to slide into; without one there is nowhere to show it.
    if (!parent)
        return nullptr;
    if (NotificationWidget *old = currentToast())
        old->hideAnimation();

    auto *w = new NotificationWidget(mode, parent);
    currentToast() = w;
    w->setWindowFlags(w->windowFlags() | Qt::FramelessWindowHint);
    w->setFocusPolicy(Qt::NoFocus);
    w->setObjectName(QStringLiteral("NotificationWidget"));
    w->setStyleSheet(QStringLiteral("QWidget#NotificationWidget{border-radius:10px;background-color:rgba(255,255,255,0%);}"));
    w->setupUi();
    if (mode == 1)
        w->m_timerId = w->startTimer(1000);
    w->m_title->setText(title);
    w->m_title->setVisible(!title.isEmpty());
    w->m_notice->setText(text);
    w->m_notice->setVisible(!text.isEmpty());

    const int pw = parent->width();
    const qreal r = parent->devicePixelRatioF();
    const int width = int(0.8 * pw);
    const int height = int(2 / r * 80);
    const int x = int(pw / 2.0 - width / 2.0);
    w->setGeometry(x, -height, width, height);
    w->show();
    w->raise();

    auto *anim = new QPropertyAnimation(w, "pos", w);
    anim->setDuration(200);
    const int ax = int(pw / 2.0 - w->width() / 2.0);
    anim->setStartValue(QPoint(ax, -w->height()));
    anim->setEndValue(QPoint(ax, 10));
    anim->start(QAbstractAnimation::DeleteWhenStopped);
    return w;
}

void NotificationWidget::setupUi()
{
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("NotificationWidget_background"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setStyleSheet(QStringLiteral(
        "QWidget#NotificationWidget_background{border-radius:10px;background-color:rgba(255,255,255,70%);}"));
    m_background->lower();

    m_title = new QLabel(this);
    m_title->setMinimumHeight(14);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->hide();
    m_title->setObjectName(QStringLiteral("NotificationWidget_titleLable"));
    m_title->setStyleSheet(QStringLiteral(
        "QLabel#NotificationWidget_titleLable{font-size:16pt;background-color:rgba(255,255,255,0%);}"));

    m_notice = new QLabel(this);
    m_notice->setMinimumHeight(30);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
    m_notice->setObjectName(QStringLiteral("NotificationWidget_noticeLable"));
    m_notice->setStyleSheet(QStringLiteral("QLabel#NotificationWidget_noticeLable{font-size:18pt;border-color:rgb(255,"
                                           "255,255);background-color:rgba(255,255,255,0%);}"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(m_title);
    layout->addWidget(m_notice);

    if (m_mode == 2) {
        auto *row = new QWidget(this);
        row->setMaximumHeight(60);
        row->setStyleSheet(QStringLiteral("background-color:rgba(255,255,255,0%);"));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->addStretch(100);
        auto *ok = new QPushButton(tr("确定"), row);
        ok->setObjectName(QStringLiteral("NotificationWidget_okButton"));
        ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        ok->setStyleSheet(QStringLiteral(
            "QPushButton {color:white; background-color:rgba(255,0,0, 50%);border: 1px solid rgba(255,0,0, "
            "80%);border-radius: 4px;}QPushButton:hover {color:white; background-color:rgba(255,100,100, "
            "50%);}QPushButton:pressed {color:white; background-color:rgba(200,0,0, 50%);}"));
        connect(ok, &QPushButton::released, this, &NotificationWidget::hideAnimation);
        rowLayout->addWidget(ok, 5);
        rowLayout->addSpacing(10);
        layout->addWidget(row);
    }
}

void NotificationWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_background)
        m_background->resize(size());
}

void NotificationWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QWidget::timerEvent(event);
    killTimer(m_timerId);
    m_timerId = -1;
    hideAnimation();
}

void NotificationWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void NotificationWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_mode != 2 && m_timerId == -1 && !m_leaving)
        m_timerId = startTimer(1500);
}

void NotificationWidget::hideAnimation()
{
    if (currentToast() == this)
        currentToast() = nullptr;
    // One hide per toast: a later timer or OK press must not start a second slide.
    if (m_leaving)
        return;
    m_leaving = true;
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
    const int pw = parentWidget() ? parentWidget()->width() : width();
    auto *anim = new QPropertyAnimation(this, "pos", this);
    anim->setProperty("notifiWidget", QVariant::fromValue<QObject *>(this));
    anim->setDuration(200);
    anim->setStartValue(pos());
    anim->setEndValue(QPoint(int(pw / 2.0 - width() / 2.0), -height()));
    connect(anim, &QAbstractAnimation::finished, this, [this]() {
        emit hideFinished();
        deleteLater();
    });
    anim->start();
}
