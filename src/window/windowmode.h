// The window mode: the application object, the main window and its event
// loop.
#pragma once

#include "windowstart.h"

namespace trovane::app {

// Opens the window (in the application object that exists, or in a new
// one) and runs until it closes. Returns the exit status.
int RunWindow(int aArgc, char** aArgv, const TWindowStart& aStart);

} // namespace trovane::app
