#pragma once
#include <QApplication>
#include <QMap>
#include <functional>

class QTimer;

// The block IDE's application object. Besides being the Qt application it runs functions
// on the GUI thread (from any thread, after the current event) and after a delay, and hands
// file-open events to the main window.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);
    ~Application() override;

    // Always posts, also from the GUI thread, so fn runs after the current handler returns.
    static void runOnGuiThread(std::function<void()> fn);
    // GUI thread only: runs fn once, ms milliseconds from now.
    static void runLater(int ms, std::function<void()> fn);

protected:
    bool event(QEvent *e) override;

private slots:
    void onDelayTimeout();

private:
    QMap<QTimer *, std::function<void()>> delayedCalls;
};
