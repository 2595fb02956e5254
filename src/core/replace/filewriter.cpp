/*
 * Carries a file's new content to its place through one of two back ends that the caller need not
 * tell apart. Open runs Prepare, which chooses the way, takes the lock it needs and completes an
 * interrupted rewrite before the caller reads the file. Write and Discard go to fRename or, where
 * that is null, to fInPlace. Commit is PrepareCommit followed by FinishCommit; the swap may still
 * find that renaming will not do, and then the bytes already written are handed to a rewrite in
 * place.
 */
#include "replace/filewriter.h"

#include "base/errors.h"
#include "base/l10n.h"
#include "sys/filelock.h"
#include "replace/rewriterecovery.h"
#include "sys/tempfiles.h"

#include <sys/file.h>
#include <sys/stat.h>

namespace trovane {

namespace {
constexpr const char* kCreateWhat = "Cannot create file";
} // namespace

TSafeFileWriter::TSafeFileWriter(TOpenedFile& aFile, TFolderSyncs* aFolderSyncs,
                                 std::ostream* aNotices, TUndoRun* aUndo)
    : fFile(&aFile), fFolderSyncs(aFolderSyncs), fNotices(aNotices)
{
    // Without a run there is no hasher, so Write skips the hashing and fUndoUsed stays null
    // through the commit.
    if (aUndo) {
        fUndo.Run = aUndo;
        fNewHash = std::make_unique<TContentHasher>();
    }
}

TExpected<std::unique_ptr<TSafeFileWriter>, TSafeFileWriter::TRefusal>
TSafeFileWriter::Open(TOpenedFile& aFile, TFolderSyncs* aFolderSyncs, std::ostream* aNotices,
                      TUndoRun* aUndo)
{
    std::unique_ptr<TSafeFileWriter> writer(
        new TSafeFileWriter(aFile, aFolderSyncs, aNotices, aUndo));
    if (std::optional<TRefusal> refused = writer->Prepare())
        return std::move(*refused);
    return writer;
}

TSafeFileWriter::~TSafeFileWriter() = default;

std::optional<TSafeFileWriter::TRefusal> TSafeFileWriter::Prepare()
{
    // Tested first, so that a file that may not be written is refused before its folder is cleaned
    // or a lock is waited for.
    if (!fFile->Writable())
        return TRefusal{{FileErrorMessage(kCreateWhat, fFile->Path(), fFile->WriteErrno()),
                         fFile->WriteErrno(), fFile->WriteReason()},
                        true};
    const int folder = fFile->Folder();
    RemoveStaleTemporaries(folder);
    RecoverJournalsIn(folder, fNotices);
    // Locked by another program: a refusal; any other failure: the system's.
    const auto lock = [this](int aOperation) -> std::optional<TRefusal> {
        const int error = fFile->Lock(aOperation);
        if (error == 0)
            return std::nullopt;
        const std::string message = FileErrorMessage("Cannot open file", fFile->Path(), error);
        if (error != EWOULDBLOCK)
            throw EFOpenError(message, error);
        return TRefusal{{message, error, _(kLockedReason)}, false};
    };
    // Another name of the file would keep the old content.
    if (fFile->Status().st_nlink <= 1) {
        fRename = std::make_unique<TRenameReplace>(fFile, folder, fFile->Name(), fFile->Path(),
                                                   fFolderSyncs);
        // A failure here is no refusal: the null fRename sends the file in place.
        if (fRename->Open() != 0)
            fRename.reset();
    }
    // The lock in the mode of the way, before the first byte is read; a
    // link made meanwhile sends the file in place after all.
    if (std::optional<TRefusal> locked = lock(fRename ? LOCK_SH : LOCK_EX))
        return locked;
    // Lock took the stamp again, so this count is newer than the one tested above: 1 then and 2
    // now means another name appeared in between.
    if (fRename && fFile->Status().st_nlink > 1) {
        fRename.reset();
        if (std::optional<TRefusal> locked = lock(LOCK_EX))
            return locked;
    }
    // A rewrite of this very file that a kill interrupted comes first.
    if (RewritePending(folder, fFile->Fd())) {
        // The rename way holds only a shared lock here, but finishing a rewrite writes into the
        // file itself.
        if (!fFile->LockedExclusive())
            if (std::optional<TRefusal> locked = lock(LOCK_EX))
                return locked;
        const std::string why = FinishPendingRewrite(folder, fFile->Fd(), fFinishedPending);
        if (!why.empty())
            return TRefusal{
                {FileErrorMessage("Cannot open file", fFile->Path(), 0) + " " + why, 0, why},
                false};
        // Finishing changed the file, and Unchanged would otherwise compare it with the stamp from
        // before.
        fFile->Restamp();
    }
    if (!fRename) {
        TExpected<std::unique_ptr<TInPlaceRewrite>> made = TInPlaceRewrite::Make(*fFile);
        if (!made)
            return TRefusal{made.Failure(), true};
        fInPlace = std::move(*made);
    }
    return std::nullopt;
}

void TSafeFileWriter::Write(std::string_view aBytes)
{
    if (fNewHash)
        fNewHash->Feed(aBytes.data(), aBytes.size());
    if (fRename)
        fRename->Write(aBytes);
    else
        fInPlace->Write(aBytes);
}

void TSafeFileWriter::Discard()
{
    // The hash starts again with the content, or it would cover the dropped bytes too.
    if (fNewHash)
        fNewHash->Reset();
    if (fRename)
        fRename->Discard();
    else
        fInPlace->Discard();
}

std::optional<TFailure> TSafeFileWriter::Commit()
{
    if (std::optional<TFailure> refused = PrepareCommit())
        return refused;
    return FinishCommit();
}

std::optional<TFailure> TSafeFileWriter::PrepareCommit()
{
    fPrepared = true;
    if (fNewHash && fFile) {
        fUndo.NewHash = fNewHash->Hex();
        fUndo.NewSize = fNewHash->Size();
        fUndoUsed = &fUndo;
    }
    if (fRename)
        return fRename->Prepare(fUndoUsed);
    return std::nullopt;
}

std::optional<TFailure> TSafeFileWriter::FinishCommit()
{
    if (!fPrepared)
        if (std::optional<TFailure> refused = PrepareCommit())
            return refused;
    if (fRename) {
        switch (fRename->Swap()) {
        case TRenameReplace::TOutcome::Replaced: return std::nullopt;
        case TRenameReplace::TOutcome::Refused: return fRename->Refusal();
        case TRenameReplace::TOutcome::InPlaceNeeded: break;
        }
        TExpected<std::unique_ptr<TInPlaceRewrite>> made = TInPlaceRewrite::Make(*fFile);
        if (!made)
            return made.Failure();
        fInPlace = std::move(*made);
        // TakeContent needs the temporary's descriptor and byte count, so fRename is dropped only
        // after it.
        fInPlace->TakeContent(fRename->TempFd(), fRename->Written());
        fRename.reset();
    }
    return fInPlace->Commit(fUndoUsed);
}

int64_t TSafeFileWriter::Size() const
{
    struct stat status {};
    // After a rename the descriptor in fFile still refers to the replaced file, so the new size
    // comes from the temporary's, which now has the name.
    const int fd = fRename ? fRename->TempFd() : fFile->Fd();
    if (::fstat(fd, &status) != 0)
        return -1;
    return static_cast<int64_t>(status.st_size);
}

} // namespace trovane
