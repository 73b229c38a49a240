#pragma once
// The fixed-palette colour picker of colour slots with palette "k7color": nine colours, 3 x 3.

#include "blocks/led/Led9ColorPicker.h"

namespace color_picker {

class k7ColorPicker : public Led9ColorPicker
{
    Q_OBJECT
public:
    using Led9ColorPicker::Led9ColorPicker;
    ColorWidget *createColorWidget() override;
};

} // namespace color_picker
