// Writing the converted pieces of a large file in a thread of its own while
// the next piece is read and converted. Handing the bytes to the system
// (copying them into its cache, starting the write-back) costs about as
// much as converting them; done one after the other, the two add up.
#pragma once

#include "outbuffer.h"
#include "transcode.h"

#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace trovane {

// Hands the pieces to a sink in a second thread, in order. The sink is used
// by one thread at a time: the writer while it runs, the caller after Flush
// or when the object is gone.
class TWriteBehind {
public:
    explicit TWriteBehind(TByteSink& aSink);
    // Waits for the write under way; drops what was not written yet.
    ~TWriteBehind();
    TWriteBehind(const TWriteBehind&) = delete;
    TWriteBehind& operator=(const TWriteBehind&) = delete;

    // Takes aBytes' content to be written and gives aBytes back empty (its
    // storage swapped, nothing copied). Waits while two pieces are still to
    // be written. Throws what an earlier write threw.
    void Write(TOutBuffer& aBytes);
    // Waits until everything is written; throws what a write threw.
    void Flush();

private:
    void Run();
    void ThrowIfFailed();

    TByteSink& fSink;
    std::mutex fMutex;
    std::condition_variable fChanged;
    TOutBuffer fWaiting;   // handed over, not yet taken by the writer
    bool fHasWaiting = false;
    bool fWriting = false; // the writer is in the sink
    bool fStop = false;
    std::exception_ptr fError; // what a write threw; nothing is written after it
    std::thread fThread;       // last: it starts once the rest is ready
};

} // namespace trovane
