/*
 * Writes a report to a file that did not exist before, adding a number to the name while it is
 * taken. CreateNewFile first tries an unnamed file, which gets its name by a link once its content
 * is flushed. Where the file system refuses that, it creates the file under its name at once and
 * removes it if writing fails. Both ways flush the folder last and return the path that was used.
 */
#include "sys/reportfile.h"

#include "base/FilesUnit.h"
#include "base/errors.h"
#include "sys/pathresolve.h"
#include "text/strng.h"
#include "base/uniquefd.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace trovane {

namespace {

constexpr int kMostNumbers = 10000;

[[noreturn]] void FailCreate(const std::string& aPath, int aErrno)
{
    throw EFCreateError(FileErrorMessage("Cannot create file", aPath, aErrno), aErrno);
}

[[noreturn]] void FailWrite(const std::string& aPath, int aErrno)
{
    throw EWriteError(FileErrorMessage("Cannot write file", aPath, aErrno), aErrno);
}

// Returns 0 or an errno. A write may take only part of the bytes, so the rest goes round again;
// empty content goes straight to fsync.
int WriteAndFlush(int aFd, std::string_view aBytes)
{
    while (!aBytes.empty()) {
        const ssize_t written = ::write(aFd, aBytes.data(), aBytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        // A write of zero bytes sets no errno, so ENOSPC stands in for it.
        if (written <= 0)
            return written < 0 ? errno : ENOSPC;
        aBytes.remove_prefix(static_cast<size_t>(written));
    }
    return ::fsync(aFd) == 0 ? 0 : errno;
}

// Flushing a file does not secure its entry in the folder; that takes a flush of the folder
// itself.
void SyncFolder(int aFolder)
{
    if (TUniqueFd folder = OpenFolderForReading(aFolder))
        ::fsync(folder.Get()); // some file systems cannot; the file stands
}

} // namespace

std::string NumberedName(const std::string& aName, int aNumber)
{
    if (aNumber <= 1)
        return aName;
    // With 2, "a.b.txt" becomes "a.b (2).txt"; "log" and ".log", having no extension to keep,
    // become "log (2)" and ".log (2)".
    const size_t dot = aName.rfind('.');
    const size_t at = dot == std::string::npos || dot == 0 ? aName.size() : dot;
    return aName.substr(0, at) + " (" + std::to_string(aNumber) + ")" + aName.substr(at);
}

std::string CreateNewFile(const std::string& aFolder, const std::string& aName,
                          std::string_view aBytes)
{
    const std::string first = JoinPathFile({aFolder}, aName);
    TUniqueFd folder(::open(aFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!folder)
        FailCreate(first, errno);

    // Written whole and flushed while it has no name, then linked under the
    // first free one: a link never replaces what is there, nor follows it.
    TUniqueFd unnamed(::openat(folder.Get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (unnamed) {
        if (const int error = WriteAndFlush(unnamed.Get(), aBytes))
            FailWrite(first, error);
        const std::string self = "/proc/self/fd/" + std::to_string(unnamed.Get());
        for (int number = 1; number <= kMostNumbers; ++number) {
            const std::string name = NumberedName(aName, number);
            int linked =
                ::linkat(AT_FDCWD, self.c_str(), folder.Get(), name.c_str(), AT_SYMLINK_FOLLOW);
            // A second way for when /proc cannot be used. EEXIST skips it, since the name is taken
            // either way, and the next number is tried.
            if (linked != 0 && errno != EEXIST)
                linked = ::linkat(unnamed.Get(), "", folder.Get(), name.c_str(), AT_EMPTY_PATH);
            if (linked == 0) {
                SyncFolder(folder.Get());
                return JoinPathFile({aFolder}, name);
            }
            if (errno != EEXIST)
                FailCreate(JoinPathFile({aFolder}, name), errno);
        }
        FailCreate(first, EEXIST);
    }
    // These three mean that O_TMPFILE is not supported here; other errors would stop a named file
    // too.
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        FailCreate(first, errno);

    // No unnamed files on this file system: created under the first free
    // name, without following a link, and removed again if it cannot be
    // written whole.
    for (int number = 1; number <= kMostNumbers; ++number) {
        const std::string name = NumberedName(aName, number);
        const std::string path = JoinPathFile({aFolder}, name);
        TUniqueFd file(::openat(folder.Get(), name.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file) {
            if (errno == EEXIST)
                continue;
            FailCreate(path, errno);
        }
        // The error is kept in its own variable, as unlinkat may change errno.
        if (const int error = WriteAndFlush(file.Get(), aBytes)) {
            ::unlinkat(folder.Get(), name.c_str(), 0);
            FailWrite(path, error);
        }
        SyncFolder(folder.Get());
        return path;
    }
    FailCreate(first, EEXIST);
}

} // namespace trovane
