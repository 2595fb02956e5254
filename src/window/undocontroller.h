// Undoing a run on a worker thread: putting back large files takes as long
// as converting them, and the window stays alive meanwhile.
#pragma once

#include "replace/undo.h"

#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace trovane::app {

// What an undo did, and which of the listed files it concerned.
struct TUndoOutcome {
    trovane::TUndoableRun Run;
    trovane::TUndoResult Result; // one file per entry of Run
    // For each name given to Start, the index in Result.Files of its file,
    // or -1 for a file the run did not convert.
    std::vector<long> FileOf;
    // A restore failed and the run can be undone again.
    bool StillUndoable = false;
    std::string Error; // why the undo ended early; empty where it did not
};

class TUndoController : public QObject {
    Q_OBJECT

public:
    explicit TUndoController(QObject* aParent = nullptr);
    // Waits for an undo still going: it cannot be stopped halfway, and each
    // file it puts back is put back whole or not at all.
    ~TUndoController() override;

    bool IsRunning() const { return fWorker.joinable(); }
    // Undoes aRun, telling for each of aNames (the list's entries) which of
    // its files the name leads to; false, and nothing done, while an undo
    // is going or when no thread can be had.
    bool Start(trovane::TUndoableRun aRun, std::vector<std::string> aNames);
    // Waits until the undo has ended and delivers Finished before returning.
    void Wait();

    // Called on the worker thread before the undo starts; tests hold it with
    // this.
    std::function<void()> WorkerHook;

signals:
    void Finished(const trovane::app::TUndoOutcome& aOutcome);

private:
    void Undo(trovane::TUndoableRun aRun, std::vector<std::string> aNames);
    void Finish();

    std::thread fWorker;
    std::optional<TUndoOutcome> fOutcome; // set by the worker before it ends
};

} // namespace trovane::app
