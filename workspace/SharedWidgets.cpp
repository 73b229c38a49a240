/*
 * Draws and animates the floating panels, toasts and tip bars that other windows put on screen. A
 * kvDialog stores its geometry when it shrinks away and grows back to it later; both directions
 * run a position and a size animation side by side, and the flags behind isAnimating() keep them
 * from overlapping. A toast goes from notify() through setupUi() and a slide-in to
 * hideAnimation(), which the timer, the OK button or the next toast can trigger, and then deletes
 * itself. One shared pointer tracks the current toast. The tip bar, by contrast, is a single label
 * that is reused and restarted.
 */
#include "workspace/SharedWidgets.h"

#include "app/core/Constants.h"
#include "app/core/WindowRequests.h"
#include "app/core/NotificationCenter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

// Lets a kvDialog pointer travel inside a QVariant, which onCloseButtonClicked() needs to put the
// dialog into the event's params.
Q_DECLARE_METATYPE(kvDialog *)

// kvButton ----------------------------------------------------------------------------------

kvButton::kvButton(QWidget *parent) : QPushButton(parent) {}

void kvButton::paintEvent(QPaintEvent *)
{
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Clearing this state bit before drawing is what drops the focus frame. The button can still
    // hold keyboard focus; only the painting changes.
    option.state &= ~QStyle::State_HasFocus;
    p.drawControl(QStyle::CE_PushButton, option);
}

// WidgetMover -------------------------------------------------------------------------------

WidgetMover::WidgetMover(QWidget *target) : QObject(target), m_target(target)
{
    // The target is also the QObject parent, so the mover is destroyed together with it and
    // callers need not keep the pointer.
    target->installEventFilter(this);
}

// Returning true consumes the event, so the target's own mouse handlers do not see a press, a
// release or a move during a drag. Other events pass through untouched.
bool WidgetMover::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_target)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        e->accept();
        m_dragging = true;
        m_target->raise();
        // Global coordinates are needed because the widget moves under the cursor, which would
        // shift local coordinates during the drag.
        m_pressGlobal = e->globalPos();
        m_pressPos = m_target->pos();
        return true;
    }
    case QEvent::MouseButtonRelease:
        event->accept();
        m_dragging = false;
        return true;
    case QEvent::MouseMove:
        // Moves can arrive without a press when mouse tracking is on; those are left to the
        // target.
        if (!m_dragging)
            return false;
        {
            auto *e = static_cast<QMouseEvent *>(event);
            e->accept();
            // The new position is computed from the press, not from the last move, so rounding or
            // skipped events cannot add up. Pressed at global (500, 300) with the widget at (100,
            // 100), a cursor at (520, 310) gives (120, 110).
            m_target->move(m_pressPos + e->globalPos() - m_pressGlobal);
        }
        return true;
    default:
        return false;
    }
}

QString buttonStyleSheet(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &textColour)
{
    // The pressed rule must stay behind the hover rule: a pressed button is normally hovered too,
    // both rules match with equal weight, and the later one wins. The two-argument arg() fills
    // both places in one pass, so a percent sign in the image path is not taken for a placeholder.
    return QStringLiteral("QPushButton {color:%2;border-image:url(%1);}").arg(normal, textColour) +
           QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(hover) +
           QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(pressed);
}

// kvDialog ----------------------------------------------------------------------------------

