#pragma once
// The download command of the main window: checks the program name and the number of tasks,
// tells the controller on the HID link that a program is coming, and runs the build dialog.

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

class QWidget;

namespace flow {

class DownloadRunner
{
    Q_DECLARE_TR_FUNCTIONS(flow::DownloadRunner)
public:
    // Why a chart cannot be downloaded under this name; empty when it can.
    static QString refusal(const QString &name, int taskCount);
    // Returns when the build dialog closes, or at once after a refusal message. `actions`: the
    // project's action block and trailer, delivered after make's image.
    static void run(QWidget *parent, const QString &name, const QByteArray &actions);
};

} // namespace flow
