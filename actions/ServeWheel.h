#pragma once

#include <QPixmap>
#include <QWidget>

namespace actions {

// The dial of a servo tile: its pointer picture turned by the servo's angle.
class ServeWheel : public QWidget
{
    Q_OBJECT
public:
    explicit ServeWheel(QWidget *parent = nullptr);

    void setAngle(double degrees);
    void setPixmap(const QPixmap &pixmap);
    double angle() const { return m_angle; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double m_angle = 0.0;
    QPixmap m_pixmap;
};

} // namespace actions
