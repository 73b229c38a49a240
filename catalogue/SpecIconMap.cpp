/*
 * Finds the picture resource for an icon key. init() copies a constant table into one map shared
 * by the whole process, and path() and entries() read it, so both see it empty until init() has
 * run.
 */
#include "catalogue/SpecIconMap.h"

namespace {
struct IconDef {
    const char *key;
    const char *resource;
};

// Keys stand without the "@" of the spec token: "@5_gray" is looked up as "5_gray".
const IconDef kIcons[] = {
    {"start", ":/event_start_icon.svg"},
    {"lean", ":/event_lean_icon.svg"},
    {"shake", ":/event_shake_icon.svg"},
    {"volume", ":/event_volume_icon.svg"},
    {"infrared", ":/block_icon_infraRed.svg"},
    {"touch", ":/block_icon_touch.svg"},
    {"light", ":/block_icon_light.svg"},
    {"gray", ":/block_icon_gray.svg"},
    {"5_gray", ":/block_icon_5_gray.svg"},
    {"temperature", ":/block_icon_temperature.svg"},
    {"humidity", ":/block_icon_humidity.svg"},
    {"flame", ":/block_icon_flame.svg"},
    {"magnetic", ":/block_icon_magnetic.svg"},
    {"ultrasonic", ":/block_icon_ultrasonic.svg"},
    {"timer", ":/block_icon_timer.svg"},
    {"patrol_lane", ":/block_icon_lane.svg"},
    {"patrol_line", ":/block_icon_line.svg"},
};
} // namespace

QMap<QString, QString> &SpecIconMap::map()
{
    static QMap<QString, QString> icons;
    return icons;
}

void SpecIconMap::init()
{
    QMap<QString, QString> made;
    for (const IconDef &def : kIcons)
        made.insert(QString::fromLatin1(def.key), QString::fromLatin1(def.resource));
    // The finished map replaces the old one whole, so calling init() again leaves the same
    // seventeen entries.
    map() = made;
}

QString SpecIconMap::path(const QString &key)
{
    // Looked up without inserting: the tokens come from project files too, and each unknown
    // one would stay in this process-wide map.
    return map().value(key);
}
