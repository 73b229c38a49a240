#pragma once
// The plain call rows of the C statement table: blocks whose text is one call of a runtime
// function. Blocks with a text of their own are written by blockCode::statement.

#include "codegen/CallRow.h"

namespace code_gen {

// The row holding id; null when the table has none.
const CallRow *cStatementRow(int id);

}  // namespace code_gen
