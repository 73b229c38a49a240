/*
 * Shows a controller picture in the middle and slides a phone picture towards it in a loop.
 * resizeEvent() computes the geometry and starts the slide; the finished handler then puts the
 * phone back at m_phoneStart and starts the next round after a short pause.
 */
#include "device/ui/AnimateWidget.h"

#include <QLabel>
#include <QPropertyAnimation>
#include <QPointer>
#include <QTimer>

namespace {
struct ControllerPicture {
    int type;
    const char *style;
};

// One row per controller type with a picture of its own; the rest show the default one.
constexpr ControllerPicture kPictures[] = {
    {7, "border-image:url(:/bt_control_k7.png);"},
    {13, "border-image:url(:/bt_control_zl7.png); "},
    {15, "border-image:url(:/bt_control_zl3.png); "},
    {21, "border-image:url(:/bt_control_gd8.png); "},
    {10, "border-image:url(:/bt_control_vanta.png);"},
    {11, "border-image:url(:/bt_control_vanta.png);"},
    {12, "border-image:url(:/bt_control_vanta.png);"},
};
const char *const kDefaultPicture = "border-image:url(:/bt_control.png);";

constexpr int kSlideMs = 2000;
constexpr int kPauseMs = 100;
} // namespace

AnimateWidget::AnimateWidget(QWidget *parent) : QWidget(parent)
{
    m_controller = new QLabel(this);
    m_controller->setStyleSheet(QLatin1String(kDefaultPicture));
    m_phone = new QLabel(this);
    m_phone->setScaledContents(true);
    m_phone->setStyleSheet(QStringLiteral("border-image:url(:/bt_phone.png);"));
    m_animation = new QPropertyAnimation(m_phone, "pos", this);
    // stop() does not emit finished, so a resize does not enter this path. The visibility test
    // ends the loop once the widget is hidden.
    connect(m_animation, &QPropertyAnimation::finished, this, [this] {
        m_phone->move(m_phoneStart);
        QPointer<AnimateWidget> self(this);
        QTimer::singleShot(kPauseMs, this, [self] {
            if (self && self->isVisible())
                self->m_animation->start();
        });
    });
}

QString AnimateWidget::controllerStyle(int type)
{
    for (const ControllerPicture &picture : kPictures)
        if (picture.type == type)
            return QLatin1String(picture.style);
    return QLatin1String(kDefaultPicture);
}

void AnimateWidget::setControllerType(int type)
{
    m_controller->setStyleSheet(controllerStyle(type));
}

void AnimateWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int side = int(0.8 * h);
    m_controller->setGeometry((w - side) / 2, (h - side) / 2, side, side);
    const int ph = h / 3;
    // Multiplied before dividing to keep the proportion in integers. For 800 x 300 the phone is
    // 175 x 100, starts at x = 615 and slides until its left edge is at 400, the middle.
    const int pw = ph * 170 / 97;
    m_phoneStart = QPoint(w - pw - 10, (h - ph) / 2);
    m_phone->setGeometry(QRect(m_phoneStart, QSize(pw, ph)));
    m_animation->stop();
    m_animation->setDuration(kSlideMs);
    m_animation->setStartValue(m_phoneStart);
    m_animation->setEndValue(QPoint(w / 2, m_phoneStart.y()));
    // A pause timer still pending from before the resize finds the animation running, and its
    // start() then changes nothing.
    m_animation->start();
}
