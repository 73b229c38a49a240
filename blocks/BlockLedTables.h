#pragma once
// The LED symbol and emoticon tables that LED slots show.

#include "blocks/BlockServices.h"

#include <QString>
#include <QStringList>

class BlockLedTables
{
    KT_BLOCK_SERVICE(BlockLedTables)
public:
    virtual ~BlockLedTables() = default;
    // The picture text of the LED symbol named name; empty when unknown.
    virtual QString symbolPicture(const QString &name) = 0;
    // The picture texts of the last frame of an emoticon; empty when unknown.
    virtual QStringList emotionLastFrame(const QString &key) = 0;
};
