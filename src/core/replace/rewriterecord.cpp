/*
 * Writes and reads back the record that lets a rewrite in place be finished after an interruption,
 * and does the copy itself. KeepOldContent hashes the old file and sets its bytes behind the
 * staged new ones, and Serialize turns the filled record into bytes for the journal's end. On
 * recovery ReadRecord finds that record again, CheckInterruptedCopy proves the file is a mix of
 * old and new blocks, and only then may CopyStagedContent write over it. Sizes, offsets and hash
 * lists all rest on blocks of kRewriteBlock bytes, so the writing and reading sides must change
 * together.
 */
#include "replace/rewriterecord.h"

#include "sys/fscalls.h"

#include <sys/stat.h>
#include <unistd.h>

// xxHash compiled in, as its header offers: one library fewer to load and
// relocate at every start, for a function only a rewrite in place calls.
#define XXH_INLINE_ALL
#include <xxhash.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace trovane {

namespace {

// Fifteen characters and the closing NUL fill the array; all 16 bytes are written and compared.
constexpr char kMagic[16] = "TROVANE-REWRITE";
constexpr char kTrailerMagic[8] = {'T', 'R', 'O', 'V', 'E', 'N', 'D', '1'};
constexpr uint32_t kVersion = 2;
constexpr uint32_t kFirstVersion = 1;
// Three 8-byte numbers (offset, length, hash) and the 8-byte magic: 24 + 8 = 32. It must match
// what Serialize appends, since ReadRecord looks exactly this far back from the end.
constexpr size_t kTrailerSize = 32;
// Checked before a buffer of the recorded length is allocated; it also keeps the sum of offset,
// length and trailer size in ReadRecord from wrapping.
constexpr uint64_t kMostRecordBytes = uint64_t(1) << 32;
constexpr size_t kCopyChunk = 256 * kRewriteBlock; // 1 MiB, whole blocks

// Rounds up, so a short last block counts: 0 bytes give 0 blocks, 4096 give 1 and 4097 give 2.
uint64_t BlockCount(uint64_t aSize)
{
    return (aSize + kRewriteBlock - 1) / kRewriteBlock;
}

// The length of block aIndex of a file of aSize bytes (0 past its end).
size_t BlockLength(uint64_t aSize, uint64_t aIndex)
{
    // For 10000 bytes, block 2 begins at 8192 and is 1808 long, while block 3 begins at 12288 and
    // gives 0. Testing begin first keeps the unsigned subtraction from wrapping.
    const uint64_t begin = aIndex * kRewriteBlock;
    return begin >= aSize ? 0
                          : static_cast<size_t>(std::min<uint64_t>(kRewriteBlock, aSize - begin));
}

// True where the cut falls inside a block. Shrinking 10000 bytes to 5000 leaves block 1, until the
// cut, with 904 new bytes followed by 3192 old ones, which matches neither hash list.
bool HasBoundary(const TRewriteRecord& aRecord)
{
    return aRecord.NewSize < aRecord.OldSize && aRecord.NewSize % kRewriteBlock != 0;
}

// Numbers go out as 8 bytes in the machine's own byte order, and TParser::Get reads them back the
// same way.
void Put(std::string& aOut, uint64_t aValue)
{
    aOut.append(reinterpret_cast<const char*>(&aValue), sizeof aValue);
}

// Reads fields off the front of a byte view, which must outlive it. A Take that asks for more than
// is left fails and consumes nothing.
class TParser {
public:
    explicit TParser(std::string_view aBytes) : fBytes(aBytes) {}
    bool Get(uint64_t& aValue) { return Take(&aValue, sizeof aValue); }
    bool Take(void* aOut, size_t aSize)
    {
        if (fBytes.size() < aSize)
            return false;
        std::memcpy(aOut, fBytes.data(), aSize);
        fBytes.remove_prefix(aSize);
        return true;
    }
    bool Hashes(std::vector<uint64_t>& aOut)
    {
        uint64_t count = 0;
        // Dividing what is left, instead of multiplying the count, avoids overflow: a count of
        // 2^61 times 8 would wrap to 0. It also bounds the resize by bytes that are really there.
        if (!Get(count) || count > fBytes.size() / sizeof(uint64_t))
            return false;
        aOut.resize(count);
        return Take(aOut.data(), count * sizeof(uint64_t));
    }
    bool AtEnd() const { return fBytes.empty(); }

private:
    std::string_view fBytes;
};

// True for a length of 0, which CheckInterruptedCopy relies on when a block has nothing after its
// old bytes.
bool AllZero(const char* aData, size_t aSize)
{
    return std::all_of(aData, aData + aSize, [](char c) { return c == 0; });
}

} // namespace

