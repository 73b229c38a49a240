#pragma once
// Reads named entries of a ZIP archive that came from outside (a pupil's USB stick, an
// e-mail). Nothing is allocated from a size the archive states before that size has been
// checked against the archive itself and the cap; inflation writes into a buffer of the
// stated size and fails when the stream would go beyond it; the CRC must match; an archive
// that names an entry twice is refused, since which copy a reader takes is arbitrary.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

class ZipEntryReader
{
public:
    enum Status {
        Ok,
        NotArchive, // no readable end record: not a ZIP archive (or cut short)
        NoEntry,    // a well-formed archive without the asked-for entry
        Damaged,    // inconsistent, oversized, encrypted, unknown method or wrong CRC
    };

    struct Result {
        Status status = Ok;
        // What exactly failed, for the log.
        QString problem;
        bool ok() const { return status == Ok; }
    };

    // maxEntryBytes caps every entry's stated and actual uncompressed size.
    explicit ZipEntryReader(qint64 maxEntryBytes);

    // Reads the archive file (refused when larger than the cap allows) and its listing.
    Result open(const QString &path);
    // The same from archive bytes already in memory.
    Result openBytes(const QByteArray &archive);

    bool contains(const QString &name) const { return m_entries.contains(name); }
    QStringList names() const { return m_order; }
    // The uncompressed bytes of the entry.
    Result read(const QString &name, QByteArray *data) const;

    // The largest archive file open() reads: two full entries stored uncompressed and room
    // for the headers.
    qint64 maxArchiveBytes() const { return 2 * m_maxEntryBytes + 1024 * 1024; }

private:
    struct Entry {
        quint16 flags = 0;
        quint16 method = 0;
        quint32 crc = 0;
        quint32 compressedSize = 0;
        quint32 size = 0;
        quint32 localOffset = 0;
        QByteArray rawName;
    };

    static Result fail(Status status, const QString &problem);

    qint64 m_maxEntryBytes;
    QByteArray m_archive;
    QHash<QString, Entry> m_entries;
    QStringList m_order;
};
