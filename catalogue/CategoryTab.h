#pragma once
// One category record: the button pictures, number, label and colour of a block category.

#include <QColor>
#include <QString>

struct CategoryTab {
    QString pressedIcon;  // resource path of the checked picture
    QString normalIcon;   // resource path of the normal picture
    int category = 0;     // as in field 2 of a catalogue row
    QString label;        // translated when the record is made
    QColor colour;
};
