/*
 * Walks a folder on a worker thread and hands the results to the object's own thread as queued
 * calls. Start launches Walk, which gathers paths into batches; Send queues each batch, and Finish
 * queues the call that joins the thread and emits Finished. A joinable thread is what counts as
 * running, so IsRunning stays true after the walk itself is over, until that last call or Wait has
 * joined it.
 */
#include "folderadder.h"

#include "strng.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <system_error>

namespace trovane::app {

TFolderAdder::TFolderAdder(QObject* aParent) : QObject(aParent) {}

TFolderAdder::~TFolderAdder()
{
    // The worker uses this object's members, and destroying a joinable std::thread ends the
    // program, so the thread must be stopped and joined first.
    Stop();
    if (fWorker.joinable())
        fWorker.join();
}

bool TFolderAdder::Start(const std::string& aFolder, trovane::TWalkOptions aOptions)
{
    if (IsRunning())
        return false;
    // Cleared before the thread exists, or a stop asked of the last walk would end this one at its
    // first file.
    fStop = false;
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
    // What the worker queued before it ended.
    QCoreApplication::sendPostedEvents(this);
}

void TFolderAdder::Walk(std::string aFolder, trovane::TWalkOptions aOptions)
{
    std::vector<std::string> batch;
    QStringList unread;
    trovane::WalkFolder(
        aFolder, aOptions,
        [&](const std::string& aFile) {
            if (fStop)
                return false;
            batch.push_back(aFile);
            if (batch.size() >= BatchSize)
                Send(batch);
            // Read again, as Stop may have come while Send was in AfterBatch.
            return !fStop;
        },
        [&unread](const trovane::TWalkProblem& aProblem) {
            unread << QString::fromStdU16String(trovane::FromLocal(aProblem.Folder)) +
                          QLatin1String(": ") +
                          QString::fromStdU16String(trovane::FromLocal(aProblem.Reason));
        });
    // The remainder: with a BatchSize of 256, 600 files go out as 256, 256 and 88. After a stop it
    // is dropped.
    if (!batch.empty() && !fStop)
        Send(batch);
    Finish(unread, fStop);
}

void TFolderAdder::Send(std::vector<std::string>& aBatch)
{
    QMetaObject::invokeMethod(
        this, [this, files = std::move(aBatch)] { emit Found(files); }, Qt::QueuedConnection);
    aBatch.clear();
    if (AfterBatch)
        AfterBatch();
}

void TFolderAdder::Finish(QStringList aUnread, bool aStopped)
{
    // Queued to the same object after the batches, so Finished arrives after the last Found.
    QMetaObject::invokeMethod(
        this,
        [this, unread = std::move(aUnread), aStopped] {
            // The thread has ended by now, or ends at once: join it, so
            // that a new walk can start from the slot.
            if (fWorker.joinable())
                fWorker.join();
            emit Finished(unread, aStopped);
        },
        Qt::QueuedConnection);
}

} // namespace trovane::app
