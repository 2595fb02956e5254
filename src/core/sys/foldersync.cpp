/*
 * Flushes folders to disk, at once or gathered for later. Add files the current file's number
 * under its folder, and SyncAll flushes each folder once and turns a failed flush into one entry
 * for each of its files. Failures of an early flush wait in fFailures until the next SyncAll takes
 * them out.
 */
#include "sys/foldersync.h"

#include "sys/fscalls.h"
#include "base/l10n.h"
#include "sys/pathresolve.h"

#include <sys/stat.h>

#include <cerrno>

namespace trovane {

namespace {
constexpr size_t kMostFolders = 64;
} // namespace

int FlushFolder(int aFolder)
{
    int result = 0;
    do
        result = FsFsync(TStep::FolderSync, aFolder);
    while (result != 0 && errno == EINTR);
    if (result == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    return errno;
}

EWriteError FolderFlushError(const std::string& aPath, int aErrno)
{
    return EWriteError(
        FileErrorMessage("Cannot flush the folder of file", aPath, aErrno), aErrno,
        Printf(_("cannot flush its folder: %s"), Exception({}, aErrno).Reason().c_str()));
}

void TFolderSyncs::Add(int aFolder)
{
    struct stat status {};
    if (::fstat(aFolder, &status) != 0)
        return;
    // Device and inode identify the folder, so different descriptors of it share one entry and one
    // flush.
    const auto key = std::make_pair(status.st_dev, status.st_ino);
    if (const auto known = fFolders.find(key); known != fFolders.end()) {
        known->second.Files.push_back(fFile);
        return;
    }
    // With 64 folders held, the 65th has them all flushed and the map emptied before it goes in.
    if (fFolders.size() >= kMostFolders)
        fFailures = SyncAll(); // kept, with those before, for the next SyncAll
    if (TUniqueFd folder = OpenFolderForReading(aFolder))
        fFolders.emplace(key, TFolder{std::move(folder), {fFile}});
}

std::vector<TFolderFlushFailure> TFolderSyncs::SyncAll()
{
    std::vector<TFolderFlushFailure> failures = std::move(fFailures);
    fFailures.clear();
    for (auto& [key, folder] : fFolders)
        if (const int error = FlushFolder(folder.Fd.Get()))
            for (const size_t file : folder.Files)
                failures.push_back({file, error});
    fFolders.clear();
    return failures;
}

} // namespace trovane
