// The entry point of trovane-window.so, which start-up loads only when the
// window opens.
#include "windowmode.h"

namespace trovane::app {

extern "C" int TrovaneWindowMain(int aArgc, char** aArgv, const TWindowStart* aStart)
{
    return RunWindow(aArgc, aArgv, *aStart);
}

} // namespace trovane::app
