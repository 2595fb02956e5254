/*
 * Collects folders by device and inode, so that several descriptors of one folder cost one flush.
 */
#include "foldersync.h"

#include "fscalls.h"
#include "pathresolve.h"

#include <sys/stat.h>

namespace trovane {

namespace {
constexpr size_t kMostFolders = 64;
} // namespace

void TFolderSyncs::Add(int aFolder)
{
    struct stat status {};
    if (::fstat(aFolder, &status) != 0)
        return;
    const auto key = std::make_pair(status.st_dev, status.st_ino);
    if (fFolders.count(key))
        return;
    // The 65th distinct folder first flushes and drops the 64 held, so the map never grows past
    // 64.
    if (fFolders.size() >= kMostFolders)
        SyncAll();
    if (TUniqueFd folder = OpenFolderForReading(aFolder))
        fFolders.emplace(key, std::move(folder));
}

void TFolderSyncs::SyncAll()
{
    for (auto& [key, folder] : fFolders)
        FsFsync(TStep::FolderSync, folder.Get());
    fFolders.clear();
}

} // namespace trovane
