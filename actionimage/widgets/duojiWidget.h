#pragma once
// The small servo dial of the servo pane's dial grid: a pointer picture turned by the angle
// over a servo picture with a number plate.

#include <QDial>
#include <QPixmap>
#include <QWidget>

// Value in hundredths of a degree, -15000 … 15000.
class duojiDial : public QDial
{
    Q_OBJECT
public:
    explicit duojiDial(QWidget *parent = nullptr);

    void setPointer(const QPixmap &pointer) { m_pointer = pointer; }

public slots:
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    QPixmap m_pointer;
};

class duojiWidget : public QWidget
{
    Q_OBJECT
public:
    explicit duojiWidget(QWidget *parent = nullptr);

    // Marks the widget active and sets the dial (no repaint of the plate).
    void setValueActive(int value);
    void setNumber(int number) { m_number = number; }
    // Repaints at once.
    void setActive(bool active);

    bool isActive() const { return m_active; }
    int number() const { return m_number; }
    duojiDial *dial() const { return m_dial; }

signals:
    void duojiValueChanged(int value);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    duojiDial *m_dial;
    QPixmap m_background;
    int m_number = 0;
    bool m_active = false;
};
