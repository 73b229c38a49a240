#pragma once
// The texts of a child chain, which a step with child chains writes inside its own block.

#include <QString>

namespace flow {

class supermodule;

// Each step's text from head along the next links, in chain order; empty for no chain.
QString chainCText(supermodule *head);
QString chainPythonText(supermodule *head);
// A Python block's content: the chain's text, or the marker of an empty block.
QString pythonBlock(supermodule *head);
// Python spells the C joins as words.
QString pythonJoins(QString text);

} // namespace flow