// These values are stored in journals, so another hash function or seed would make existing
// records fail their checks.
uint64_t BlockHash(const char* aData, size_t aSize)
{
    return XXH3_64bits(aData, aSize);
}

// Gives the same hashes however the stream is split. Feeding 5000 bytes hashes one block and holds
// back 904; feeding 3192 more completes the second block and leaves nothing over.
void TBlockHasher::Feed(const char* aData, size_t aSize)
{
    if (!fPartial.empty()) {
        const size_t take = std::min(aSize, kRewriteBlock - fPartial.size());
        fPartial.append(aData, take);
        aData += take;
        aSize -= take;
        // Still short of a block, so the input is used up and waits for the next call.
        if (fPartial.size() < kRewriteBlock)
            return;
        fHashes.push_back(BlockHash(fPartial.data(), fPartial.size()));
        fPartial.clear();
    }
    for (; aSize >= kRewriteBlock; aData += kRewriteBlock, aSize -= kRewriteBlock)
        fHashes.push_back(BlockHash(aData, kRewriteBlock));
    fPartial.assign(aData, aSize);
}

void TBlockHasher::Reset()
{
    fHashes.clear();
    fPartial.clear();
}

// An empty stream gives no hashes, in line with BlockCount(0). The list is moved out, so a second
// call does not return it again.
std::vector<uint64_t> TBlockHasher::Finish()
{
    if (!fPartial.empty())
        fHashes.push_back(BlockHash(fPartial.data(), fPartial.size()));
    fPartial.clear();
    return std::move(fHashes);
}

// The order of fields is the format: ReadRecord takes them in the same order. The result must land
// exactly at RecordOffset(), straight after the contents; with 5000 new and 10000 old bytes kept,
// that is 15000.
std::string TRewriteRecord::Serialize() const
{
    std::string record(kMagic, sizeof kMagic);
    Put(record, Version);
    Put(record, kRewriteBlock);
    Put(record, Device);
    Put(record, Inode);
    Put(record, OldSize);
    Put(record, NewSize);
    Put(record, BoundaryHash);
    Put(record, Path.size());
    record += Path;
    Put(record, OldHashes.size());
    record.append(reinterpret_cast<const char*>(OldHashes.data()),
                  OldHashes.size() * sizeof(uint64_t));
    Put(record, NewHashes.size());
    record.append(reinterpret_cast<const char*>(NewHashes.data()),
                  NewHashes.size() * sizeof(uint64_t));
    if (OldKept()) {
        Put(record, UndoRun.size());
        record += UndoRun;
        Put(record, UndoEntry);
    }
    std::string trailer;
    Put(trailer, RecordOffset()); // where the record starts: right after the contents
    Put(trailer, record.size());
    // Covers the record alone. The staged contents are not part of this hash.
    Put(trailer, BlockHash(record.data(), record.size()));
    trailer.append(kTrailerMagic, sizeof kTrailerMagic);
    return record + trailer;
}

