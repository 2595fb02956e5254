// Writing the new content of a file and putting it in place only when it is
// complete and on disk: until Commit the file is untouched, and a writer
// that goes without Commit leaves no trace. A file is old or new, never torn
// and never another file.
//
// Two ways, chosen per file: by rename (replacerename.h), the usual one;
// or in place (replaceinplace.h) where a new file cannot take the old one's
// place: a file with more than one hard link, a folder that may not be
// written, an owner, group, ACL or attribute that a new file could not
// carry, a name that cannot be renamed over (EBUSY, EXDEV).
#pragma once

#include "replace/filereader.h"
#include "replace/replaceinplace.h"
#include "replace/replacerename.h"
#include "replace/undo.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trovane {

class TSafeFileWriter {
public:
    // Why no writer could be had for a file.
    struct TRefusal {
        TFailure Failure;
        // The file may still be read through (it may not be written, or its
        // new content has nowhere to go), so that an unreadable one reports
        // as such; else (locked by another program, or an interrupted
        // rewrite of it that cannot be finished) it is let be at once.
        bool MayRead = false;
    };
    // The writer that replaces aFile, which must have been opened
    // TOpenFor::Replacing and must outlive the writer, with aFile locked in
    // the mode the way of replacing needs (see filereader.h), after
    // finishing the rewrites a kill interrupted in its folder (telling
    // aNotices) and of the file itself; or why there is none: the file may
    // not be written (a file without any write bit: "read-only file", even
    // for root), its new content has nowhere to go, it is locked by another
    // program, or an interrupted rewrite of it cannot be finished. Throws
    // EFOpenError where the system fails to lock it. With aFolderSyncs, the
    // flush of the folder after a rename is left to it.
    static TExpected<std::unique_ptr<TSafeFileWriter>, TRefusal>
    Open(TOpenedFile& aFile, TFolderSyncs* aFolderSyncs = nullptr, std::ostream* aNotices = nullptr,
         TUndoRun* aUndo = nullptr);
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    // Throws EWriteError.
    void Write(std::string_view aBytes);
    // Drops everything written so far, to start again. Throws EWriteError.
    void Discard();
    // The hash of the content the file held (all of it, as read), for the
    // way back (undo.h) where the writer has a run to keep it in.
    void SetOldHash(std::string aHash) { fUndo.OldHash = std::move(aHash); }
    // Puts the new content in place. The refusal, with the file as it was,
    // where it is locked by another program or changed while converting
    // (see TRenameReplace and TInPlaceRewrite), or must be rewritten in
    // place and no journal can be kept for it. Throws EWriteError where the
    // system fails a step.
    [[nodiscard]] std::optional<TFailure> Commit();

    // Commit in two halves, for a batch that commits many files together
    // (see TRenameReplace): the temporary the caller may flush itself, -1
    // where the file is rewritten in place, which flushes its own; the
    // outcome of that flush; the checks and the old content kept; the swap.
    int TemporaryFd() const { return fRename ? fRename->TempFd() : -1; }
    void Synced(int aErrno)
    {
        if (fRename)
            fRename->Synced(aErrno);
    }
    [[nodiscard]] std::optional<TFailure> PrepareCommit();
    // The caller's flush of what PrepareCommit kept for the way back failed
    // (aErrno): the file is replaced without one.
    void KeptUnflushed(int aErrno) { UnflushedForUndo(fUndo, aErrno); }
    [[nodiscard]] std::optional<TFailure> FinishCommit();
    // Why the file, once replaced, has no way back; empty where it has one
    // or no run keeps any.
    const std::string& NotKept() const { return fUndo.NotKept; }
    // The size of the file after Commit, from its descriptor.
    int64_t Size() const;
    // An interrupted rewrite of the file was finished before it was read.
    bool FinishedPending() const { return fFinishedPending; }

private:
    TSafeFileWriter(TOpenedFile& aFile, TFolderSyncs* aFolderSyncs, std::ostream* aNotices,
                    TUndoRun* aUndo);
    std::optional<TRefusal> Prepare();

    TOpenedFile* fFile = nullptr;
    TFolderSyncs* fFolderSyncs = nullptr;
    std::ostream* fNotices = nullptr;
    bool fFinishedPending = false;
    TUndoNote fUndo;
    TUndoNote* fUndoUsed = nullptr; // &fUndo where the commit keeps the old content
    bool fPrepared = false;
    std::unique_ptr<TContentHasher> fNewHash;
    std::unique_ptr<TRenameReplace> fRename;
    std::unique_ptr<TInPlaceRewrite> fInPlace;
};

} // namespace trovane
