// The record of a rewrite in place. It is kept with the staged new content
// in the state folder until the rewrite is complete, so that a run after a
// kill or a power loss can finish the rewrite; and it holds enough to prove
// first that the file holds nothing but an interrupted copy, so that a file
// that changed since is never written over.
//
// The proof is by content, block by block (4 KiB, which the system writes
// whole): each block of the file must be the old block or the new one. A
// kill leaves the new content up to some block and the old after it; a
// power loss may keep any mix of blocks; both pass. A block may also read as
// its old bytes followed by zeros up to the file's end (room past the old
// end, reserved or added, not yet written), and the block at the new end of
// a shrinking file may hold the new bytes followed by the old ones until the
// file is cut.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trovane {

constexpr size_t kRewriteBlock = 4096;

// Hashes of the consecutive blocks of a byte stream fed in pieces.
class TBlockHasher {
public:
    void Feed(const char* aData, size_t aSize);
    void Reset();
    // The hashes, the last (short) block included.
    std::vector<uint64_t> Finish();

private:
    std::vector<uint64_t> fHashes;
    std::string fPartial;
};

uint64_t BlockHash(const char* aData, size_t aSize);

struct TRewriteRecord {
    std::string Path; // the file's path when the rewrite began
    uint64_t Device = 0;
    uint64_t Inode = 0;
    uint64_t OldSize = 0;
    uint64_t NewSize = 0;
    std::vector<uint64_t> OldHashes;
    std::vector<uint64_t> NewHashes;
    // For a shrinking file whose new end is inside a block: the hash of that
    // block as the copy leaves it before the cut (new bytes, then old).
    uint64_t BoundaryHash = 0;

    // The bytes appended after the staged content: the record and a trailer
    // that finds it from the end of the staging file.
    std::string Serialize() const;
};

// Reads the record at the end of a staging file; false when the file holds
// no complete, intact record.
bool ReadRecord(int aStaging, TRewriteRecord& aRecord);

// Hashes the old content of aFile for aRecord (OldHashes, BoundaryHash),
// given the staged new content in aStaging. Returns 0 or an errno.
int HashOldContent(int aFile, int aStaging, TRewriteRecord& aRecord);

// Whether aFile holds an interrupted copy of aRecord's rewrite (see above).
// Returns 0 when it does, ESTALE when it does not, another errno when it
// cannot be read.
int CheckInterruptedCopy(int aFile, const TRewriteRecord& aRecord);

// Copies the staged new content over aFile, cuts it to the new size and
// flushes it. Returns 0 or an errno.
int CopyStagedContent(int aStaging, int aFile, uint64_t aNewSize);

} // namespace trovane
