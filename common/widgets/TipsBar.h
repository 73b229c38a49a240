#pragma once
#include <QLabel>
#include <QRect>
#include <QString>

class QTimer;

// A coloured tip shown for two seconds.
class TipsBar : public QLabel
{
    Q_OBJECT
public:
    explicit TipsBar(QWidget *parent = nullptr);
    void showTip(const QString &text);
    void showTipAt(const QString &text, const QRect &rect);

public slots:
    void onTipsHide();

private:
    QTimer *m_timer;
};
