#pragma once
#include <QLabel>
#include <QString>
#include <QWidget>

// The toast that slides up into the bottom of the main window.
class NotificationWidget : public QWidget
{
    Q_OBJECT
public:
    // mode 1: leaves by itself; mode 2: stays until its OK button is pressed. A null parent
    // means the main window.
    static NotificationWidget *notify(const QString &title, const QString &text, int mode = 1,
                                      QWidget *parent = nullptr);
    // A timed toast with only a notice.
    static NotificationWidget *showMessage(const QString &text, QWidget *parent = nullptr)
    {
        return notify(QString(), text, 1, parent);
    }
    static NotificationWidget *current();

    QLabel *titleLabel() const { return m_title; }
    QLabel *noticeLabel() const { return m_notice; }
    int mode() const { return m_mode; }
    bool timerRunning() const { return m_timerId != -1; }

signals:
    void hideFinished();

public slots:
    void hideAnimation();

protected:
    void timerEvent(QTimerEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    NotificationWidget(int mode, QWidget *parent);
    void setupUi();

    int m_timerId = -1;
    int m_mode = 1;
    bool m_leaving = false;
    QLabel *m_title = nullptr;
    QLabel *m_notice = nullptr;
    QWidget *m_background = nullptr;
};
