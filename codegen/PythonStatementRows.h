#pragma once
// The plain call rows of the Python statement table. Blocks shared with the C generator
// reuse the C rows (the Python call formatter gives them their Python form); this table
// holds the rows whose Python arguments differ and the image-processing and
// machine-learning blocks, which only Python knows.

#include "codegen/CallRow.h"

namespace code_gen {

// The row holding id; null when Python has none.
const CallRow *pythonStatementRow(int id);

}  // namespace code_gen
