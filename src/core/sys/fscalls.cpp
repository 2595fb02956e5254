/*
 * Puts a hook in front of each file-system call, so that a chosen step can be made to fail. A
 * wrapper asks the hook first; an errno from it is set and -1 returned without making the system
 * call, so callers meet it just as they would a real failure. WriteAllAt and ReadFullAt repeat
 * such wrapped calls until the whole range is done, while FsFsyncTogether asks the hook for every
 * descriptor first and then spreads the flushes over threads.
 */
#include "sys/fscalls.h"

#include "base/testcontrol.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <iterator>
#include <thread>
#include <system_error>
#include <utility>

namespace trovane {

namespace {

// The hook, read on every step; not exported (set through TestControl()).
TFaultHook gHook;

// Indexed by the value of TStep, so the names must stand in the enum's order. The assertion below
// checks only their number, not their order.
constexpr const char* kStepNames[] = {
    "TempCreate",    "TempFlags",    "TempOwner",  "TempAcl",     "TempXattr",  "TempMode",
    "TempWrite",     "TempTruncate", "TempSync",   "TempLink",    "Exchange",   "ExchangeBack",
    "Rename",        "OldUnlink",    "FolderSync", "StageCreate", "StageWrite", "StageTruncate",
    "ReadOld",       "KeepOld",      "Reserve",    "RecordWrite", "StageSync",  "IndexWrite",
    "RecordLink",    "StateSync",    "Lease",      "StageRead",   "Overwrite",  "Truncate",
    "FileSync",      "RecordUnlink", "Release",    "UndoKeep",    "UndoRecord", "UndoRead",
    "LockExclusive",
};
static_assert(std::size(kStepNames) == static_cast<size_t>(TStep::Count));

// 0, or the errno the hook wants this step to fail with. Without a hook,
// one predictable branch.
inline int Fault(TStep aStep)
{
    if (gHook) [[unlikely]]
        return gHook(aStep);
    return 0;
}

// Runs the hook; true when the step is to fail (errno set).
inline bool Fails(TStep aStep)
{
    if (const int error = Fault(aStep)) {
        errno = error;
        return true;
    }
    return false;
}

} // namespace

const char* StepName(TStep aStep)
{
    const auto index = static_cast<size_t>(aStep);
    // TStep::Count and values beyond it give "?"; a negative one turns into a huge index and does
    // too.
    return index < std::size(kStepNames) ? kStepNames[index] : "?";
}

void TTestControl::SetFaultHook(TFaultHook aHook)
{
    // gHook is a plain object without a lock, so it may be changed only while no other thread runs
    // a step.
    gHook = std::move(aHook);
}

int FsOpenat(TStep aStep, int aFolder, const char* aName, int aFlags, mode_t aMode)
{
    return Fails(aStep) ? -1 : ::openat(aFolder, aName, aFlags, aMode);
}

ssize_t FsPwrite(TStep aStep, int aFd, const void* aData, size_t aSize, off_t aOffset)
{
    return Fails(aStep) ? -1 : ::pwrite(aFd, aData, aSize, aOffset);
}

ssize_t FsPread(TStep aStep, int aFd, void* aData, size_t aSize, off_t aOffset)
{
    return Fails(aStep) ? -1 : ::pread(aFd, aData, aSize, aOffset);
}

int FsFsync(TStep aStep, int aFd)
{
    return Fails(aStep) ? -1 : ::fsync(aFd);
}

std::vector<int> FsFsyncTogether(TStep aStep, const std::vector<int>& aFds)
{
    std::vector<int> errnos(aFds.size(), 0);
    // Holds positions in aFds, not descriptors. With three descriptors and a hook that fails the
    // second, errnos has its error at 1 and this holds 0 and 2.
    std::vector<size_t> flushed;
    for (size_t i = 0; i < aFds.size(); ++i) {
        if (const int error = Fault(aStep))
            errnos[i] = error;
        else
            flushed.push_back(i);
    }
    // Each thread takes the next descriptor not yet taken; the flushes meet
    // in the disk's queue, which writes them back together.
    constexpr size_t kMostThreads = 8;
    std::atomic<size_t> next{0};
    const auto flush = [&] {
        // fetch_add gives each position to exactly one thread, so each element of errnos has a
        // single writer and needs no lock.
        for (size_t at; (at = next.fetch_add(1)) < flushed.size();) {
            const size_t i = flushed[at];
            int result = 0;
            do
                result = ::fsync(aFds[i]);
            while (result != 0 && errno == EINTR);
            // errno belongs to the thread, so it must be read here, by the one that made the call.
            errnos[i] = result == 0 ? 0 : errno;
        }
    };
    // The calling thread flushes too, so it is taken off the count: 20 descriptors start 7
    // helpers, 3 start 2, and 1 or none starts no helper.
    const size_t helpers = std::min(kMostThreads, flushed.size()) - (flushed.empty() ? 0 : 1);
    // Declared after all that the lambda refers to, so that if an exception leaves this function
    // the threads are joined before those variables go.
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    try {
        for (size_t i = 0; i < helpers; ++i)
            threads.emplace_back(flush);
    } catch (const std::system_error&) {
        // Fewer threads, or none: the flushes still all get done below.
    }
    flush();
    // Without the join errnos could be returned while helpers still write to it.
    threads.clear(); // joined: every flush has told its outcome
    return errnos;
}

int FsFallocate(TStep aStep, int aFd, int aMode, off_t aOffset, off_t aLength)
{
    return Fails(aStep) ? -1 : ::fallocate(aFd, aMode, aOffset, aLength);
}

int FsFtruncate(TStep aStep, int aFd, off_t aSize)
{
    return Fails(aStep) ? -1 : ::ftruncate(aFd, aSize);
}

int FsFchown(TStep aStep, int aFd, uid_t aOwner, gid_t aGroup)
{
    return Fails(aStep) ? -1 : ::fchown(aFd, aOwner, aGroup);
}

int FsFchmod(TStep aStep, int aFd, mode_t aMode)
{
    return Fails(aStep) ? -1 : ::fchmod(aFd, aMode);
}

int FsLinkat(TStep aStep, int aFromFolder, const char* aFrom, int aToFolder, const char* aTo,
             int aFlags)
{
    return Fails(aStep) ? -1 : ::linkat(aFromFolder, aFrom, aToFolder, aTo, aFlags);
}

int FsRenameat2(TStep aStep, int aFromFolder, const char* aFrom, int aToFolder, const char* aTo,
                unsigned aFlags)
{
    return Fails(aStep) ? -1 : ::renameat2(aFromFolder, aFrom, aToFolder, aTo, aFlags);
}

int FsUnlinkat(TStep aStep, int aFolder, const char* aName, int aFlags)
{
    return Fails(aStep) ? -1 : ::unlinkat(aFolder, aName, aFlags);
}

int FsStep(TStep aStep)
{
    return Fails(aStep) ? -1 : 0;
}

int WriteAllAt(TStep aStep, int aFd, const char* aData, size_t aSize, off_t aOffset)
{
    // An empty write returns 0 without asking the hook.
    while (aSize > 0) {
        const ssize_t written = FsPwrite(aStep, aFd, aData, aSize, aOffset);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno and would repeat without end, so it is reported as a
        // full disk.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        // After 4 of 10 bytes at offset 100, the next round writes the remaining 6 at 104.
        aData += written;
        aSize -= static_cast<size_t>(written);
        aOffset += written;
    }
    return 0;
}

ssize_t ReadFullAt(TStep aStep, int aFd, char* aData, size_t aSize, off_t aOffset)
{
    size_t done = 0;
    while (done < aSize) {
        const ssize_t got =
            FsPread(aStep, aFd, aData + done, aSize - done, aOffset + static_cast<off_t>(done));
        if (got < 0 && errno == EINTR)
            continue;
        // An error on a later round gives -1, and the count of bytes already read is lost to the
        // caller.
        if (got < 0)
            return -1;
        // The end of the file: the count returned is then below aSize, which is how a caller can
        // tell.
        if (got == 0)
            break;
        done += static_cast<size_t>(got);
    }
    return static_cast<ssize_t>(done);
}

} // namespace trovane
