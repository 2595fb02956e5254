// A file opened once for reading (and for replacing), and read piece by
// piece.
#pragma once

#include "base/failure.h"
#include "sys/pathresolve.h"
#include "base/uniquefd.h"

#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace trovane {

// What tells one file from another and whether it changed: device and
// inode, size, and the times of the last change of content and of status.
struct TFileStamp {
    dev_t Device = 0;
    ino_t Inode = 0;
    off_t Size = 0;
    timespec Modified{};
    timespec Changed{};

    static TFileStamp Of(const struct stat& aStatus);
    bool SameFile(const TFileStamp& aOther) const
    {
        return Device == aOther.Device && Inode == aOther.Inode;
    }
    bool operator==(const TFileStamp& aOther) const;
};

enum class TOpenFor {
    Reading,   // the file is only read, under a shared lock
    Checking,  // only read, under a shared lock if one can be had at once
    Replacing, // read and then replaced; opened for writing where it may be,
               // and locked only once the way of replacing is known (Lock)
};

// A regular file opened once: the spot its path led to (see pathresolve.h),
// one descriptor, locked, and the file's stamp taken once the lock was held.
// Anything but a regular file is refused without being opened for use, and
// a FIFO swapped in at the last moment cannot hang us.
//
// The lock is taken once in the mode the whole conversion needs: shared
// while a file is read and then replaced by rename (where the commit takes
// the exclusive one and proves the file unchanged), exclusive from before
// the first byte is read for a rewrite in place. Never shared and then
// exclusive where the file is overwritten: changing a lock lets another
// process in between.
class TOpenedFile {
public:
    // The file, or why it cannot be had: not there, not a regular file, not
    // allowed, locked by another program. With aWhereMissing given, a file
    // that does not exist in a folder that does yields null, and its spot
    // there.
    static TExpected<std::unique_ptr<TOpenedFile>> Open(const std::string& aPath, TOpenFor aFor,
                                                        TFileSpot* aWhereMissing = nullptr);

    const std::string& Path() const { return fPath; } // as given
    int Fd() const { return fFd.Get(); }
    int Folder() const { return fSpot.Folder.Get(); }
    const std::string& Name() const { return fSpot.Name; }
    const struct stat& Status() const { return fStatus; } // when the lock was taken
    TFileStamp AsRead() const { return TFileStamp::Of(fStatus); }
    // The size now, from the descriptor.
    int64_t CurrentSize() const;

    // Takes the lock aOperation (LOCK_SH or LOCK_EX), waiting up to the
    // limit, and takes the file's stamp again under it. Returns 0 or an
    // errno (EWOULDBLOCK: "locked by another program").
    int Lock(int aOperation);
    bool LockedExclusive() const { return fLock == LOCK_EX; }
    // The exclusive lock for the commit (the step LockExclusive): nothing
    // where it is held already. Returns 0 or an errno.
    int LockExclusive();
    // Takes the file's stamp again, after a change of our own.
    void Restamp();
    // Whether the name still leads to this very file, and the file is as it
    // was read (size and times).
    bool Unchanged() const;

    // Whether the descriptor may write, and if not, why not (an errno and a
    // few words, e.g. "read-only file").
    bool Writable() const { return fWriteErrno == 0; }
    int WriteErrno() const { return fWriteErrno; }
    const std::string& WriteReason() const { return fWriteReason; }

private:
    TOpenedFile() = default;

    std::string fPath;
    TFileSpot fSpot;
    TUniqueFd fFd;
    struct stat fStatus {};
    int fLock = 0; // LOCK_SH, LOCK_EX or 0
    int fWriteErrno = EBADF;
    std::string fWriteReason;
};

// A file read from its start to its end, piece by piece.
class TFileReader {
public:
    // Reads aFile (from TOpenedFile::Open).
    explicit TFileReader(std::unique_ptr<TOpenedFile> aFile);
    // Reads up to aSize bytes; 0 at the end. Throws EFOpenError.
    size_t Read(char* aBuffer, size_t aSize);
    // Goes back to the first byte, to read the file again.
    void Rewind();
    const struct stat& Status() const { return fFile->Status(); }
    // The size now, from the descriptor.
    int64_t Size() const { return fFile->CurrentSize(); }
    TOpenedFile& File() { return *fFile; }

private:
    std::unique_ptr<TOpenedFile> fFile;
};

} // namespace trovane
