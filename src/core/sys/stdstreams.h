// The end of a run for standard output and standard error.
#pragma once

namespace trovane {

// Puts a placeholder on standard input, output or error where the caller
// closed one, so that no file the run opens takes its number: a line meant
// for standard output must never land in a file being converted. The
// placeholder is /dev/null opened the other way round, so that writing to
// a closed standard output still fails as it should.
void HoldStandardDescriptors();

// Flushes standard output and standard error (the C++ streams and the C
// ones beneath them) and returns the exit status: aStatus, or 3 in place
// of 0 when anything written to either was lost (a full disk, a closed
// file). A failure on standard output is told on standard error.
int FinishStandardStreams(int aStatus);

} // namespace trovane
