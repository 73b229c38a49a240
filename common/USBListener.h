#pragma once
// Follows serial ports as they come and go. On Windows it reads the device-change message;
// elsewhere it compares the list of serial ports at a short interval. Either way it reports
// through the same two signals.

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <functional>

class QTimer;

class USBListenerBase : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void added(QString name);
    void removed(QString name);
};

class USBListener : public USBListenerBase, public QAbstractNativeEventFilter
{
    Q_OBJECT
public:
    using PortLister = std::function<QStringList()>;

    // With Start::Now the ports present are taken as known at once and the poll runs; with
    // Start::Later nothing is read until start(), so that a window can show before the scan.
    enum class Start { Now, Later };
    static USBListener *create(QObject *parent, Start start = Start::Now);
    void start();
    static USBListener *instance();

    bool nativeEventFilter(const QByteArray &eventType, void *message, long *result) override;

    // The source of port names for the poll; tests put their own ports here.
    static void setPortLister(PortLister lister);
    // Compares the current port list with the last one and reports the difference.
    void poll();

    static constexpr int kPollIntervalMs = 1000;

    ~USBListener() override;

private:
    explicit USBListener(QObject *parent);
    QSet<QString> m_known;
    bool m_started = false;
    QTimer *m_timer = nullptr;
};
