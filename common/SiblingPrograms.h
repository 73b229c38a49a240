#pragma once
// The two IDEs lie in one program folder and start each other from there; the block IDE also
// asks the flowchart IDE for its version. Both ask these paths, so every caller names the
// same file.

#include <QString>

// The block IDE's program file in this program's folder.
QString blockIdeProgramPath();
// The flowchart IDE's program file in this program's folder.
QString flowchartIdeProgramPath();
