// Finding a folder's files for the list, on a thread of its own: a folder
// of 100,000 files takes a while to walk, and the window stays alive
// meanwhile, its entries appearing as they are found.
#pragma once

#include "sys/folderwalk.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace trovane::app {

class TFolderAdder : public QObject {
    Q_OBJECT

public:
    explicit TFolderAdder(QObject* aParent = nullptr);
    // Stops a walk still going and waits for its thread.
    ~TFolderAdder() override;

    bool IsRunning() const { return fWorker.joinable(); }
    // Walks aFolder as aOptions say; false, and nothing done, while a walk
    // goes or when no thread can be had.
    bool Start(const std::string& aFolder, trovane::TWalkOptions aOptions);
    // The walk ends at the next file it finds; Finished follows.
    void Stop() { fStop = true; }
    // Waits until the walk has ended, delivering what it found.
    void Wait();

    // Files per batch delivered, one batch per turn of the event loop, so
    // that the window answers between them; tests make it small.
    size_t BatchSize = 256;
    // Called on the worker thread after each BatchSize files found; tests
    // hold the walk with it.
    std::function<void()> AfterBatch;

signals:
    // The next files found, in the walk's order.
    void Found(const std::vector<std::string>& aFiles);
    // The walk has ended: the folders that could not be read (the folder
    // itself first where it could not), and whether it was stopped.
    void Finished(const QStringList& aUnread, bool aStopped);

private:
    void Walk(std::string aFolder, trovane::TWalkOptions aOptions);
    // On the window's thread: hands on the next batch, and the end once all
    // are handed on.
    void Deliver();
    // Has Deliver called on the window's thread, unless it is already due.
    void ScheduleDelivery();

    std::thread fWorker;
    std::atomic<bool> fStop{false};
    std::mutex fLock; // guards what follows
    std::deque<std::string> fFound;
    bool fDeliveryDue = false;
    bool fWalked = false; // the worker has ended
    QStringList fUnread;
};

} // namespace trovane::app
