#pragma once
// The project's action block until the action editor holds it: exactly 57,472 bytes, kept as
// the last file read gave them and written back byte for byte.

#include <QByteArray>
#include <QString>

namespace flow {

class ActionBlock
{
public:
    ActionBlock();

    const QByteArray &bytes() const { return m_bytes; }
    // The empty block: the action image of no pages.
    void reset();
    // Takes the file's last 57,472 bytes; a block with either marker byte set is replaced by
    // the empty block. A file that does not open or is shorter leaves the block as it was.
    void loadFrom(const QString &path);
    // The same rule over bytes already read.
    void take(const QByteArray &fileBytes);

    static QByteArray emptyBlock();

private:
    QByteArray m_bytes;
};

} // namespace flow
