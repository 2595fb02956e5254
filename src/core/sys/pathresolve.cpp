/*
 * Turns a path into an open folder plus the name of an entry in it, and an open folder back into a
 * path. ResolvePath splits the path, opens the folder part, looks at the entry without following
 * it, and starts over with the target while the entry is a symbolic link. FolderPath asks /proc
 * and climbs to the root through ".." where the answer would be too long.
 */
#include "sys/pathresolve.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <climits>

namespace trovane {

namespace {

constexpr int kMostLinks = 40; // as the system's own limit (ELOOP)

struct TSplitPath {
    std::string Folder;
    std::string Name;
};

// The folder part and the last entry of a path.
TSplitPath SplitPath(const std::string& aPath)
{
    // "a/b" gives "a" and "b", "/b" gives "/" and "b", a bare "b" gives "." and "b".
    const size_t slash = aPath.rfind('/');
    if (slash == std::string::npos)
        return {std::string(1, '.'), aPath};
    if (slash + 1 == aPath.size())
        return {aPath, std::string(1, '.')}; // "dir/": the folder itself
    return {slash == 0 ? std::string(1, '/') : aPath.substr(0, slash), aPath.substr(slash + 1)};
}

} // namespace

int ResolvePath(const std::string& aPath, TFileSpot& aSpot, struct stat& aStatus)
{
    if (aPath.empty())
        return ENOENT;
    std::string path = aPath;
    TUniqueFd base; // the folder a relative link target starts from
    for (int links = 0;; ++links) {
        const TSplitPath split = SplitPath(path);
        const std::string& name = split.Name;
        TUniqueFd opened(::openat(base ? base.Get() : AT_FDCWD, split.Folder.c_str(),
                                  O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!opened)
            return errno;
        // Filled before the entry is looked up, so that with ENOENT the caller still has the
        // folder and the name.
        aSpot.Folder = std::move(opened);
        aSpot.Name = name;
        if (::fstatat(aSpot.Folder.Get(), name.c_str(), &aStatus, AT_SYMLINK_NOFOLLOW) != 0)
            return errno;
        if (!S_ISLNK(aStatus.st_mode))
            return 0;
        // Checked before following: 40 links are followed, the 41st fails.
        if (links == kMostLinks)
            return ELOOP;
        char target[PATH_MAX];
        const ssize_t size = ::readlinkat(aSpot.Folder.Get(), name.c_str(), target, sizeof target);
        if (size < 0)
            return errno;
        // readlinkat cuts a long target without an error, so a full buffer may hold only part of
        // one.
        if (size == 0 || static_cast<size_t>(size) == sizeof target)
            return size == 0 ? ENOENT : ENAMETOOLONG;
        path.assign(target, static_cast<size_t>(size));
        // For /a/l pointing to ../b/f, the open /a becomes the base and the next round opens ../b
        // from it.
        if (path[0] == '/')
            base.Reset();
        else
            base = std::move(aSpot.Folder);
    }
}

namespace {

// The path of a folder too deep for the system to tell at once: its name in
// its parent, found by its inode, and so on up to the root.
std::string PathByWalkingUp(int aFolder)
{
    std::string path;
    TUniqueFd here(::openat(aFolder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    for (int depth = 0; here && depth < 4096; ++depth) {
        struct stat self {};
        if (::fstat(here.Get(), &self) != 0)
            return {};
        TUniqueFd parent(::openat(here.Get(), "..", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        struct stat up {};
        if (!parent || ::fstat(parent.Get(), &up) != 0)
            return {};
        if (up.st_dev == self.st_dev && up.st_ino == self.st_ino)
            return path.empty() ? "/" : path; // the root
        // closedir closes the stream's descriptor, so it gets a duplicate: parent is still needed
        // for fstatat and the next step up.
        DIR* entries = ::fdopendir(::dup(parent.Get()));
        if (!entries)
            return {};
        std::string name;
        while (const dirent* entry = ::readdir(entries)) {
            struct stat child {};
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0 &&
                ::fstatat(parent.Get(), entry->d_name, &child, AT_SYMLINK_NOFOLLOW) == 0 &&
                child.st_dev == self.st_dev && child.st_ino == self.st_ino) {
                name = entry->d_name;
                break;
            }
        }
        ::closedir(entries);
        if (name.empty())
            return {};
        // Built from the end: for /a/b first "/b", then "/a/b".
        path = "/" + name + path;
        here = std::move(parent);
    }
    return {};
}

} // namespace

std::string FolderPath(int aFolder)
{
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(aFolder);
    const ssize_t size = ::readlink(link.c_str(), path, sizeof path);
    if (size < 0 && errno == ENAMETOOLONG)
        return PathByWalkingUp(aFolder);
    // A full buffer may hold a path that was cut, so it counts as unknown.
    if (size <= 0 || static_cast<size_t>(size) == sizeof path || path[0] != '/')
        return {};
    return std::string(path, static_cast<size_t>(size));
}

TUniqueFd OpenFolderForReading(int aFolder)
{
    return TUniqueFd(::openat(aFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

} // namespace trovane
