#pragma once
// A HID device behind the link's backend interface: records every output report and answers
// each one from a table (by the report's first record byte), or stays silent. Thread-safe,
// since the link's worker thread reads and writes while the test looks on.

#include "device/HidBackend.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMutex>
#include <functional>
#include <memory>

class FakeHidState
{
public:
    bool present = true;
    bool openable = true;
    // A device pulled out: handles already open fail every write and read, as hidraw's do.
    // (Clearing `present` alone keeps open handles answering.)
    bool unplugged = false;
    // Reply by the first record byte of the report written (byte 1); kAny answers the rest.
    static constexpr int kAny = -1;
    QMap<int, QByteArray> replies;
    // How many reports answer a write of that first byte (1 when not listed): the board
    // answers the start record of a file twice.
    QMap<int, int> answerCount{{0x0B, 2}};
    // How many reads of an answer stay empty before it comes (a slow device).
    int silentReads = 0;
    // Answers in order, one per report written, before the table above is asked; an empty
    // entry stays silent for that report.
    void script(const QList<QByteArray> &answers);

    // Answers a written report in place of the table: the 65-byte reply, or empty to stay
    // silent. Called on the link's worker thread.
    using Responder = std::function<QByteArray(const QByteArray &report)>;
    void setResponder(Responder responder);

    QList<QByteArray> written() const;
    // When each report was written, in ms of a monotonic clock.
    QList<qint64> writtenAt() const;
    // The payloads of the command records written (report id 0, 01, sequence, length, payload).
    QList<QByteArray> payloads() const;
    int opens() const;
    // Reads asked of open handles, answered or not.
    int reads() const;
    // When each handle was closed, in the clock of writtenAt.
    QList<qint64> closedAt() const;
    void clearWritten();

    // Backend side.
    void recordWrite(const QByteArray &report);
    QByteArray takeReply();
    void countOpen();
    void countRead();
    void noteClosed();

private:
    mutable QMutex m_mutex;
    QList<QByteArray> m_written;
    QList<qint64> m_writtenAt;
    QList<QByteArray> m_script;
    QList<QByteArray> m_pending;
    int m_opens = 0;
    int m_reads = 0;
    QList<qint64> m_closedAt;
    Responder m_responder;
};

// The backend the link owns; the state stays with the test.
std::unique_ptr<device::HidBackend> makeFakeHidBackend(std::shared_ptr<FakeHidState> state);