kvDialog::kvDialog(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<kvDialog *>();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // With a transparent window, the corners outside the rounded background widget show what lies
    // behind the dialog.
    setAttribute(Qt::WA_TranslucentBackground);
    setObjectName(QStringLiteral("kvDialog"));
    // The selector names the object so that the transparent background does not spread to child
    // widgets. The other style sheets here are scoped in the same way.
    setStyleSheet(QStringLiteral("QWidget#kvDialog{background-color: rgba(0, 0, 0, 0%);}"));
    new WidgetMover(this);

    // The background is left out of the layout because it must lie under both the title bar and
    // the content; resizeEvent() keeps it at full size.
    m_background = new QWidget(this);
    m_background->setObjectName(QStringLiteral("kvDialog_bg"));
    m_background->setAttribute(Qt::WA_StyledBackground);
    m_background->setStyleSheet(QStringLiteral("QWidget#kvDialog_bg{background-color: rgb(245, 219, 202); "
                                               "border-radius: 10px; border: 1px solid rgb(235, 209, 192);}"));
    m_background->lower();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_titleBar = new QWidget(this);
    m_titleBar->setObjectName(QStringLiteral("kvDialog_titleBar"));
    m_titleBar->setAttribute(Qt::WA_StyledBackground);
    m_titleBar->setMaximumHeight(40);
    m_titleBar->setStyleSheet(QStringLiteral("QWidget#kvDialog_titleBar{background-color: rgba(0, 0, 0, 5%);"
                                             "border-top-left-radius:10px; border-top-right-radius: 10px;}"));
    auto *titleLayout = new QHBoxLayout(m_titleBar);
    titleLayout->setContentsMargins(5, 5, 5, 5);
    // The stretch takes the free width and so pushes the close button to the right edge.
    titleLayout->addStretch(10);
    m_closeButton = new kvButton(m_titleBar);
    m_closeButton->setFixedSize(30, 30);
    m_closeButton->setStyleSheet(QStringLiteral(
        "QPushButton {background-color: rgba(0, 0, 0, 0%);border-image:url(:/bt_close_icon_nol.png);}"
        "QPushButton:hover {border-image:url(:/bt_close_icon_nol.png);}"
        "QPushButton:pressed {border-image:url(:/bt_close_icon_pre.png);}"));
    connect(m_closeButton, &QPushButton::released, this, &kvDialog::onCloseButtonClicked);
    titleLayout->addWidget(m_closeButton);

    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("kvDialog_content"));
    m_content->setStyleSheet(QStringLiteral("QWidget#kvDialog_content{background-color: rgba(0, 0, 0, 0%);}"));

    layout->addWidget(m_titleBar);
    layout->addWidget(m_content);
}

// Takes 1 ms per 5 px of straight-line distance, held between 50 and 500 ms. A travel of (300,
// 400) is 500 px and takes 100 ms; below 250 px the lower bound applies, and from 2500 px the
// upper one.
int kvDialog::animationDuration(int dx, int dy)
{
    const float d = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
    return qBound(50, int(d / 5), 500);
}

QPoint kvDialog::toParent(const QPoint &global) const
{
    return parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
}

void kvDialog::hideAnimated(const QPoint &globalTarget)
{
    // A second hide in mid-animation would overwrite savedPos and savedSize with half-shrunk
    // values, and the next show would grow back to those.
    if (isAnimating())
        return;
    m_hiding = true;
    // Must be read before the animation starts to change them, as showAnimated() uses them as its
    // end geometry.
    savedPos = pos();
    savedSize = size();
    const QPoint target = toParent(globalTarget);
    const QPoint travel = target - pos();
    const int ms = animationDuration(travel.x(), travel.y());

    m_hideGroup = new QParallelAnimationGroup(this);
    auto *move = new QPropertyAnimation(this, "pos", m_hideGroup);
    move->setDuration(ms);
    move->setStartValue(pos());
    move->setEndValue(target);
    auto *shrink = new QPropertyAnimation(this, "size", m_hideGroup);
    shrink->setDuration(ms);
    shrink->setStartValue(size());
    shrink->setEndValue(QSize(10, 10));
    m_hideGroup->addAnimation(move);
    m_hideGroup->addAnimation(shrink);
    // The group is deleted later because its own signal is still being delivered here. The flag
    // and pointer are reset before the signal goes out, so a slot may call showAnimated() straight
    // away.
    connect(m_hideGroup, &QAbstractAnimation::finished, this, [this]() {
        hide();
        m_hiding = false;
        m_hideGroup->deleteLater();
        m_hideGroup = nullptr;
        emit animationHideFinished();
    });
    m_hideGroup->start();
}

