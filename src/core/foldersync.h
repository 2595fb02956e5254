// Folders whose flush a batch run leaves to its end. A rename is durable
// only once its folder is flushed; a run over many files in one folder pays
// that flush once, before its report says that the files were converted.
#pragma once

#include "uniquefd.h"

#include <sys/types.h>

#include <map>
#include <utility>

namespace trovane {

class TFolderSyncs {
public:
    TFolderSyncs() = default;
    ~TFolderSyncs() { SyncAll(); }
    TFolderSyncs(const TFolderSyncs&) = delete;
    TFolderSyncs& operator=(const TFolderSyncs&) = delete;

    // Remembers the folder aFolder (a descriptor of it, which may go) to be
    // flushed later. Past a few dozen folders they are flushed at once, so
    // that no run holds more descriptors than that.
    void Add(int aFolder);
    // Flushes every folder remembered, once each. Some file systems cannot
    // flush a folder; a rename stands all the same there.
    void SyncAll();

private:
    std::map<std::pair<dev_t, ino_t>, TUniqueFd> fFolders;
};

} // namespace trovane
