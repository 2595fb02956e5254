// How each listed file will be read, and what the target would make of it,
// found before any run: the engine reads every file through without writing
// it (TConvertOptions::CheckOnly), one file at a time on a thread of its own,
// so that a list of thousands of files, or one large file, never holds up
// the window.
//
// Every request carries a ticket, which its answer carries back. The list
// gives each request for an entry a new ticket and forgets the old one, so an
// answer that arrives for an entry since removed, or for a question since
// asked again (another target, another "Read As"), is recognised and dropped
// whatever rows have moved meanwhile.
#pragma once

#include "run/convert.h"
#include "text/reading.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace trovane {
class TRunControl;
}

namespace trovane::app {

using TCheckTicket = uint64_t;

struct TCheckRequest {
    TCheckTicket Ticket = 0;
    std::string FileName;
    const trovane::TEncoding* Target = nullptr;
    trovane::TSourcePolicy Policy;
};

struct TCheckAnswer {
    TCheckTicket Ticket = 0;
    trovane::TConversionResult Result;
};

class TReadingChecker : public QObject {
    Q_OBJECT

public:
    explicit TReadingChecker(QObject* aParent = nullptr);
    // Abandons the file being checked and waits for the thread.
    ~TReadingChecker() override;
    TReadingChecker(const TReadingChecker&) = delete;
    TReadingChecker& operator=(const TReadingChecker&) = delete;

    // Queues aRequests in their order: after those waiting, or with aFirst
    // before them (what the user has just asked about comes first).
    void Check(std::vector<TCheckRequest> aRequests, bool aFirst = false);
    // Drops the requests of aTickets, waiting or being checked; no answer
    // comes for them.
    void Cancel(const std::vector<TCheckTicket>& aTickets);
    void CancelAll();
    // While paused (during a run) no file is read: the file being checked
    // is abandoned and checked again, first, once the pause ends.
    void SetPaused(bool aPaused);

    // Called on the checker's thread before each file is read; tests hold
    // the checker with it. Set it only while no check is under way.
    std::function<void(const std::string& aFileName)> WorkerHook;

signals:
    // On the window's thread: the answers that came in since the last time,
    // in the order they were found. Under load they gather, so that the
    // window takes many at once rather than an event per file.
    void Checked(const std::vector<trovane::app::TCheckAnswer>& aAnswers);

private:
    void Work();    // the checker's thread
    void Deliver(); // the window's thread
    // Under fLock; where no thread can be had, the next request tries again.
    void StartThread();

    std::mutex fLock;
    std::condition_variable fWake;
    std::deque<TCheckRequest> fWaiting;       // under fLock
    std::vector<TCheckAnswer> fAnswers;       // found, not yet taken; under fLock
    bool fDeliveryPosted = false;             // under fLock
    TCheckTicket fCurrent = 0;                // being checked; 0 for none; under fLock
    bool fCurrentCancelled = false;           // under fLock
    trovane::TRunControl* fControl = nullptr; // of the file being checked; under fLock
    bool fPaused = false;                     // under fLock
    bool fQuit = false;                       // under fLock
    std::thread fWorker;
};

} // namespace trovane::app
