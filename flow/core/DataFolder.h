#pragma once
// The user's own data folder (~/.local/share/nerivo on Linux), where the program keeps what it
// writes for that user alone: the recent-file list, the recovery copy and its session marker,
// the code editors' scratch files. Every pupil of a shared machine has their own.

#include <QString>

namespace flow {

// The folder, made when it is missing.
QString dataFolder();

} // namespace flow
