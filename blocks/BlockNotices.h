#pragma once
// The short notices that block menus show (a refused paste).

#include "blocks/BlockServices.h"

#include <QString>

class BlockNotices
{
    KT_BLOCK_SERVICE(BlockNotices)
public:
    virtual ~BlockNotices() = default;
    virtual void notify(const QString &text) = 0;
};
