#include "replace/replacerename.h"

#include "base/FilesUnit.h"
#include "base/errors.h"
#include "base/l10n.h"
#include "sys/filelock.h"
#include "sys/metadata.h"
#include "sys/pathresolve.h"
#include "text/strng.h"
#include "replace/undo.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace trovane {

namespace {

// Errors of RENAME_EXCHANGE that mean this file system does not swap.
bool NoExchange(int aErrno)
{
    return aErrno == EINVAL || aErrno == ENOSYS || aErrno == EOPNOTSUPP;
}

} // namespace

TRenameReplace::TRenameReplace(TOpenedFile* aFile, int aFolder, std::string aName,
                               std::string aPath, TFolderSyncs* aFolderSyncs)
    : fFile(aFile), fFolder(aFolder), fFolderSyncs(aFolderSyncs), fName(std::move(aName)),
      fPath(std::move(aPath))
{
}

TRenameReplace::~TRenameReplace()
{
    if (fUndo)
        VoidForUndo(*fUndo);
    if (!fDone && !fTemp.Name.empty())
        ::unlinkat(fFolder, fTemp.Name.c_str(), 0);
}

void TRenameReplace::Fail(int aErrno, const std::string& aReason) const
{
    const TFailure failure = Refuse(aErrno, aReason);
    throw EWriteError(failure.Message, failure.Errno, failure.Reason);
}

TFailure TRenameReplace::Refuse(int aErrno, const std::string& aReason) const
{
    return {FileErrorMessage("Cannot write file", fPath, aErrno) +
                (aReason.empty() ? "" : " " + aReason),
            aErrno, aReason};
}

TRenameReplace::TOutcome TRenameReplace::Refused(TFailure aWhy)
{
    fRefusal = std::move(aWhy);
    return TOutcome::Refused;
}

int TRenameReplace::Open()
{
    // Private until it carries the old file's permissions.
    if (const int error = CreateTemporary(TStep::TempCreate, fFolder, fFile ? 0600 : 0666, fTemp))
        return error;
    if (fFile)
        return CopyMetadata(fFile->Fd(), fFile->Status(), fTemp.Fd.Get());
    return 0;
}

void TRenameReplace::Write(std::string_view aBytes)
{
    if (const int error =
            WriteAllAt(TStep::TempWrite, fTemp.Fd.Get(), aBytes.data(), aBytes.size(), fWritten))
        Fail(error);
    // Start writing back what is complete while the rest is converted, so
    // that the flush before the rename finds little left to do.
    fWritten += static_cast<off_t>(aBytes.size());
    constexpr off_t kWritebackStep = 8 << 20;
    if (fWritten - fWrittenBack >= kWritebackStep) {
        ::sync_file_range(fTemp.Fd.Get(), fWrittenBack, fWritten - fWrittenBack,
                          SYNC_FILE_RANGE_WRITE);
        fWrittenBack = fWritten;
    }
}

void TRenameReplace::Discard()
{
    if (FsFtruncate(TStep::TempTruncate, fTemp.Fd.Get(), 0) != 0)
        Fail(errno);
    fWritten = fWrittenBack = 0;
}

std::optional<TFailure> TRenameReplace::CheckUnchanged() const
{
    if (fFile && !fFile->Unchanged())
        return Refuse(0, _(kChangedReason));
    return std::nullopt;
}

void TRenameReplace::SyncFolder() const
{
    if (fFolderSyncs) {
        fFolderSyncs->Add(fFolder);
        return;
    }
    const TUniqueFd folder = OpenFolderForReading(fFolder);
    if (!folder)
        return; // a folder that may not be read cannot be flushed
    // The new content is in place, but the file fails where the rename may
    // not last.
    if (const int error = FlushFolder(folder.Get()))
        throw FolderFlushError(fPath, error);
}

