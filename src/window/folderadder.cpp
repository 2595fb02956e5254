/*
 * Walks a folder on a worker thread and hands its files to the object's own thread in batches. The
 * worker queues them under fLock and asks for a delivery, and Deliver emits up to BatchSize of
 * them per call. Once the walk has ended and the queue is empty, Deliver joins the thread and
 * emits Finished; until that join the thread counts as running.
 */
#include "folderadder.h"

#include "text/strng.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QTimer>

#include <system_error>

namespace trovane::app {

TFolderAdder::TFolderAdder(QObject* aParent) : QObject(aParent) {}

TFolderAdder::~TFolderAdder()
{
    // The worker uses this object's members, so it must end before they go. Destroying a joinable
    // std::thread would also terminate the program.
    Stop();
    if (fWorker.joinable())
        fWorker.join();
}

bool TFolderAdder::Start(const std::string& aFolder, trovane::TWalkOptions aOptions)
{
    if (IsRunning())
        return false;
    fStop = false;
    {
        const std::lock_guard<std::mutex> lock(fLock);
        fFound.clear();
        fUnread.clear();
        fWalked = false;
    }
    try {
        fWorker = std::thread(&TFolderAdder::Walk, this, aFolder, std::move(aOptions));
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void TFolderAdder::Wait()
{
    if (fWorker.joinable())
        fWorker.join();
    // After the join, fDeliveryDue alone keeps this loop going. The worker's last step made sure
    // it was set, and Deliver clears it with the last batch.
    while (IsRunning() || fDeliveryDue)
        Deliver();
}

void TFolderAdder::Walk(std::string aFolder, trovane::TWalkOptions aOptions)
{
    size_t sinceBatch = 0;
    trovane::WalkFolder(
        aFolder, aOptions,
        [&](const std::string& aFile) {
            if (fStop)
                return false;
            {
                const std::lock_guard<std::mutex> lock(fLock);
                fFound.push_back(aFile);
            }
            ScheduleDelivery();
            if (++sinceBatch >= BatchSize) {
                sinceBatch = 0;
                if (AfterBatch)
                    AfterBatch();
            }
            return !fStop;
        },
        [this](const trovane::TWalkProblem& aProblem) {
            const std::lock_guard<std::mutex> lock(fLock);
            fUnread << QString::fromStdU16String(trovane::FromLocal(aProblem.Folder)) +
                           QLatin1String(": ") +
                           QString::fromStdU16String(trovane::FromLocal(aProblem.Reason));
        });
    {
        // Set before the last delivery is asked for, so that even a walk without files leads to
        // Finished.
        const std::lock_guard<std::mutex> lock(fLock);
        fWalked = true;
    }
    ScheduleDelivery();
}

void TFolderAdder::ScheduleDelivery()
{
    {
        const std::lock_guard<std::mutex> lock(fLock);
        if (fDeliveryDue)
            return;
        fDeliveryDue = true;
    }
    QMetaObject::invokeMethod(this, &TFolderAdder::Deliver, Qt::QueuedConnection);
}

void TFolderAdder::Deliver()
{
    std::vector<std::string> batch;
    bool more = false, ended = false;
    QStringList unread;
    {
        const std::lock_guard<std::mutex> lock(fLock);
        // A call still queued after Wait has delivered everything ends here.
        if (!fDeliveryDue)
            return;
        if (fStop)
            fFound.clear(); // found, but not to be listed any more
        while (!fFound.empty() && batch.size() < BatchSize) {
            batch.push_back(std::move(fFound.front()));
            fFound.pop_front();
        }
        more = !fFound.empty();
        ended = !more && fWalked;
        // Stays set while files remain: the next call is arranged below, and the worker need not
        // post one.
        fDeliveryDue = more;
        if (ended)
            unread = fUnread;
    }
    // Emitted outside the lock, so a slow receiver does not hold up the worker.
    if (!batch.empty())
        emit Found(batch);
    if (more) {
        // A timer's turn, not a posted event's: the window's own timers,
        // input and painting come between two batches.
        QTimer::singleShot(0, this, &TFolderAdder::Deliver);
    } else if (ended) {
        if (fWorker.joinable())
            fWorker.join(); // it has ended, or ends at once
        emit Finished(unread, fStop);
    }
}

} // namespace trovane::app
