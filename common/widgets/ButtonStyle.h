#pragma once
#include <QString>

// The style sheet of an image button with a text colour.
QString buttonStyleSheet(const QString &normal, const QString &hover, const QString &pressed,
                         const QString &textColour);
