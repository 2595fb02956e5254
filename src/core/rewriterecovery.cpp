/*
 * Goes through the state folders for records of interrupted rewrites and finishes, drops or keeps
 * them. Before anything is written, the record must be the user's own, unlocked and intact, and
 * its path must still lead to the same inode, holding an interrupted copy. An obstacle that may
 * pass keeps the record for a later run; a damaged record, or a file changed or gone, drops it.
 * The locks on record and file last until RecoverOne returns, so they cover both the check and the
 * copy.
 */
#include "rewriterecovery.h"

#include "filelock.h"
#include "fscalls.h"
#include "pathresolve.h"
#include "rewriterecord.h"
#include "shownames.h"
#include "signalhold.h"
#include "statefolder.h"
#include "tempfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ostream>
#include <string>
#include <vector>

namespace trovane {

namespace {

// Must match the prefix that TInPlaceRewrite::Commit gives NameTemporary, or no record is found.
constexpr std::string_view kRecordPrefix = "rewrite-";

std::string SystemText(int aErrno)
{
    std::string text = std::strerror(aErrno);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

// The names are read to the end before a record is handled, as handling unlinks entries of the
// same folder. Empty where the folder cannot be listed.
std::vector<std::string> RecordNames(int aFolder)
{
    std::vector<std::string> names;
    TUniqueFd listing = OpenFolderForReading(aFolder);
    DIR* entries = listing ? ::fdopendir(listing.Get()) : nullptr;
    if (!entries)
        return names;
    listing.Release(); // closedir closes it
    while (const dirent* entry = ::readdir(entries))
        if (std::string_view(entry->d_name).substr(0, kRecordPrefix.size()) == kRecordPrefix)
            names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

class TRecovery {
public:
    TRecovery(std::ostream& aErr, const TEncoding* aCharset) : fErr(aErr), fCharset(aCharset) {}

    void RecoverIn(int aFolder)
    {
        for (const std::string& name : RecordNames(aFolder))
            RecoverOne(aFolder, name);
    }

    TRecoveryCounts Counts() const { return fCounts; }

private:
    void Say(const std::string& aName, const std::string& aWhat)
    {
        fErr << "trovane: " << ShowFileNameBytes(aName, fCharset) << ": " << aWhat << '\n';
    }

    // The flush keeps the removed name from coming back after a power loss.
    void Drop(int aFolder, const std::string& aRecord)
    {
        ::unlinkat(aFolder, aRecord.c_str(), 0);
        ::fsync(aFolder);
    }

    void RecoverOne(int aFolder, const std::string& aRecordName)
    {
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps the open from waiting on a
        // FIFO; type and owner are then taken from the open descriptor, not from the name.
        TUniqueFd staging(::openat(aFolder, aRecordName.c_str(),
                                   O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat status {};
        if (!staging || ::fstat(staging.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
            status.st_uid != ::geteuid())
            return;
        // Held: its rewrite is still going on in a live process.
        if (!TryLockFile(staging.Get(), LOCK_EX))
            return;
        TRewriteRecord record;
        if (!ReadRecord(staging.Get(), record)) {
            // Named only once complete and flushed: a damaged one tells
            // nothing that could be trusted.
            Say(aRecordName, "damaged record of an interrupted rewrite removed");
            Drop(aFolder, aRecordName);
            ++fCounts.Dropped;
            return;
        }
        const std::string& path = record.Path;
        TFileSpot spot;
        struct stat entry {};
        const int resolved = ResolvePath(path, spot, entry);
        // Where the folder is there but the name is missing, this is passed over: file stays
        // unset, and the record is dropped below as gone.
        if (resolved != 0 && !spot.Folder) {
            // Its folder is not there now (a disk not mounted?): later.
            Say(path, "cannot finish an interrupted rewrite yet: " + SystemText(resolved));
            ++fCounts.Kept;
            return;
        }
        TUniqueFd file;
        struct stat opened {};
        if (resolved == 0 && S_ISREG(entry.st_mode) && entry.st_dev == record.Device &&
            entry.st_ino == record.Inode) {
            file.Reset(::openat(spot.Folder.Get(), spot.Name.c_str(),
                                O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
            if (!file) {
                Say(path, "cannot finish an interrupted rewrite yet: " + SystemText(errno));
                ++fCounts.Kept;
                return;
            }
        }
        // Compared again on the descriptor, as the name may have come to mean another file between
        // lookup and open.
        if (!file || ::fstat(file.Get(), &opened) != 0 || opened.st_dev != record.Device ||
            opened.st_ino != record.Inode) {
            Say(path, "gone or replaced since an interrupted rewrite; nothing done");
            Drop(aFolder, aRecordName);
            ++fCounts.Dropped;
            return;
        }
        if (const int error = LockFile(file.Get(), LOCK_EX)) {
            Say(path, "cannot finish an interrupted rewrite yet: " +
                          (error == EWOULDBLOCK ? std::string(kLockedReason) : SystemText(error)));
            ++fCounts.Kept;
            return;
        }
        // With two blocks, new then old passes, as a kill after the first leaves it; a block that
        // fits neither content gives ESTALE. A file already wholly new passes too, so a record
        // that outlived its rewrite is copied once more and removed.
        if (const int error = CheckInterruptedCopy(file.Get(), record)) {
            if (error != ESTALE) {
                Say(path, "cannot finish an interrupted rewrite yet: " + SystemText(error));
                ++fCounts.Kept;
                return;
            }
            Say(path, "changed since an interrupted rewrite; left as it is");
            Drop(aFolder, aRecordName);
            ++fCounts.Dropped;
            return;
        }
        const TSignalHold hold;
        if (const int error = CopyStagedContent(staging.Get(), file.Get(), record.NewSize)) {
            Say(path, "cannot finish an interrupted rewrite yet: " + SystemText(error));
            ++fCounts.Kept;
            return;
        }
        // Should the unlink fail, the rewrite still counts as finished, and the next run repeats
        // the same copy.
        if (FsUnlinkat(TStep::RecordUnlink, aFolder, aRecordName.c_str(), 0) == 0)
            ::fsync(aFolder);
        Say(path, "interrupted rewrite finished");
        ++fCounts.Finished;
    }

    std::ostream& fErr;
    const TEncoding* fCharset;
    TRecoveryCounts fCounts;
};

} // namespace

TRecoveryCounts RecoverInterruptedRewrites(std::ostream& aErr, const TEncoding* aCharset)
{
    TRecovery recovery(aErr, aCharset);
    for (const TStatePlace& place : StatePlaces()) {
        TUniqueFd folder;
        // A rewrite stages in the first place that takes it, so its record may be in a later one:
        // a place that cannot be opened is skipped, and the rest are still searched.
        if (OpenStatePlace(place, false, folder) != 0)
            continue;
        recovery.RecoverIn(folder.Get());
        RemoveStaleTemporaries(folder.Get());
    }
    aErr.flush();
    return recovery.Counts();
}

} // namespace trovane
