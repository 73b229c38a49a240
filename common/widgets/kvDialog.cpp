/*
 * Builds a frameless tool window from a rounded background, a title bar with a label and close
 * button, and an empty content area, and animates it open and closed. hideAnimated saves the
 * present geometry before shrinking the window to a point, and showAnimated grows it back to that
 * geometry. Both share one busy state, so a request made while either runs is dropped. The close
 * button posts an event carrying the dialog, then shrinks it to hidePoint.
 */
#include "common/widgets/kvDialog.h"
#include "common/widgets/TranslucentWindow.h"
#include "common/widgets/WidgetMover.h"

#include "common/NotificationCenter.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QVBoxLayout>
#include <QtMath>

// Lets a kvDialog pointer travel in a QVariant, as the event parameter in onCloseButtonClicked
// needs.
Q_DECLARE_METATYPE(kvDialog *)

const QString sTakeHidePointEventId = QStringLiteral("com.HidePoint");

kvDialog::kvDialog(QWidget *parent) : QWidget(parent)
{
    qRegisterMetaType<kvDialog *>();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    new TranslucentWindow(this);
    setObjectName(QStringLiteral("kvDialog"));
    setStyleSheet(QStringLiteral("QWidget#kvDialog{background-color: rgba(0, 0, 0, 0%);}"));
    new WidgetMover(this);

    // Kept out of the layout so that it can lie behind the title bar and the content; resizeEvent
    // therefore has to size it.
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
    m_title = new QLabel(m_titleBar);
    m_title->setObjectName(QStringLiteral("kvDialog_title"));
    // Presses on the title text go to the title bar beneath and on up to the dialog, where the
    // WidgetMover starts the drag.
    m_title->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_title->setStyleSheet(QStringLiteral("QLabel#kvDialog_title{color: rgb(120, 60, 20); font-size: 14pt;"
                                          " background-color: rgba(0, 0, 0, 0%); padding-left: 5px;}"));
    m_title->hide();
    titleLayout->addWidget(m_title);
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

void kvDialog::setTitle(const QString &title)
{
    m_title->setText(title);
    m_title->setVisible(!title.isEmpty());
}

QString kvDialog::title() const
{
    return m_title->text();
}

int kvDialog::animationDuration(int dx, int dy)
{
    const float d = std::sqrt(float(dx) * float(dx) + float(dy) * float(dy));
    // Five pixels per millisecond, held between 50 and 500 ms. A travel of (300, 400) is 500
    // pixels and takes 100 ms; 250 pixels or less takes 50 ms, and 2500 or more takes 500 ms.
    return qBound(50, int(d / 5), 500);
}

QPoint kvDialog::toParent(const QPoint &global) const
{
    return parentWidget() ? parentWidget()->mapFromGlobal(global) : global;
}

void kvDialog::hideAnimated(const QPoint &globalTarget)
{
    // Besides preventing overlapping animations, this keeps a half-shrunk or half-grown geometry
    // from being saved as the one to return to.
    if (isAnimating())
        return;
    m_hiding = true;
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
    // The flag and the pointer are reset before the signal goes out, so a slot may start a show at
    // once. The group is still emitting its own signal here, hence deleteLater and not delete.
    connect(m_hideGroup, &QAbstractAnimation::finished, this, [this]() {
        hide();
        m_hiding = false;
        m_hideGroup->deleteLater();
        m_hideGroup = nullptr;
        emit animationHideFinished();
    });
    m_hideGroup->start();
}

void kvDialog::showAnimated(const QPoint &globalStart)
{
    if (isAnimating())
        return;
    m_showing = true;
    // Shown before the geometry is read and animated, so the growth is visible from its first
    // step.
    show();
    const QPoint start = globalStart == QPoint(INT_MIN, INT_MIN) ? pos() : toParent(globalStart);
    // Never hidden by an animation: grow in place to the present geometry.
    const QPoint endPos = savedPos == QPoint(INT_MIN, INT_MIN) ? pos() : savedPos;
    // The saved geometry is not cleared after use. A panel dragged elsewhere and then hidden by
    // plain hide() still returns to the place and size of its last animated hide.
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
    // After an animated hide this is the size the shrink left, so the growth picks up from there.
    grow->setStartValue(size());
    grow->setEndValue(endSize);
    m_showGroup->addAnimation(move);
    m_showGroup->addAnimation(grow);
    connect(m_showGroup, &QAbstractAnimation::finished, this, [this]() {
        m_showing = false;
        m_showGroup->deleteLater();
        m_showGroup = nullptr;
        // Runs with the animation already marked as ended, and before the signal, so listeners see
        // any size the override has settled on.
        onAnimationShowFinished();
        emit animationShowFinished();
    });
    m_showGroup->start();
}

void kvDialog::onCloseButtonClicked()
{
    notification::Event e(sTakeHidePointEventId);
    e.params.insert(QStringLiteral("kvDialog"), QVariant::fromValue(this));
    notification::NotificationCenter::instance()->post(e);
    // hidePoint is read only after the post, so a value a subscriber sets during it takes effect.
    // If nothing ever sets it, it is the default (0, 0).
    hideAnimated(hidePoint);
}

void kvDialog::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->resize(size());
    m_background->lower();
}

void kvDialog::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Not reset on hide: wasShown() tells whether the panel has ever been shown, not whether it is
    // visible now.
    m_shown = true;
}
