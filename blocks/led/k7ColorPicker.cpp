/*
 * Supplies the nine colours of a 3 by 3 palette widget; std::size keeps the passed count equal to
 * the array's length.
 */
#include "blocks/led/k7ColorPicker.h"

#include <iterator>

namespace color_picker {

namespace {
constexpr int kNineColours[] = {0xFFFFFF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFF0000,
                                0x00FF00, 0x0000FF, 0xFFA500, 0x000000};
} // namespace

ColorWidget *k7ColorPicker::createColorWidget()
{
    return makePaletteWidget(kNineColours, int(std::size(kNineColours)), 3, 3);
}

} // namespace color_picker
