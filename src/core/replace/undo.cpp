/*
 * Keeps the old content of files that a run replaces, in one folder per run below the user's state
 * folder, and puts it back later. A run's folder holds a text record, to which lines are appended,
 * and a kept file per entry named by the entry's number. A conversion passes its TUndoNote to
 * KeepForUndo or RecordJournalForUndo. Both ask Fits for room first, and that call also makes the
 * run's folder, so KeepFile must come after it and Record after KeepFile. For undoing, ReadRun
 * parses the record and Restore compares sizes and hashes before it writes a file.
 */
#include "replace/undo.h"

#include "base/FilesUnit.h"
#include "base/errors.h"
#include "replace/filereader.h"
#include "base/l10n.h"
#include "replace/filewriter.h"
#include "sys/fscalls.h"
#include "sys/pathresolve.h"
#include "sys/statefolder.h"
#include "text/strng.h"
#include "sys/tempfiles.h"
#include "base/testcontrol.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstring>
#include <map>
#include <memory>
#include <sstream>

namespace trovane {

namespace {

constexpr const char* kUndoFolder = "undo";
constexpr const char* kRecordName = "record";
constexpr const char* kUndoneName = "undone";
constexpr std::string_view kRunPrefix = "run-";
// LetGoOfOldRuns removes runs until fewer than this are left, so the run about to be made is the
// tenth at most.
constexpr size_t kMostRuns = 10;
constexpr std::time_t kLongestKept = 30 * 24 * 3600;
// The type is widened before the shift: 2 << 30 does not fit a 32-bit int. The value is 2 GiB.
constexpr uint64_t kMostBytes = uint64_t(2) << 30;
constexpr size_t kCopyChunk = 1 << 20;

// Zero means not set: Budget then works the limit out from the free space of the disk.
std::atomic<uint64_t> gBudget{0};

// Paths and messages may hold tabs and newlines, which separate the fields and lines of the
// record. As hex digits they cannot break a line up: "a", tab, "b" becomes "610962". The casts
// matter where char is signed, as a byte above 127 would give a negative index.
std::string Hex(std::string_view aBytes)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (const char c : aBytes) {
        hex += kDigits[static_cast<unsigned char>(c) >> 4];
        hex += kDigits[static_cast<unsigned char>(c) & 15];
    }
    return hex;
}

// Reads whole pairs only, so a single digit left at the end is dropped. A pair that does not begin
// with a hex digit leaves value at 0 and gives a zero byte; no error is reported.
std::string Unhex(std::string_view aHex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < aHex.size(); i += 2) {
        unsigned value = 0;
        std::from_chars(aHex.data() + i, aHex.data() + i + 2, value, 16);
        bytes += static_cast<char>(value);
    }
    return bytes;
}

// Empty fields are kept: a line with ten tabs gives eleven fields, even where two tabs touch. An
// empty line gives one empty field, so fields[0] exists for each line that ReadRun splits.
std::vector<std::string> Split(const std::string& aLine)
{
    std::vector<std::string> fields;
    size_t from = 0;
    for (size_t tab; (tab = aLine.find('\t', from)) != std::string::npos; from = tab + 1)
        fields.push_back(aLine.substr(from, tab - from));
    fields.push_back(aLine.substr(from));
    return fields;
}

// Text without leading digits, or a number too large for 64 bits, gives 0, since from_chars then
// leaves value alone.
uint64_t Number(const std::string& aText)
{
    uint64_t value = 0;
    std::from_chars(aText.data(), aText.data() + aText.size(), value);
    return value;
}