// Grows from the present size, which after hideAnimated() is the shrunken one. If the dialog was
// never hidden that way and no start is given, start and end are the same; the animation then
// lasts the minimum 50 ms and still reports that it finished.
void kvDialog::showAnimated(const QPoint &globalStart)
{
    if (isAnimating())
        return;
    m_showing = true;
    show();
    const QPoint start = globalStart == QPoint(INT_MIN, INT_MIN) ? pos() : toParent(globalStart);
    // Never hidden by an animation: grow in place to the present geometry.
    const QPoint endPos = savedPos == QPoint(INT_MIN, INT_MIN) ? pos() : savedPos;
    const QSize endSize = savedSize == QSize(INT_MIN, INT_MIN) ? size() : savedSize;
    const QPoint travel = endPos - start;
    const int ms = animationDuration(travel.x(), travel.y());

    m_showGroup = new QParallelAnimationGroup(this);
    auto *move = new QPropertyAnimation(this, "pos", m_showGroup);
    move->setDuration(ms);
    move->setStartValue(start);
    move->setEndValue(endPos);
    auto *grow = new QPropertyAnimation(this, "size", m_showGroup);
    grow->setDuration(ms);
    grow->setStartValue(size());
    grow->setEndValue(endSize);
    m_showGroup->addAnimation(move);
    m_showGroup->addAnimation(grow);
    // The virtual hook runs before the signal, so listeners see the dialog after a subclass has
    // adjusted it. Both run with isAnimating() already false.
    connect(m_showGroup, &QAbstractAnimation::finished, this, [this]() {
        m_showing = false;
        m_showGroup->deleteLater();
        m_showGroup = nullptr;
        onAnimationShowFinished();
        emit animationShowFinished();
    });
    m_showGroup->start();
}

// The event carries this dialog so that a receiver can set hidePoint. The order matters: hidePoint
// is read right after post() returns, and the shrink then runs towards that value.
void kvDialog::onCloseButtonClicked()
{
    notification::Event e(sTakeHidePointEventId);
    e.params.insert(QStringLiteral("kvDialog"), QVariant::fromValue(this));
    notification::NotificationCenter::instance()->post(e);
    hideAnimated(hidePoint);
}

void kvDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Runs for size steps of the grow and shrink animations too, so the background follows the
    // dialog throughout.
    m_background->resize(size());
    m_background->lower();
}

void kvDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Nothing resets this flag, so wasShown() stays true after the dialog has been hidden.
    m_shown = true;
}

// NotificationWidget ------------------------------------------------------------------------

namespace {
// A QPointer turns null by itself when the toast is destroyed, for instance along with its parent
// window, so current() does not return a dangling pointer.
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

// Looks for a parent in this order: the argument, sPopupParent, the active window. The result may
// be null, and the toast deletes itself after sliding out, so a caller that keeps the pointer
// should guard it with a QPointer.
NotificationWidget *NotificationWidget::notify(const QString &title, const QString &text, int mode, QWidget *parent)
{
    if (!parent)
        parent = sPopupParent;
    if (!parent)
        parent = QApplication::activeWindow();
    // A toast needs a window to slide into; without one there is nowhere to show it.
    if (!parent)
        return nullptr;
    // The old toast slides out while the new one slides in. This must precede the assignment
    // below, because hideAnimation() clears the shared pointer when it still names the old toast.
    if (NotificationWidget *old = currentToast())
        old->hideAnimation();

    auto *w = new NotificationWidget(mode, parent);
    currentToast() = w;
    w->setWindowFlags(w->windowFlags() | Qt::FramelessWindowHint);
    w->setFocusPolicy(Qt::NoFocus);
    w->setObjectName(QStringLiteral("NotificationWidget"));
    w->setStyleSheet(QStringLiteral("QWidget#NotificationWidget{border-radius:10px;background-color:rgba(255,255,255,0%);}"));
    w->setupUi();
    // The second includes the 200 ms slide-in, so an untouched toast rests in place for about 800
    // ms. Mode 2 gets no timer.
    if (mode == 1)
        w->m_timerId = w->startTimer(1000);
    w->m_title->setText(title);
    w->m_title->setVisible(!title.isEmpty());
    w->m_notice->setText(text);
    w->m_notice->setVisible(!text.isEmpty());

    const int pw = parent->width();
    const qreal r = parent->devicePixelRatioF();
    // The toast takes 80% of the parent's width, centred, and its height shrinks as the pixel
    // ratio grows. For a parent 1000 px wide with ratio 1 it is 800 by 160 at x = 100; with ratio
    // 2 the height is 80. It starts just above the top edge, out of sight.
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

// Has to run before notify() sets the texts, since it creates the labels. They start hidden, and
// notify() shows just those with text, so an empty title takes no room in the layout.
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
    // The background is null until setupUi() has run.
    if (m_background)
        m_background->resize(size());
}

void NotificationWidget::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timerId)
        return QWidget::timerEvent(event);
    // QObject timers repeat, so the timer is killed on its first tick. An id of -1 means that no
    // timer runs, and the enter, leave and hide code relies on that.
    killTimer(m_timerId);
    m_timerId = -1;
    hideAnimation();
}

