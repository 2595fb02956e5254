#include "run/batchgroup.h"

#include "run/convert.h"
#include "sys/foldersync.h"
#include "sys/fscalls.h"
#include "replace/undo.h"

namespace trovane {

void CommitTogether(const std::vector<TStagedConversion*>& aFiles, TUndoRun* aUndo,
                    TFolderSyncs& aFolderSyncs, size_t aFirstFile)
{
    // The last checks, and the old contents kept for the way back, first:
    // one flush then makes durable the new contents and what was kept (on
    // a journalling file system one commit carries all of them, where a
    // flush before and another after would wait for two).
    std::vector<int> temporaries;
    std::vector<TStagedConversion*> flushed;
    if (aUndo)
        aUndo->DeferFlushes(true);
    for (TStagedConversion* file : aFiles) {
        file->Synced(0);
        file->PrepareCommit();
        if (const int fd = file->TemporaryFd(); fd >= 0) {
            temporaries.push_back(fd);
            flushed.push_back(file);
        }
    }
    if (aUndo)
        aUndo->DeferFlushes(false);

    // The new contents, flushed together, then what was kept for them,
    // before any file is replaced.
    const std::vector<int> errnos = FsFsyncTogether(TStep::TempSync, temporaries);
    for (size_t i = 0; i < flushed.size(); ++i)
        flushed[i]->Synced(errnos[i]);
    if (aUndo)
        if (const int error = aUndo->FlushDeferred())
            for (TStagedConversion* file : aFiles)
                file->KeptUnflushed(error);

    for (size_t i = 0; i < aFiles.size(); ++i) {
        aFolderSyncs.ForFile(aFirstFile + i);
        aFiles[i]->FinishCommit();
    }
}

} // namespace trovane
