// The record of a rewrite in place. It is kept with the staged new content
// and a copy of the old content in the rewrite's journal (journal.h) until
// the rewrite is complete, so that a run after a kill or a power loss can
// finish the rewrite; and it holds enough to prove first that the file
// holds nothing but an interrupted copy, so that a file that changed since
// is never written over.
//
// A journal is the new content, the old content after it, then the record
// and a trailer that finds the record from the end. Records of the first
// version, left in the state folder by older versions, hold no old content.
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
    uint64_t Version = 2;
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

    // The run whose way back the old content is kept for (undo.h), and its
    // entry there; empty where none.
    std::string UndoRun;
    uint64_t UndoEntry = 0;

    // Where the old content starts in the journal, and where the record
    // starts: the new content comes first, the old one (where kept) after.
    uint64_t OldOffset() const { return NewSize; }
    bool OldKept() const { return Version >= 2; }
    uint64_t RecordOffset() const { return NewSize + (OldKept() ? OldSize : 0); }

    // The bytes appended after the staged contents: the record and a trailer
    // that finds it from the end of the journal.
    std::string Serialize() const;
};

// Reads the record at the end of a staging file; false when the file holds
// no complete, intact record.
bool ReadRecord(int aStaging, TRewriteRecord& aRecord);

// Hashes the old content of aFile for aRecord (OldHashes, BoundaryHash),
// given the staged new content in aStaging, and copies it into aStaging
// after the new content. Returns 0 or an errno (ESTALE where the file is
// shorter than recorded).
int KeepOldContent(int aFile, int aStaging, TRewriteRecord& aRecord);

// Whether aFile holds an interrupted copy of aRecord's rewrite (see above).
// Returns 0 when it does, ESTALE when it does not, another errno when it
// cannot be read.
int CheckInterruptedCopy(int aFile, const TRewriteRecord& aRecord);

// Whether aFile holds exactly the new content of aRecord (size and every
// block). Returns 0 when it does, ESTALE when it does not, another errno
// when it cannot be read.
int CheckNewContent(int aFile, const TRewriteRecord& aRecord);

// Watches a copy: called with aWrote false before each write to the file
// (0 to go on, or an errno to stop with), with aWrote true after it (the
// file as the copy left it), and once more at the end.
using TCopyWatch = int (*)(void* aContext, bool aWrote);

// Copies the staged new content over aFile, cuts it to the new size and
// flushes it; aWatch, where given, is asked around every write. Returns 0
// or an errno.
int CopyStagedContent(int aStaging, int aFile, uint64_t aNewSize, TCopyWatch aWatch = nullptr,
                      void* aContext = nullptr);

} // namespace trovane
