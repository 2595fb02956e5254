// A batch run on a worker thread, so that the window stays alive while it
// runs: it repaints, moves, tells the progress and can stop the run.
#pragma once

#include "run/batchrun.h"
#include "run/runcontrol.h"

#include <QObject>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace trovane::app {

class TRunController : public QObject {
    Q_OBJECT

public:
    explicit TRunController(QObject* aParent = nullptr);
    // Stops a run that is still going and waits for its thread.
    ~TRunController() override;

    bool IsRunning() const { return fWorker.joinable(); }
    bool StopRequested() const { return fControl && fControl->StopRequested(); }
    // Starts a run of aEntries into the target at aEncodingIndex; false,
    // and nothing done, while a run is going or when no thread can be had.
    bool Start(std::vector<trovane::TFileEntry> aEntries, int aEncodingIndex);
    // Asks the run to stop: it ends after the piece it is at, leaving that
    // file as it was. Finished follows.
    void Stop();
    // Waits until the run has ended and delivers Finished before returning;
    // for when the program must end now.
    void Wait();

    // Where reports go, and the rest of what a run needs of the world; a run
    // takes a copy when it starts.
    trovane::TBatchEnvironment Environment;
    // Called on the worker thread with each progress report, once it is
    // there for the window to take; tests hold the run at a chosen point
    // with it.
    std::function<void(const trovane::TRunProgress&)> WorkerHook;

signals:
    // On the window's thread, at most every kProgressInterval ms: the latest
    // report, and the last one before Finished.
    void Progress(const trovane::TRunProgress& aProgress);
    void Finished(const trovane::TBatchResult& aResult);

private:
    void Run(std::vector<trovane::TFileEntry> aEntries, int aEncodingIndex,
             trovane::TBatchEnvironment aEnvironment);
    void Told(const trovane::TRunProgress& aProgress); // worker thread
    void DeliverProgress();
    void Finish();

    std::unique_ptr<trovane::TRunControl> fControl; // of the present or last run
    std::thread fWorker;
    std::optional<trovane::TBatchResult> fResult; // set by the worker before it ends

    // The window looks at the progress now and then rather than being told
    // of every piece: a large file has thousands, far more than anyone can
    // read, and each would be an event and a repaint.
    static constexpr int kProgressInterval = 50;
    QTimer fProgressTimer;
    std::mutex fProgressLock;
    trovane::TRunProgress fLatest; // under fProgressLock
    bool fProgressNew = false;     // under fProgressLock
};

} // namespace trovane::app