// The undo folder of the user's state folder; invalid where there is none.
TUniqueFd UndoFolder(bool aCreate, std::string* aPath = nullptr)
{
    const std::vector<TStatePlace> places = StatePlaces();
    // Only the first place is considered, and one labelled as a temporary folder counts as none:
    // Fits then answers that there is no state folder, and nothing is kept.
    if (places.empty() || places.front().Label.rfind("$TMPDIR", 0) == 0 ||
        places.front().Label.rfind("/tmp", 0) == 0)
        return {};
    TUniqueFd state;
    if (OpenStatePlace(places.front(), aCreate, state) != 0)
        return {};
    if (aCreate) {
        // EEXIST is a success here, so two runs that start together can both go on. Only the one
        // that made the folder has a new name to flush in the state folder.
        if (::mkdirat(state.Get(), kUndoFolder, 0700) == 0)
            ::fsync(state.Get());
        else if (errno != EEXIST)
            return {};
    }
    TUniqueFd folder(
        ::openat(state.Get(), kUndoFolder, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder && aPath)
        *aPath = places.front().Path + "/" + kUndoFolder;
    return folder;
}

// The names come back oldest first. Open pads the seconds to 12 digits, so the order of the text
// is the order of time: "run-000999999999-..." sorts before "run-001000000000-...".
// LetGoOfOldRuns, Fits and LastUndoableRun rely on this order.
std::vector<std::string> RunNames(int aUndo)
{
    std::vector<std::string> names;
    TUniqueFd listing(::openat(aUndo, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR* entries = listing ? ::fdopendir(listing.Get()) : nullptr;
    if (!entries)
        return names;
    // From here the directory stream owns the descriptor and closedir closes it. Released any
    // earlier, it would leak where fdopendir fails; not released, it would be closed twice.
    listing.Release();
    while (const dirent* entry = ::readdir(entries))
        if (std::string_view(entry->d_name).substr(0, kRunPrefix.size()) == kRunPrefix)
            names.emplace_back(entry->d_name);
    ::closedir(entries);
    std::sort(names.begin(), names.end());
    return names;
}

// What a run's folder keeps, in bytes on the disk.
uint64_t KeptBytes(int aUndo, const std::string& aRun)
{
    uint64_t bytes = 0;
    TUniqueFd folder(::openat(aUndo, aRun.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The stream gets a duplicate, because closedir closes what it was given while fstatat still
    // needs the folder's own descriptor inside the loop.
    DIR* entries = folder ? ::fdopendir(::dup(folder.Get())) : nullptr;
    if (!entries)
        return 0;
    while (const dirent* entry = ::readdir(entries)) {
        // st_blocks counts units of 512 bytes, so a journal with a hole punched by
        // GiveBackNewContent counts with what it still occupies, not with its length.
        struct stat status {};
        if (::fstatat(folder.Get(), entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode))
            bytes += static_cast<uint64_t>(status.st_blocks) * 512;
    }
    ::closedir(entries);
    return bytes;
}

// The files have to go first, as AT_REMOVEDIR removes an empty folder only. A kept file that is a
// hard link loses just this name; its content lives on while another name or an open descriptor
// holds the inode. Failures are not reported.
void RemoveRun(int aUndo, const std::string& aRun)
{
    TUniqueFd folder(::openat(aUndo, aRun.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        DIR* entries = ::fdopendir(::dup(folder.Get()));
        if (entries) {
            while (const dirent* entry = ::readdir(entries))
                if (entry->d_name[0] != '.')
                    ::unlinkat(folder.Get(), entry->d_name, 0);
            ::closedir(entries);
        }
    }
    ::unlinkat(aUndo, aRun.c_str(), AT_REMOVEDIR);
}

// The start time a run's name tells ("run-SECONDS-...").
std::time_t RunTime(const std::string& aRun)
{
    // Takes the 12 digits after the prefix: "run-001700000000-abc" gives 1700000000. The name must
    // begin with the prefix, as those from RunNames do, because substr throws on a start beyond
    // the end.
    return static_cast<std::time_t>(Number(aRun.substr(kRunPrefix.size(), 12)));
}

// A tenth of the space free to ordinary users, at most kMostBytes: 5 GiB free gives 512 MiB, 40
// GiB free gives 2 GiB. Where the file system cannot be asked, the result is 0 and no content of
// one byte or more fits.
uint64_t Budget(int aUndo)
{
    if (const uint64_t set = gBudget.load())
        return set;
    struct statvfs space {};
    if (::fstatvfs(aUndo, &space) != 0)
        return 0;
    const uint64_t free = static_cast<uint64_t>(space.f_bavail) * space.f_frsize;
    return std::min(kMostBytes, free / 10);
}

// Copies aSize bytes of aFrom from aOffset into aTo; 0 or an errno.
int CopyBytes(int aFrom, int aTo, uint64_t aOffset, uint64_t aSize)
{
    std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    for (uint64_t at = 0; at < aSize;) {
        const size_t want = static_cast<size_t>(std::min<uint64_t>(kCopyChunk, aSize - at));
        const ssize_t got = ReadFullAt(TStep::UndoKeep, aFrom, buffer.get(), want,
                                       static_cast<off_t>(aOffset + at));
        if (got < 0)
            return errno;
        // The source ended before aSize bytes. No errno is set for that, so it is reported as an
        // input error instead of leaving a shorter copy.
        if (static_cast<size_t>(got) != want)
            return EIO;
        // The target is written from 0 whatever aOffset was, so content copied out of a journal is
        // recorded with a KeptOffset of 0.
        if (const int error =
                WriteAllAt(TStep::UndoKeep, aTo, buffer.get(), want, static_cast<off_t>(at)))
            return error;
        at += want;
    }
    return 0;
}

} // namespace

// Hashes aLength bytes from aFrom, or up to the end of the file where aLength is negative. An
// early end is no error: the hash then covers what was there, so a shortened file shows by its
// different hash. A read error gives an empty string.
std::string ContentHashOf(int aFd, long long aFrom, long long aLength)
{
    TContentHasher hasher;
    std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
    for (long long at = aFrom; aLength < 0 || at < aFrom + aLength;) {
        size_t want = kCopyChunk;
        if (aLength >= 0)
            want = static_cast<size_t>(
                std::min<long long>(static_cast<long long>(want), aFrom + aLength - at));
        const ssize_t got = ::pread(aFd, buffer.get(), want, at);
        if (got < 0) {
            // An interrupted read is repeated at the same offset, since at has not moved.
            if (errno == EINTR)
                continue;
            return {};
        }
        if (got == 0)
            break;
        hasher.Feed(buffer.get(), static_cast<size_t>(got));
        at += got;
    }
    return hasher.Hex();
}

// Setting 0 goes back to the limit taken from the disk. A run copies the limit when it opens, so a
// later change does not reach it.
void TTestControl::SetUndoBudget(uint64_t aBytes)
{
    gBudget.store(aBytes);
}

namespace {

// Lets go of the older runs beyond the count or the age, so that a new one
// has its place.
void LetGoOfOldRuns(int aUndo, std::time_t aNow)
{
    // With ten runs present the oldest goes and nine stay. The list is sorted by age, so the loop
    // can end at the first run young enough. Each name leaves the list even if its folder could
    // not be removed, which keeps the loop finite.
    std::vector<std::string> runs = RunNames(aUndo);
    while (!runs.empty() &&
           (runs.size() >= kMostRuns || aNow - RunTime(runs.front()) > kLongestKept)) {
        RemoveRun(aUndo, runs.front());
        runs.erase(runs.begin());
    }
}

} // namespace

std::unique_ptr<TUndoRun> TUndoRun::Begin(const std::string& aWhat)
{
    std::unique_ptr<TUndoRun> run(new TUndoRun);
    run->fWhat = aWhat;
    run->fTime = std::time(nullptr);
    // Before any file of the run is read: letting a run go unlinks what it
    // kept, which changes the status time of a file still linked there (a
    // run killed between keeping a file and recording it), and a file read
    // before that would seem changed while converting. The folder is not
    // made here: a run that keeps nothing leaves nothing.
    if (const TUniqueFd undo = UndoFolder(false))
        LetGoOfOldRuns(undo.Get(), run->fTime);
    return run;
}

// Called by both Fits and Record, so the folder appears with the first file that needs it. It is
// tried once: after a failure fRecord stays empty, and each later call answers false without
// another attempt.
bool TUndoRun::Open()
{
    if (fOpened)
        return static_cast<bool>(fRecord);
    fOpened = true;
    std::string undoPath;
    TUniqueFd undo = UndoFolder(true, &undoPath);
    if (!undo)
        return false;
    // Older runs beyond the count or the age go first (Begin let them go
    // already, unless another run made one since).
    LetGoOfOldRuns(undo.Get(), fTime);
    // Listed before this run's own folder exists, so that fOthers, summed below, does not count
    // this run.
    const std::vector<std::string> runs = RunNames(undo.Get());
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%012lld", static_cast<long long>(fTime));
    // The letters keep apart runs that began in the same second. Should the name exist all the
    // same, mkdirat fails and the run keeps nothing.
    fId = std::string(kRunPrefix) + stamp + "-" + RandomLetters();
    if (::mkdirat(undo.Get(), fId.c_str(), 0700) != 0)
        return false;
    fPath = undoPath + "/" + fId;
    fFolder.Reset(
        ::openat(undo.Get(), fId.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    TUniqueFd record(fFolder ? ::openat(fFolder.Get(), kRecordName,
                                        O_WRONLY | O_CREAT | O_EXCL | O_APPEND | O_CLOEXEC, 0600)
                             : -1);
    // ReadRun turns down a record whose first line differs, so the format line has to change
    // together with the layout of the entries.
    const std::string head = "trovane-undo 1\nwhat\t" + Hex(fWhat) + "\ntime\t" +
                             std::to_string(static_cast<long long>(fTime)) + "\n";
    if (!record || WriteAllAt(TStep::UndoRecord, record.Get(), head.data(), head.size(), 0) != 0) {
        // A folder without a complete head would take one of the places for runs though ReadRun
        // cannot use it, so it is removed at once.
        RemoveRun(undo.Get(), fId);
        return false;
    }
    // The run is found after a crash right after its first file. While
    // flushes are deferred, the group's one flush makes it so, with the
    // first entries.
    if (fDefer) {
        fUnflushed = true;
        // A duplicate, because undo closes when this method returns, while FlushDeferred still has
        // to flush the folder that holds the run's name.
        fUndoFolder.Reset(::fcntl(undo.Get(), F_DUPFD_CLOEXEC, 0));
    } else if (FsFsync(TStep::UndoRecord, record.Get()) != 0 || ::fsync(fFolder.Get()) != 0 ||
               ::fsync(undo.Get()) != 0) {
        RemoveRun(undo.Get(), fId);
        return false;
    }
    // Set only after each step that can fail: a filled fRecord is what tells later calls and the
    // destructor that the run exists.
    fRecord = std::move(record);
    fBudget = Budget(undo.Get());
    for (const std::string& other : runs)
        fOthers += KeptBytes(undo.Get(), other);
    return true;
}

TUndoRun::~TUndoRun()
{
    // fLive is the number of recorded entries less the voided ones. At 0 there is nothing to undo,
    // so the folder goes. Without fRecord there is no folder of this run left to remove.
    if (!fRecord || fLive > 0)
        return;
    TUniqueFd undo = UndoFolder(false);
    if (undo)
        RemoveRun(undo.Get(), fId);
}

// Returns an empty string where aSize more bytes may be kept, else the reason for the user. It
// reserves nothing: the bytes are counted when the content is kept.
std::string TUndoRun::Fits(uint64_t aSize)
{
    if (!Open())
        return _("there is no state folder to keep its old content in");
    if (fKeptBytes + fOthers + aSize <= fBudget)
        return {};
    // The oldest runs make room, never this one.
    TUniqueFd undo = UndoFolder(false);
    if (undo)
        for (const std::string& other : RunNames(undo.Get())) {
            // Names come oldest first, so stopping at this run's own name also spares the runs
            // that sort after it. With a limit of 100 MiB, 30 kept here, others of 50 and 10, and
            // 40 more wanted, the sum is 130; letting the 50 go makes it 80, and the 10 stay.
            if (other == fId || fKeptBytes + fOthers + aSize <= fBudget)
                break;
            // A run may have grown since Open summed the others. The subtraction is capped, as
            // fOthers is unsigned and would wrap to a huge value. The size has to be taken before
            // the folder is removed.
            fOthers -= std::min(fOthers, KeptBytes(undo.Get(), other));
            RemoveRun(undo.Get(), other);
        }
    if (fKeptBytes + fOthers + aSize <= fBudget)
        return {};
    return Printf(_("its old content does not fit in the space kept for undoing runs (%llu MiB)"),
                  static_cast<unsigned long long>(fBudget >> 20));
}

// TakeJournalIntoRun builds this same name by itself from the index, so the two must change
// together.
std::string TUndoRun::JournalNameFor(size_t aIndex) const
{
    return std::to_string(aIndex) + ".old";
}

// Returns the name inside the run's folder, or an empty string with aWhy set. The name comes from
// the number of the next entry, so Record must follow before another file is kept, or both would
// want the same name.
std::string TUndoRun::KeepFile(int aFd, uint64_t aSize, bool aLinkable, std::string& aWhy)
{
    const std::string name = JournalNameFor(fEntries);
    struct stat file {};
    struct stat folder {};
    if (::fstat(aFd, &file) != 0 || ::fstat(fFolder.Get(), &folder) != 0) {
        aWhy = Printf(_("cannot keep its old content: %s"), SystemText(errno).c_str());
        return {};
    }
    // A hard link works within one file system only. It shares the bytes of the old inode, so
    // aLinkable may be true only where that inode is not written to afterwards; otherwise the kept
    // content would change with it.
    if (aLinkable && file.st_dev == folder.st_dev) {
        // The old inode itself: no byte copied.
        const std::string self = "/proc/self/fd/" + std::to_string(aFd);
        // Following the link in /proc reaches the inode open as aFd, whatever its path names by
        // now.
        if (FsLinkat(TStep::UndoKeep, AT_FDCWD, self.c_str(), fFolder.Get(), name.c_str(),
                     AT_SYMLINK_FOLLOW) == 0 &&
            (fDefer || FsFsync(TStep::UndoKeep, fFolder.Get()) == 0)) {
            fUnflushed = fUnflushed || fDefer;
            fKeptBytes += static_cast<uint64_t>(file.st_blocks) * 512;
            return name;
        }
        ::unlinkat(fFolder.Get(), name.c_str(), 0);
    }
    // Reached where linking was not allowed, not possible or failed. The file system is asked
    // first to share the blocks with FICLONE; where it cannot, the bytes are copied.
    TTemporary copy;
    int error = CreateTemporary(TStep::UndoKeep, fFolder.Get(), 0600, copy);
    if (error == 0 && ::ioctl(copy.Fd.Get(), FICLONE, aFd) != 0)
        error = CopyBytes(aFd, copy.Fd.Get(), 0, aSize);
    // The copy keeps its owner and mode; it is reached only through the
    // state folder, which is the user's alone.
    if (error == 0) {
        (void)!::fchown(copy.Fd.Get(), file.st_uid, file.st_gid);
        ::fchmod(copy.Fd.Get(), file.st_mode & 07777);
    }
    // The content is flushed before it gets its final name, and the folder after that. In this
    // order a name found after a power loss stands for complete content. The copy is flushed even
    // while other flushes are deferred.
    if (error == 0 && FsFsync(TStep::UndoKeep, copy.Fd.Get()) != 0)
        error = errno;
    if (error == 0)
        error = NameTemporaryAs(TStep::UndoKeep, fFolder.Get(), copy, name);
    if (error == 0 && FsFsync(TStep::UndoKeep, fFolder.Get()) != 0)
        error = errno;
    if (error != 0) {
        if (!copy.Name.empty())
            ::unlinkat(fFolder.Get(), copy.Name.c_str(), 0);
        aWhy = Printf(_("cannot keep its old content: %s"), SystemText(error).c_str());
        return {};
    }
    fKeptBytes += aSize;
    return name;
}

// Returns the entry's number, or -1 with errno set, which RecordEntry turns into a message.
long TUndoRun::Record(const TUndoEntry& aEntry)
{
    if (!Open()) {
        errno = ENOENT;
        return -1;
    }
    // Eleven fields, the number ReadRun insists on. An empty Kept or NotKept still takes its place
    // between or after the tabs.
    const std::string line =
        "file\t" + Hex(aEntry.Path) + "\t" + std::to_string(aEntry.Device) + "\t" +
        std::to_string(aEntry.Inode) + "\t" + std::to_string(aEntry.NewSize) + "\t" +
        aEntry.NewHash + "\t" + std::to_string(aEntry.OldSize) + "\t" + aEntry.OldHash + "\t" +
        aEntry.Kept + "\t" + std::to_string(aEntry.KeptOffset) + "\t" + Hex(aEntry.NotKept) + "\n";
    // An entry that cannot be recorded lets go of what it kept: its name
    // is the next entry's.
    const auto unkeep = [&](int aErrno) {
        if (!aEntry.Kept.empty())
            ::unlinkat(fFolder.Get(), aEntry.Kept.c_str(), 0);
        // Set last, since the unlinkat before it may change errno.
        errno = aErrno;
        return -1;
    };
    struct stat status {};
    if (::fstat(fRecord.Get(), &status) != 0)
        return unkeep(errno);
    if (const int error =
            WriteAllAt(TStep::UndoRecord, fRecord.Get(), line.data(), line.size(), status.st_size))
        return unkeep(error);
    fUnflushed = fUnflushed || fDefer;
    // Counted before the flush, because Void takes one off again if that flush fails.
    ++fLive;
    const long index = static_cast<long>(fEntries++);
    if (!fDefer && FsFsync(TStep::UndoRecord, fRecord.Get()) != 0) {
        // The line may be there all the same: it is said void, and the
        // next entry keeps its own number.
        const int error = errno;
        Void(index);
        errno = error;
        return -1;
    }
    return index;
}

// Makes durable what was linked and recorded while fDefer held the flushes back. fUnflushed is set
// only once the run is open, so the descriptors used here exist.
int TUndoRun::FlushDeferred()
{
    if (!fUnflushed)
        return 0;
    // Cleared before the flushes, so a call after a failed one returns 0. The caller has to act on
    // the first error.
    fUnflushed = false;
    if (FsFsync(TStep::UndoKeep, fFolder.Get()) != 0 ||
        FsFsync(TStep::UndoRecord, fRecord.Get()) != 0)
        return errno;
    // A run made while deferred: its name in the undo folder, once.
    if (fUndoFolder) {
        if (FsFsync(TStep::UndoKeep, fUndoFolder.Get()) != 0)
            return errno;
        fUndoFolder.Reset();
    }
    return 0;
}

// Puts a finished journal under the name that RecordJournalForUndo has already written in the
// record. It works from the run's id alone, without a TUndoRun, and can be repeated after an
// interruption.
bool TakeJournalIntoRun(int aFolder, const std::string& aJournal, uint64_t aOldOffset,
                        uint64_t aOldSize, const std::string& aRunId, size_t aIndex)
{
    TUniqueFd undo = UndoFolder(false);
    if (!undo)
        return false;
    TUniqueFd run(::openat(undo.Get(), aRunId.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!run)
        return false;
    const std::string name = std::to_string(aIndex) + ".old";
    struct stat there {};
    if (::fstatat(run.Get(), name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0)
        return true; // taken already
    TUniqueFd journal(::openat(aFolder, aJournal.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    struct stat folder {};
    if (!journal || ::fstat(journal.Get(), &status) != 0 || ::fstat(run.Get(), &folder) != 0)
        return false;
    // The journal is linked where both are on one file system (its old
    // content where the record says); else the old content is copied out.
    if (status.st_dev == folder.st_dev) {
        if (FsLinkat(TStep::UndoKeep, aFolder, aJournal.c_str(), run.Get(), name.c_str(), 0) != 0)
            return false;
        ::fsync(run.Get());
        return true;
    }
    // The final name is given only after the copy is complete and flushed; the check for a file
    // taken already depends on that, as it looks at the name alone.
    TTemporary copy;
    if (CreateTemporary(TStep::UndoKeep, run.Get(), 0600, copy) != 0 ||
        CopyBytes(journal.Get(), copy.Fd.Get(), aOldOffset, aOldSize) != 0 ||
        ::fsync(copy.Fd.Get()) != 0 || NameTemporaryAs(TStep::UndoKeep, run.Get(), copy, name) != 0)
        return false;
    ::fsync(run.Get());
    return true;
}

// Frees the blocks before aOldOffset, which read as zeros afterwards, so the caller must have no
// more use for them. The size is kept, and with it the offset of the old content that the record
// names. Where the file system cannot punch holes, the space simply stays in use.
void GiveBackNewContent(int aJournal, uint64_t aOldOffset)
{
    ::fallocate(aJournal, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0,
                static_cast<off_t>(aOldOffset));
    ::fsync(aJournal);
}

namespace {

// The entry of the file that will be aFile (its device and inode) once
// the run has replaced content of aOldSize bytes.
TUndoEntry EntryFor(const TUndoNote& aNote, const std::string& aPath, int aFile, uint64_t aOldSize)
{
    TUndoEntry entry;
    entry.Path = aPath;
    struct stat file {};
    ::fstat(aFile, &file);
    // Device and inode let EntriesNamed find the file under another name. If fstat failed they are
    // 0, and the entry can be found by its path only.
    entry.Device = file.st_dev;
    entry.Inode = file.st_ino;
    entry.NewSize = aNote.NewSize;
    entry.NewHash = aNote.NewHash;
    entry.OldSize = aOldSize;
    entry.OldHash = aNote.OldHash;
    return entry;
}

// Records aEntry, or why the file has no way back (aWhy, else the record's
// failure).
void RecordEntry(TUndoNote& aNote, TUndoEntry& aEntry, const std::string& aWhy)
{
    // An entry is recorded even where nothing was kept, so that a later undo can list the file and
    // tell why it has no way back.
    aEntry.NotKept = aWhy;
    aNote.Entry = aNote.Run->Record(aEntry);
    // errno is still that of Record here, so no call may come between. A reason given by the
    // caller wins over a failure to record.
    aNote.NotKept = aNote.Entry < 0 && aWhy.empty()
                        ? Printf(_("cannot record it for undoing: %s"), SystemText(errno).c_str())
                        : aWhy;
}

} // namespace

// aOld is the inode with the old content and aNew the one that takes its place, so the entry
// carries the identity of aNew. The old inode may be linked instead of copied. Without a run the
// note is left as it was.
void KeepForUndo(TUndoNote& aNote, const std::string& aPath, int aOld, uint64_t aOldSize, int aNew)
{
    if (!aNote.Run)
        return;
    TUndoEntry entry = EntryFor(aNote, aPath, aNew, aOldSize);
    std::string why = aNote.Run->Fits(aOldSize);
    if (why.empty())
        entry.Kept = aNote.Run->KeepFile(aOld, aOldSize, true, why);
    RecordEntry(aNote, entry, why);
}

void RecordJournalForUndo(TUndoNote& aNote, const std::string& aPath, int aFile, uint64_t aOldSize,
                          int aJournalFolder, uint64_t aOldOffset)
{
    if (!aNote.Run)
        return;
    TUndoEntry entry = EntryFor(aNote, aPath, aFile, aOldSize);
    const std::string why = aNote.Run->Fits(aOldSize);
    if (why.empty()) {
        // The name is recorded before the file exists: TakeJournalIntoRun brings it later, and
        // NotTakenForUndo voids the entry if that fails. It is right only because no other entry
        // is recorded in between.
        entry.Kept = aNote.Run->JournalNameFor(aNote.Run->Entries());
        // Linked in whole where it can be, or its old content copied out.
        struct stat journal {};
        struct stat run {};
        const bool linked = ::fstat(aJournalFolder, &journal) == 0 &&
                            ::fstat(aNote.Run->Folder(), &run) == 0 && journal.st_dev == run.st_dev;
        // With old content at 8192 in the journal, a link has it at 8192 too, while a copy starts
        // with it at 0.
        entry.KeptOffset = linked ? aOldOffset : 0;
        aNote.Run->Count(aOldSize);
    }
    RecordEntry(aNote, entry, why);
}

void NotTakenForUndo(TUndoNote& aNote, int aErrno)
{
    // Without a live entry nothing changes, so an earlier reason in NotKept is not overwritten.
    if (aNote.Entry < 0)
        return;
    VoidForUndo(aNote);
    aNote.NotKept = Printf(_("cannot keep its old content: %s"), SystemText(aErrno).c_str());
}

void UnflushedForUndo(TUndoNote& aNote, int aErrno)
{
    if (aNote.Entry < 0)
        return;
    VoidForUndo(aNote);
    aNote.NotKept = Printf(_("cannot record it for undoing: %s"), SystemText(aErrno).c_str());
}

void VoidForUndo(TUndoNote& aNote)
{
    if (aNote.Run && aNote.Entry >= 0)
        aNote.Run->Void(aNote.Entry);
    // Makes a second call do nothing; otherwise fLive would be lowered twice for one entry, and
    // the destructor could remove a run that still has live ones.
    aNote.Entry = -1;
}

namespace {

// The entries of a run's record, the void ones left out.
bool ReadRun(int aUndo, const std::string& aId, TUndoableRun& aRun)
{
    TUniqueFd record(
        ::openat(aUndo, (aId + "/" + kRecordName).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!record)
        return false;
    std::string text;
    char buffer[65536];
    for (ssize_t got; (got = ::read(record.Get(), buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != "trovane-undo 1")
        return false;
    aRun.Id = aId;
    // Lines of an unknown kind or with another number of fields are passed over, such as a last
    // line cut short before its final tabs.
    while (std::getline(lines, line)) {
        const std::vector<std::string> fields = Split(line);
        if (fields[0] == "what" && fields.size() == 2) {
            aRun.What = Unhex(fields[1]);
        } else if (fields[0] == "time" && fields.size() == 2) {
            aRun.Time = static_cast<std::time_t>(Number(fields[1]));
        } else if (fields[0] == "file" && fields.size() == 11) {
            TUndoEntry entry;
            entry.Path = Unhex(fields[1]);
            entry.Device = Number(fields[2]);
            entry.Inode = Number(fields[3]);
            entry.NewSize = Number(fields[4]);
            entry.NewHash = fields[5];
            entry.OldSize = Number(fields[6]);
            entry.OldHash = fields[7];
            entry.Kept = fields[8];
            entry.KeptOffset = Number(fields[9]);
            entry.NotKept = Unhex(fields[10]);
            aRun.Entries.push_back(std::move(entry));
        } else if (fields[0] == "void" && fields.size() == 2) {
            // An entry whose file was not replaced after all.
            const uint64_t index = Number(fields[1]);
            // Only marked here, not erased: the numbers in later void lines count from the first
            // file line. With three entries and "void 0", "void 2", erasing at once would leave no
            // entry at 2.
            if (index < aRun.Entries.size())
                aRun.Entries[index].Path.clear();
        }
    }
    // After this an entry's position may differ from its number in the record, so its kept file
    // must be found through Kept, not through the position.
    aRun.Entries.erase(std::remove_if(aRun.Entries.begin(), aRun.Entries.end(),
                                      [](const TUndoEntry& aEntry) { return aEntry.Path.empty(); }),
                       aRun.Entries.end());
    return true;
}

} // namespace

// A recorded line is not rewritten; a line such as "void", tab, "3" is added and ReadRun applies
// it. The kept file is removed by its number, and for a journal not taken yet there is simply
// nothing to unlink.
void TUndoRun::Void(long aIndex)
{
    if (aIndex < 0)
        return;
    --fLive;
    const std::string line = "void\t" + std::to_string(aIndex) + "\n";
    struct stat status {};
    if (::fstat(fRecord.Get(), &status) == 0 &&
        WriteAllAt(TStep::UndoRecord, fRecord.Get(), line.data(), line.size(), status.st_size) == 0)
        ::fsync(fRecord.Get());
    ::unlinkat(fFolder.Get(), JournalNameFor(static_cast<size_t>(aIndex)).c_str(), 0);
}

std::optional<TUndoableRun> UndoableRun(const std::string& aId)
{
    std::string undoPath;
    TUniqueFd undo = UndoFolder(false, &undoPath);
    // An id has to be a single name inside the undo folder. A slash or a leading dot could lead to
    // another place.
    if (!undo || aId.empty() || aId.find('/') != std::string::npos || aId[0] == '.')
        return std::nullopt;
    struct stat undone {};
    if (::fstatat(undo.Get(), (aId + "/" + kUndoneName).c_str(), &undone, 0) == 0)
        return std::nullopt;
    TUndoableRun found;
    // A run whose entries were all voided counts as not undoable, like one that cannot be read.
    if (!ReadRun(undo.Get(), aId, found) || found.Entries.empty())
        return std::nullopt;
    found.Path = undoPath + "/" + aId;
    return found;
}

std::optional<TUndoableRun> LastUndoableRun()
{
    TUniqueFd undo = UndoFolder(false);
    if (!undo)
        return std::nullopt;
    const std::vector<std::string> runs = RunNames(undo.Get());
    // Goes from the newest back and passes over those marked as undone, so undoing again and again
    // steps back one run at a time.
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (std::optional<TUndoableRun> found = UndoableRun(*run))
            return found;
    return std::nullopt;
}

// The result has one index per name, in the order of aNames, and -1 where the run has no such
// file.
std::vector<long> EntriesNamed(const TUndoableRun& aRun, const std::vector<std::string>& aNames)
{
    std::map<std::string, long> byPath;
    std::map<std::pair<uint64_t, uint64_t>, long> byFile;
    for (size_t i = 0; i < aRun.Entries.size(); ++i) {
        const TUndoEntry& entry = aRun.Entries[i];
        // emplace keeps what is there, so if two entries share a path or an inode, the first one
        // is found.
        byPath.emplace(entry.Path, static_cast<long>(i));
        byFile.emplace(std::make_pair(entry.Device, entry.Inode), static_cast<long>(i));
    }
    char cwd[PATH_MAX];
    const bool haveCwd = ::getcwd(cwd, sizeof cwd) != nullptr;
    std::vector<long> found;
    found.reserve(aNames.size());
    for (const std::string& name : aNames) {
        TFileSpot spot;
        struct stat status {};
        const int resolved = ResolvePath(name, spot, status);
        // The path as a conversion records it: the folder's as the system
        // tells it, else the name made absolute.
        std::string path;
        // ENOENT is accepted too: a file deleted since the run still has a folder and a name, and
        // can be matched by its path.
        if (resolved == 0 || resolved == ENOENT) {
            const std::string folder = FolderPath(spot.Folder.Get());
            path = folder.empty() ? std::string() : JoinPathFile({folder}, spot.Name);
        }
        // For a name whose folder could not be told, the current folder is put in front: "a.txt"
        // in /work becomes "/work/a.txt". An absolute or empty name stays as it is.
        if (path.empty())
            path = name.empty() || name[0] == '/' || !haveCwd ? name : JoinPathFile({cwd}, name);
        long index = -1;
        // The path decides first. Device and inode are asked only when it is unknown and the file
        // exists, which finds it through another hard link or after a rename.
        if (const auto named = byPath.find(path); named != byPath.end())
            index = named->second;
        else if (resolved == 0)
            if (const auto same = byFile.find(
                    {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)});
                same != byFile.end())
                index = same->second;
        found.push_back(index);
    }
    return found;
}

// A file found with its old content counts as restored, since the user has what was asked for.
// After a check only, Restored means that the file could be put back.
int TUndoResult::Restored() const
{
    return static_cast<int>(std::count_if(Files.begin(), Files.end(), [](const TUndoneFile& aFile) {
        return aFile.What == TUndoneFile::TWhat::Restored ||
               aFile.What == TUndoneFile::TWhat::AsItWas;
    }));
}

int TUndoResult::Left() const
{
    return static_cast<int>(Files.size()) - Restored();
}

namespace {

// Puts aEntry's old content back over its file: the safe replace of a
// conversion, the content from the kept copy.
TUndoneFile Restore(const TUndoEntry& aEntry, int aRunFolder, bool aCheckOnly)
{
    using TWhat = TUndoneFile::TWhat;
    TUndoneFile outcome{aEntry.Path, TWhat::Restored, {}};
    TExpected<std::unique_ptr<TOpenedFile>> opened =
        TOpenedFile::Open(aEntry.Path, TOpenFor::Replacing);
    if (!opened) {
        const TFailure& failure = opened.Failure();
        outcome.What = failure.Errno == ENOENT ? TWhat::Gone : TWhat::Failed;
        outcome.Why = failure.Errno == ENOENT ? _("gone since the run") : failure.ShortReason();
        return outcome;
    }
    const std::unique_ptr<TOpenedFile> file = std::move(*opened);
    const std::string now = ContentHashOf(file->Fd());
    const int64_t size = file->CurrentSize();
    // Tested before the comparison with the new content, so a file put back by an earlier, partly
    // failed undo comes out as AsItWas and not as changed.
    if (now == aEntry.OldHash && static_cast<uint64_t>(size) == aEntry.OldSize) {
        outcome.What = TWhat::AsItWas;
        return outcome;
    }
    if (now != aEntry.NewHash || static_cast<uint64_t>(size) != aEntry.NewSize) {
        outcome.What = TWhat::Changed;
        outcome.Why = _("changed since the run");
        return outcome;
    }
    if (aEntry.Kept.empty()) {
        outcome.What = TWhat::NothingKept;
        outcome.Why = aEntry.NotKept.empty() ? _("no old content was kept") : aEntry.NotKept;
        return outcome;
    }
    TUniqueFd kept(::openat(aRunFolder, aEntry.Kept.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    // The kept bytes are hashed before the file is touched. Only the stretch from KeptOffset over
    // OldSize bytes counts, as a linked journal holds other data before it.
    if (!kept || ContentHashOf(kept.Get(), static_cast<long long>(aEntry.KeptOffset),
                               static_cast<long long>(aEntry.OldSize)) != aEntry.OldHash) {
        outcome.What = TWhat::NothingKept;
        outcome.Why = _("its kept old content is gone or damaged");
        return outcome;
    }
    // A check has by now passed the same tests as a real undo; it stops before a writer is made.
    if (aCheckOnly)
        return outcome;
    const auto failed = [&outcome](const TFailure& aWhy) {
        outcome.What = TWhat::Failed;
        outcome.Why = aWhy.ShortReason();
        return outcome;
    };
    try {
        auto made = TSafeFileWriter::Open(*file);
        if (!made)
            return failed(made.Failure().Failure);
        TSafeFileWriter& writer = **made;
        std::unique_ptr<char[]> buffer(new char[kCopyChunk]);
        for (uint64_t at = 0; at < aEntry.OldSize;) {
            const size_t want =
                static_cast<size_t>(std::min<uint64_t>(kCopyChunk, aEntry.OldSize - at));
            const ssize_t got = ReadFullAt(TStep::UndoRead, kept.Get(), buffer.get(), want,
                                           static_cast<off_t>(aEntry.KeptOffset + at));
            // A short read is an error as well: going on would put back less than the old content.
            // The throw skips Commit and is turned into Failed below.
            if (got != static_cast<ssize_t>(want))
                throw EWriteError("Cannot read the kept old content.", got < 0 ? errno : EIO);
            writer.Write(std::string_view(buffer.get(), want));
            at += want;
        }
        // The file must still hold what the run wrote when it is put back.
        if (ContentHashOf(file->Fd()) != aEntry.NewHash) {
            outcome.What = TWhat::Failed;
            outcome.Why = _("changed since the run");
            return outcome;
        }
        if (const std::optional<TFailure> refused = writer.Commit())
            return failed(*refused);
    } catch (const Exception& error) {
        outcome.What = TWhat::Failed;
        outcome.Why = error.Reason();
    }
    return outcome;
}

} // namespace

TUndoResult UndoRun(const TUndoableRun& aRun, bool aCheckOnly)
{
    TUndoResult result;
    TUniqueFd undo = UndoFolder(false);
    TUniqueFd folder(undo ? ::openat(undo.Get(), aRun.Id.c_str(),
                                     O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                          : -1);
    // Each entry gives exactly one result in the same order; the clean-up below pairs them by
    // index. Without the run's folder files are still compared, but no kept content can be opened.
    for (const TUndoEntry& entry : aRun.Entries)
        result.Files.push_back(Restore(entry, folder.Get(), aCheckOnly));
    if (aCheckOnly || !folder)
        return result;
    // A file the restore failed on (held by another program, a full disk)
    // can be tried again: the run stays undoable. Else it is undone once,
    // marked so. What was put back is let go; the old content of a file
    // changed since stays kept until the budget lets the run go.
    const bool failed =
        std::any_of(result.Files.begin(), result.Files.end(), [](const TUndoneFile& aFile) {
            return aFile.What == TUndoneFile::TWhat::Failed;
        });
    if (!failed) {
        // The mark is made and flushed before kept files are unlinked, so that a run does not look
        // undoable after a power loss while its content is already gone.
        TUniqueFd mark(::openat(folder.Get(), kUndoneName, O_WRONLY | O_CREAT | O_CLOEXEC, 0600));
        ::fsync(folder.Get());
    }
    // This also happens when another file failed and the run stays undoable: on the next try a
    // file put back already matches its old hash, and Restore returns before it needs the kept
    // copy.
    for (size_t i = 0; i < aRun.Entries.size(); ++i)
        if (!aRun.Entries[i].Kept.empty() &&
            (result.Files[i].What == TUndoneFile::TWhat::Restored ||
             result.Files[i].What == TUndoneFile::TWhat::AsItWas))
            ::unlinkat(folder.Get(), aRun.Entries[i].Kept.c_str(), 0);
    return result;
}

} // namespace trovane
