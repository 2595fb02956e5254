// Loading the window's module, for start-up.
#pragma once

#include "window/windowstart.h"

namespace trovane::app {

// Loads trovane-window.so and runs the window; returns its exit status, or
// 1 with a line on standard error when the module cannot be loaded.
int OpenWindow(int aArgc, char** aArgv, const TWindowStart& aStart);

} // namespace trovane::app
