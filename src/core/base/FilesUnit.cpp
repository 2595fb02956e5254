/*
 * Examines paths, joins them, creates folders and works out where the program and its lasting
 * state live. UserStateFolder only computes a path; creating it is left to MakeFolders. JoinPath
 * supplies the separators for the state path.
 */
#include "base/FilesUnit.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace trovane {

int64_t GetFileSize64(const std::string& aName)
{
    struct stat status {};
    if (stat(aName.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return -1;
    return static_cast<int64_t>(status.st_size);
}

TPathKind PathKind(const std::string& aPath)
{
    struct stat status {};
    if (::stat(aPath.c_str(), &status) != 0)
        return TPathKind::None;
    return S_ISDIR(status.st_mode) ? TPathKind::Folder : TPathKind::Other;
}

std::string ExecutableFolder()
{
    char path[PATH_MAX];
    // readlink writes no terminating null, so the string below is built from the returned length.
    const ssize_t size = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (size <= 0)
        return {};
    const std::string executable(path, static_cast<size_t>(size));
    const size_t slash = executable.rfind('/');
    // For a program directly in the root folder, cutting at the slash would leave an empty string,
    // which means failure here.
    return slash == 0 ? "/" : executable.substr(0, slash);
}

bool IsInstalledProgramFolder(const std::string& aFolder)
{
    const size_t slash = aFolder.rfind('/');
    // The last part must be exactly "bin": /usr/bin passes and leads to a look for /usr/share,
    // while /usr/bin/ with a closing slash does not.
    if (slash == std::string::npos || aFolder.compare(slash + 1, std::string::npos, "bin") != 0)
        return false;
    return IsFolder(aFolder.substr(0, slash) + "/share");
}

namespace {

// Whether root would be writing into another user's folder there: a folder
// of root's own in a user's home would keep the user's own runs out of it.
bool OthersFolder(const char* aPath)
{
    if (::geteuid() != 0)
        return false;
    struct stat status {};
    // A folder that does not exist yet counts as nobody else's.
    return ::stat(aPath, &status) == 0 && status.st_uid != 0;
}

} // namespace

std::string UserStateFolder()
{
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    // Root run with a user's variables (sudo) keeps its state in its own
    // home, not in theirs.
    if ((state && *state == '/' && OthersFolder(state)) ||
        (!(state && *state == '/') && home && *home == '/' && OthersFolder(home))) {
        // The home comes from the password database because HOME may still be the user's. If no
        // absolute path is found there, both pointers are null and the result is empty.
        const passwd* root = ::getpwuid(0);
        state = nullptr;
        home = root && root->pw_dir && *root->pw_dir == '/' ? root->pw_dir : nullptr;
    }
    if (state && *state == '/')
        return JoinPathFile({state}, "trovane");
    if (home && *home == '/')
        return JoinPathFile({home, ".local", "state"}, "trovane");
    return {};
}

int MakeFolders(const std::string& aFolder)
{
    // Starting at 1 skips a leading slash: "/a/b" makes "/a", then "/a/b". The last round finds no
    // slash, and substr with npos takes the whole path.
    for (size_t slash = aFolder.find('/', 1);; slash = aFolder.find('/', slash + 1)) {
        const std::string part = aFolder.substr(0, slash);
        // An existing part is no error, so repeated calls and runs side by side both get through.
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
        if (slash == std::string::npos)
            return 0;
    }
}

std::string JoinPath(const std::vector<std::string>& aParts)
{
    std::string path;
    for (const std::string& part : aParts) {
        path += part;
        // Adds a slash only where one is missing: "/usr" and "share/" give "/usr/share/". The
        // empty test guards back().
        if (path.empty() || path.back() != '/')
            path += '/';
    }
    return path;
}

std::string JoinPathFile(const std::vector<std::string>& aParts, const std::string& aName)
{
    return JoinPath(aParts) + aName;
}

} // namespace trovane
