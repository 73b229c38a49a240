/*
 * Parses a ZIP archive held whole in memory and hands out single entries once they pass its
 * checks. open() reads the file under a size cap and gives the bytes to openBytes(), which finds
 * the end record, walks the central directory and fills the entry table. read() looks a name up
 * there, follows its offset to the local header and returns the stored or inflated bytes. Failures
 * come back as a status with a text for the log.
 */
#include "common/ZipEntryReader.h"

#include <QFile>

#include <zlib.h>

namespace {
// Signatures as le32() reads them: the file holds the bytes 50 4b 05 06, lowest first, which make
// 0x06054b50.
constexpr quint32 kEndRecordSignature = 0x06054b50;
constexpr quint32 kDirectorySignature = 0x02014b50;
constexpr quint32 kLocalSignature = 0x04034b50;
// Sizes of the fixed parts only; names, extra fields and comments of varying length follow them.
constexpr int kEndRecordSize = 22;
constexpr int kDirectoryHeaderSize = 46;
constexpr int kLocalHeaderSize = 30;
constexpr int kMaxCommentSize = 0xFFFF;
constexpr quint16 kFlagEncrypted = 0x0001;
constexpr quint16 kFlagUtf8Name = 0x0800;
constexpr quint16 kMethodStored = 0;
constexpr quint16 kMethodDeflated = 8;

quint16 le16(const char *p)
{
    // Through uchar, because a plain char may be signed and a byte from 0x80 up would then spoil
    // the result. The bytes 34 12 give 0x1234. The caller makes sure that the bytes exist.
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint16(u[0] | (u[1] << 8));
}

quint32 le32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    // Widened before the shift, since a top byte from 0x80 up shifted by 24 does not fit a signed
    // int.
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

// Whether [offset, offset + length) lies inside a buffer of size bytes, without overflow.
bool inside(qint64 offset, qint64 length, qint64 size)
{
    // For offset 90, length 20 and size 100 the last test is 20 <= 10, so the range is refused.
    // The earlier test of offset keeps the subtraction from going negative.
    return offset >= 0 && length >= 0 && offset <= size && length <= size - offset;
}
} // namespace

// The cap must stay below 2147483647, because read() converts an entry's size to int and adds one.
ZipEntryReader::ZipEntryReader(qint64 maxEntryBytes) : m_maxEntryBytes(maxEntryBytes) {}

ZipEntryReader::Result ZipEntryReader::fail(Status status, const QString &problem)
{
    Result r;
    r.status = status;
    r.problem = problem;
    return r;
}

ZipEntryReader::Result ZipEntryReader::open(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(NotArchive, file.errorString());
    // Read one byte beyond the cap: a file whose size the system does not know (a pipe, a
    // device) is measured by what it gives.
    const qint64 cap = maxArchiveBytes();
    // Turns away a file of known size before any of it is read into memory.
    if (file.size() > cap)
        return fail(Damaged, QStringLiteral("archive of %1 bytes is beyond the cap").arg(file.size()));
    const QByteArray bytes = file.read(cap + 1);
    if (bytes.size() > cap)
        return fail(Damaged, QStringLiteral("archive is beyond the cap"));
    return openBytes(bytes);
}

ZipEntryReader::Result ZipEntryReader::openBytes(const QByteArray &archive)
{
    // Keeps the bytes, because read() goes back to them later. A failure further down leaves the
    // entries listed so far in place, so callers go by the result, not by contains().
    m_archive = archive;
    m_entries.clear();
    m_order.clear();
    const qint64 size = m_archive.size();
    const char *data = m_archive.constData();

    // The end record is the last thing in the file, followed only by its comment.
    qint64 end = -1;
    // Searches backwards from the last place the record can start, as far as the longest comment
    // allows. A file under 22 bytes starts below 0 and skips the loop.
    for (qint64 at = size - kEndRecordSize; at >= 0 && at >= size - kEndRecordSize - kMaxCommentSize; --at) {
        // The comment length must reach exactly to the end of the file, so signature bytes inside
        // a comment are not normally taken for the record. In a 100-byte file with a 5-byte
        // comment the record starts at 73: 73 + 22 + 5 = 100.
        if (le32(data + at) == kEndRecordSignature && at + kEndRecordSize + le16(data + at + 20) == size) {
            end = at;
            break;
        }
    }
    if (end < 0)
        return fail(NotArchive, QStringLiteral("no end record"));

    const char *e = data + end;
    const quint16 disk = le16(e + 4);
    const quint16 directoryDisk = le16(e + 6);
    const quint16 entriesHere = le16(e + 8);
    const quint16 entries = le16(e + 10);
    const quint32 directorySize = le32(e + 12);
    const quint32 directoryOffset = le32(e + 16);
    if (disk != 0 || directoryDisk != 0 || entriesHere != entries)
        return fail(Damaged, QStringLiteral("multi-part archive"));
    // Measured against the end record, not the file size, as the directory has to lie before that
    // record.
    if (!inside(directoryOffset, directorySize, end))
        return fail(Damaged, QStringLiteral("central directory outside the archive"));

    qint64 at = directoryOffset;
    const qint64 directoryEnd = qint64(directoryOffset) + directorySize;
    for (int i = 0; i < entries; ++i) {
        // The fixed part must be inside before its length fields are read; the whole record is
        // checked once they are known.
        if (!inside(at, kDirectoryHeaderSize, directoryEnd) || le32(data + at) != kDirectorySignature)
            return fail(Damaged, QStringLiteral("entry %1 of the directory is broken").arg(i));
        const char *h = data + at;
        Entry entry;
        entry.flags = le16(h + 8);
        entry.method = le16(h + 10);
        entry.crc = le32(h + 16);
        entry.compressedSize = le32(h + 20);
        entry.size = le32(h + 24);
        const quint16 nameLength = le16(h + 28);
        const quint16 extraLength = le16(h + 30);
        const quint16 commentLength = le16(h + 32);
        entry.localOffset = le32(h + 42);
        // A 9-byte name without extra field or comment makes 46 + 9 = 55 bytes, the step to the
        // next record.
        const qint64 recordLength = qint64(kDirectoryHeaderSize) + nameLength + extraLength + commentLength;
        if (!inside(at, recordLength, directoryEnd))
            return fail(Damaged, QStringLiteral("entry %1 of the directory is broken").arg(i));
        // The undecoded name is kept so that read() can compare it byte for byte with the one in
        // the local header.
        entry.rawName = QByteArray(h + kDirectoryHeaderSize, nameLength);
        const QString name = (entry.flags & kFlagUtf8Name) ? QString::fromUtf8(entry.rawName)
                                                           : QString::fromLatin1(entry.rawName);
        // Compared after decoding, so two different byte sequences that give the same text count
        // as one name too.
        if (m_entries.contains(name))
            return fail(Damaged, QStringLiteral("entry %1 is named twice").arg(name));
        m_entries.insert(name, entry);
        m_order << name;
        at += recordLength;
    }
    return Result();
}

