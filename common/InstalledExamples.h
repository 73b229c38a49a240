#pragma once
// The examples both IDEs install in "examples" beside the program, where an installed copy
// cannot write. A chart or a lesson from there opens as a new untitled copy however it is
// reached (the file menu's examples, File > Open, the recent list, the command line), so that
// Save asks for a name and the example itself is never written over.

#include <QString>

// "examples" beside the program.
QString examplesFolder();
// Whether the file lies in that folder (or below it), however its path is spelt.
bool isInstalledExample(const QString &path);
