// Following a batch run from another thread, and stopping it.
#pragma once

#include "errors.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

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
// it. The run calls OnProgress on its own thread when it starts a file and
// after every piece of it. It looks at the stop request between files and
// between pieces; a file it is inside of is then left exactly as it was,
// since nothing is put in its place before its last piece is written.
class TRunControl {
public:
    std::function<void(const TRunProgress&)> OnProgress;

    // Any thread may ask; the run ends at its next look.
    void RequestStop() noexcept { fStopRequested.store(true); }
    bool StopRequested() const noexcept { return fStopRequested.load(); }

    // True once the run has ended early because a stop was asked for.
    bool Stopped() const noexcept { return fStopped; }
    const TRunProgress& Progress() const noexcept { return fProgress; }

    // The run's own calls, on its thread.
    void RunStarting(int aFilesCount, int64_t aBytesTotal = 0)
    {
        fProgress = {0, aFilesCount, {}, 0, 0, 0, aBytesTotal};
    }
    // Before a file (aSize -1 when unknown): true when the run is to stop
    // instead.
    bool FileStarting(const std::string& aFileName, int64_t aSize)
    {
        if (ShouldStop())
            return true;
        fProgress.FileName = aFileName;
        fProgress.FileBytesRead = 0;
        fProgress.FileSize = aSize > 0 ? aSize : 0;
        Report();
        return false;
    }
    // After each piece of the file: true when the run is to stop.
    bool PieceDone(int64_t aBytesRead)
    {
        fProgress.FileBytesRead = aBytesRead;
        Report();
        return ShouldStop();
    }
    void FileDone()
    {
        ++fProgress.FilesDone;
        fProgress.BytesDone += fProgress.FileSize;
    }

private:
    bool ShouldStop() noexcept
    {
        if (StopRequested())
            fStopped = true;
        return fStopped;
    }
    void Report() const
    {
        if (OnProgress)
            OnProgress(fProgress);
    }

    std::atomic<bool> fStopRequested{false};
    bool fStopped = false;
    TRunProgress fProgress;
};

// Ends the conversion of a file when its run is stopped.
class ERunStopped : public Exception {
public:
    ERunStopped() : Exception("Stopped", 0, "stopped") {}
};

} // namespace trovane
