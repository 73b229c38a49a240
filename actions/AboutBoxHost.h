#pragma once
// The about box of the block IDE lives with the window; the action editors reach it through
// the function the start-up installs here.

#include <functional>

namespace actions {

// Shows the about box modally, without parent.
void installAboutBox(std::function<void()> show);
// Does nothing until one is installed (tests of the editors alone).
void showAboutBox();

} // namespace actions
