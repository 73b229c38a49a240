#pragma once
#include <QFont>

// The application's interface face: "微软雅黑" where installed, else a CJK face of the same
// kind, else the compiled-in ":/GameFont.TTF" (when the program carries it), else the default.
QFont applicationFont();
