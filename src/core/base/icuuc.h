// libicuuc is loaded on first use (icuuc.cpp), not linked.
#pragma once

#include "base/lazylibrary.h"

namespace trovane {

// libicuuc of the ICU version the engine was built with.
inline constexpr const char* kIcuUcLibrary = "libicuuc.so." U_ICU_VERSION_SHORT;

// Whether this process's engine has loaded libicuuc for its own use: what
// a run that needs no ICU must leave false.
bool IcuUcLoaded();

} // namespace trovane
