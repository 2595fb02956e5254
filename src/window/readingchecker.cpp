/*
 * Checks files one at a time on a worker thread and hands the results back in batches. Check,
 * Cancel and SetPaused change the shared state under fLock; Work takes requests from fWaiting and
 * puts results in fAnswers, which a queued Deliver call empties on the object's own thread. The
 * file in progress is stopped through fControl, which points at a local of Work and so is used
 * only under the lock.
 */
#include "readingchecker.h"

#include "run/runcontrol.h"

#include <QMetaObject>

#include <algorithm>
#include <system_error>
#include <unordered_set>

namespace trovane::app {

TReadingChecker::TReadingChecker(QObject* aParent) : QObject(aParent) {}

TReadingChecker::~TReadingChecker()
{
    {
        const std::lock_guard lock(fLock);
        fQuit = true;
        if (fControl)
            fControl->RequestStop();
    }
    fWake.notify_all();
    // Joined before QObject's destructor: no delivery can then be posted
    // any more, and one already posted goes with the object.
    if (fWorker.joinable())
        fWorker.join();
}

void TReadingChecker::StartThread()
{
    // Work returns only on fQuit, so a joinable thread is still there to take requests.
    if (fWorker.joinable())
        return;
    try {
        fWorker = std::thread(&TReadingChecker::Work, this);
    } catch (const std::system_error&) {
        // No thread to spare: the requests wait for the next try.
    }
}

void TReadingChecker::Check(std::vector<TCheckRequest> aRequests, bool aFirst)
{
    if (aRequests.empty())
        return;
    {
        const std::lock_guard lock(fLock);
        // The block keeps its own order either way: 1, 2 put first before waiting 3, 4 gives 1, 2,
        // 3, 4.
        if (aFirst)
            fWaiting.insert(fWaiting.begin(), std::make_move_iterator(aRequests.begin()),
                            std::make_move_iterator(aRequests.end()));
        else
            fWaiting.insert(fWaiting.end(), std::make_move_iterator(aRequests.begin()),
                            std::make_move_iterator(aRequests.end()));
        StartThread();
    }
    fWake.notify_all();
}

void TReadingChecker::Cancel(const std::vector<TCheckTicket>& aTickets)
{
    if (aTickets.empty())
        return;
    const std::unordered_set<TCheckTicket> gone(aTickets.begin(), aTickets.end());
    const auto cancelled = [&gone](const auto& aItem) { return gone.contains(aItem.Ticket); };
    const std::lock_guard lock(fLock);
    std::erase_if(fWaiting, cancelled);
    std::erase_if(fAnswers, cancelled);
    if (fCurrent != 0 && gone.contains(fCurrent)) {
        // Tells Work that this stop is a cancel; without it the request would be queued again as
        // after a pause.
        fCurrentCancelled = true;
        if (fControl)
            fControl->RequestStop();
    }
}

void TReadingChecker::CancelAll()
{
    const std::lock_guard lock(fLock);
    fWaiting.clear();
    // A Deliver already posted then finds nothing and emits nothing.
    fAnswers.clear();
    if (fCurrent != 0) {
        fCurrentCancelled = true;
        if (fControl)
            fControl->RequestStop();
    }
}

void TReadingChecker::SetPaused(bool aPaused)
{
    {
        const std::lock_guard lock(fLock);
        fPaused = aPaused;
        // fCurrentCancelled stays as it is, so Work puts the abandoned request back.
        if (aPaused && fControl)
            fControl->RequestStop();
    }
    fWake.notify_all();
}

void TReadingChecker::Work()
{
    std::unique_lock lock(fLock);
    for (;;) {
        fWake.wait(lock, [this] { return fQuit || (!fPaused && !fWaiting.empty()); });
        if (fQuit)
            return;
        TCheckRequest request = std::move(fWaiting.front());
        fWaiting.pop_front();
        trovane::TRunControl control;
        fCurrent = request.Ticket;
        fCurrentCancelled = false;
        // Published before the lock is released, so a stop requested from here on reaches this
        // file.
        fControl = &control;
        // Unlocked while the file is read, so that callers of Check or Cancel need not wait for
        // it.
        lock.unlock();

        if (WorkerHook)
            WorkerHook(request.FileName);
        trovane::TConversionResult result;
        // A pause or a cancel that came while the hook held us reads nothing.
        const bool read = !control.StopRequested();
        if (read) {
            trovane::TConvertOptions options;
            options.CheckOnly = true;
            options.Control = &control;
            result = trovane::ConvertFileEncoding(request.FileName, request.Target, request.Policy,
                                                  options);
        }

        lock.lock();
        // Cleared under the lock before control goes out of scope, or a later stop would use a
        // dangling pointer.
        fControl = nullptr;
        fCurrent = 0;
        if (fQuit)
            return;
        if (fCurrentCancelled)
            continue;
        if (!read || control.Stopped()) {
            // Abandoned for a pause: asked again first, once it ends.
            fWaiting.push_front(std::move(request));
            continue;
        }
        fAnswers.push_back({request.Ticket, std::move(result)});
        // One posted call serves many answers: three found before Deliver runs arrive in a single
        // signal.
        if (!fDeliveryPosted) {
            fDeliveryPosted = true;
            QMetaObject::invokeMethod(this, &TReadingChecker::Deliver, Qt::QueuedConnection);
        }
    }
}

void TReadingChecker::Deliver()
{
    std::vector<TCheckAnswer> answers;
    {
        const std::lock_guard lock(fLock);
        // Reset under the same lock as the swap, so an answer found afterwards posts a new
        // delivery.
        fDeliveryPosted = false;
        answers.swap(fAnswers);
    }
    // Emitted without the lock, because a slot may call Check or Cancel, which take it themselves.
    if (!answers.empty())
        emit Checked(answers);
}

} // namespace trovane::app
