/*
 * Reads regular files through checked descriptors, and writes new content to a temporary file
 * first, leaving the target's content alone until Commit. The writer's constructor settles the
 * conditions: an existing target is resolved through its links and opened for writing, and the
 * temporary is opened beside it or, failing that, elsewhere. Write and Discard touch only the
 * temporary. Commit then renames it over the target or copies it into the old file, depending on
 * what the constructor found. A failure that stops the work is thrown with its errno, and the
 * destructor removes a temporary name left uncommitted.
 */
#include "safefile.h"

#include "errors.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

namespace trovane {

namespace {

// A regular file refused for being something else carries this errno.
constexpr int kNotRegular = EINVAL;
constexpr const char* kNotRegularReason = "not a regular file";

// "notes.txt" gives ".", "/notes.txt" gives "/" and "/a/notes.txt" gives "/a". The root needs its
// own case, since cutting at position 0 would leave an empty path.
std::string FolderOf(const std::string& aPath)
{
    const size_t slash = aPath.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return aPath.substr(0, slash);
}

mode_t CurrentUmask()
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// write may take fewer bytes than it was offered, so the loop goes on behind them: when 60 of 100
// are taken, the next call offers the other 40. aErrno is set only when the result is false.
bool WriteAll(int aFd, const char* aData, size_t aSize, int& aErrno)
{
    while (aSize > 0) {
        const ssize_t written = ::write(aFd, aData, aSize);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, so it is reported as a full disk.
            aErrno = written < 0 ? errno : ENOSPC;
            return false;
        }
        aData += written;
        aSize -= static_cast<size_t>(written);
    }
    return true;
}

// A rename changes the folder, not the file, so the folder needs a flush of its own for the new
// name to outlast a crash.
void SyncFolder(const std::string& aFolder)
{
    TUniqueFd folder(::open(aFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder)
        ::fsync(folder.Get()); // some file systems cannot; the rename stands
}

std::string RandomSuffix()
{
    static std::mt19937_64 generator{std::random_device{}()};
    static const char digits[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::string suffix;
    // sizeof counts the closing NUL: 37 - 1 leaves the indices 0 to 35.
    for (int i = 0; i < 10; ++i)
        suffix += digits[generator() % (sizeof digits - 1)];
    return suffix;
}

} // namespace

TUniqueFd& TUniqueFd::operator=(TUniqueFd&& aOther) noexcept
{
    // Releasing first makes a move onto itself harmless: Reset then finds -1, closes nothing and
    // takes the same descriptor back.
    Reset(aOther.Release());
    return *this;
}

int TUniqueFd::Release()
{
    const int fd = fFd;
    fFd = -1;
    return fd;
}

// Closes the descriptor held so far and owns aFd from here on; -1 leaves the object empty.
void TUniqueFd::Reset(int aFd)
{
    if (fFd >= 0)
        ::close(fFd);
    fFd = aFd;
}

// ---------------------------------------------------------------------------

TFileReader::TFileReader(const std::string& aPath) : fPath(aPath)
{
    const char* what = "Cannot open file";
    // Tested by name first, so that a FIFO or device found here is never opened.
    if (::stat(aPath.c_str(), &fStatus) != 0)
        throw EFOpenError(FileErrorMessage(what, aPath, errno), errno);
    if (!S_ISREG(fStatus.st_mode))
        throw EFOpenError(FileErrorMessage(what, aPath, 0) + " It is not a regular file.",
                          S_ISDIR(fStatus.st_mode) ? EISDIR : kNotRegular,
                          S_ISDIR(fStatus.st_mode) ? "" : kNotRegularReason);
    // Non-blocking, so that a FIFO swapped in after the test cannot hang us.
    fFd.Reset(::open(aPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fFd)
        throw EFOpenError(FileErrorMessage(what, aPath, errno), errno);
    // The name may lead to another file by now, so the opened one is tested again. fStatus
    // describes that one afterwards.
    if (::fstat(fFd.Get(), &fStatus) != 0 || !S_ISREG(fStatus.st_mode))
        throw EFOpenError(FileErrorMessage(what, aPath, 0) + " It is not a regular file.",
                          kNotRegular, kNotRegularReason);
}

// May return fewer bytes than asked for; 0 means the end of the file when aSize is not 0.
size_t TFileReader::Read(char* aBuffer, size_t aSize)
{
    for (;;) {
        const ssize_t got = ::read(fFd.Get(), aBuffer, aSize);
        if (got >= 0)
            return static_cast<size_t>(got);
        if (errno != EINTR)
            throw EFOpenError(FileErrorMessage("Cannot read file", fPath, errno), errno);
    }
}

void TFileReader::Rewind()
{
    if (::lseek(fFd.Get(), 0, SEEK_SET) != 0)
        throw EFOpenError(FileErrorMessage("Cannot read file", fPath, errno), errno);
}

std::string ReadWholeFile(const std::string& aPath)
{
    TFileReader reader(aPath);
    std::string content;
    size_t used = 0;
    // The extra byte tells a file that kept its size from one that grew. A file of 10 bytes is
    // read with room for 11, gives 10, and the next read returns 0. An st_size of 0 still leaves
    // room for one byte.
    size_t room = static_cast<size_t>(reader.Status().st_size) + 1;
    for (;;) {
        content.resize(used + room);
        const size_t got = reader.Read(content.data() + used, room);
        used += got;
        if (got == 0)
            break;
        // A full buffer means there is more than st_size said, so go on in pieces of at least 64
        // KB.
        if (got == room)
            room = std::max<size_t>(room, 64 * 1024);
    }
    content.resize(used);
    return content;
}

// ---------------------------------------------------------------------------

TSafeFileWriter::TSafeFileWriter(const std::string& aPath) : fPath(aPath), fRealPath(aPath)
{
    const char* what = "Cannot create file";
    struct stat status {};
    if (::stat(aPath.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            throw EFCreateError(FileErrorMessage(what, aPath, 0) + " It is not a regular file.",
                                S_ISDIR(status.st_mode) ? EISDIR : kNotRegular,
                                S_ISDIR(status.st_mode) ? "" : kNotRegularReason);
        char resolved[PATH_MAX];
        // A rename onto a symbolic link would replace the link itself. With the resolved path the
        // link stays and the file behind it is replaced.
        if (!::realpath(aPath.c_str(), resolved))
            throw EFCreateError(FileErrorMessage(what, aPath, errno), errno);
        fRealPath = resolved;
        // Opening it for writing asks the system whether we may, whatever
        // the folder allows.
        fOldFd.Reset(::open(fRealPath.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!fOldFd)
            throw EFCreateError(FileErrorMessage(what, aPath, errno), errno);
        if (::fstat(fOldFd.Get(), &fOld) != 0 || !S_ISREG(fOld.st_mode))
            throw EFCreateError(FileErrorMessage(what, aPath, 0) + " It is not a regular file.",
                                kNotRegular, kNotRegularReason);
        fExists = true;
    } else if (errno != ENOENT) {
        throw EFCreateError(FileErrorMessage(what, aPath, errno), errno);
    }
    fFolder = FolderOf(fRealPath);
    fTempBeside = OpenTemporary(fFolder);
    if (!fTempBeside) {
        // Kept because the second attempt may change errno; the error told is the one of the
        // target's own folder.
        const int error = errno;
        // The folder may not be written. An existing file that may be can
        // still be overwritten in place from a copy kept elsewhere.
        const char* tmp = std::getenv("TMPDIR");
        // fTempBeside stays false here, which sends Commit to the in-place copy. A new file has no
        // old descriptor to copy into, so for it the folder's refusal is final.
        if (!fExists || !OpenTemporary(tmp && *tmp ? tmp : "/tmp"))
            throw EFCreateError(FileErrorMessage(what, aPath, error), error);
    }
}

bool TSafeFileWriter::OpenTemporary(const std::string& aFolder)
{
    // An unnamed file vanishes by itself if we are killed before the end.
    fTemp.Reset(::open(aFolder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666));
    if (fTemp)
        return true;
    // These errors say that unnamed files are not supported here; others, such as a denied
    // permission, would stop a named file as well.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return false;
    // The file system has no unnamed files: use a hidden name.
    std::string pattern = aFolder + "/.trovane-XXXXXX";
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    fTemp.Reset(fd);
    fTempName = pattern;
    return true;
}

TSafeFileWriter::~TSafeFileWriter()
{
    if (!fDone && !fTempName.empty())
        ::unlink(fTempName.c_str());
}

void TSafeFileWriter::Fail(const char* aWhat, int aErrno) const
{
    throw EWriteError(FileErrorMessage(aWhat, fPath, aErrno), aErrno);
}

void TSafeFileWriter::Write(std::string_view aBytes)
{
    int error = 0;
    if (!WriteAll(fTemp.Get(), aBytes.data(), aBytes.size(), error))
        Fail("Cannot write file", error);
    // Start writing back what is complete while the rest is converted, so
    // that the flush before the rename finds little left to do.
    fWritten += static_cast<off_t>(aBytes.size());
    // 8 MB: with pieces of 3 MB the third reaches 9 MB and starts the writeback of all nine. The
    // call's result is ignored, as the fsync in the commit is what counts.
    constexpr off_t kWritebackStep = 8 << 20;
    if (fWritten - fWrittenBack >= kWritebackStep) {
        ::sync_file_range(fTemp.Get(), fWrittenBack, fWritten - fWrittenBack, SYNC_FILE_RANGE_WRITE);
        fWrittenBack = fWritten;
    }
}

void TSafeFileWriter::Discard()
{
    // Truncating does not move the write position; without the seek the next Write would leave a
    // gap of zeros at the start.
    if (::ftruncate(fTemp.Get(), 0) != 0 || ::lseek(fTemp.Get(), 0, SEEK_SET) != 0)
        Fail("Cannot write file", errno);
    fWritten = 0;
    fWrittenBack = 0;
}

void TSafeFileWriter::Commit()
{
    // A rename gives the new content to one name only, so a file with a second hard link is
    // written in place to keep its names together. So is one whose temporary lies in another
    // folder.
    bool inPlace = fExists && (!fTempBeside || fOld.st_nlink > 1);
    if (fExists && !inPlace) {
        struct stat temp {};
        if (::fstat(fTemp.Get(), &temp) != 0)
            Fail("Cannot write file", errno);
        if ((temp.st_uid != fOld.st_uid || temp.st_gid != fOld.st_gid) &&
            ::fchown(fTemp.Get(), fOld.st_uid, fOld.st_gid) != 0)
            inPlace = true; // a new file could not belong to the old owner
    }
    if (inPlace)
        CommitInPlace();
    else
        CommitByRename();
    // Set only after success: when a step throws, the destructor still removes the hidden name.
    fDone = true;
}

void TSafeFileWriter::CommitInPlace()
{
    // Writing left the position at the end of the temporary, and the copy starts from its
    // beginning.
    if (::lseek(fTemp.Get(), 0, SEEK_SET) != 0)
        Fail("Cannot read back file", errno);
    std::vector<char> buffer(1 << 20);
    off_t total = 0;
    for (;;) {
        const ssize_t got = ::read(fTemp.Get(), buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            Fail("Cannot read back file", errno);
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            // Written at explicit offsets: total counts the finished buffers, done the bytes of
            // this one, so a short write resumes exactly behind its last byte.
            const ssize_t put = ::pwrite(fOldFd.Get(), buffer.data() + done,
                                         static_cast<size_t>(got - done), total + done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put <= 0)
                Fail("Cannot write file", put < 0 ? errno : ENOSPC);
            done += put;
        }
        total += got;
    }
    // Cuts off what a longer old file still holds: 300 new bytes over 500 old ones would otherwise
    // keep the last 200.
    if (::ftruncate(fOldFd.Get(), total) != 0)
        Fail("Cannot write file", errno);
    if (::fsync(fOldFd.Get()) != 0)
        Fail("Cannot write file", errno);
    if (!fTempName.empty()) {
        ::unlink(fTempName.c_str());
        fTempName.clear();
    }
}

void TSafeFileWriter::CommitByRename()
{
    // An existing file keeps its permission bits, special ones included; a new one gets the usual
    // default, 0644 under a umask of 022. Setting them here makes the two kinds of temporary
    // alike, since mkostemp creates its file with 0600.
    const mode_t mode = fExists ? (fOld.st_mode & 07777) : (0666 & ~CurrentUmask());
    // After fchown, which may clear set-user-ID bits.
    if (::fchmod(fTemp.Get(), mode) != 0)
        Fail("Cannot write file", errno);
    // Flushed before the rename, so that the target's name does not come to stand for content that
    // has not reached the disk.
    if (::fsync(fTemp.Get()) != 0)
        Fail("Cannot write file", errno);
    if (fTempName.empty()) {
        // Give the unnamed file a hidden name for the moment of the rename.
        const std::string self = "/proc/self/fd/" + std::to_string(fTemp.Get());
        // linkat does not replace an existing name, so a taken one gives EEXIST and another suffix
        // is tried, up to 100 times. Any other error ends the commit.
        for (int attempt = 0; attempt < 100 && fTempName.empty(); ++attempt) {
            const std::string name = fFolder + "/.trovane-" + RandomSuffix();
            // Through /proc for everyone; AT_EMPTY_PATH where /proc is missing
            // (it needs a capability ordinary users lack).
            int linked = ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW);
            if (linked != 0 && errno != EEXIST)
                linked = ::linkat(fTemp.Get(), "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH);
            if (linked == 0)
                fTempName = name;
            else if (errno != EEXIST)
                Fail("Cannot write file", errno);
        }
        if (fTempName.empty())
            Fail("Cannot write file", EEXIST);
    }
    // Both names lie in the same folder, so the target changes from old to new in one step.
    if (::rename(fTempName.c_str(), fRealPath.c_str()) != 0)
        Fail("Cannot write file", errno); // the destructor removes the name
    // The hidden name is gone now, and clearing it leaves the destructor nothing to remove.
    fTempName.clear();
    SyncFolder(fFolder);
}

} // namespace trovane
