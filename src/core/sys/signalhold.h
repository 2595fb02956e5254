// Holding off the signals that ask a program to end (SIGINT, SIGTERM,
// SIGHUP) while a file is being overwritten, so that Ctrl-C or a logout
// cannot cut a rewrite in half. One that comes meanwhile is acted on when
// the hold ends: the process then ends as it would have.
#pragma once

#include <signal.h>

namespace trovane {

class TSignalHold {
public:
    TSignalHold();
    ~TSignalHold();
    TSignalHold(const TSignalHold&) = delete;
    TSignalHold& operator=(const TSignalHold&) = delete;

private:
    sigset_t fOldMask{};
};

} // namespace trovane
