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
    if (aUndo) {
        fUndo.Run = aUndo;
        fNewHash = std::make_unique<TContentHasher>();
    }
    Prepare();
}

TSafeFileWriter::~TSafeFileWriter() = default;

void TSafeFileWriter::Prepare()
{
    if (!fFile->Writable())
        throw EFCreateError(FileErrorMessage(kCreateWhat, fFile->Path(), fFile->WriteErrno()),
                            fFile->WriteErrno(), fFile->WriteReason());
    const int folder = fFile->Folder();
    RemoveStaleTemporaries(folder);
    RecoverJournalsIn(folder, fNotices);
    auto lock = [this](int aOperation) {
        if (const int error = fFile->Lock(aOperation))
            throw EFOpenError(FileErrorMessage("Cannot open file", fFile->Path(), error), error,
                              error == EWOULDBLOCK ? _(kLockedReason) : "");
    };
    // Another name of the file would keep the old content.
    if (fFile->Status().st_nlink <= 1) {
        fRename = std::make_unique<TRenameReplace>(fFile, folder, fFile->Name(), fFile->Path(),
                                                   fFolderSyncs);
        if (fRename->Open() != 0)
            fRename.reset();
    }
    // The lock in the mode of the way, before the first byte is read; a
    // link made meanwhile sends the file in place after all.
    lock(fRename ? LOCK_SH : LOCK_EX);
    if (fRename && fFile->Status().st_nlink > 1) {
        fRename.reset();
        lock(LOCK_EX);
    }
    // A rewrite of this very file that a kill interrupted comes first.
    if (RewritePending(folder, fFile->Fd())) {
        if (!fFile->LockedExclusive())
            lock(LOCK_EX);
        const std::string why = FinishPendingRewrite(folder, fFile->Fd(), fFinishedPending);
        if (!why.empty())
            throw EFOpenError(FileErrorMessage("Cannot open file", fFile->Path(), 0) + " " + why, 0,
                              why);
        fFile->Restamp();
    }
    if (!fRename)
        fInPlace = std::make_unique<TInPlaceRewrite>(*fFile);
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
        fInPlace = std::make_unique<TInPlaceRewrite>(*fFile);
        fInPlace->TakeContent(fRename->TempFd(), fRename->Written());
        fRename.reset();
    }
    return fInPlace->Commit(fUndoUsed);
}

int64_t TSafeFileWriter::Size() const
{
    struct stat status {};
    const int fd = fRename ? fRename->TempFd() : fFile->Fd();
    if (::fstat(fd, &status) != 0)
        return -1;
    return static_cast<int64_t>(status.st_size);
}

} // namespace trovane
