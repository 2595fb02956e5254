/*
 * Replaces a file's content, or creates the file, by writing a temporary and renaming it into
 * place, or by rewriting the file itself where a rename will not do. The constructors settle which
 * of fRename and fInPlace is set, and Write, Discard and Commit go to that one. Commit can still
 * change from the first way to the second.
 */
#include "filewriter.h"

#include "errors.h"
#include "tempfiles.h"

#include <sys/stat.h>

namespace trovane {

namespace {
constexpr const char* kCreateWhat = "Cannot create file";
} // namespace

TSafeFileWriter::TSafeFileWriter(TOpenedFile& aFile, TFolderSyncs* aFolderSyncs)
    : fFile(&aFile), fFolderSyncs(aFolderSyncs)
{
    Prepare();
}

TSafeFileWriter::TSafeFileWriter(const std::string& aPath)
{
    try {
        fOwnFile = TOpenedFile::Open(aPath, TOpenFor::Replacing, &fNewSpot);
    } catch (const EFOpenError& error) {
        throw EFCreateError(FileErrorMessage(kCreateWhat, aPath, error.Errno()), error.Errno(),
                            error.Reason());
    }
    fFile = fOwnFile.get();
    if (!fFile) {
        RemoveStaleTemporaries(fNewSpot.Folder.Get());
        fRename =
            std::make_unique<TRenameReplace>(nullptr, fNewSpot.Folder.Get(), fNewSpot.Name, aPath);
        // There is no old file to rewrite in place here, so a temporary that cannot be opened is
        // final.
        if (const int error = fRename->Open())
            throw EFCreateError(FileErrorMessage(kCreateWhat, aPath, error), error);
        return;
    }
    Prepare();
}

TSafeFileWriter::~TSafeFileWriter() = default;

void TSafeFileWriter::Prepare()
{
    // A rename needs write permission on the folder, not on the file, so a file that may not be
    // written is refused before either way is tried.
    if (!fFile->Writable())
        throw EFCreateError(FileErrorMessage(kCreateWhat, fFile->Path(), fFile->WriteErrno()),
                            fFile->WriteErrno(), fFile->WriteReason());
    RemoveStaleTemporaries(fFile->Folder());
    // Another name of the file would keep the old content.
    if (fFile->Status().st_nlink <= 1) {
        fRename = std::make_unique<TRenameReplace>(fFile, fFile->Folder(), fFile->Name(),
                                                   fFile->Path(), fFolderSyncs);
        // Failing to open a temporary is no error yet: fRename is cleared, and later calls go to
        // fInPlace.
        if (fRename->Open() == 0)
            return;
        fRename.reset();
    }
    fInPlace = std::make_unique<TInPlaceRewrite>(*fFile);
}

void TSafeFileWriter::Write(std::string_view aBytes)
{
    if (fRename)
        fRename->Write(aBytes);
    else
        fInPlace->Write(aBytes);
}

void TSafeFileWriter::Discard()
{
    if (fRename)
        fRename->Discard();
    else
        fInPlace->Discard();
}

void TSafeFileWriter::Commit()
{
    if (fRename) {
        if (fRename->Commit() == TRenameReplace::TOutcome::Replaced)
            return;
        try {
            fInPlace = std::make_unique<TInPlaceRewrite>(*fFile);
        } catch (const EFCreateError& error) {
            throw EWriteError(error.what(), error.Errno(), error.Reason());
        }
        // The content is still in the temporary, whose descriptor comes from fRename, so it is
        // taken over before fRename is reset.
        fInPlace->TakeContent(fRename->TempFd(), fRename->Written());
        fRename.reset();
    }
    fInPlace->Commit();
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
