/*
 * Builds a name-to-colour map from constant RGB triples and answers lookups from it; before init()
 * has run, the map is empty and color() gives an invalid colour.
 */
#include "catalogue/ColorNameMap.h"

namespace {
struct ColorDef {
    const char *name;
    int red, green, blue;
};

const ColorDef kColors[] = {
    {"color_white", 255, 255, 255},
    {"color_yellow", 255, 255, 0},
    {"color_purple", 255, 0, 255},
    {"color_cyan", 0, 255, 255},
    {"color_red", 255, 0, 0},
    {"color_green", 0, 255, 0},
    {"color_blue", 0, 0, 255},
    {"color_black", 0, 0, 0},
};
} // namespace

QMap<QString, QColor> &ColorNameMap::map()
{
    static QMap<QString, QColor> colors;
    return colors;
}

void ColorNameMap::init()
{
    QMap<QString, QColor> made;
    for (const ColorDef &def : kColors)
        made.insert(QString::fromLatin1(def.name), QColor(def.red, def.green, def.blue));
    // Replaces the whole map, so calling init() again leaves the same entries.
    map() = made;
}

QColor ColorNameMap::color(const QString &name)
{
    return map().value(name);
}
