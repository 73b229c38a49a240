#pragma once
// Single request/reply exchanges for the GUI thread without blocking it: request() queues
// the exchange to one background thread shared by every TransporterAsync, which runs the
// current transporter's blocking exchange there and hands the reply back as received (once
// per request, empty when none came). Exchanges run one at a time in queue order.
// Objects live in the shared thread: delete them with deleteLater().

#include <QByteArray>
#include <QObject>
#include <cstdint>

class TransporterAsync : public QObject
{
    Q_OBJECT
public:
    explicit TransporterAsync(QObject *parent = nullptr);
    // A process-wide object for users that keep none of their own.
    static TransporterAsync *instance();

    // Queues one exchange; timeout in milliseconds (0 when no reply is wanted).
    void request(const QByteArray &frame, int timeout);

signals:
    void received(QByteArray data);

public slots:
    // byteArray: the handle of a heap copy of the frame, released here.
    void sendRequest(uint64_t byteArray, int timeout);
};