void NotificationWidget::enterEvent(QEvent *event)
{
    QWidget::enterEvent(event);
    // The toast stays as long as the pointer rests on it; leaveEvent() then starts a new
    // countdown.
    if (m_timerId != -1) {
        killTimer(m_timerId);
        m_timerId = -1;
    }
}

void NotificationWidget::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    // Mode 2 waits for its button, a running timer must not be doubled, and a toast already
    // sliding out needs none.
    if (m_mode != 2 && m_timerId == -1 && !m_leaving)
        m_timerId = startTimer(1500);
}

void NotificationWidget::hideAnimation()
{
    // Only the current toast clears the pointer, so an older one that leaves late cannot
    // unregister its successor.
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
    // The parent's width is read again, so the toast leaves centred even if the window was resized
    // meanwhile.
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

// TipsBar -----------------------------------------------------------------------------------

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
    // Single shot, so one start() gives one hide; starting it again while it runs restarts the
    // full time.
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TipsBar::onTipsHide);
}

void TipsBar::showTip(const QString &text)
{
    QWidget *p = parentWidget();
    // A strip 40 px high along the parent's bottom edge: in a parent of 800 by 600 it is at (0,
    // 560), 800 wide. Without a parent the bar keeps its own width and goes to the origin.
    const QRect r = p ? QRect(0, p->height() - 40, p->width(), 40) : QRect(0, 0, width(), 40);
    showTipAt(text, r);
}

void TipsBar::showTipAt(const QString &text, const QRect &rect)
{
    setText(text);
    setGeometry(rect);
    show();
    raise();
    // A tip that replaces another gets its full two seconds, because start() discards the time
    // already counted.
    m_timer->start(2000);
}

void TipsBar::onTipsHide()
{
    hide();
}

QLabel *showMessageLabel(QWidget *parent, QLabel *label, const QPoint &bottomLeft, const QString &text)
{
    // The parent matters only for this creation step. Passing the returned label back in the next
    // time reuses it; passing null again would make another one.
    if (!label) {
        label = new QLabel(parent);
        label->setObjectName(QStringLiteral("toolTip"));
        label->setStyleSheet(QStringLiteral("QLabel#toolTip{background-color:rgb(255,255,255); border: 1px solid ; "
                                            "border-color:rgb(118,118,118); color:rgb(118,118,118);}"));
        label->setAlignment(Qt::AlignCenter);
    }
    const QSize size = label->fontMetrics().size(Qt::TextSingleLine, text) + QSize(10, 10);
    label->resize(size);
    // move() takes the top-left corner, so the height is subtracted. Text of 60 by 14 gives a
    // label of 70 by 24, and a bottomLeft of (100, 200) puts its top at y = 176.
    label->move(bottomLeft.x(), bottomLeft.y() - size.height());
    label->setText(text);
    label->show();
    return label;
}
