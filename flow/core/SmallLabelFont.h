#pragma once
#include <QFont>

namespace flow {

// The palette's label font: the default face at 12 pixels.
QFont smallLabelFont();

} // namespace flow
