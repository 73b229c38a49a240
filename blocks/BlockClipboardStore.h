#pragma once
// Where copied blocks go: the system clipboard in the program.

#include "blocks/BlockServices.h"

#include <QByteArray>
#include <QString>

class BlockClipboardStore
{
    KT_BLOCK_SERVICE(BlockClipboardStore)
public:
    virtual ~BlockClipboardStore() = default;
    virtual void setData(const QString &mimeType, const QString &text) = 0;
    // The stored bytes as they are: pasting also reads texts in other code pages.
    virtual QByteArray data(const QString &mimeType) = 0;
    virtual bool hasData(const QString &mimeType) = 0;
};

// The system clipboard, the text as UTF-8 bytes under the MIME type.
class SystemBlockClipboard : public BlockClipboardStore
{
public:
    void setData(const QString &mimeType, const QString &text) override;
    QByteArray data(const QString &mimeType) override;
    bool hasData(const QString &mimeType) override;
};
