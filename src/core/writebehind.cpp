/*
 * Runs a sink in a second thread behind a single waiting slot. Write swaps the caller's bytes into
 * the slot; Run swaps them out and calls the sink with the mutex released, so one piece can wait
 * while another is written. One condition variable serves both directions, so each waiter tests
 * its own predicate. The first error ends the thread and is rethrown by later calls of Write and
 * Flush.
 */
#include "writebehind.h"

#include <utility>

namespace trovane {

TWriteBehind::TWriteBehind(TByteSink& aSink) : fSink(aSink), fThread([this] { Run(); })
{
}

TWriteBehind::~TWriteBehind()
{
    {
        // Set under the mutex, so that Run cannot miss it between testing its predicate and going
        // to sleep.
        std::lock_guard<std::mutex> lock(fMutex);
        fStop = true;
    }
    fChanged.notify_all();
    fThread.join();
}

void TWriteBehind::Run()
{
    TOutBuffer writing;
    std::unique_lock<std::mutex> lock(fMutex);
    for (;;) {
        fChanged.wait(lock, [this] { return fHasWaiting || fStop; });
        // A stop wins over a waiting piece, so a caller that wants everything written calls Flush
        // before the destructor.
        if (!fHasWaiting || fStop)
            return;
        std::swap(writing, fWaiting);
        fHasWaiting = false;
        fWriting = true;
        lock.unlock();
        fChanged.notify_all(); // room for the next piece
        std::exception_ptr error;
        // An exception that left the thread's function would end the process; it is kept for the
        // caller's thread instead.
        try {
            fSink.Write(writing.View());
        } catch (...) {
            error = std::current_exception();
        }
        writing.Clear();
        lock.lock();
        fWriting = false;
        if (error) {
            fError = error;
            fWaiting.Clear();
            fHasWaiting = false;
        }
        fChanged.notify_all();
        if (fError)
            return;
    }
}

void TWriteBehind::ThrowIfFailed()
{
    if (fError)
        std::rethrow_exception(fError);
}

void TWriteBehind::Write(TOutBuffer& aBytes)
{
    std::unique_lock<std::mutex> lock(fMutex);
    fChanged.wait(lock, [this] { return !fHasWaiting || fError; });
    ThrowIfFailed();
    std::swap(fWaiting, aBytes);
    aBytes.Clear();
    fHasWaiting = true;
    lock.unlock();
    fChanged.notify_all();
}

void TWriteBehind::Flush()
{
    std::unique_lock<std::mutex> lock(fMutex);
    // An empty slot is not enough: the piece taken from it may still be in the sink.
    fChanged.wait(lock, [this] { return (!fHasWaiting && !fWriting) || fError; });
    ThrowIfFailed();
}

} // namespace trovane
