#pragma once
#include "app/core/CommonHelper.h"
#include "common/Config.h"
#include "app/window/MainWindowBase.h"
#include "app/core/TRText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Stands in for the main window: records the restart request.
class FakeMainWindow : public MainWindowBase
{
public:
    void openFileByKind(const QString &) override {}
    void restart() override { ++restarts; }
    void switchMainView(int) override {}
    void setPaletteVisible(bool) override {}

    int restarts = 0;
};

inline QString keyText(const char *key)
{
    return TRText::instance()->text(QString::fromUtf8(key));
}

inline QString besideProgram(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + name;
}

inline void resetConfig()
{
    Config::clear();
    // Removed and made again, so that no file of an earlier test is read and the folder still
    // exists for the next write.
    QDir(Config::folderPath()).removeRecursively();
    QDir().mkpath(Config::folderPath());
}

inline void setControllerType(int type)
{
    CommonHelper::instance()->type = type;
}
