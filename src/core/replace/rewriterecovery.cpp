#include "replace/rewriterecovery.h"

#include "base/FilesUnit.h"
#include "base/errors.h"
#include "sys/filelock.h"
#include "sys/fscalls.h"
#include "replace/journal.h"
#include "sys/pathresolve.h"
#include "replace/rewriterecord.h"
#include "text/shownames.h"
#include "sys/signalhold.h"
#include "sys/statefolder.h"
#include "text/strng.h"
#include "sys/tempfiles.h"
#include "replace/undo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <optional>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace trovane {

namespace {

// What older versions named their records in the state folder.
constexpr std::string_view kLegacyPrefix = "rewrite-";
constexpr const char* kForgetHint = "trovane --forget-interrupted removes it";

std::vector<std::string> LegacyNames(int aFolder)
{
    return FolderNames(aFolder, [](std::string_view aName) {
        return aName.substr(0, kLegacyPrefix.size()) == kLegacyPrefix;
    });
}

// A folder by its absolute path, one name at a time, so that a path longer
// than the system takes at once still leads there.
TUniqueFd OpenFolderPath(const std::string& aPath, int& aError)
{
    TUniqueFd folder(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
    size_t at = 0;
    while (folder && at < aPath.size()) {
        const size_t end = std::min(aPath.find('/', at), aPath.size());
        const std::string name = aPath.substr(at, end - at);
        at = end + 1;
        if (name.empty() || name == ".")
            continue;
        folder.Reset(::openat(folder.Get(), name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    }
    aError = folder ? 0 : errno;
    return folder;
}

// The birth time of the file aName in aFolder ("" for aFd itself), where
// the file system keeps one.
std::optional<statx_timestamp> BornAt(int aFolder, const char* aName)
{
    struct statx status {};
    if (::statx(aFolder, aName, AT_SYMLINK_NOFOLLOW | (*aName ? 0 : AT_EMPTY_PATH), STATX_BTIME,
                &status) != 0 ||
        !(status.stx_mask & STATX_BTIME))
        return std::nullopt;
    return status.stx_btime;
}

// Whether the file aName in aFolder came into being after the journal
// aJournal did: then it only has the inode number of the journal's file,
// freed and given again, and is another file.
bool BornAfter(int aFolder, const char* aName, int aJournal)
{
    const std::optional<statx_timestamp> file = BornAt(aFolder, aName);
    const std::optional<statx_timestamp> journal = BornAt(aJournal, "");
    return file && journal &&
           (file->tv_sec > journal->tv_sec ||
            (file->tv_sec == journal->tv_sec && file->tv_nsec > journal->tv_nsec));
}

// The name in aFolder of the regular file with inode aInode on device
// aDevice, older than aJournal: aHint when it still is that file, else
// whichever entry is.
std::string FindByInode(int aFolder, const std::string& aHint, uint64_t aInode, dev_t aDevice,
                        int aJournal)
{
    struct stat entry {};
    if (!aHint.empty() && ::fstatat(aFolder, aHint.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(entry.st_mode) && entry.st_ino == aInode && entry.st_dev == aDevice &&
        !BornAfter(aFolder, aHint.c_str(), aJournal))
        return aHint;
    TUniqueFd listing = OpenFolderForReading(aFolder);
    DIR* entries = listing ? ::fdopendir(listing.Get()) : nullptr;
    if (!entries)
        return {};
    listing.Release();
    std::string found;
    while (const dirent* item = ::readdir(entries)) {
        if (item->d_ino != aInode)
            continue;
        if (::fstatat(aFolder, item->d_name, &entry, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(entry.st_mode) && entry.st_ino == aInode && entry.st_dev == aDevice &&
            !BornAfter(aFolder, item->d_name, aJournal)) {
            found = item->d_name;
            break;
        }
    }
    ::closedir(entries);
    return found;
}

enum class TKind {
    Beside, // a journal in its file's folder
    State,  // a journal in the state folder, on its file's file system
    Legacy, // a record of an older version in the state folder
};

// The folders a run has looked into for journals, and the journals it has
// kept with why: said once a run.
std::mutex gLookedMutex;
std::set<std::pair<dev_t, ino_t>> gLooked;
std::map<std::pair<dev_t, ino_t>, std::string> gKept;

class TRecovery {
public:
    TRecovery(std::ostream* aErr, const TEncoding* aCharset, bool aForget)
        : fErr(aErr), fCharset(aCharset), fForget(aForget)
    {
    }

    // Recovers the journal aName in aFolder. aLocked: a descriptor of its
    // file that the caller holds locked exclusively, or -1. Returns "" when
    // the journal is gone (finished, or not there), else why it stays.
    std::string Recover(int aFolder, const std::string& aName, TKind aKind, int aLocked = -1);

    TRecoveryCounts Counts() const { return fCounts; }

private:
    void Say(const std::string& aName, const std::string& aWhat)
    {
        if (fErr)
            *fErr << "trovane: " << ShowFileNameBytes(aName, fCharset) << ": " << aWhat << '\n';
    }
    // Where it cannot be finished: kept and said, or on the user's word
    // removed. Returns why it stays.
    std::string Keep(int aFolder, const std::string& aName, const std::string& aPath,
                     const std::string& aWhy, bool aForgettable)
    {
        if (aForgettable && fForget) {
            Remove(aFolder, aName);
            Say(aPath, "interrupted rewrite forgotten: " + aWhy);
            ++fCounts.Forgotten;
            return {};
        }
        if (!fSaidBefore) {
            Say(aPath, aWhy + (aForgettable ? std::string("; ") + kForgetHint : std::string()));
            ++fCounts.Kept;
        }
        std::lock_guard lock(gLookedMutex);
        gKept[fJournalId] = aWhy;
        return aWhy;
    }
    // Whether its name is gone.
    bool Remove(int aFolder, const std::string& aName)
    {
        const bool removed = FsUnlinkat(TStep::RecordUnlink, aFolder, aName.c_str(), 0) == 0;
        if (removed)
            if (TUniqueFd folder = OpenFolderForReading(aFolder))
                ::fsync(folder.Get());
        RemoveIndexEntry(FolderPath(aFolder), aName);
        return removed;
    }

    std::ostream* fErr;
    const TEncoding* fCharset;
    bool fForget;
    TRecoveryCounts fCounts;
    std::pair<dev_t, ino_t> fJournalId; // of the journal being recovered
    bool fSaidBefore = false;           // it was kept, and said so, in this run
};

std::string TRecovery::Recover(int aFolder, const std::string& aName, TKind aKind, int aLocked)
{
    const std::string journalPath = JoinPathFile({FolderPath(aFolder)}, aName);
    TUniqueFd journal(::openat(aFolder, aName.c_str(),
                               O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!journal && errno == ENOENT)
        return {};
    if (!journal || ::fstat(journal.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return "its journal cannot be read";
    fJournalId = {status.st_dev, status.st_ino};
    {
        // Said already in this run: tried again, not said again.
        std::lock_guard lock(gLookedMutex);
        fSaidBefore = gKept.count(fJournalId) > 0;
    }
    // Only our own journals are trusted: another user's could make us write
    // what they may not.
    if (status.st_uid != ::geteuid())
        return "an interrupted rewrite by another user is pending";
    // Held: its rewrite is still going on in a live process; or, where the
    // caller holds the file, another run's recovery holds it for the moment
    // it takes to find the file locked, which is waited for.
    if (aLocked >= 0 ? LockFile(journal.Get(), LOCK_EX) != 0 : !TryLockFile(journal.Get(), LOCK_EX))
        return "a rewrite of it is going on";
    TRewriteRecord record;
    if (!ReadRecord(journal.Get(), record))
        return Keep(aFolder, aName, journalPath, "damaged journal of an interrupted rewrite kept",
                    true);
    const std::string& recorded = record.Path;
    const std::string recordedName = recorded.substr(recorded.rfind('/') + 1);

    // Its file: in the journal's folder, or the recorded one; by name, or
    // by inode where it was renamed; on the journal's own file system (the
    // device number of a disk mounted again may have changed), or for an
    // older version's record on the recorded device.
    TUniqueFd otherFolder;
    int folder = aFolder;
    if (aKind != TKind::Beside) {
        int error = 0;
        otherFolder = OpenFolderPath(recorded.substr(0, recorded.rfind('/') + 1), error);
        if (!otherFolder)
            return Keep(aFolder, aName, recorded,
                        "cannot finish an interrupted rewrite yet: " + SystemText(error), true);
        folder = otherFolder.Get();
    }
    const dev_t device = aKind == TKind::Legacy ? static_cast<dev_t>(record.Device) : status.st_dev;
    const std::string name = FindByInode(folder, recordedName, record.Inode, device, journal.Get());
    const std::string path = JoinPathFile({FolderPath(folder)}, name.empty() ? recordedName : name);
    if (name.empty())
        return Keep(aFolder, aName, recorded,
                    "an interrupted rewrite is pending, but its file cannot be found (moved to "
                    "another folder, or removed); its contents are kept in " +
                        journalPath,
                    true);

    TUniqueFd own;
    int file = aLocked;
    struct stat locked {};
    if (aLocked < 0 || ::fstat(aLocked, &locked) != 0 || locked.st_ino != record.Inode ||
        locked.st_dev != device || BornAfter(aLocked, "", journal.Get())) {
        own.Reset(::openat(folder, name.c_str(),
                           O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat opened {};
        if (!own || ::fstat(own.Get(), &opened) != 0 || opened.st_ino != record.Inode)
            return Keep(aFolder, aName, path,
                        "cannot finish an interrupted rewrite yet: " + SystemText(errno), false);
        // Not waited for: a later run tries again.
        if (!TryLockFile(own.Get(), LOCK_EX))
            return Keep(aFolder, aName, path,
                        std::string("cannot finish an interrupted rewrite yet: ") + kLockedReason,
                        false);
        file = own.Get();
    }
    if (const int error = CheckInterruptedCopy(file, record)) {
        if (error != ESTALE)
            return Keep(aFolder, aName, path,
                        "cannot finish an interrupted rewrite yet: " + SystemText(error), false);
        return Keep(aFolder, aName, path,
                    "changed since an interrupted rewrite; left as it is, and the rewrite's "
                    "contents are kept in " +
                        journalPath,
                    true);
    }
    const TSignalHold hold;
    if (const int error = CopyStagedContent(journal.Get(), file, record.NewSize))
        return Keep(aFolder, aName, path,
                    "cannot finish an interrupted rewrite yet: " + SystemText(error), false);
    // Undoable as any other: its old content goes to its run's way back.
    const bool taken = !record.UndoRun.empty() &&
                       TakeJournalIntoRun(aFolder, aName, record.OldOffset(), record.OldSize,
                                          record.UndoRun, record.UndoEntry);
    if (Remove(aFolder, aName) && taken)
        GiveBackNewContent(journal.Get(), record.OldOffset());
    Say(path, "interrupted rewrite finished");
    ++fCounts.Finished;
    return {};
}

bool FirstLook(int aFolder)
{
    struct stat folder {};
    if (::fstat(aFolder, &folder) != 0)
        return false;
    std::lock_guard lock(gLookedMutex);
    return gLooked.insert({folder.st_dev, folder.st_ino}).second;
}

} // namespace

TRecoveryCounts RecoverInterruptedRewrites(std::ostream& aErr, const TEncoding* aCharset,
                                           bool aForget)
{
    TRecovery recovery(&aErr, aCharset, aForget);
    ForgetLookedFolders();
    {
        std::lock_guard lock(gLookedMutex);
        gKept.clear();
    }
    std::set<std::pair<dev_t, ino_t>> seen; // journals, by their own inode
    auto once = [&seen](int aFolder, const std::string& aName) {
        struct stat status {};
        return ::fstatat(aFolder, aName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
               seen.insert({status.st_dev, status.st_ino}).second;
    };
    for (const TStatePlace& place : StatePlaces()) {
        TUniqueFd state;
        if (OpenStatePlace(place, false, state) != 0)
            continue;
        for (const TIndexEntry& entry : IndexEntries(state.Get())) {
            int error = 0;
            const TUniqueFd folder = OpenFolderPath(entry.FolderPath, error);
            struct stat journal {};
            if (folder &&
                ::fstatat(folder.Get(), entry.Journal.c_str(), &journal, AT_SYMLINK_NOFOLLOW) !=
                    0 &&
                errno == ENOENT) {
                // Done meanwhile, or never named: the entry points nowhere.
                ::unlinkat(state.Get(), entry.EntryName.c_str(), 0);
                continue;
            }
            if (!folder) {
                aErr << "trovane: " << ShowFileNameBytes(entry.FolderPath, aCharset)
                     << ": cannot reach the folder of an interrupted rewrite yet: "
                     << SystemText(error) << '\n';
                continue;
            }
            if (!once(folder.Get(), entry.Journal))
                continue;
            const bool inState = JournalInode(entry.Journal) && entry.Journal[0] != '.';
            recovery.Recover(folder.Get(), entry.Journal, inState ? TKind::State : TKind::Beside);
        }
        for (const std::string& name : JournalNames(state.Get()))
            if (once(state.Get(), name))
                recovery.Recover(state.Get(), name, TKind::State);
        for (const std::string& name : LegacyNames(state.Get()))
            if (once(state.Get(), name))
                recovery.Recover(state.Get(), name, TKind::Legacy);
        RemoveStaleTemporaries(state.Get());
    }
    aErr.flush();
    return recovery.Counts();
}

TRecoveryCounts RecoverJournalsIn(int aFolder, std::ostream* aErr, const TEncoding* aCharset)
{
    TRecovery recovery(aErr, aCharset, false);
    if (FirstLook(aFolder))
        for (const std::string& name : JournalNames(aFolder))
            if (name[0] == '.')
                recovery.Recover(aFolder, name, TKind::Beside);
    return recovery.Counts();
}

void ForgetLookedFolders()
{
    std::lock_guard lock(gLookedMutex);
    gLooked.clear();
}

std::string FinishPendingRewrite(int aFolder, int aFile, bool& aFinished)
{
    aFinished = false;
    struct stat file {};
    if (::fstat(aFile, &file) != 0)
        return {};
    TRecovery recovery(nullptr, TEncoding::Ansi(), false);
    std::string why = recovery.Recover(aFolder, JournalName(file.st_ino), TKind::Beside, aFile);
    for (const TStatePlace& place : StatePlaces()) {
        TUniqueFd state;
        if (!why.empty() || OpenStatePlace(place, false, state) != 0)
            continue;
        why = recovery.Recover(state.Get(), StateJournalName(file.st_dev, file.st_ino),
                               TKind::State, aFile);
    }
    aFinished = recovery.Counts().Finished > 0;
    return why.empty() ? why : "an interrupted rewrite of this file is pending: " + why;
}

bool RewritePending(int aFolder, int aFile)
{
    struct stat file {};
    struct stat journal {};
    if (::fstat(aFile, &file) != 0)
        return false;
    // A journal older than the file is another file's, whose inode number
    // the file was given.
    auto older = [aFile](int aJournalFolder, const std::string& aJournal) {
        const TUniqueFd fd(
            ::openat(aJournalFolder, aJournal.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        return fd && !BornAfter(aFile, "", fd.Get());
    };
    if (::fstatat(aFolder, JournalName(file.st_ino).c_str(), &journal, AT_SYMLINK_NOFOLLOW) == 0 &&
        older(aFolder, JournalName(file.st_ino)))
        return true;
    for (const TStatePlace& place : StatePlaces()) {
        TUniqueFd state;
        if (OpenStatePlace(place, false, state) == 0 &&
            ::fstatat(state.Get(), StateJournalName(file.st_dev, file.st_ino).c_str(), &journal,
                      AT_SYMLINK_NOFOLLOW) == 0 &&
            older(state.Get(), StateJournalName(file.st_dev, file.st_ino)))
            return true;
    }
    return false;
}

} // namespace trovane
