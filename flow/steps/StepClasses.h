#pragma once
// The step kinds' table: one row per kind, with the maker of its class.

namespace flow {

// Installs the table into the canvas's registry and factory; the program calls it once at
// start-up, before the palette is made.
void installStepClasses();

} // namespace flow
