#include "sys/tempfiles.h"

#include "sys/filelock.h"
#include "sys/pathresolve.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <random>
#include <set>
#include <utility>

namespace trovane {

namespace {

constexpr std::string_view kPrefix = ".trovane-";
constexpr std::string_view kSuffix = ".tmp";
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr size_t kRandomLength = 10;
constexpr int kNameAttempts = 100;

std::mutex gMutex;
std::set<std::pair<dev_t, ino_t>> gCleaned;

// The name is free to take: the entry a cleaner found is still the one it
// locked.
bool StillTheSame(int aFolder, const char* aName, int aFd)
{
    struct stat entry {};
    struct stat opened {};
    return ::fstatat(aFolder, aName, &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
           ::fstat(aFd, &opened) == 0 && entry.st_dev == opened.st_dev &&
           entry.st_ino == opened.st_ino;
}

} // namespace

std::string RandomLetters()
{
    // Reseeded in a forked child, so that parent and child pick apart.
    static std::mt19937_64 generator;
    static pid_t seededFor = 0;
    std::lock_guard lock(gMutex);
    if (seededFor != ::getpid()) {
        std::random_device device;
        generator.seed((static_cast<uint64_t>(device()) << 32) ^ device() ^
                       static_cast<uint64_t>(::getpid()));
        seededFor = ::getpid();
    }
    std::string letters;
    for (size_t i = 0; i < kRandomLength; ++i)
        letters += kLetters[generator() % kLetters.size()];
    return letters;
}

bool IsTemporaryName(std::string_view aName)
{
    if (aName.size() != kPrefix.size() + kRandomLength + kSuffix.size() ||
        aName.substr(0, kPrefix.size()) != kPrefix ||
        aName.substr(aName.size() - kSuffix.size()) != kSuffix)
        return false;
    for (char c : aName.substr(kPrefix.size(), kRandomLength))
        if (kLetters.find(c) == std::string_view::npos)
            return false;
    return true;
}

int CreateTemporary(TStep aStep, int aFolder, mode_t aMode, TTemporary& aTemp)
{
    aTemp.Name.clear();
    aTemp.Fd.Reset(FsOpenat(aStep, aFolder, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, aMode));
    if (aTemp.Fd) {
        TryLockFile(aTemp.Fd.Get(), LOCK_EX); // no one else can reach it yet
        return 0;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return errno;
    // The file system has no unnamed files: a named one, locked at once. A
    // cleaner in another process may see it in the moment before the lock
    // and remove it; then we take another name.
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = std::string(kPrefix) + RandomLetters() + std::string(kSuffix);
        TUniqueFd fd(FsOpenat(aStep, aFolder, name.c_str(),
                              O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, aMode));
        if (!fd) {
            if (errno == EEXIST)
                continue;
            return errno;
        }
        TryLockFile(fd.Get(), LOCK_EX); // fails only where there are no locks
        if (StillTheSame(aFolder, name.c_str(), fd.Get())) {
            aTemp.Fd = std::move(fd);
            aTemp.Name = name;
            return 0;
        }
    }
    return EEXIST;
}

namespace {

// Links or renames aTemp to aName in aFolder; 0, or -1 with errno.
int GiveName(TStep aStep, int aFolder, TTemporary& aTemp, const std::string& aName)
{
    if (!aTemp.Name.empty())
        return FsRenameat2(aStep, aFolder, aTemp.Name.c_str(), aFolder, aName.c_str(),
                           RENAME_NOREPLACE);
    // Through /proc for everyone; AT_EMPTY_PATH where /proc is missing (it
    // needs a capability ordinary users lack).
    const std::string self = "/proc/self/fd/" + std::to_string(aTemp.Fd.Get());
    int done = FsLinkat(aStep, AT_FDCWD, self.c_str(), aFolder, aName.c_str(), AT_SYMLINK_FOLLOW);
    if (done != 0 && errno != EEXIST && errno != ENOSPC && errno != EIO)
        done = FsLinkat(aStep, aTemp.Fd.Get(), "", aFolder, aName.c_str(), AT_EMPTY_PATH);
    return done;
}

} // namespace

int NameTemporary(TStep aStep, int aFolder, TTemporary& aTemp, std::string_view aPrefix,
                  std::string_view aSuffix)
{
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string name = std::string(aPrefix) + RandomLetters() + std::string(aSuffix);
        if (GiveName(aStep, aFolder, aTemp, name) == 0) {
            aTemp.Name = name;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int NameTemporaryAs(TStep aStep, int aFolder, TTemporary& aTemp, const std::string& aName)
{
    if (GiveName(aStep, aFolder, aTemp, aName) != 0)
        return errno;
    aTemp.Name = aName;
    return 0;
}

int RemoveStaleTemporaries(int aFolder)
{
    struct stat folder {};
    if (::fstat(aFolder, &folder) != 0)
        return 0;
    {
        std::lock_guard lock(gMutex);
        if (!gCleaned.insert({folder.st_dev, folder.st_ino}).second)
            return 0;
    }
    TUniqueFd listing = OpenFolderForReading(aFolder);
    if (!listing)
        return 0;
    DIR* entries = ::fdopendir(listing.Get());
    if (!entries)
        return 0;
    const int listingFd = listing.Release(); // closedir closes it
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        if (!IsTemporaryName(entry->d_name))
            continue;
        TUniqueFd fd(::openat(listingFd, entry->d_name,
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat status {};
        if (!fd || ::fstat(fd.Get(), &status) != 0 || !S_ISREG(status.st_mode))
            continue;
        // Held by a live process: in use. Otherwise its process is gone.
        if (!TryLockFile(fd.Get(), LOCK_EX))
            continue;
        if (StillTheSame(listingFd, entry->d_name, fd.Get()) &&
            ::unlinkat(listingFd, entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(entries);
    return removed;
}

void ForgetCleanedFolders()
{
    std::lock_guard lock(gMutex);
    gCleaned.clear();
}

} // namespace trovane
