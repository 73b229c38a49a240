#pragma once

#include "actions/ActionModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;

namespace actions {

class ServeWheel;

// One servo tile: id badge, angle field and the dial the user turns with the mouse. Palette
// tiles show the same but cannot be turned.
class ServeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kWidth = 76;
    static constexpr int kHeight = 100;
    static constexpr int kMinAngle = -150;
    static constexpr int kMaxAngle = 150;

    explicit ServeView(QWidget *parent = nullptr);

    // The servo value; Value is what the angle field shows.
    ActionModel::Serve_t serve() const;
    void setServe(const ActionModel::Serve_t &value);
    void setAngle(int angle);
    int angleAt(const QPoint &point) const;
    int lastAngle() const { return m_lastAngle; }
    int serveId() const { return m_serve.Id; }

    void setAngleEditVisible(bool visible);
    void setWheelVisible(bool visible);
    void setPaletteItem(bool palette);
    bool isPaletteItem() const { return m_palette; }

    QLineEdit *angleEdit() const { return m_angleEdit; }
    ServeWheel *wheel() const { return m_wheel; }

signals:
    void rotateChanged(int p_angle);

public slots:
    void onAngleEditingFinished();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void turnTo(const QPoint &point);
    double fieldValue() const;

    ActionModel::Serve_t m_serve;
    int m_lastAngle = 0;
    bool m_palette = false;
    QWidget *m_background;
    QLabel *m_wheelPicture;
    ServeWheel *m_wheel;
    QLineEdit *m_angleEdit;
    QLabel *m_idBadge;
};

} // namespace actions
