#include "sys/filelock.h"

#include "base/testcontrol.h"

#include <sys/file.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <thread>

namespace trovane {

namespace {
constexpr std::chrono::milliseconds kDefaultWait{60000};
std::atomic<long long> gWaitMs{kDefaultWait.count()};
// Some file systems (some network and FUSE ones) keep no such locks.
bool NoLocksHere(int aErrno)
{
    return aErrno == ENOLCK || aErrno == EOPNOTSUPP || aErrno == ENOSYS || aErrno == EINVAL;
}

} // namespace

std::chrono::milliseconds LockWaitLimit()
{
    return std::chrono::milliseconds(gWaitMs.load());
}

void TTestControl::SetLockWaitLimit(std::chrono::milliseconds aLimit)
{
    gWaitMs.store(aLimit.count());
}

bool TryLockFile(int aFd, int aOperation)
{
    for (;;) {
        if (::flock(aFd, aOperation | LOCK_NB) == 0)
            return true;
        if (errno != EINTR)
            return false;
    }
}

int LockFile(int aFd, int aOperation)
{
    // Polled rather than blocking, so that the wait has an end; the pause
    // grows from 1 to 50 ms, which keeps a short wait short.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + LockWaitLimit();
    std::chrono::milliseconds pause{1};
    for (;;) {
        if (::flock(aFd, aOperation | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (NoLocksHere(errno))
            return 0; // nothing to wait for, and nothing to keep out
        if (errno != EWOULDBLOCK)
            return errno;
        if (Clock::now() >= end)
            return EWOULDBLOCK;
        std::this_thread::sleep_for(pause);
        pause = std::min(pause * 2, std::chrono::milliseconds(50));
    }
}

} // namespace trovane
