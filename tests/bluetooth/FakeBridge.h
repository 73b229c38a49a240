/*
 * Lets a test script the bridge library and inspect what the program did with it. Each method
 * resolves a C function by name through call() and invokes it at once, so the state lives in the
 * library and not in this object. Setters choose how later requests behave, advertise, notify and
 * dropLink play the device's side, and sent, calls and lastAddress read back what was recorded.
 */
#pragma once
// The test's handle on the scripted bridge library (FakeAirbridge.cpp) that the program's
// binding loads from the test's folder.
#include <QByteArray>
#include <QCoreApplication>
#include <QLibrary>
#include <QString>

class FakeBridge
{
public:
    enum ConnectMode { Succeeds = 1, Fails = 0, Throws = 2, Silent = 3 };

    // Needs the application object to exist first, because applicationDirPath() depends on it.
    // QLibrary adds the platform's file suffix itself.
    FakeBridge() : m_library(QCoreApplication::applicationDirPath() + QStringLiteral("/Airbridge"))
    {
        m_library.load();
    }
    bool isLoaded() const { return m_library.isLoaded(); }

    void reset() { call<void (*)()>("fake_reset")(); }
    void setConnectMode(ConnectMode mode) { call<void (*)(int)>("fake_set_connect_mode")(int(mode)); }
    void setScanThrows(bool throws) { call<void (*)(int)>("fake_set_scan_throws")(throws ? 1 : 0); }
    bool isScanning() { return call<int (*)()>("fake_is_scanning")() != 0; }
    // The name's length counts UTF-16 units, not bytes. Strength is dBm plus 100, so -30 dBm is
    // passed as 70.
    void advertise(const QByteArray &address, const QString &name, int rssiPlus100)
    {
        call<void (*)(const char *, const ushort *, int, int)>("fake_advertise")(address.constData(), name.utf16(),
                                                                                 name.size(), rssiPlus100);
    }
    void notify(const QByteArray &data)
    {
        call<void (*)(const uchar *, int)>("fake_notify")(reinterpret_cast<const uchar *>(data.constData()), data.size());
    }
    void dropLink() { call<void (*)()>("fake_drop_link")(); }
    void queueRead(const QByteArray &data)
    {
        call<void (*)(const uchar *, int)>("fake_queue_read")(reinterpret_cast<const uchar *>(data.constData()), data.size());
    }
    QList<QByteArray> sent()
    {
        QList<QByteArray> result;
        const int n = call<int (*)()>("fake_sent_count")();
        for (int i = 0; i < n; ++i) {
            QByteArray buffer(512, '\0');
            const int length = call<int (*)(int, uchar *, int)>("fake_sent")(i, reinterpret_cast<uchar *>(buffer.data()),
                                                                            buffer.size());
            // Cutting by the reported length keeps zero bytes inside a frame: a 20-byte frame
            // yields 20 of the 512 bytes.
            result << buffer.left(length);
        }
        return result;
    }
    int calls(const char *name) { return call<int (*)(const char *)>("fake_calls")(name); }
    QByteArray lastAddress()
    {
        QByteArray buffer(256, '\0');
        const int n = call<int (*)(char *, int)>("fake_last_address")(buffer.data(), buffer.size());
        return buffer.left(n);
    }

private:
    // Fn must match the exported function's signature exactly, since the cast hides any mismatch.
    // A missing symbol ends the test run through qFatal, so callers can invoke the result
    // unchecked.
    template <typename Fn>
    Fn call(const char *name)
    {
        auto fn = reinterpret_cast<Fn>(m_library.resolve(name));
        if (!fn)
            qFatal("fake bridge library: %s missing (%s)", name, qPrintable(m_library.errorString()));
        return fn;
    }

    QLibrary m_library;
};