ZipEntryReader::Result ZipEntryReader::read(const QString &name, QByteArray *out) const
{
    // The out parameter is written only after the last check, so a failed read leaves the caller's
    // bytes as they were.
    const auto it = m_entries.constFind(name);
    if (it == m_entries.constEnd())
        return fail(NoEntry, QStringLiteral("no entry %1").arg(name));
    const Entry &entry = *it;
    if (entry.flags & kFlagEncrypted)
        return fail(Damaged, QStringLiteral("entry %1 is encrypted").arg(name));
    // Zip64 archives say 0xFFFFFFFF here; entries of that size are far beyond the cap anyway.
    if (qint64(entry.size) > m_maxEntryBytes)
        return fail(Damaged, QStringLiteral("entry %1 claims %2 bytes").arg(name).arg(entry.size));

    const qint64 total = m_archive.size();
    const char *data = m_archive.constData();
    // Local headers are checked here and not while listing, so a broken one fails only its own
    // entry.
    if (!inside(entry.localOffset, kLocalHeaderSize, total) || le32(data + entry.localOffset) != kLocalSignature)
        return fail(Damaged, QStringLiteral("local header of %1 is broken").arg(name));
    const char *h = data + entry.localOffset;
    // The data starts after the local header's own name and extra field, whose lengths are read
    // here because the extra field may differ from the directory's.
    const quint16 nameLength = le16(h + 26);
    const quint16 extraLength = le16(h + 28);
    const qint64 start = qint64(entry.localOffset) + kLocalHeaderSize + nameLength + extraLength;
    // The range test has to come first: once start is inside the archive, the name before it is
    // too and can be compared.
    if (!inside(start, entry.compressedSize, total) ||
        QByteArray::fromRawData(h + kLocalHeaderSize, nameLength) != entry.rawName)
        return fail(Damaged, QStringLiteral("data of %1 lies outside the archive").arg(name));
    const char *compressed = data + start;

    QByteArray bytes;
    if (entry.method == kMethodStored) {
        // Only the compressed size was checked against the archive; the two being equal makes the
        // copy below stay inside it.
        if (entry.compressedSize != entry.size)
            return fail(Damaged, QStringLiteral("stored entry %1 has two sizes").arg(name));
        bytes = QByteArray(compressed, int(entry.size));
    } else if (entry.method == kMethodDeflated) {
        // One byte more than stated: a stream that fills it would grow beyond its size.
        bytes.resize(int(entry.size) + 1);
        z_stream z{};
        // Negative window bits select a raw deflate stream, since ZIP entries carry no zlib header
        // or trailer.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            return fail(Damaged, QStringLiteral("inflate could not start"));
        z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(compressed));
        z.avail_in = entry.compressedSize;
        z.next_out = reinterpret_cast<Bytef *>(bytes.data());
        z.avail_out = entry.size + 1;
        // One call is enough, as all input and the full output space are there. For a stated size
        // of 100 the buffer holds 101, and a longer stream either reports 101 bytes or does not
        // reach its end.
        const int rc = inflate(&z, Z_FINISH);
        const uLong produced = z.total_out;
        // Released before the result is judged, so the failing path frees the inflate state as
        // well.
        inflateEnd(&z);
        if (rc != Z_STREAM_END || produced != entry.size)
            return fail(Damaged, QStringLiteral("entry %1 does not inflate to its size").arg(name));
        bytes.resize(int(entry.size));
    } else {
        return fail(Damaged, QStringLiteral("entry %1 uses method %2").arg(name).arg(entry.method));
    }

    // The inner call gives zlib's starting value. The sum runs over the uncompressed bytes,
    // whichever method stored them.
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef *>(bytes.constData()), uInt(bytes.size()));
    if (quint32(crc) != entry.crc)
        return fail(Damaged, QStringLiteral("CRC of %1 does not match").arg(name));
    *out = bytes;
    return Result();
}
