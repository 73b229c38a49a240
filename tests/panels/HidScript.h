#pragma once
// Scripted answers of the fake HID device for the dialogs' tests: each command payload is
// answered by the reply listed under its whole payload or, failing that, under its command
// word; a payload listed with an empty reply, or not listed, gets no answer.

#include "FakeHid.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QStringList>
#include <memory>

inline QByteArray hexBytes(const QString &text)
{
    return QByteArray::fromHex(text.toLatin1().replace(' ', ""));
}

// A 65-byte input report whose first bytes are given in hex.
inline QByteArray report(const QString &head)
{
    QByteArray out = hexBytes(head);
    out.append(QByteArray(qMax(0, 65 - out.size()), '\0'));
    return out;
}

class HidScript
{
public:
    explicit HidScript(std::shared_ptr<FakeHidState> state) : m_state(std::move(state))
    {
        m_state->setResponder([this](const QByteArray &written) { return answer(written); });
    }
    ~HidScript() { m_state->setResponder(nullptr); }

    // key: the payload in hex, or only its command word ("0700").
    void set(const QString &key, const QString &replyHead)
    {
        QMutexLocker lock(&m_mutex);
        m_replies[hexBytes(key)] = replyHead.isEmpty() ? QByteArray() : report(replyHead);
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_replies.clear();
    }
    // The payloads written so far, in hex without blanks.
    QStringList sent() const
    {
        QStringList out;
        for (const QByteArray &payload : m_state->payloads())
            out << QString::fromLatin1(payload.toHex());
        return out;
    }

private:
    QByteArray answer(const QByteArray &written)
    {
        if (written.size() < 7)
            return QByteArray();
        const QByteArray payload = written.mid(5, quint8(written.at(4)));
        QMutexLocker lock(&m_mutex);
        if (m_replies.contains(payload))
            return m_replies.value(payload);
        return m_replies.value(payload.left(2));
    }

    std::shared_ptr<FakeHidState> m_state;
    mutable QMutex m_mutex;
    QMap<QByteArray, QByteArray> m_replies;
};
