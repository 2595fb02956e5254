// A batch's files committed by groups: each file of a group, in list
// order, gets its last checks and its old content kept for the way back;
// then the new contents, each written beside its file and not yet flushed,
// are flushed together (the disk writes them back at once rather than one
// after another), and what was kept once for the group; then each file
// takes its place. A file is put in place only once its own new content
// and what was kept of it are durable; a failure at any step fails that
// file alone and leaves it as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace trovane {

class TFolderSyncs;
class TStagedConversion;
class TUndoRun;

// A group ends at this many files, or at this many bytes read, whichever
// comes first: a group holds three descriptors per file, and its flush
// waits for all of them.
inline constexpr size_t kGroupFiles = 64;
inline constexpr int64_t kGroupBytes = int64_t(8) << 20;

// Commits aFiles (staged, in list order; failed ones are let be), the
// first numbered aFirstFile for aFolderSyncs, whose flush after the renames
// is left to the caller. With aUndo, what the files replace is kept there.
void CommitTogether(const std::vector<TStagedConversion*>& aFiles, TUndoRun* aUndo,
                    TFolderSyncs& aFolderSyncs, size_t aFirstFile);

} // namespace trovane
