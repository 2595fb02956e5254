// What start-up hands to the window, which lives in a module of its own
// (trovane-window.so) so that the command line never loads Qt.
#pragma once

#include "run/targets.h"

#include <string>

namespace trovane::app {

struct TWindowStart {
    int EncodingIndex = kUTF8Target; // the choice the window starts with
    // An encoding argument that could not be used: shown in an error box
    // before the window, and the exit status is then 2.
    std::string ArgumentError;
};

// The module's file name, beside the engine's library, and its one entry
// point, looked up by name.
inline constexpr char kWindowModule[] = "trovane-window.so";
inline constexpr char kWindowEntry[] = "TrovaneWindowMain";
extern "C" int TrovaneWindowMain(int aArgc, char** aArgv, const TWindowStart* aStart);

} // namespace trovane::app
