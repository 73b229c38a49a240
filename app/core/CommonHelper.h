#pragma once
// Process-wide state of the block IDE (current controller type, block mode, folders, the
// worker thread of the serial and TCP links) and helpers that nearly every part uses.

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>

class QThread;
class QWidget;

class CommonHelper : public QObject
{
    Q_OBJECT
public:
    static CommonHelper *instance();
    static void release();

    // Controller type
    void setControllerType(int type, bool notify);
    static QString controllerName(int type);
    static int controllerType(const QString &modelName);
    static bool isSupportedController(int type);

    // Folders and paths
    void initProjectsPath();
    QString projectFilePath(const QString &name) const;
    static QString lastOpenPath();
    static void setLastOpenPath(const QString &path);
    static QString firmwarePath(int type);
    QString firmwareSuffix() const;
    // The folder the log file goes to: "log" beside the program, or under the writable
    // application data location when the program's folder cannot be written (installed copy).
    static QString logFolder();
    static QString logFilePath();

    // Logging and look
    static void setupLogging(const QString &level);
    static void loadStyleSheet(const QString &path);
    static QFont appFont();
    static void drawStyledBackground(QWidget *widget);

    // Requests forwarded to the main window
    static void restartApplication();
    static void switchMainView(int view);

    // Stateless utilities
    // Forwards to compareVersions (common/VersionCompare.h).
    static int compareVersion(const QString &a, const QString &b);
    static int clampPercent(int value);
    static int clampSpeed(int value);
    static QString colorToHex(const QColor &color);
    static QColor colorFromHex(const QString &text);
    static QColor colorFromRgb(int rgb);
    static QString separatorItem(int n);
    static bool isSeparator(const QString &text);
    static int separatorSize(const QString &text);
    static QString windowTitle(const QString &fileName, bool readOnly);
    // The application's display name in the interface language.
    static QString displayName();
    static QString titleModelLabel();
    // The day this program was built, as yyyy-M-d. Taken in one place, so every caller sees
    // the same day even when a build runs past midnight.
    static QString buildDate();
    // A compiler date ("Dec 17 2026") as yyyy-M-d.
    static QString buildDate(const char *compileDate);
    static void dumpBytes(const QByteArray &data);
    static int randomInt(int low, int high);
    static void waitMs(int ms);

    int type = 4;
    QString projectsPath;
    QString deviceProjectId;
    QString deviceFirmwareVersion;
    int blockMode = 0;
    QThread *workerThread = nullptr;

signals:
    void controllerTypeChanged(int p_type);

private:
    CommonHelper();
    ~CommonHelper() override;
};
