#pragma once
// Runs the flowchart IDE's start-up in this process with a hand that acts on its window; the
// mode comes from the environment (NV_DRIVE): "place" puts a brightness step on the canvas,
// sets its port and variable in its dialog and saves the project as NV_DRIVE_FILE; "symbol"
// puts an LED symbol step there, draws its picture in its dialog and saves the same way;
// "text" prints the C text of the project the command line opened.

namespace nerivo_driver {

// Whether this run is such a child.
bool wanted();
// runNerivo's exit code.
int run(int argc, char **argv);

} // namespace nerivo_driver
