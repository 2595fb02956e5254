// Start-up of trovane.
#pragma once

// With two or more arguments, "trovane FILE... ENCODING" converts the files
// in one batch run and ends, without any window or display. Otherwise the
// window opens (in the application object that exists, or in a new one).
// Returns the exit status.
int TrovaneMain(int argc, char** argv);
