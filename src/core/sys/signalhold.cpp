#include "sys/signalhold.h"

#include <csignal>
#include <mutex>

namespace trovane {

namespace {

constexpr int kHeld[3] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t gArrived = 0;

// Holds may overlap on several threads (a batch's workers finish
// interrupted rewrites while the run commits): the first one catches the
// signals, the last one gives them back and acts on one that came.
std::mutex gMutex;
int gHolders = 0;
struct sigaction gOld[3]{};

extern "C" void NoteSignal(int aSignal)
{
    gArrived = aSignal;
}

} // namespace

TSignalHold::TSignalHold()
{
    // Blocked in this thread; and, for a process with other threads (the
    // window's, a batch's workers), caught and noted wherever it lands.
    sigset_t held;
    sigemptyset(&held);
    for (int i = 0; i < 3; ++i)
        sigaddset(&held, kHeld[i]);
    const std::lock_guard lock(gMutex);
    if (gHolders++ == 0) {
        gArrived = 0;
        for (int i = 0; i < 3; ++i) {
            struct sigaction note {};
            note.sa_handler = NoteSignal;
            note.sa_flags = SA_RESTART;
            sigemptyset(&note.sa_mask);
            sigaction(kHeld[i], nullptr, &gOld[i]);
            if (gOld[i].sa_handler != SIG_IGN)
                sigaction(kHeld[i], &note, nullptr);
        }
    }
    pthread_sigmask(SIG_BLOCK, &held, &fOldMask);
}

TSignalHold::~TSignalHold()
{
    // The last hold puts back what the process did before; then a signal
    // still pending here is delivered as it would have been, and one noted
    // elsewhere is sent again.
    int arrived = 0;
    {
        const std::lock_guard lock(gMutex);
        if (--gHolders == 0) {
            for (int i = 0; i < 3; ++i)
                sigaction(kHeld[i], &gOld[i], nullptr);
            arrived = gArrived;
            gArrived = 0;
        }
    }
    pthread_sigmask(SIG_SETMASK, &fOldMask, nullptr);
    if (arrived)
        ::raise(arrived);
}

} // namespace trovane
