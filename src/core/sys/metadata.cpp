#include "sys/metadata.h"

#include "sys/fscalls.h"

#include <attr/libattr.h>
#include <linux/fs.h>
#include <sys/acl.h>
#include <sys/ioctl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace trovane {

namespace {

bool NoSupport(int aErrno)
{
    return aErrno == ENOTSUP || aErrno == EOPNOTSUPP || aErrno == ENOSYS;
}

// ACLs travel as an ACL (system.posix_acl_access); other system.*
// attributes belong to the file system, not to the file.
bool IsOwnAttribute(const char* aName)
{
    return std::strncmp(aName, "system.", 7) != 0;
}

int CopyAttributeFilter(const char* aName, struct error_context*)
{
    return IsOwnAttribute(aName) ? 1 : 0;
}

// The names of aFd's extended attributes; false with errno on failure.
bool AttributeNames(int aFd, std::vector<std::string>& aNames)
{
    aNames.clear();
    for (;;) {
        const ssize_t size = ::flistxattr(aFd, nullptr, 0);
        if (size < 0)
            return NoSupport(errno);
        std::vector<char> list(static_cast<size_t>(size) + 1);
        const ssize_t got = ::flistxattr(aFd, list.data(), list.size() - 1);
        if (got < 0 && errno == ERANGE)
            continue; // grew meanwhile
        if (got < 0)
            return false;
        for (size_t at = 0; at < static_cast<size_t>(got); at += std::strlen(&list[at]) + 1)
            aNames.emplace_back(&list[at]);
        return true;
    }
}

int CopyAcl(int aFrom, int aTo)
{
    if (FsStep(TStep::TempAcl) != 0)
        return errno;
    acl_t acl = ::acl_get_fd(aFrom);
    if (!acl)
        return NoSupport(errno) ? 0 : errno; // none on this file system: the mode says all
    // A file without extended entries gives the three entries of its mode;
    // setting those removes whatever the new file inherited.
    const int set = ::acl_set_fd(aTo, acl);
    const int error = errno;
    ::acl_free(acl);
    return set == 0 ? 0 : error;
}

int CopyAttributes(int aFrom, int aTo)
{
    if (FsStep(TStep::TempXattr) != 0)
        return errno;
    std::vector<std::string> from;
    std::vector<std::string> to;
    if (!AttributeNames(aFrom, from) || !AttributeNames(aTo, to))
        return errno;
    const std::set<std::string> wanted(from.begin(), from.end());
    for (const std::string& name : to)
        if (IsOwnAttribute(name.c_str()) && !wanted.count(name) &&
            ::fremovexattr(aTo, name.c_str()) != 0 && errno != ENODATA)
            return errno;
    if (from.empty())
        return 0;
    if (::attr_copy_fd(nullptr, aFrom, nullptr, aTo, CopyAttributeFilter, nullptr) != 0)
        return errno ? errno : EPERM;
    return 0;
}

// The inode flags that belong to a file and that its owner may set
// (chattr). Left out: what the file system keeps for itself (extents,
// inline data, an index, huge file ...), folder-only flags, and immutable
// and append-only, which would keep the new content from being written
// (a file that has them is refused before it gets here).
constexpr int kFileFlags = FS_SECRM_FL | FS_UNRM_FL | FS_COMPR_FL | FS_SYNC_FL | FS_NODUMP_FL |
                           FS_NOATIME_FL | FS_NOCOMP_FL | FS_JOURNAL_DATA_FL | FS_NOTAIL_FL |
                           FS_NOCOW_FL | FS_DAX_FL;

// The errors of FS_IOC_GETFLAGS on a file system that keeps no flags.
bool NoFlags(int aErrno)
{
    return aErrno == ENOTTY || NoSupport(aErrno);
}

// Reads aFd's flags into aFlags: 0, or -1 with errno. (The ioctl takes an
// int, whatever its number says.)
int GetFlags(int aFd, int& aFlags)
{
    return ::ioctl(aFd, FS_IOC_GETFLAGS, &aFlags);
}

int CopyFlags(int aFrom, int aTo)
{
    if (FsStep(TStep::TempFlags) != 0)
        return errno;
    int from = 0;
    if (GetFlags(aFrom, from) != 0)
        return NoFlags(errno) ? 0 : errno;
    const int wanted = from & kFileFlags;
    // The new file may have inherited flags from its folder that the old
    // one does not carry: they go, as an inherited ACL does.
    int to = 0;
    if (GetFlags(aTo, to) != 0)
        return wanted == 0 && NoFlags(errno) ? 0 : errno;
    if ((to & kFileFlags) == wanted)
        return 0;
    // Its own flags (extents ...) go back as they are.
    int set = (to & ~kFileFlags) | wanted;
    if (::ioctl(aTo, FS_IOC_SETFLAGS, &set) != 0)
        return errno;
    // A file system may drop what it does not keep, rather than refuse it.
    if (GetFlags(aTo, to) != 0)
        return errno;
    return (to & kFileFlags) == wanted ? 0 : EOPNOTSUPP;
}

} // namespace

int CopyMetadata(int aFrom, const struct stat& aFromStatus, int aTo)
{
    // First, while the new file is empty: some flags (no copy-on-write,
    // compression) take only on a file without content.
    if (const int error = CopyFlags(aFrom, aTo))
        return error;
    struct stat to {};
    if (::fstat(aTo, &to) != 0)
        return errno;
    if ((to.st_uid != aFromStatus.st_uid || to.st_gid != aFromStatus.st_gid) &&
        FsFchown(TStep::TempOwner, aTo, aFromStatus.st_uid, aFromStatus.st_gid) != 0)
        return errno; // a new file could not belong to the old owner
    if (const int error = CopyAcl(aFrom, aTo))
        return error;
    if (const int error = CopyAttributes(aFrom, aTo))
        return error;
    // Last: fchown may clear the set-user-ID bits, and an ACL sets the rest.
    const mode_t mode = aFromStatus.st_mode & 07777;
    if (FsFchmod(TStep::TempMode, aTo, mode) != 0)
        return errno;
    // The system drops what it will not grant (a set-group-ID bit for a
    // group we are not in): such a file is better kept than copied.
    if (::fstat(aTo, &to) != 0)
        return errno;
    if ((to.st_mode & 07777) != mode || to.st_uid != aFromStatus.st_uid ||
        to.st_gid != aFromStatus.st_gid)
        return EPERM;
    return 0;
}

} // namespace trovane
