/*
 * Runs a batch on a worker thread and passes its progress and result to the thread this object
 * lives on. The worker stores its newest report under a lock, where a timer picks it up, and puts
 * the result in fResult before queueing Finish. A joinable fWorker means running, even after the
 * work is done, until Finish has joined it.
 */
#include "runcontroller.h"

#include <QMetaObject>

#include <system_error>

namespace trovane::app {

TRunController::TRunController(QObject* aParent) : QObject(aParent)
{
    fProgressTimer.setInterval(kProgressInterval);
    connect(&fProgressTimer, &QTimer::timeout, this, &TRunController::DeliverProgress);
}

TRunController::~TRunController()
{
    // Joined here, before QObject's destructor: no event can then be posted
    // to this object any more, and those posted are dropped with it.
    if (fWorker.joinable()) {
        // Without the request the join would last until the whole batch was done.
        fControl->RequestStop();
        fWorker.join();
    }
}

bool TRunController::Start(std::vector<trovane::TFileEntry> aEntries, int aEncodingIndex)
{
    if (IsRunning())
        return false;
    fControl = std::make_unique<trovane::TRunControl>();
    fControl->OnProgress = [this](const trovane::TRunProgress& aProgress) { Told(aProgress); };
    fResult.reset();
    try {
        fWorker = std::thread(&TRunController::Run, this, std::move(aEntries), aEncodingIndex,
                              Environment);
    } catch (const std::system_error&) {
        return false; // no thread to be had
    }
    fProgressTimer.start();
    return true;
}

void TRunController::Run(std::vector<trovane::TFileEntry> aEntries, int aEncodingIndex,
                         trovane::TBatchEnvironment aEnvironment)
{
    trovane::TBatchResult result;
    try {
        result = trovane::RunBatch(aEntries, aEncodingIndex, aEnvironment, fControl.get());
    } catch (const std::exception& error) {
        // Out of memory, say: the run ends with what it could not finish.
        result.ReportError = std::string("the run ended early: ") + error.what();
    }
    fResult = std::move(result);
    // Queued, because Finish joins the worker and so must not run on it.
    QMetaObject::invokeMethod(this, &TRunController::Finish, Qt::QueuedConnection);
}

void TRunController::Stop()
{
    if (IsRunning())
        fControl->RequestStop();
}

void TRunController::Wait()
{
    // The Finish the worker queued still arrives later, finds nothing to join and returns.
    Finish();
}

void TRunController::Told(const trovane::TRunProgress& aProgress)
{
    {
        const std::lock_guard lock(fProgressLock);
        fLatest = aProgress;
        fProgressNew = true;
    }
    if (WorkerHook)
        WorkerHook(aProgress);
}

void TRunController::DeliverProgress()
{
    trovane::TRunProgress latest;
    {
        const std::lock_guard lock(fProgressLock);
        if (!fProgressNew)
            return;
        latest = fLatest;
        fProgressNew = false;
    }
    // Emitted after the lock is released, so slow slots do not hold up the worker.
    emit Progress(latest);
}

void TRunController::Finish()
{
    if (!fWorker.joinable())
        return;
    fWorker.join();
    fProgressTimer.stop();
    // No report can come after the join, so this delivers the last one ahead of Finished.
    DeliverProgress();
    trovane::TBatchResult result = std::move(*fResult);
    fResult.reset();
    // The thread is joined and fResult cleared by now, so a slot may call Start at once.
    emit Finished(result);
}

} // namespace trovane::app
