/*
 * Gives the default font a fixed size in pixels, independent of the screen's DPI.
 */
#include "flow/core/SmallLabelFont.h"

namespace flow {

QFont smallLabelFont()
{
    QFont font;
    font.setPixelSize(12);
    return font;
}

} // namespace flow
