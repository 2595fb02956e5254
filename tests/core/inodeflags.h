// Inode flags (chattr) for the tests: read and set by path, and a guard
// that takes immutable and append-only off again, so that a test's folder
// can always be removed.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <utility>

namespace testutil {

// The flags of aPath; none where its file system keeps none.
inline std::optional<int> InodeFlags(const std::string& aPath)
{
    const int fd = ::open(aPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    int flags = 0;
    const bool got = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    ::close(fd);
    return got ? std::optional<int>(flags) : std::nullopt;
}

// Makes the flags of aMask that aPath carries exactly aFlags; the rest stay.
// False where the file system or our privileges do not allow it.
inline bool SetInodeFlags(const std::string& aPath, int aFlags, int aMask)
{
    const int fd = ::open(aPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (set) {
        flags = (flags & ~aMask) | aFlags;
        set = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return set;
}

// Takes immutable and append-only off aPath when it goes.
class UnlockedAtEnd {
public:
    explicit UnlockedAtEnd(std::string aPath) : fPath(std::move(aPath)) {}
    ~UnlockedAtEnd() { SetInodeFlags(fPath, 0, FS_IMMUTABLE_FL | FS_APPEND_FL); }
    UnlockedAtEnd(const UnlockedAtEnd&) = delete;
    UnlockedAtEnd& operator=(const UnlockedAtEnd&) = delete;

private:
    std::string fPath;
};

} // namespace testutil
