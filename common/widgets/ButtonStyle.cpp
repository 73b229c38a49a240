/*
 * Builds one style rule for each of the three button images.
 */
#include "common/widgets/ButtonStyle.h"

QString buttonStyleSheet(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &textColour)
{
    // The pressed rule comes last because a held button is usually hovered too, and the later of
    // two equal rules wins.
    return QStringLiteral("QPushButton {color:%2;border-image:url(%1);}").arg(normal, textColour) +
           QStringLiteral("QPushButton:hover {border-image:url(%1);}").arg(hover) +
           QStringLiteral("QPushButton:pressed {border-image:url(%1);}").arg(pressed);
}
