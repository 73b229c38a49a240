#pragma once
// The colours behind the colour names that colour drop-downs offer ("color_red" ...).

#include <QColor>
#include <QMap>
#include <QString>

class ColorNameMap
{
public:
    static void init();
    // The opaque colour of a name; an invalid colour for a name not in the map.
    static QColor color(const QString &name);
    static const QMap<QString, QColor> &entries() { return map(); }

private:
    static QMap<QString, QColor> &map();
};
