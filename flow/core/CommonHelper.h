#pragma once
// Process-wide state of the flowchart IDE (controller type, the drag flag, the worker thread
// that copies built images onto the controller disk) and the helpers its parts share.

#include <QObject>
#include <QString>

class QThread;

namespace flow {

class CommonHelper : public QObject
{
    Q_OBJECT
public:
    // Made on the first call, with its worker thread "workerThread" running.
    static CommonHelper *instance();
    // Ends the worker thread and frees the helper; for shut-down.
    static void release();

    int controllerType() const { return m_controllerType; }
    void setControllerType(int type, bool notify);
    bool dragInProgress() const { return m_dragInProgress; }
    void setDragInProgress(bool on) { m_dragInProgress = on; }
    QThread *workerThread() const { return m_workerThread; }

    // "tq1" for type 14, "bin" for every other current type.
    static QString firmwareSuffix();
    // The firmware file of a type under the program folder; empty for a type without one.
    static QString firmwarePath(int type);
    static QString controllerName(int type);
    // The first type whose model name is exactly `name`, or 0.
    static int controllerType(const QString &name);
    // Numeric part by part, a missing part counting 0: 1 when a is newer, -1 when b is, 0
    // when both name the same version.
    static int compareVersion(const QString &a, const QString &b);
    // Product, version and date, then ":  ", the file and Qt's modified-mark placeholder.
    static QString windowTitle(const QString &fileName);
    // The product's name in the interface language (title bars, the about box).
    static QString appName();
    // What a title shows for a text not yet saved under a name.
    static QString untitledName();
    static QString buttonStyleSheet(const QString &normal, const QString &hover, const QString &pressed,
                                    const QString &color);

    // The log file of this run; the folder is that of logging::logFolder.
    static QString logFilePath();
    // Starts a fresh log file at the level (empty: info); Qt's own output keeps every message.
    static void initLogging(const QString &level);

signals:
    void controllerTypeChanged(int p_type);

private:
    CommonHelper();
    ~CommonHelper() override;

    int m_controllerType = 4;
    bool m_dragInProgress = false;
    QThread *m_workerThread = nullptr;
};

} // namespace flow
