// Replacing a file by rename: the new content goes to a temporary file in
// the same folder that carries the old file's owner, permissions, ACL and
// extended attributes; it is flushed, and takes the old file's name only if
// that name still leads to the file that was read, unchanged. Until then
// the old file is untouched, and a run that ends early leaves at most a
// temporary that the next run in that folder removes.
#pragma once

#include "base/failure.h"
#include "replace/filereader.h"
#include "sys/foldersync.h"
#include "base/l10n.h"
#include "sys/tempfiles.h"

#include <optional>
#include <string>
#include <string_view>

namespace trovane {

struct TUndoNote;

class TRenameReplace {
public:
    // Replaces aFile; or, with aFile null, creates aName in aFolder (the
    // folder descriptor must outlive this object). aPath is for messages.
    // With aFolderSyncs, the folder's flush after the rename is left to it.
    TRenameReplace(TOpenedFile* aFile, int aFolder, std::string aName, std::string aPath,
                   TFolderSyncs* aFolderSyncs = nullptr);
    ~TRenameReplace();
    TRenameReplace(const TRenameReplace&) = delete;
    TRenameReplace& operator=(const TRenameReplace&) = delete;

    // Makes the temporary file. Returns 0, or an errno for which this way
    // cannot serve: the folder may not be written, or what the old file
    // carries cannot be given to a new one.
    int Open();

    // Throw EWriteError.
    void Write(std::string_view aBytes);
    void Discard();

    // Puts the new content in place, in two halves, so that a batch can
    // commit many files together: Prepare, then Swap.
    //
    // The caller may flush the temporary itself (TempFd()) and tell how it
    // went: 0, or the errno that fails the commit as the flush here would;
    // before Prepare or between Prepare and Swap (Synced(0) before Prepare
    // to flush later: Swap fails where the flush told after failed).
    void Synced(int aErrno)
    {
        fSynced = true;
        fSyncErrno = aErrno;
    }
    // The flush (unless Synced), the exclusive lock, the check that the file
    // is unchanged, and, with aUndo, the old file kept for the way back. The
    // refusal where the file is locked or changed; throws EWriteError where
    // the system fails.
    [[nodiscard]] std::optional<TFailure> Prepare(TUndoNote* aUndo = nullptr);

    enum class TOutcome { Replaced, InPlaceNeeded, Refused };
    // The swap, after Prepare (made here, without a way back, where it was
    // not). InPlaceNeeded: the name cannot be replaced (a mount point,
    // EBUSY, or another file system, EXDEV); the old file is untouched and
    // the new content still in TempFd(). Refused: the file is locked by
    // another program, or is no longer the one read ("changed while
    // converting"); it is left as it is, Refusal() tells why, and an entry
    // kept for the way back is voided. Throws EWriteError where the system
    // fails a step; and, without a TFolderSyncs, "cannot flush its folder"
    // when the flush after the rename fails: the new content is in place,
    // but the rename may not survive a power loss.
    TOutcome Swap();
    // Why the file was refused (TOutcome::Refused).
    const TFailure& Refusal() const { return fRefusal; }

    int TempFd() const { return fTemp.Fd.Get(); }
    off_t Written() const { return fWritten; }

private:
    [[noreturn]] void Fail(int aErrno, const std::string& aReason = {}) const;
    TFailure Refuse(int aErrno, const std::string& aReason) const;
    TOutcome Refused(TFailure aWhy);
    std::optional<TFailure> CheckUnchanged() const;
    // False where what went out is not the file that was read: it is put
    // back.
    bool CheckSwappedOut();
    void SyncFolder() const;

    TOpenedFile* fFile;
    int fFolder;
    TFolderSyncs* fFolderSyncs;
    std::string fName;
    std::string fPath;
    TTemporary fTemp;
    bool fDone = false;
    bool fSynced = false;
    int fSyncErrno = 0;
    bool fPrepared = false;
    TUndoNote* fUndo = nullptr; // kept for the swap, voided unless it happens
    off_t fWritten = 0;
    off_t fWrittenBack = 0; // of which the system was asked to write back
    TFailure fRefusal;
};

// The reason a replacement gives when the file changed under it.
inline constexpr const char* kChangedReason = N_("changed while converting");

} // namespace trovane
