#pragma once
// The floating panel frame of the IDE's tool windows, with its grow and shrink animations.

#include "common/widgets/kvButton.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>
#include <climits>

class QLabel;
class QParallelAnimationGroup;

// Event bus name posted by a panel's close button, so the tool column can name the point the
// panel shrinks to ("com.HidePoint").
extern const QString sTakeHidePointEventId;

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

    // The name of the panel in its title bar, left of the close button (none when empty).
    void setTitle(const QString &title);
    QString title() const;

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
    QLabel *m_title;
    kvButton *m_closeButton;
    QWidget *m_content;
    bool m_showing = false;
    bool m_hiding = false;
    bool m_shown = false;
    QParallelAnimationGroup *m_hideGroup = nullptr;
    QParallelAnimationGroup *m_showGroup = nullptr;
};
