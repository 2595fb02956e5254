// Finding a folder's files for the list, on a thread of its own: a folder
// of 100,000 files takes a while to walk, and the window stays alive
// meanwhile, its entries appearing as they are found.
#pragma once

#include "folderwalk.h"

#include <QObject>
#include <QStringList>

#include <atomic>
#include <functional>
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

    // Files per batch delivered; tests make it small.
    size_t BatchSize = 256;
    // Called on the worker thread after each batch is sent; tests hold the
    // walk with it.
    std::function<void()> AfterBatch;

signals:
    // The next files found, in the walk's order.
    void Found(const std::vector<std::string>& aFiles);
    // The walk has ended: the folders that could not be read (the folder
    // itself first where it could not), and whether it was stopped.
    void Finished(const QStringList& aUnread, bool aStopped);

private:
    void Walk(std::string aFolder, trovane::TWalkOptions aOptions);
    void Send(std::vector<std::string>& aBatch);
    void Finish(QStringList aUnread, bool aStopped);

    std::thread fWorker;
    std::atomic<bool> fStop{false};
};

} // namespace trovane::app
