/*
 * Walks a folder tree depth first and hands the path of each matching regular file to a callback.
 * WalkFolder opens the starting folder, and TWalk::Folder lists it, sorts the names and calls
 * itself for subfolders, opening each relative to its parent's descriptor. All levels share Seen,
 * which keeps a folder from being walked twice, and Stopped, which carries a callback's false up
 * through every level.
 */
#include "sys/folderwalk.h"

#include "base/errors.h"
#include "base/uniquefd.h"

#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <utility>

namespace trovane {

namespace {

using TFolderId = std::pair<dev_t, ino_t>;

struct TWalk {
    const TWalkOptions& Options;
    const std::function<bool(const std::string&)>& Found;
    const std::function<void(const TWalkProblem&)>& Problem;
    std::set<TFolderId> Seen;
    bool Stopped = false;

    void Tell(const std::string& aFolder, int aErrno) const
    {
        if (Problem)
            Problem({aFolder, Exception({}, aErrno).Reason()});
    }

    bool Included(const char* aName) const
    {
        // Matching is case-sensitive and a star also takes a leading dot: "*.srt" matches "a.srt"
        // and ".a.srt" but not "a.SRT".
        return Options.Include.empty() ||
               std::any_of(Options.Include.begin(), Options.Include.end(),
                           [aName](const std::string& aPattern) {
                               return ::fnmatch(aPattern.c_str(), aName, 0) == 0;
                           });
    }

    // Walks the folder open at aFd, named aPath; takes aFd over.
    void Folder(TUniqueFd aFd, const std::string& aPath)
    {
        struct stat status {};
        if (::fstat(aFd.Get(), &status) != 0 || !Seen.insert({status.st_dev, status.st_ino}).second)
            return;
        DIR* folder = ::fdopendir(aFd.Get());
        if (!folder) {
            Tell(aPath, errno);
            return;
        }
        // Released only once fdopendir has succeeded; on the failure path above aFd still owns the
        // descriptor and closes it. The number stays usable for fstatat and openat until closedir.
        const int fd = aFd.Release(); // closedir closes it
        std::vector<std::pair<std::string, unsigned char>> entries;
        // readdir returns null both at the end and on an error, and only errno tells them apart,
        // so it is cleared before each call.
        errno = 0;
        while (const dirent* entry = ::readdir(folder)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                entries.emplace_back(entry->d_name, entry->d_type);
            errno = 0;
        }
        if (errno != 0)
            Tell(aPath, errno); // what was read is walked all the same
        // Order is by byte value, so "B.txt" comes before "a.txt".
        std::sort(entries.begin(), entries.end());
        // "films" becomes "films/", while "/" stays as it is, so paths get no doubled slash.
        const std::string prefix = aPath.empty() || aPath.back() != '/' ? aPath + '/' : aPath;
        for (const auto& [name, type] : entries) {
            if (Stopped)
                break;
            bool isFolder = type == DT_DIR;
            bool isFile = type == DT_REG;
            if (type == DT_UNKNOWN || type == DT_LNK) {
                // A link counts as what it leads to, but a folder is never
                // entered through one.
                struct stat entryStatus {};
                if (::fstatat(fd, name.c_str(), &entryStatus, 0) != 0)
                    continue; // a dangling link: nothing to convert
                isFile = S_ISREG(entryStatus.st_mode);
                isFolder = type == DT_UNKNOWN && S_ISDIR(entryStatus.st_mode);
                // The look above followed links, so where the type was unknown a link to a folder
                // still passes for a folder; this second look at the entry itself rules it out.
                if (type == DT_UNKNOWN && isFolder) {
                    struct stat own {};
                    isFolder = ::fstatat(fd, name.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 &&
                               S_ISDIR(own.st_mode);
                }
            }
            if (isFile) {
                if (Included(name.c_str()) && !Found(prefix + name))
                    Stopped = true;
            } else if (isFolder && Options.Subfolders && !IsSkippedFolderName(name)) {
                TUniqueFd sub(
                    ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
                if (!sub) {
                    if (errno != ELOOP && errno != ENOTDIR) // it became a link meanwhile
                        Tell(prefix + name, errno);
                    continue;
                }
                // The folder stream here stays open during the call, so a walk holds one
                // descriptor for each level of depth.
                Folder(std::move(sub), prefix + name);
            }
        }
        ::closedir(folder);
    }
};

} // namespace

// Asked only about subfolders met on the way, so a hidden folder given to WalkFolder itself is
// still walked.
bool IsSkippedFolderName(const std::string& aName)
{
    return !aName.empty() && aName[0] == '.';
}

bool WalkFolder(const std::string& aFolder, const TWalkOptions& aOptions,
                const std::function<bool(const std::string&)>& aFound,
                const std::function<void(const TWalkProblem&)>& aProblem)
{
    TWalk walk{aOptions, aFound, aProblem, {}};
    // The folder named may itself be a link: the user named it.
    TUniqueFd fd(::open(aFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd) {
        walk.Tell(aFolder, errno);
        return false;
    }
    // The result is true even when the callback ended the walk early.
    walk.Folder(std::move(fd), aFolder);
    return true;
}

} // namespace trovane
