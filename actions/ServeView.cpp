/*
 * Shows one servo and lets the user change its angle by mouse or by typing. A mouse drag or
 * release goes through turnTo(), which works out the angle, turns the wheel and calls setAngle()
 * to fill the field and emit rotateChanged(); typing reaches the same signal through
 * onAngleEditingFinished(). The text field holds the current value: serve() reads it from there,
 * while the id and the enabled flag come from the last setServe().
 */
#include "actions/ServeView.h"

#include "actions/ServeWheel.h"

#include <QDebug>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QtMath>

namespace actions {

ServeView::ServeView(QWidget *parent) : QWidget(parent)
{
    m_serve.enabled = true;
    setObjectName(QStringLiteral("ServeView"));
    setStyleSheet(QStringLiteral("QWidget#ServeView{background-color: rgba(0, 0, 0, 0%);}"));
    setAttribute(Qt::WA_StyledBackground);

    m_background = new QLabel(this);
    m_background->setObjectName(QStringLiteral("ServeView_bg"));

    m_wheelPicture = new QLabel(this);
    m_wheelPicture->setObjectName(QStringLiteral("ServeView_Wheel"));
    m_wheelPicture->hide();

    m_wheel = new ServeWheel(this);
    m_wheel->setPixmap(QPixmap(QStringLiteral(":/action_wheel_indicator_pro.png")));

    m_angleEdit = new QLineEdit(this);
    m_angleEdit->setObjectName(QStringLiteral("ServeView_angleEdit"));
    m_angleEdit->setAlignment(Qt::AlignCenter);
    m_angleEdit->setText(QStringLiteral("90"));
    // Limits typing only: setText() is not checked, so setServe() can still show a fraction such
    // as 12.5.
    m_angleEdit->setValidator(new QIntValidator(kMinAngle, kMaxAngle, m_angleEdit));
    connect(m_angleEdit, &QLineEdit::editingFinished, this, &ServeView::onAngleEditingFinished);

    m_idBadge = new QLabel(this);
    m_idBadge->setObjectName(QStringLiteral("ServeView_ServeId"));
    m_idBadge->setAlignment(Qt::AlignCenter);

    resize(kWidth, kHeight);
}

// An empty or half-typed field, such as a lone minus sign, counts as 0.
double ServeView::fieldValue() const
{
    bool ok = false;
    const double v = m_angleEdit->text().toDouble(&ok);
    return ok ? v : 0.0;
}

ActionModel::Serve_t ServeView::serve() const
{
    ActionModel::Serve_t value = m_serve;
    value.Value = fieldValue();
    return value;
}

// Loads a value without emitting rotateChanged(). The field keeps six significant digits, so
// 12.34567 is shown, and later read back by serve(), as 12.3457.
void ServeView::setServe(const ActionModel::Serve_t &value)
{
    m_serve = value;
    m_idBadge->setText(QStringLiteral("ID-%1").arg(value.Id));
    m_angleEdit->setText(QStringLiteral("%1").arg(value.Value, 0, 'g', 6));
    m_wheel->setAngle(value.Value);
}

// The angle and the field are set before the signal because receivers read lastAngle() and serve()
// from inside it. The wheel is not turned here; turnTo() does that.
void ServeView::setAngle(int angle)
{
    m_lastAngle = angle;
    m_angleEdit->setText(QStringLiteral("%1").arg(angle));
    emit rotateChanged(angle);
}

int ServeView::angleAt(const QPoint &point) const
{
    const QPointF centre(width() / 2, 25);
    const QPointF v = QPointF(point) - centre;
    const double length = std::hypot(v.x(), v.y());
    int angle = 0;
    // Exactly at the centre there is no direction: the dial points up.
    if (length > 0) {
        // Cosine of the angle between the mouse direction and straight up, from their dot product;
        // the bound keeps rounding from pushing acos() out of its domain.
        const double cosine = qBound(-1.0, (v.y() * -25.0) / (length * 25.0), 1.0);
        angle = int(qRadiansToDegrees(std::acos(cosine)));
        // acos() gives 0 to 180 for both sides, so the left half is made negative. In a 76-wide
        // tile the point (13, 25) lies straight left of the centre (38, 25) and gives -90;
        // straight below gives 180, cut to 150.
        if (point.x() < width() / 2)
            angle = -angle;
    }
    angle = qBound(kMinAngle, angle, kMaxAngle);
    qDebug() << " ServeView angle " << angle;
    return angle;
}

void ServeView::turnTo(const QPoint &point)
{
    const int a = angleAt(point);
    m_wheel->setAngle(a);
    setAngle(a);
}

void ServeView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_palette && (event->buttons() & Qt::LeftButton)) {
        qDebug() << Q_FUNC_INFO << event->pos();
        turnTo(event->pos());
    }
    // The step editor above sees every move as well: it runs the drags.
    event->ignore();
}

void ServeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_palette && event->button() == Qt::LeftButton) {
        qDebug() << Q_FUNC_INFO << event->pos();
        turnTo(event->pos());
    }
    event->ignore();
}

void ServeView::onAngleEditingFinished()
{
    const double value = fieldValue();
    // The field can report again on losing focus after Return; an angle already reported is not
    // sent twice.
    if (value == m_lastAngle)
        return;
    m_lastAngle = int(value);
    m_wheel->setAngle(m_lastAngle);
    emit rotateChanged(m_lastAngle);
}

void ServeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_background->setGeometry(rect());
    m_wheelPicture->setGeometry((width() - 50) / 2, 0, 50, 50);
    m_wheel->setGeometry((width() - 50) / 2, 0, 50, 50);
    // At 76 by 100 the wheel takes the top 50, the field 50 to 70 and the badge 80 to 100.
    const int badgeTop = height() - 20;
    m_idBadge->setGeometry(int((width() - 40) * 0.5), badgeTop, 40, 20);
    m_angleEdit->setGeometry(int((width() - 40) * 0.5), badgeTop - 30, 40, 20);
}

void ServeView::setAngleEditVisible(bool visible)
{
    m_angleEdit->setVisible(visible);
}

// The wheel and the still picture share one place, so one is shown exactly when the other is
// hidden.
void ServeView::setWheelVisible(bool visible)
{
    m_wheel->setVisible(visible);
    m_wheelPicture->setVisible(!visible);
}

void ServeView::setPaletteItem(bool palette)
{
    m_palette = palette;
}

} // namespace actions
