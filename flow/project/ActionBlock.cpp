/*
 * Holds a block of fixed size that is replaced whole. loadFrom reads only the end of the file and
 * hands it to take, which decides between those bytes and the empty block.
 */
#include "flow/project/ActionBlock.h"

#include "actionimage/ActionImage.h"

#include <QFile>

namespace flow {

ActionBlock::ActionBlock() : m_bytes(emptyBlock()) {}

QByteArray ActionBlock::emptyBlock()
{
    return actionimage::emptyImage().left(actionimage::kImageSize);
}

void ActionBlock::reset()
{
    m_bytes = emptyBlock();
}

void ActionBlock::loadFrom(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < actionimage::kImageSize)
        return;
    if (!file.seek(file.size() - actionimage::kImageSize))
        return;
    const QByteArray tail = file.read(actionimage::kImageSize);
    // A read that comes up short leaves the former block in place.
    if (tail.size() == actionimage::kImageSize)
        take(tail);
}

void ActionBlock::take(const QByteArray &fileBytes)
{
    if (fileBytes.size() < actionimage::kImageSize)
        return;
    // The block is the end of the bytes, so whatever precedes it is ignored.
    const QByteArray block = fileBytes.right(actionimage::kImageSize);
    if (block.at(actionimage::kFirstMarker) != 0 || block.at(actionimage::kSecondMarker) != 0)
        m_bytes = emptyBlock();
    else
        m_bytes = block;
}

} // namespace flow
