#pragma once
// Small widgets that many windows of the IDE share: the floating panel frame with its grow and
// shrink animations, the toast at the top of the main window, the tip bar, the focus-frameless
// push button, the drag-anywhere mover and the image-button style sheet.

#include <QLabel>
#include <QPoint>
#include <QPushButton>
#include <QSize>
#include <QWidget>
#include <climits>

class QParallelAnimationGroup;
class QTimer;

// An image push button that never draws a focus frame.
class kvButton : public QPushButton
{
    Q_OBJECT
public:
    explicit kvButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// Lets the user drag a frameless widget by pressing anywhere on it.
class WidgetMover : public QObject
{
    Q_OBJECT
public:
    explicit WidgetMover(QWidget *target);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_target;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    QPoint m_pressPos;
};

// The style sheet of an image button with a text colour.
QString buttonStyleSheet(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &textColour);

// Shows text in the small grey message label of parent ("toolTip"), made on first use, sized to
// the text with 5 px around it and placed with its bottom-left corner at bottomLeft. Returns the
// label; callers keep it and hide it again when their message time ends.
QLabel *showMessageLabel(QWidget *parent, QLabel *label, const QPoint &bottomLeft, const QString &text);

class kvDialog : public QWidget
{
    Q_OBJECT
public:
    explicit kvDialog(QWidget *parent = nullptr);

    // Shrinks into target (global) and hides. Ignored while an animation runs.
    void hideAnimated(const QPoint &globalTarget);
    // Shows and grows back to the geometry before the last hide, from globalStart, or from the
    // present position for (INT_MIN, INT_MIN). Ignored while an animation runs.
    void showAnimated(const QPoint &globalStart = QPoint(INT_MIN, INT_MIN));
    // The animation time for a travel of (dx, dy) pixels.
    static int animationDuration(int dx, int dy);

    bool isAnimating() const { return m_showing || m_hiding; }
    bool wasShown() const { return m_shown; }
    QWidget *contentWidget() const { return m_content; }
    QWidget *titleBar() const { return m_titleBar; }
    kvButton *closeButton() const { return m_closeButton; }

    // Where the close animation shrinks to; the tool column sets it on "com.HidePoint".
    QPoint hidePoint;
    QPoint savedPos = QPoint(INT_MIN, INT_MIN);
    QSize savedSize = QSize(INT_MIN, INT_MIN);

    // Run at the end of every show animation; the list panels fit their size to their rows.
    virtual void onAnimationShowFinished() {}

signals:
    void animationHideFinished();
    void animationShowFinished();

public slots:
    void onCloseButtonClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPoint toParent(const QPoint &global) const;

    QWidget *m_background;
    QWidget *m_titleBar;
    kvButton *m_closeButton;
    QWidget *m_content;
    bool m_showing = false;
    bool m_hiding = false;
    bool m_shown = false;
    QParallelAnimationGroup *m_hideGroup = nullptr;
    QParallelAnimationGroup *m_showGroup = nullptr;
};

// The toast that slides in from the top edge of the main window.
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
