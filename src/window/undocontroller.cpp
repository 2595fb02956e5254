#include "undocontroller.h"

#include <QMetaObject>

#include <system_error>

namespace trovane::app {

TUndoController::TUndoController(QObject* aParent) : QObject(aParent) {}

TUndoController::~TUndoController()
{
    // Joined here, before QObject's destructor: the event the worker posts
    // goes with this object.
    if (fWorker.joinable())
        fWorker.join();
}

bool TUndoController::Start(trovane::TUndoableRun aRun, std::vector<std::string> aNames)
{
    if (IsRunning())
        return false;
    fOutcome.reset();
    try {
        fWorker = std::thread(&TUndoController::Undo, this, std::move(aRun), std::move(aNames));
    } catch (const std::system_error&) {
        return false; // no thread to be had
    }
    return true;
}

void TUndoController::Undo(trovane::TUndoableRun aRun, std::vector<std::string> aNames)
{
    if (WorkerHook)
        WorkerHook();
    TUndoOutcome outcome;
    try {
        // The names are matched first: a file the run left is known by
        // what it is after the run, which the undo changes.
        const std::vector<long> entries = trovane::EntriesNamed(aRun, aNames);
        outcome.Result = trovane::UndoRun(aRun);
        outcome.FileOf = entries;
        outcome.StillUndoable = trovane::UndoableRun(aRun.Id).has_value();
    } catch (const std::exception& error) {
        outcome.Error = error.what();
        outcome.Result = {};
        outcome.FileOf.assign(aNames.size(), -1);
        // Whether it can be undone again is looked up when asked.
        outcome.StillUndoable = true;
    }
    outcome.Run = std::move(aRun);
    fOutcome = std::move(outcome);
    QMetaObject::invokeMethod(this, &TUndoController::Finish, Qt::QueuedConnection);
}

void TUndoController::Wait()
{
    Finish();
}

void TUndoController::Finish()
{
    if (!fWorker.joinable())
        return;
    fWorker.join();
    TUndoOutcome outcome = std::move(*fOutcome);
    fOutcome.reset();
    emit Finished(outcome);
}

} // namespace trovane::app