std::optional<TFailure> TRenameReplace::Prepare(TUndoNote* aUndo)
{
    if (!fSynced && FsFsync(TStep::TempSync, fTemp.Fd.Get()) != 0)
        Fail(errno);
    if (fSyncErrno != 0)
        Fail(fSyncErrno);
    if (fFile) {
        if (const int error = fFile->LockExclusive()) {
            if (error != EWOULDBLOCK)
                Fail(error);
            return Refuse(error, _(kLockedReason));
        }
        if (std::optional<TFailure> changed = CheckUnchanged())
            return changed;
    }
    if (fTemp.Name.empty()) {
        if (const int error = NameTemporary(TStep::TempLink, fFolder, fTemp))
            Fail(error);
    }
    fPrepared = true;
    // The way back: the old file kept, and recorded, before the swap; the
    // entry goes again unless the swap happens.
    if (aUndo && fFile) {
        fUndo = aUndo;
        KeepForUndo(*aUndo, JoinPathFile({FolderPath(fFolder)}, fName), fFile->Fd(),
                    static_cast<uint64_t>(fFile->AsRead().Size), fTemp.Fd.Get());
    }
    return std::nullopt;
}

TRenameReplace::TOutcome TRenameReplace::Swap()
{
    if (!fPrepared)
        if (std::optional<TFailure> refused = Prepare())
            return Refused(std::move(*refused));
    const char* temp = fTemp.Name.c_str();
    const char* name = fName.c_str();
    struct TVoidUnlessSwapped {
        TUndoNote*& note;
        bool swapped = false;
        ~TVoidUnlessSwapped()
        {
            if (note && !swapped)
                VoidForUndo(*note);
            note = nullptr;
        }
    } voidUnlessSwapped{fUndo};
    // A flush told after Prepare (Synced) that failed.
    if (fSyncErrno != 0)
        Fail(fSyncErrno);
    // A bind-mounted file, or one the system will not rename over: it can
    // still be rewritten in place.
    const auto inPlace = [&] {
        ::unlinkat(fFolder, temp, 0);
        fTemp.Name.clear();
        return TOutcome::InPlaceNeeded;
    };
    if (fFile) {
        // A swap rather than a rename, so that what went out can be looked
        // at, and put back if it is not the file that was read (its link
        // kept for the way back changed its status time since Prepare's
        // check, not its size or content time).
        if (FsRenameat2(TStep::Exchange, fFolder, temp, fFolder, name, RENAME_EXCHANGE) == 0) {
            if (!CheckSwappedOut())
                return Refused(Refuse(0, _(kChangedReason)));
            voidUnlessSwapped.swapped = true;
            fDone = true;
            // The old content, now under the temporary name. Should this
            // fail, the next run in this folder removes it.
            FsUnlinkat(TStep::OldUnlink, fFolder, temp, 0);
            fTemp.Name.clear();
            SyncFolder();
            return TOutcome::Replaced;
        }
        const int error = errno;
        if (error == EBUSY || error == EXDEV)
            return inPlace();
        if (!NoExchange(error))
            Fail(error);
        // No swap here: once more, as close to the rename as can be.
        if (std::optional<TFailure> changed = CheckUnchanged())
            return Refused(std::move(*changed));
    }
    if (FsRenameat2(TStep::Rename, fFolder, temp, fFolder, name, 0) != 0) {
        const int error = errno;
        if (fFile && (error == EBUSY || error == EXDEV))
            return inPlace();
        Fail(error);
    }
    voidUnlessSwapped.swapped = true;
    fDone = true;
    fTemp.Name.clear();
    SyncFolder();
    return TOutcome::Replaced;
}

bool TRenameReplace::CheckSwappedOut()
{
    const char* temp = fTemp.Name.c_str();
    struct stat out {};
    struct stat now {};
    const TFileStamp read = fFile->AsRead();
    // The rename changed its status time, not its size or content time.
    const bool ours = ::fstatat(fFolder, temp, &out, AT_SYMLINK_NOFOLLOW) == 0 &&
                      TFileStamp::Of(out).SameFile(read) && ::fstat(fFile->Fd(), &now) == 0 &&
                      now.st_size == read.Size && now.st_mtim.tv_sec == read.Modified.tv_sec &&
                      now.st_mtim.tv_nsec == read.Modified.tv_nsec;
    if (ours)
        return true;
    // Another program put its file there meanwhile: it goes back, and ours
    // is under the temporary name again, for the destructor to remove.
    if (FsRenameat2(TStep::ExchangeBack, fFolder, temp, fFolder, fName.c_str(), RENAME_EXCHANGE) !=
        0) {
        // Theirs back over ours, then; if even that fails, their file keeps
        // the temporary name: not ours to remove.
        FsRenameat2(TStep::ExchangeBack, fFolder, temp, fFolder, fName.c_str(), 0);
        fTemp.Name.clear();
    }
    return false;
}

} // namespace trovane
