#include "signalhold.h"

#include <csignal>

namespace trovane {

namespace {

constexpr int kHeld[3] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t gArrived = 0;

extern "C" void NoteSignal(int aSignal)
{
    gArrived = aSignal;
}

} // namespace

TSignalHold::TSignalHold()
{
    // Blocked in this thread; and, for a process with other threads (the
    // window's), caught and noted wherever it lands.
    gArrived = 0;
    sigset_t held;
    sigemptyset(&held);
    for (int i = 0; i < 3; ++i) {
        sigaddset(&held, kHeld[i]);
        struct sigaction note {};
        note.sa_handler = NoteSignal;
        note.sa_flags = SA_RESTART;
        sigemptyset(&note.sa_mask);
        sigaction(kHeld[i], nullptr, &fOld[i]);
        if (fOld[i].sa_handler != SIG_IGN)
            sigaction(kHeld[i], &note, nullptr);
    }
    pthread_sigmask(SIG_BLOCK, &held, &fOldMask);
}

TSignalHold::~TSignalHold()
{
    // What it did before, first; then a signal still pending here is
    // delivered as it would have been, and one noted elsewhere is sent again.
    for (int i = 0; i < 3; ++i)
        sigaction(kHeld[i], &fOld[i], nullptr);
    pthread_sigmask(SIG_SETMASK, &fOldMask, nullptr);
    if (const int arrived = gArrived) {
        gArrived = 0;
        ::raise(arrived);
    }
}

} // namespace trovane
