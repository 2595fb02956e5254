#include "batchgroup.h"

#include "convert.h"
#include "foldersync.h"
#include "fscalls.h"
#include "undo.h"

namespace trovane {

void CommitTogether(const std::vector<TStagedConversion*>& aFiles, TUndoRun* aUndo,
                    TFolderSyncs& aFolderSyncs, size_t aFirstFile)
{
    // The new contents, flushed together.
    std::vector<int> temporaries;
    std::vector<TStagedConversion*> flushed;
    for (TStagedConversion* file : aFiles)
        if (const int fd = file->TemporaryFd(); fd >= 0) {
            temporaries.push_back(fd);
            flushed.push_back(file);
        }
    const std::vector<int> errnos = FsFsyncTogether(TStep::TempSync, temporaries);
    for (size_t i = 0; i < flushed.size(); ++i)
        flushed[i]->Synced(errnos[i]);

    // The last checks, and the old contents kept: one flush of the run's
    // record and folder for the group, before any file is replaced.
    if (aUndo)
        aUndo->DeferFlushes(true);
    for (TStagedConversion* file : aFiles)
        file->PrepareCommit();
    if (aUndo) {
        aUndo->DeferFlushes(false);
        if (const int error = aUndo->FlushDeferred())
            for (TStagedConversion* file : aFiles)
                file->KeptUnflushed(error);
    }

    for (size_t i = 0; i < aFiles.size(); ++i) {
        aFolderSyncs.ForFile(aFirstFile + i);
        aFiles[i]->FinishCommit();
    }
}

} // namespace trovane
