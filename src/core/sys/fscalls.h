// The file-system calls that replacing a file makes, each under the name of
// its step, all through one seam. Tests set a hook (base/testcontrol.h) that
// makes a step fail with an errno of their choice, or ends the process right
// there, or changes the world at that moment (renames a file, swaps a link),
// and so prove that every step can fail or be cut short without tearing a
// file. Without a hook a call costs one predictable branch more than the
// bare system call.
#pragma once

#include "base/testcontrol.h"

#include <sys/types.h>

#include <cstddef>
#include <vector>

namespace trovane {

enum class TStep : int {
    // Replacing by rename: the new content in a file beside the old one.
    TempCreate,   // the temporary file is made
    TempFlags,    // it is given the old file's inode flags (chattr)
    TempOwner,    // it is given the old file's owner and group
    TempAcl,      // ... its access control list
    TempXattr,    // ... its extended attributes
    TempMode,     // ... its permission bits
    TempWrite,    // new content written to it
    TempTruncate, // written content dropped, to start again
    TempSync,     // it is flushed to disk
    TempLink,     // it gets a name, for the rename
    Exchange,     // it and the old file swap names
    ExchangeBack, // the swap is undone: what went out was not our file
    Rename,       // it is renamed over the old file (no swap on this file system)
    OldUnlink,    // the old file, now under the temporary name, is removed
    FolderSync,   // the folder is flushed
    // Rewriting in place: the new content staged in a journal beside the
    // file first (journal.h).
    StageCreate,   // the journal is made
    StageWrite,    // new content written to it
    StageTruncate, // written content dropped, to start again
    ReadOld,       // the old content read once more, for the record
    KeepOld,       // ... and kept in the journal after the new content
    Reserve,       // room for the new size reserved in the file
    RecordWrite,   // the record appended to the staged content
    StageSync,     // staged content and record flushed
    IndexWrite,    // the journal's entry written to the state folder's index
    RecordLink,    // the journal gets its name
    StateSync,     // the journal's folder is flushed
    Lease,         // a write lease taken on the file, for the copy
    StageRead,     // staged content read back for the copy
    Overwrite,     // staged content written over the file
    Truncate,      // the file cut to the new size
    FileSync,      // the file flushed
    RecordUnlink,  // the journal removed: the rewrite is complete
    Release,       // room reserved for a rewrite that failed given back
    // The way back (undo.h).
    UndoKeep,   // the old content kept in the run's folder (a link, a clone, a copy)
    UndoRecord, // the run's record written and flushed
    UndoRead,   // kept old content read back, to undo the run
    // Both ways.
    LockExclusive, // the file locked for the commit
    Count
};

// The step's name, e.g. "TempWrite".
const char* StepName(TStep aStep);

// The system calls, each as a step. They return what the call returns, with
// errno set on failure.
int FsOpenat(TStep aStep, int aFolder, const char* aName, int aFlags, mode_t aMode);
ssize_t FsPwrite(TStep aStep, int aFd, const void* aData, size_t aSize, off_t aOffset);
ssize_t FsPread(TStep aStep, int aFd, void* aData, size_t aSize, off_t aOffset);
int FsFsync(TStep aStep, int aFd);
// Flushes every descriptor of aFds as the step aStep, several at once (a
// few threads), so that the disk sees them together and not one after
// another. The hook is asked for each, in order, on the caller's thread
// before any flush starts. Returns, for each, 0 or the errno its flush
// failed with.
std::vector<int> FsFsyncTogether(TStep aStep, const std::vector<int>& aFds);
int FsFallocate(TStep aStep, int aFd, int aMode, off_t aOffset, off_t aLength);
int FsFtruncate(TStep aStep, int aFd, off_t aSize);
int FsFchown(TStep aStep, int aFd, uid_t aOwner, gid_t aGroup);
int FsFchmod(TStep aStep, int aFd, mode_t aMode);
int FsLinkat(TStep aStep, int aFromFolder, const char* aFrom, int aToFolder, const char* aTo,
             int aFlags);
int FsRenameat2(TStep aStep, int aFromFolder, const char* aFrom, int aToFolder, const char* aTo,
                unsigned aFlags);
int FsUnlinkat(TStep aStep, int aFolder, const char* aName, int aFlags);
// A step that is no single system call (a library copies ACLs): -1 with
// errno when the hook fails it, else 0.
int FsStep(TStep aStep);

// Writes all of aData at aOffset, going on after short writes and EINTR.
// Returns 0, or the errno (ENOSPC for a write that wrote nothing).
int WriteAllAt(TStep aStep, int aFd, const char* aData, size_t aSize, off_t aOffset);
// Reads up to aSize bytes at aOffset, going on after short reads and EINTR
// until the end of the file. Returns the count, or -1 with errno.
ssize_t ReadFullAt(TStep aStep, int aFd, char* aData, size_t aSize, off_t aOffset);

} // namespace trovane
