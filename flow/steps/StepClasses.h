#pragma once
// The step library's maker: one row per type id with a class of its own.

namespace flow {

// Installs the maker into the canvas's factory; the program calls it once at start-up.
void installStepClasses();

} // namespace flow
