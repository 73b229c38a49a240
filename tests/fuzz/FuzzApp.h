#pragma once
// The application object a fuzz target needs for blocks and text items, made once on the
// offscreen platform with the configuration kept in a test folder.

#include <QApplication>
#include <QStandardPaths>

// The readers log every refused input; at thousands of inputs a second that is all the time.
inline void silenceLog()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

inline QApplication *fuzzApplication()
{
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    static QApplication *app = new QApplication(argc, argv);
    silenceLog();
    return app;
}
