#include "replace/filereader.h"

#include "base/errors.h"
#include "base/l10n.h"
#include "sys/filelock.h"
#include "sys/fscalls.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace trovane {

namespace {

constexpr const char* kOpenWhat = "Cannot open file";
// A regular file refused for being something else carries this errno.
constexpr int kNotRegular = EINVAL;
constexpr const char* kNotRegularReason = N_("not a regular file");

TFailure FailOpen(const std::string& aPath, int aErrno, const std::string& aReason = {})
{
    return {FileErrorMessage(kOpenWhat, aPath, aErrno), aErrno, aReason};
}

TFailure FailNotRegular(const std::string& aPath, const struct stat& aStatus)
{
    const bool folder = S_ISDIR(aStatus.st_mode);
    return {FileErrorMessage(kOpenWhat, aPath, 0) + " It is not a regular file.",
            folder ? EISDIR : kNotRegular, folder ? "" : _(kNotRegularReason)};
}

bool SameTime(const timespec& aLeft, const timespec& aRight)
{
    return aLeft.tv_sec == aRight.tv_sec && aLeft.tv_nsec == aRight.tv_nsec;
}

// Errors of an open for writing after which the file may still be read.
bool MayStillRead(int aErrno)
{
    return aErrno == EACCES || aErrno == EPERM || aErrno == EROFS || aErrno == ETXTBSY;
}

// openat, non-blocking (a FIFO swapped in cannot hang us), waiting as for a
// lock while another process holds a lease on the file (a rewrite in place
// copying into it), which a non-blocking open is refused for.
int OpenWaitingForLeases(int aFolder, const char* aName, int aFlags)
{
    const auto until = std::chrono::steady_clock::now() + LockWaitLimit();
    for (;;) {
        const int fd = ::openat(aFolder, aName, aFlags);
        if (fd >= 0 || errno != EWOULDBLOCK || std::chrono::steady_clock::now() >= until)
            return fd;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

} // namespace

TFileStamp TFileStamp::Of(const struct stat& aStatus)
{
    return {aStatus.st_dev, aStatus.st_ino, aStatus.st_size, aStatus.st_mtim, aStatus.st_ctim};
}

bool TFileStamp::operator==(const TFileStamp& aOther) const
{
    return SameFile(aOther) && Size == aOther.Size && SameTime(Modified, aOther.Modified) &&
           SameTime(Changed, aOther.Changed);
}

TExpected<std::unique_ptr<TOpenedFile>> TOpenedFile::Open(const std::string& aPath, TOpenFor aFor,
                                                          TFileSpot* aWhereMissing)
{
    std::unique_ptr<TOpenedFile> file(new TOpenedFile);
    file->fPath = aPath;
    // The entry may turn into a link between the look and the open (ELOOP
    // from O_NOFOLLOW): then the path is resolved afresh, a few times.
    for (int attempt = 0;; ++attempt) {
        struct stat entry {};
        const int resolved = ResolvePath(aPath, file->fSpot, entry);
        if (resolved == ENOENT && aWhereMissing && file->fSpot.Folder) {
            *aWhereMissing = std::move(file->fSpot);
            return std::unique_ptr<TOpenedFile>();
        }
        if (resolved != 0)
            return FailOpen(aPath, resolved);
        if (!S_ISREG(entry.st_mode))
            return FailNotRegular(aPath, entry);

        // Non-blocking, so that a FIFO swapped in after the look cannot hang us.
        const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
        const int folder = file->fSpot.Folder.Get();
        const char* name = file->fSpot.Name.c_str();
        file->fWriteErrno = EBADF;
        file->fWriteReason.clear();
        if (aFor == TOpenFor::Replacing) {
            if ((entry.st_mode & 0222) == 0) {
                // No one may write it: it stays as it is, even for root.
                file->fWriteErrno = EACCES;
                file->fWriteReason = _("read-only file");
            } else {
                file->fFd.Reset(OpenWaitingForLeases(folder, name, O_RDWR | flags));
                if (file->fFd)
                    file->fWriteErrno = 0;
                else if (MayStillRead(errno))
                    file->fWriteErrno = errno;
                else if (errno == EWOULDBLOCK)
                    return FailOpen(aPath, errno, _(kLockedReason));
                else if (errno != ELOOP || attempt == 3)
                    return FailOpen(aPath, errno);
                else
                    continue;
            }
        }
        if (!file->fFd) {
            file->fFd.Reset(OpenWaitingForLeases(folder, name, O_RDONLY | flags));
            if (!file->fFd) {
                if (errno == ELOOP && attempt < 3)
                    continue;
                if (errno == EWOULDBLOCK)
                    return FailOpen(aPath, errno, _(kLockedReason));
                return FailOpen(aPath, errno);
            }
        }
        break;
    }
    if (::fstat(file->Fd(), &file->fStatus) != 0)
        return FailOpen(aPath, errno);
    if (!S_ISREG(file->fStatus.st_mode))
        return FailNotRegular(aPath, file->fStatus);
    if (aFor == TOpenFor::Checking) {
        if (!TryLockFile(file->Fd(), LOCK_SH))
            return FailOpen(aPath, EWOULDBLOCK, _(kLockedReason));
        file->fLock = LOCK_SH;
        file->Restamp();
    } else if (aFor == TOpenFor::Reading) {
        if (const int error = file->Lock(LOCK_SH))
            return FailOpen(aPath, error, error == EWOULDBLOCK ? _(kLockedReason) : "");
    }
    return file;
}

int TOpenedFile::Lock(int aOperation)
{
    if (const int error = LockFile(Fd(), aOperation))
        return error;
    fLock = aOperation;
    // The stamp is taken under the lock: what is read is what it describes.
    Restamp();
    return 0;
}

void TOpenedFile::Restamp()
{
    ::fstat(Fd(), &fStatus);
}

int TOpenedFile::LockExclusive()
{
    // The step is the commit's start, held or not.
    if (FsStep(TStep::LockExclusive) != 0)
        return errno;
    if (fLock == LOCK_EX)
        return 0;
    if (const int error = LockFile(Fd(), LOCK_EX))
        return error;
    fLock = LOCK_EX;
    return 0;
}

bool TOpenedFile::Unchanged() const
{
    struct stat now {};
    struct stat entry {};
    return ::fstat(Fd(), &now) == 0 && TFileStamp::Of(now) == AsRead() &&
           ::fstatat(Folder(), Name().c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           TFileStamp::Of(entry).SameFile(AsRead());
}

int64_t TOpenedFile::CurrentSize() const
{
    struct stat status {};
    if (::fstat(Fd(), &status) != 0)
        return -1;
    return static_cast<int64_t>(status.st_size);
}

// ---------------------------------------------------------------------------

TFileReader::TFileReader(std::unique_ptr<TOpenedFile> aFile) : fFile(std::move(aFile)) {}

size_t TFileReader::Read(char* aBuffer, size_t aSize)
{
    for (;;) {
        const ssize_t got = ::read(fFile->Fd(), aBuffer, aSize);
        if (got >= 0)
            return static_cast<size_t>(got);
        if (errno != EINTR)
            throw EFOpenError(FileErrorMessage("Cannot read file", fFile->Path(), errno), errno);
    }
}

void TFileReader::Rewind()
{
    if (::lseek(fFile->Fd(), 0, SEEK_SET) != 0)
        throw EFOpenError(FileErrorMessage("Cannot read file", fFile->Path(), errno), errno);
}

} // namespace trovane
