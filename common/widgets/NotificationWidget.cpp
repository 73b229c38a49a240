#include "common/widgets/NotificationWidget.h"

#include "common/WindowRequests.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace {
constexpr int kMinWidth = 240;
constexpr int kPadding = 16;
constexpr int kBottomMargin = 30;  // clear of the canvas's scroll bar

// How long a self-hiding toast stays: a second for a short notice, and time to read a longer
// one (a failure says what to check, and a second is gone before the first clause is read):
// about a sixteenth of a second for a Latin letter and a fifth for a Chinese character, as a
// reader takes in a word. The pointer over the toast holds it longer still.
int readingTime(const QString &title, const QString &text)
{
    int ms = 0;
    for (const QString &part : {title, text})
        for (QChar c : part)
            ms += c.unicode() < 0x2e80 ? 60 : 200;
    return qBound(1000, ms, 8000);
}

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
    w->setupUi();
    if (mode == 1)
        w->m_timerId = w->startTimer(readingTime(title, text));
    w->m_title->setText(title);
    w->m_title->setVisible(!title.isEmpty());
    w->m_notice->setText(text);
    w->m_notice->setVisible(!text.isEmpty());

    // A compact notice at the bottom of the window, as wide as its text needs: the scripts
    // start at the canvas's upper left, the toolbar holds the commands and the run button sits
    // in the lower right corner, so none of them is covered; it is opaque, so nothing shows
    // through its text.
    const QSize room = parent->size();
    const int textWidth = qMax(QFontMetrics(w->m_title->font()).horizontalAdvance(title),
                               QFontMetrics(w->m_notice->font()).horizontalAdvance(text));
    const int width = qBound(kMinWidth, textWidth + 2 * kPadding + 8, qMax(kMinWidth, int(0.4 * room.width())));
    const int height = w->layout()->totalHeightForWidth(width);
    const QPoint shown((room.width() - width) / 2, room.height() - height - kBottomMargin);
    w->setGeometry(shown.x(), room.height(), width, height);
    w->show();
    w->raise();

    auto *anim = new QPropertyAnimation(w, "pos", w);
    anim->setDuration(200);
    anim->setStartValue(QPoint(shown.x(), room.height()));
    anim->setEndValue(shown);
    anim->start(QAbstractAnimation::DeleteWhenStopped);
    return w;
}

void NotificationWidget::setupUi()
{
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("NotificationWidget_background"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setStyleSheet(QStringLiteral("QWidget#NotificationWidget_background{border-radius:8px;"
                                               "border:1px solid rgb(200,200,200);background-color:rgb(255,255,255);}"));
    m_background->lower();

    QFont titleFont = font();
    titleFont.setPixelSize(15);
    titleFont.setBold(true);
    m_title = new QLabel(this);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);
    m_title->setAlignment(Qt::AlignCenter);
    m_title->hide();
    m_title->setObjectName(QStringLiteral("NotificationWidget_titleLable"));
    m_title->setStyleSheet(QStringLiteral("QLabel#NotificationWidget_titleLable{background-color:transparent;}"));

    QFont noticeFont = font();
    noticeFont.setPixelSize(14);
    m_notice = new QLabel(this);
    m_notice->setFont(noticeFont);
    m_notice->setMinimumHeight(24);
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->hide();
    m_notice->setObjectName(QStringLiteral("NotificationWidget_noticeLable"));
    m_notice->setStyleSheet(QStringLiteral("QLabel#NotificationWidget_noticeLable{background-color:transparent;}"));

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    layout->setContentsMargins(kPadding, 8, kPadding, 8);
    layout->addWidget(m_title);
    layout->addWidget(m_notice);

    if (m_mode == 2) {
        auto *row = new QWidget(this);
        row->setFixedHeight(36);
        row->setStyleSheet(QStringLiteral("background-color:transparent;"));
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 4, 0, 0);
        rowLayout->addStretch(1);
        auto *ok = new QPushButton(tr("确定"), row);
        ok->setObjectName(QStringLiteral("NotificationWidget_okButton"));
        ok->setFixedSize(80, 28);
        ok->setStyleSheet(QStringLiteral(
            "QPushButton {color:white; background-color:rgb(230,80,80);border: 1px solid rgb(210,50,50);"
            "border-radius: 4px;}QPushButton:hover {color:white; background-color:rgb(240,110,110);}"
            "QPushButton:pressed {color:white; background-color:rgb(200,40,40);}"));
        connect(ok, &QPushButton::released, this, &NotificationWidget::hideAnimation);
        rowLayout->addWidget(ok);
        rowLayout->addStretch(1);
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
    auto *anim = new QPropertyAnimation(this, "pos", this);
    anim->setProperty("notifiWidget", QVariant::fromValue<QObject *>(this));
    anim->setDuration(200);
    anim->setStartValue(pos());
    anim->setEndValue(QPoint(x(), parentWidget() ? parentWidget()->height() : y() + height()));
    connect(anim, &QAbstractAnimation::finished, this, [this]() {
        emit hideFinished();
        deleteLater();
    });
    anim->start();
}
