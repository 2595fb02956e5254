// The way back: what a run replaced is kept, so that the run can be undone.
//
// Before a file is replaced, its old content is made durable in the run's
// own folder in the state folder ($XDG_STATE_HOME/trovane/undo/RUN):
//   - by the rename way, the old inode itself, linked there (the file's
//     folder and the state folder on one file system: no copy); else a
//     clone (FICLONE) where the file system has one; else a copy;
//   - in place, the old content is in the rewrite's journal already (see
//     replaceinplace.h): the journal itself is taken into the run's folder
//     once the rewrite is done, with what it holds of the new content given
//     back, and a rewrite a kill interrupted and the next run finished is
//     taken so too.
// The run's record names each file with its device and inode after the
// run, the size and hash of what the run wrote and of what it replaced, and
// where its old content is kept; each entry is flushed before its file is
// replaced. Nothing is ever kept beside the user's files, and nothing
// readable by others: the state folder is the user's alone (0700), a kept
// copy keeps its owner and mode.
//
// The last runs are kept within a budget: ten runs, thirty days, and at
// most 2 GiB or a tenth of the state folder's free space, whichever is
// less; the oldest go first. A file whose old content does not fit is
// converted without a way back, and this is said.
//
// Undoing a run puts each file back with the same safe replace as a
// conversion, only where it still holds exactly what the run wrote; a run
// is undone once.
#pragma once

#include "base/contenthash.h"
#include "base/uniquefd.h"

#include <sys/types.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trovane {

struct TUndoEntry {
    std::string Path;    // the file's absolute path when it was converted
    uint64_t Device = 0; // the file after the run
    uint64_t Inode = 0;
    uint64_t NewSize = 0; // what the run wrote
    std::string NewHash;
    uint64_t OldSize = 0; // what it replaced
    std::string OldHash;
    // The name in the run's folder of the kept old content, and where in it
    // the old content starts; empty where none was kept.
    std::string Kept;
    uint64_t KeptOffset = 0;
    std::string NotKept; // why none was kept
};

// The run being made: its folder in the state folder, its record.
class TUndoRun {
public:
    // A new run, aWhat naming it in the record ("-> UTF-8"). Its folder is
    // made, and older runs beyond the budget let go, when it first keeps
    // something; where no state folder can be used, files are converted
    // without a way back.
    static std::unique_ptr<TUndoRun> Begin(const std::string& aWhat);
    // A run that kept nothing leaves nothing.
    ~TUndoRun();
    TUndoRun(const TUndoRun&) = delete;
    TUndoRun& operator=(const TUndoRun&) = delete;

    // Whether aSize more bytes of old content fit in the budget (older runs
    // are let go to make room); "" when they do, else why not.
    std::string Fits(uint64_t aSize);
    // Keeps the whole content of aFd (size aSize), the file about to be
    // replaced: a link where aLinkable (the rename way keeps its inode), a
    // clone, or a copy, flushed. Returns the kept name, or "" with aWhy.
    std::string KeepFile(int aFd, uint64_t aSize, bool aLinkable, std::string& aWhy);
    // aSize bytes kept by other means (a rewrite's journal) count too.
    void Count(uint64_t aSize) { fKeptBytes += aSize; }
    // The name a journal taken for entry aIndex gets in the run's folder.
    std::string JournalNameFor(size_t aIndex) const;
    // Appends aEntry to the record, flushed; its index, or -1 with errno.
    long Record(const TUndoEntry& aEntry);
    // The entry aIndex's file was not replaced after all: it goes.
    void Void(long aIndex);

    // While deferred, the links of KeepFile and the entries of Record are
    // not flushed one by one: FlushDeferred flushes the record and the
    // run's folder once for all of them (and the run itself, where it was
    // made while deferred), and must come before any of their files is
    // replaced. Returns 0, or the errno of a flush that failed.
    void DeferFlushes(bool aDefer) { fDefer = aDefer; }
    int FlushDeferred();

    size_t Entries() const { return fEntries; }
    bool KeptAny() const { return fLive > 0; }
    const std::string& Id() const { return fId; }
    const std::string& Path() const { return fPath; }
    int Folder() const { return fFolder.Get(); }

private:
    TUndoRun() = default;
    // Makes the run's folder and record, once; false where it cannot.
    bool Open();

