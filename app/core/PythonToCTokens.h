#pragma once
#include <QString>

// Rewrites Python source with the Python-to-C token pairs. A pair applies to whole tokens of
// the code only: a word key never matches inside a longer word, and string literals and
// comments keep their text (a comment's "#" becomes "//", a single-quoted string's quotes
// become double quotes).
QString applyPythonToCTokens(const QString &python);
