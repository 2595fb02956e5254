// Reading a file, and replacing one without ever leaving it half written.
#pragma once

#include <sys/stat.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace trovane {

// An open file descriptor, closed when it goes.
class TUniqueFd {
public:
    TUniqueFd() = default;
    explicit TUniqueFd(int aFd) : fFd(aFd) {}
    TUniqueFd(TUniqueFd&& aOther) noexcept : fFd(aOther.Release()) {}
    TUniqueFd& operator=(TUniqueFd&& aOther) noexcept;
    TUniqueFd(const TUniqueFd&) = delete;
    TUniqueFd& operator=(const TUniqueFd&) = delete;
    ~TUniqueFd() { Reset(); }

    int Get() const { return fFd; }
    explicit operator bool() const { return fFd >= 0; }
    int Release();
    void Reset(int aFd = -1);

private:
    int fFd = -1;
};

// A regular file opened for reading. Anything else (a directory, a FIFO, a
// device) is refused without being opened for use, so nothing can hang.
class TFileReader {
public:
    // Throws EFOpenError.
    explicit TFileReader(const std::string& aPath);
    // Reads up to aSize bytes; 0 at the end. Throws EFOpenError.
    size_t Read(char* aBuffer, size_t aSize);
    // Goes back to the first byte. Throws EFOpenError.
    void Rewind();
    const struct stat& Status() const { return fStatus; }

private:
    std::string fPath;
    TUniqueFd fFd;
    struct stat fStatus {};
};

// The whole content of a regular file. Throws EFOpenError.
std::string ReadWholeFile(const std::string& aPath);

// Writes the new content of a file beside it and puts it in place only when
// it is complete and on disk. Until Commit the file is untouched, and a
// writer that goes without Commit leaves no trace.
//
// The new content goes to an unnamed temporary file in the real file's
// folder (symbolic links followed), which takes the old file's permission
// bits, owner and group, and is renamed over it. A file with more than one
// hard link, or whose owner or group cannot be given to a new file, or
// whose folder may not be written, is instead overwritten in place once
// the complete new content is ready, so that it keeps its identity.
class TSafeFileWriter {
public:
    // Throws EFCreateError when the file may not be written or created.
    explicit TSafeFileWriter(const std::string& aPath);
    ~TSafeFileWriter();
    TSafeFileWriter(const TSafeFileWriter&) = delete;
    TSafeFileWriter& operator=(const TSafeFileWriter&) = delete;

    // Throws EWriteError.
    void Write(std::string_view aBytes);
    // Drops everything written so far. Throws EWriteError.
    void Discard();
    // Puts the new content in place. Throws EWriteError.
    void Commit();

private:
    bool OpenTemporary(const std::string& aFolder);
    void CommitInPlace();
    void CommitByRename();
    void Fail(const char* aWhat, int aErrno) const;

    std::string fPath;      // as given
    std::string fRealPath;  // symbolic links followed
    std::string fFolder;    // of fRealPath
    bool fExists = false;
    struct stat fOld {};     // the file being replaced, when fExists
    TUniqueFd fOldFd;       // it, opened for writing
    TUniqueFd fTemp;
    std::string fTempName;  // empty while the temporary file has no name
    bool fTempBeside = false; // in fFolder, so that a rename can place it
    bool fDone = false;
    off_t fWritten = 0;     // bytes in the temporary file
    off_t fWrittenBack = 0; // of which the system was asked to write back
};

} // namespace trovane
