#pragma once
// The catalogue's maps that block items read: spec icons and colour names.

#include "blocks/BlockServices.h"

#include <QColor>
#include <QString>

class BlockCatalogueMaps
{
    KT_BLOCK_SERVICE(BlockCatalogueMaps)
public:
    virtual ~BlockCatalogueMaps() = default;
    // The resource path of a spec icon; the map adds an empty entry for an unknown name.
    virtual QString iconPath(const QString &iconName) = 0;
    // The colour of a colour name of the "led_color" menu; invalid when unknown.
    virtual QColor colorByName(const QString &name) = 0;
};
