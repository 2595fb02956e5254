// Folders whose flush a batch run leaves to its end. A rename is durable
// only once its folder is flushed; a run over many files in one folder pays
// that flush once, before its report says that the files were converted,
// and a flush that fails fails every file renamed into that folder.
#pragma once

#include "base/errors.h"
#include "base/uniquefd.h"

#include <sys/types.h>

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace trovane {

// Flushes the folder aFolder (a descriptor that may read it). Returns 0, or
// the errno of a flush that failed; a file system that cannot flush a
// folder at all (EINVAL, EROFS) is no failure: a rename stands there all
// the same.
int FlushFolder(int aFolder);

// What a file renamed into a folder whose flush failed (aErrno) fails with:
// "cannot flush its folder: input/output error".
EWriteError FolderFlushError(const std::string& aPath, int aErrno);

// A file renamed into a folder whose flush failed: its number (ForFile) and
// the flush's errno.
struct TFolderFlushFailure {
    size_t File = 0;
    int Errno = 0;
};

class TFolderSyncs {
public:
    TFolderSyncs() = default;
    ~TFolderSyncs() { static_cast<void>(SyncAll()); }
    TFolderSyncs(const TFolderSyncs&) = delete;
    TFolderSyncs& operator=(const TFolderSyncs&) = delete;

    // The file the next renames are for: a number of the caller's, which
    // SyncAll gives back should their folder's flush fail.
    void ForFile(size_t aFile) { fFile = aFile; }
    // Remembers the folder aFolder (a descriptor of it, which may go) to be
    // flushed later, for the current file. Past a few dozen folders they
    // are flushed at once, so that no run holds more descriptors than that.
    void Add(int aFolder);
    // Flushes every folder remembered, once each. Returns the files renamed
    // into a folder whose flush failed, this time or in an early flush of
    // Add's, in the order of their folders' flushes.
    [[nodiscard]] std::vector<TFolderFlushFailure> SyncAll();

private:
    struct TFolder {
        TUniqueFd Fd;
        std::vector<size_t> Files;
    };
    std::map<std::pair<dev_t, ino_t>, TFolder> fFolders;
    std::vector<TFolderFlushFailure> fFailures;
    size_t fFile = 0;
};

} // namespace trovane
