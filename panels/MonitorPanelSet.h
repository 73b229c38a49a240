#pragma once
// The builder of the canvas's monitor panels, installed at start-up.

namespace panels {
// Every canvas made from now on gets its debug, chart and (for controller type 19) servo
// panels and their tool column.
void installMonitorPanels();
} // namespace panels