// Checks from the outside in: trailer, hash of the record, then each field. It fills a local
// record, so aRecord is untouched when the result is false.
bool ReadRecord(int aStaging, TRewriteRecord& aRecord)
{
    struct stat status {};
    if (::fstat(aStaging, &status) != 0 || status.st_size < static_cast<off_t>(kTrailerSize))
        return false;
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    char trailer[kTrailerSize];
    if (::pread(aStaging, trailer, sizeof trailer, static_cast<off_t>(size - kTrailerSize)) !=
        static_cast<ssize_t>(sizeof trailer))
        return false;
    TParser tail(std::string_view(trailer, sizeof trailer));
    uint64_t offset = 0, length = 0, hash = 0;
    char magic[sizeof kTrailerMagic];
    // The three parts must add up to the file's size exactly, so a journal cut short or with bytes
    // appended is refused.
    if (!tail.Get(offset) || !tail.Get(length) || !tail.Get(hash) ||
        !tail.Take(magic, sizeof magic) || std::memcmp(magic, kTrailerMagic, sizeof magic) != 0 ||
        length > kMostRecordBytes || offset > size || offset + length + kTrailerSize != size)
        return false;
    std::string bytes(length, '\0');
    if (::pread(aStaging, bytes.data(), length, static_cast<off_t>(offset)) !=
            static_cast<ssize_t>(length) ||
        BlockHash(bytes.data(), bytes.size()) != hash)
        return false;

    TParser parser(bytes);
    char head[sizeof kMagic];
    uint64_t version = 0, block = 0, pathSize = 0;
    TRewriteRecord record;
    if (!parser.Take(head, sizeof head) || std::memcmp(head, kMagic, sizeof head) != 0 ||
        !parser.Get(version) || (version != kVersion && version != kFirstVersion) ||
        !parser.Get(block) || block != kRewriteBlock || !parser.Get(record.Device) ||
        !parser.Get(record.Inode) || !parser.Get(record.OldSize) || !parser.Get(record.NewSize) ||
        !parser.Get(record.BoundaryHash) || !parser.Get(pathSize) || pathSize > length)
        return false;
    record.Path.resize(pathSize);
    // Set before OldKept() and RecordOffset() are asked below, as both depend on the version.
    record.Version = version;
    uint64_t runSize = 0;
    if (!parser.Take(record.Path.data(), pathSize) || !parser.Hashes(record.OldHashes) ||
        !parser.Hashes(record.NewHashes))
        return false;
    if (record.OldKept()) {
        if (!parser.Get(runSize) || runSize > length)
            return false;
        record.UndoRun.resize(runSize);
        if (!parser.Take(record.UndoRun.data(), runSize) || !parser.Get(record.UndoEntry))
            return false;
    }
    // The hash counts must fit the sizes, because the block checks index these lists by block
    // number without testing the range again.
    if (!parser.AtEnd() || record.RecordOffset() != offset ||
        record.OldHashes.size() != BlockCount(record.OldSize) ||
        record.NewHashes.size() != BlockCount(record.NewSize))
        return false;
    aRecord = std::move(record);
    return true;
}

// Needs Version, OldSize and NewSize set and the new content already staged from offset 0. Run it
// before Serialize, which stores the hashes filled in here.
int KeepOldContent(int aFile, int aStaging, TRewriteRecord& aRecord)
{
    std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    TBlockHasher hasher;
    for (uint64_t at = 0; at < aRecord.OldSize;) {
        const size_t want =
            static_cast<size_t>(std::min<uint64_t>(kCopyChunk, aRecord.OldSize - at));
        const ssize_t got =
            ReadFullAt(TStep::ReadOld, aFile, buffer.get(), want, static_cast<off_t>(at));
        if (got < 0)
            return errno;
        if (static_cast<size_t>(got) != want)
            return ESTALE; // shorter than it was
        hasher.Feed(buffer.get(), want);
        // With 5000 new bytes, the first chunk of old content goes to offset 5000 and the second
        // to 1053576.
        if (aRecord.OldKept())
            if (const int error = WriteAllAt(TStep::KeepOld, aStaging, buffer.get(), want,
                                             static_cast<off_t>(aRecord.OldOffset() + at)))
                return error;
        at += want;
    }
    aRecord.OldHashes = hasher.Finish();
    aRecord.BoundaryHash = 0;
    if (HasBoundary(aRecord)) {
        // A short read sets no errno; clearing it first lets the return below tell that case,
        // ESTALE, from a real read error.
        errno = 0;
        const uint64_t index = aRecord.NewSize / kRewriteBlock;
        const off_t begin = static_cast<off_t>(index * kRewriteBlock);
        const size_t fromNew = BlockLength(aRecord.NewSize, index);
        const size_t whole = BlockLength(aRecord.OldSize, index);
        // Builds the block as the copy will leave it before the cut. The staged bytes sit at the
        // same offset as in the file, since the new content starts the journal.
        if (ReadFullAt(TStep::ReadOld, aStaging, buffer.get(), fromNew, begin) !=
                static_cast<ssize_t>(fromNew) ||
            ReadFullAt(TStep::ReadOld, aFile, buffer.get() + fromNew, whole - fromNew,
                       begin + static_cast<off_t>(fromNew)) !=
                static_cast<ssize_t>(whole - fromNew))
            return errno ? errno : ESTALE;
        aRecord.BoundaryHash = BlockHash(buffer.get(), whole);
    }
    return 0;
}

