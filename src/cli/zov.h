// Start-up of trovane, without Qt: the command-line mode runs here, and the
// window is loaded only when it opens.
#pragma once

namespace trovane::app {

// With two or more arguments, "trovane FILE... ENCODING" converts the files
// in one batch run and ends, without any window or display. Otherwise the
// window opens. Returns the exit status.
int TrovaneMain(int argc, char** argv);

} // namespace trovane::app
