#pragma once
// The large dial of the servo pane: a dial face with a needle that points at the angle,
// -150.00 … 150.00 degrees in hundredths.

#include <QDial>
#include <QPixmap>

class TQDial : public QDial
{
    Q_OBJECT
public:
    explicit TQDial(QWidget *parent = nullptr);

public slots:
    void setValue(int value);

protected:
    void paintEvent(QPaintEvent *event) override;
    void sliderChange(SliderChange change) override;

private:
    QPixmap m_face;
    QPixmap m_needle;
};