    std::string fWhat;
    std::time_t fTime = 0;
    bool fOpened = false;
    std::string fId;
    std::string fPath;
    TUniqueFd fFolder;
    TUniqueFd fRecord;
    size_t fEntries = 0;
    bool fDefer = false;
    bool fUnflushed = false; // links or entries made while deferred
    TUniqueFd fUndoFolder;   // holds a run made while deferred, until flushed
    size_t fLive = 0;        // entries not voided
    uint64_t fKeptBytes = 0; // this run's
    uint64_t fBudget = 0;    // what all runs may keep
    uint64_t fOthers = 0;    // what the older runs keep
};

// What a replace lends a run's way back: the run, the hashes and size of
// what the file held and what is written; and what came of it.
struct TUndoNote {
    TUndoRun* Run = nullptr;
    std::string OldHash;
    std::string NewHash;
    uint64_t NewSize = 0;
    long Entry = -1;     // the entry recorded, or -1
    std::string NotKept; // why the file has no way back
};

// The rename way, before the swap: keeps the old file aOld (its inode,
// linked) and records the entry, with aNew (the file that takes its place)
// as the file after the run. A failure leaves the file without a way back,
// said in aNote.NotKept; the conversion goes on.
void KeepForUndo(TUndoNote& aNote, const std::string& aPath, int aOld, uint64_t aOldSize, int aNew);
// A rewrite in place, before the copy: records the entry whose old content
// is in the rewrite's journal (in aJournalFolder, from aOldOffset), taken
// into the run's folder once the rewrite is done.
void RecordJournalForUndo(TUndoNote& aNote, const std::string& aPath, int aFile, uint64_t aOldSize,
                          int aJournalFolder, uint64_t aOldOffset);
// The entry's file was not replaced after all.
void VoidForUndo(TUndoNote& aNote);
// The deferred flush of the entry's keeping failed (aErrno): the file goes
// on without a way back, and says so.
void UnflushedForUndo(TUndoNote& aNote, int aErrno);

// Takes a rewrite's journal aJournal in aFolder, whose old content starts
// at aOldOffset, into the folder of the run aRunId as entry aIndex's kept
// content (a link where both are on one file system, else a copy of its
// old content). Best effort: false where the run is gone or it cannot be
// taken.
bool TakeJournalIntoRun(int aFolder, const std::string& aJournal, uint64_t aOldOffset,
                        uint64_t aOldSize, const std::string& aRunId, size_t aIndex);
// Gives back the new content a journal taken into a run holds (before
// aOldOffset): only once the journal's name beside the file is gone, as a
// journal found there again is finished from that content.
void GiveBackNewContent(int aJournal, uint64_t aOldOffset);
// The rewrite's journal could not be taken into the run (aErrno): the file
// is rewritten without a way back, and says so.
void NotTakenForUndo(TUndoNote& aNote, int aErrno);

// A run that can be undone.
struct TUndoableRun {
    std::string Id;   // its folder's name
    std::string Path; // its folder
    std::string What; // "-> UTF-8"
    std::time_t Time = 0;
    std::vector<TUndoEntry> Entries;
};

// The last run not yet undone, if any.
std::optional<TUndoableRun> LastUndoableRun();
// The run aId (TBatchResult::UndoRunId), if it can still be undone.
std::optional<TUndoableRun> UndoableRun(const std::string& aId);

struct TUndoneFile {
    std::string Path;
    enum class TWhat {
        Restored,    // its old content is back
        AsItWas,     // it held its old content already
        Changed,     // changed since the run: left alone
        Gone,        // not there any more
        NothingKept, // the run kept no old content for it
        Failed,      // the restore failed; left as it was
    } What = TWhat::Restored;
    std::string Why; // for every outcome but Restored and AsItWas
};

struct TUndoResult {
    std::vector<TUndoneFile> Files;
    int Restored() const;
    int Left() const;
};

// For each of aNames, the index in aRun.Entries of the file it names, or
// -1: by the path a run records for it (its folder's path and its own name,
// a link at the end followed), else by the file itself while it is still
// what the run left (another link to it). Asked before the run is undone.
std::vector<long> EntriesNamed(const TUndoableRun& aRun, const std::vector<std::string>& aNames);

// Puts the run's files back, each only where it holds exactly what the run
// wrote; with aCheckOnly says what it would do and writes nothing. A run
// is undone once, marked so, unless a restore failed (it may then be tried
// again); the old contents put back are let go.
TUndoResult UndoRun(const TUndoableRun& aRun, bool aCheckOnly = false);

} // namespace trovane
