#pragma once
// Runs a call once a top-level widget's first frame is on screen: after the first expose of
// its window has been painted, from the event loop. Start-up puts there what the first view
// of the program does not need.

#include <QObject>

#include <functional>

class QWidget;

class FirstFrame : public QObject
{
    Q_OBJECT
public:
    // The window must have its native window (it is shown or being shown). fn runs once, and
    // not at all when context has gone before.
    static void whenPainted(QWidget *window, QObject *context, std::function<void()> fn);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FirstFrame(QObject *context, std::function<void()> fn);
    void finish();

    static constexpr int kLatestMs = 3000;

    std::function<void()> m_fn;
    bool m_finishing = false;
};