int CheckInterruptedCopy(int aFile, const TRewriteRecord& aRecord)
{
    struct stat status {};
    if (::fstat(aFile, &status) != 0)
        return errno;
    const uint64_t size = static_cast<uint64_t>(status.st_size);
    const uint64_t largest = std::max(aRecord.OldSize, aRecord.NewSize);
    // Neither the old content, the new one nor a copy between them is longer than the larger size.
    if (size > largest)
        return ESTALE;
    std::unique_ptr<char[]> block(new char[kRewriteBlock]);
    // Runs to the larger of the two sizes, not the present one, so that blocks missing from the
    // file are judged too.
    for (uint64_t index = 0; index < BlockCount(largest); ++index) {
        const size_t length = BlockLength(size, index);
        const size_t oldLength = BlockLength(aRecord.OldSize, index);
        const size_t newLength = BlockLength(aRecord.NewSize, index);
        if (length == 0) {
            // Past the end now: so it must be past the old end (the copy has
            // not reached it) or past the new end (the file was cut).
            if (oldLength != 0 && newLength != 0)
                return ESTALE;
            continue;
        }
        const off_t begin = static_cast<off_t>(index * kRewriteBlock);
        errno = 0;
        if (::pread(aFile, block.get(), length, begin) != static_cast<ssize_t>(length))
            return errno ? errno : ESTALE;
        const uint64_t hash = BlockHash(block.get(), length);
        // Lengths are compared before the lists are indexed. As length is not 0 here, an equal
        // length means the block exists in that list.
        const bool isNew = length == newLength && hash == aRecord.NewHashes[index];
        const bool isOld = length == oldLength && hash == aRecord.OldHashes[index];
        // Room reserved or added past the old end reads as zeros until the
        // copy reaches it (after a power loss, say).
        const bool oldThenZeros =
            length >= oldLength && AllZero(block.get() + oldLength, length - oldLength) &&
            (oldLength == 0 || BlockHash(block.get(), oldLength) == aRecord.OldHashes[index]);
        // Before the cut the block still has its old length; after it, the shorter block must
        // match as new.
        const bool boundary = HasBoundary(aRecord) && index == aRecord.NewSize / kRewriteBlock &&
                              length == oldLength && hash == aRecord.BoundaryHash;
        if (!isNew && !isOld && !oldThenZeros && !boundary)
            return ESTALE;
    }
    return 0;
}

int CheckNewContent(int aFile, const TRewriteRecord& aRecord)
{
    struct stat status {};
    if (::fstat(aFile, &status) != 0)
        return errno;
    if (static_cast<uint64_t>(status.st_size) != aRecord.NewSize)
        return ESTALE;
    std::unique_ptr<char[]> block(new char[kRewriteBlock]);
    for (uint64_t index = 0; index < BlockCount(aRecord.NewSize); ++index) {
        const size_t length = BlockLength(aRecord.NewSize, index);
        errno = 0;
        if (::pread(aFile, block.get(), length, static_cast<off_t>(index * kRewriteBlock)) !=
            static_cast<ssize_t>(length))
            return errno ? errno : ESTALE;
        if (BlockHash(block.get(), length) != aRecord.NewHashes[index])
            return ESTALE;
    }
    return 0;
}

// Starts from the first byte each time, so it can be repeated after a failure. An error part way
// leaves a mix of old and new blocks, which CheckInterruptedCopy accepts.
int CopyStagedContent(int aStaging, int aFile, uint64_t aNewSize, TCopyWatch aWatch, void* aContext)
{
    std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    for (uint64_t at = 0; at < aNewSize;) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kCopyChunk, aNewSize - at));
        const ssize_t got =
            ReadFullAt(TStep::StageRead, aStaging, buffer.get(), want, static_cast<off_t>(at));
        if (got < 0)
            return errno;
        if (static_cast<size_t>(got) != want)
            return EIO; // the staged copy is shorter than recorded
        if (aWatch)
            if (const int error = aWatch(aContext, false))
                return error;
        if (const int error =
                WriteAllAt(TStep::Overwrite, aFile, buffer.get(), want, static_cast<off_t>(at)))
            return error;
        // The answer is ignored, as the write is already done; the next call with false can still
        // stop the copy.
        if (aWatch)
            aWatch(aContext, true);
        at += want;
    }
    if (aWatch)
        if (const int error = aWatch(aContext, false))
            return error;
    // Comes after all the writes, so a shrinking file keeps its old tail until the new content is
    // in. For a new size of 0 the loop writes nothing and this alone empties the file.
    if (FsFtruncate(TStep::Truncate, aFile, static_cast<off_t>(aNewSize)) != 0)
        return errno;
    if (aWatch)
        aWatch(aContext, true);
    // Must succeed before 0 is returned: recovery removes the journal after that, and unflushed
    // content could then be lost with no copy to redo it from.
    if (FsFsync(TStep::FileSync, aFile) != 0)
        return errno;
    if (aWatch)
        return aWatch(aContext, false);
    return 0;
}

} // namespace trovane
