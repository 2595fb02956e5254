// Following a batch run from another thread, and stopping it.
#pragma once

#include "base/errors.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace trovane {

// How far a run has come.
struct TRunProgress {
    int FilesDone = 0;         // checked entries finished, converted or not
    int FilesCount = 0;        // checked entries in the run
    std::string FileName;      // the entry being converted
    int64_t FileBytesRead = 0; // of that file, read and converted so far
    int64_t FileSize = 0;      // of that file when it was started; 0 if unknown
    // Of all the run's files, as their sizes were when the run started: the
    // bytes of the files finished, and of them all.
    int64_t BytesDone = 0;
    int64_t BytesTotal = 0;
};

// Handed to a run by a caller that wants to follow it and to be able to stop
// it. The run calls OnProgress when it starts a file and after every piece
// of it, on its own thread or on one of its workers (one call at a time).
// It looks at the stop request between files and between pieces; a file it
// is inside of is then left exactly as it was, since nothing is put in its
// place before its last piece is written.
class TRunControl {
public:
    std::function<void(const TRunProgress&)> OnProgress;

    // Any thread may ask; the run ends at its next look.
    void RequestStop() noexcept { fStopRequested.store(true); }
    bool StopRequested() const noexcept { return fStopRequested.load(); }

    // Looks at the stop request: true when the run is to stop (and Stopped
    // from then on).
    bool CheckStop() noexcept
    {
        if (StopRequested())
            fStopped.store(true);
        return fStopped.load();
    }
    // True once the run has ended early because a stop was asked for.
    bool Stopped() const noexcept { return fStopped.load(); }
    TRunProgress Progress() const
    {
        const std::lock_guard lock(fMutex);
        return fProgress;
    }

    // The run's own calls.
    void RunStarting(int aFilesCount, int64_t aBytesTotal = 0)
    {
        const std::lock_guard lock(fMutex);
        fProgress = {0, aFilesCount, {}, 0, 0, 0, aBytesTotal};
    }
    // Before a file (aSize -1 when unknown): true when the run is to stop
    // instead. Where workers convert several files at once, the progress
    // follows one of them to its end, then the next one to start.
    bool FileStarting(const std::string& aFileName, int64_t aSize)
    {
        if (CheckStop())
            return true;
        const std::lock_guard lock(fMutex);
        if (fFollowing)
            return false;
        fFollowing = true;
        fFollowed = std::this_thread::get_id();
        fProgress.FileName = aFileName;
        fProgress.FileBytesRead = 0;
        fProgress.FileSize = aSize > 0 ? aSize : 0;
        Report();
        return false;
    }
    // After each piece of a file: true when the run is to stop.
    bool PieceDone(int64_t aBytesRead)
    {
        {
            const std::lock_guard lock(fMutex);
            if (Followed()) {
                fProgress.FileBytesRead = aBytesRead;
                Report();
            }
        }
        return CheckStop();
    }
    // A file finished, of aSize bytes as FileStarting was told (-1: unknown).
    void FileDone(int64_t aSize)
    {
        const std::lock_guard lock(fMutex);
        ++fProgress.FilesDone;
        fProgress.BytesDone += aSize > 0 ? aSize : 0;
        if (Followed())
            fFollowing = false;
    }

private:
    bool Followed() const { return fFollowing && fFollowed == std::this_thread::get_id(); }
    void Report() const
    {
        if (OnProgress)
            OnProgress(fProgress);
    }

    std::atomic<bool> fStopRequested{false};
    std::atomic<bool> fStopped{false};
    mutable std::mutex fMutex;
    TRunProgress fProgress;
    bool fFollowing = false; // a file's pieces are told: those of fFollowed
    std::thread::id fFollowed;
};

// Ends the conversion of a file when its run is stopped.
class ERunStopped : public Exception {
public:
    ERunStopped() : Exception("Stopped", 0, "stopped") {}
};

} // namespace trovane
