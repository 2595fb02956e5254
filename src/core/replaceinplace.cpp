/*
 * Collects a file's new content in a staging file, then copies it over the file under a lock.
 * Write and TakeContent append to the stage and feed the block hashes; Discard starts both over.
 * Commit checks the file, reserves room, appends the record behind the content and gives the stage
 * its rewrite- name, and only then overwrites. fWritten ties these steps together: it is the next
 * write offset, the new size and the place where the record starts. Failures are thrown, and
 * fRecorded decides whether the destructor removes the stage.
 */
#include "replaceinplace.h"

#include "errors.h"
#include "filelock.h"
#include "fscalls.h"
#include "replacerename.h"
#include "signalhold.h"
#include "strng.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>

namespace trovane {

namespace {

constexpr int kCopyAttempts = 3;
constexpr size_t kTakeChunk = 1 << 20;

// Lowers only an ASCII capital at the start, as the text goes inside a longer message: "No space
// left on device" becomes "no space left on device".
std::string SystemText(int aErrno)
{
    std::string text = std::strerror(aErrno);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

} // namespace

// Keeps the first place where the folder opens and a temporary can be made. Each failure is added
// to problems, so the exception names them all, while its errno is that of the last place tried.
TInPlaceRewrite::TInPlaceRewrite(TOpenedFile& aFile) : fFile(aFile)
{
    std::string problems;
    int lastError = 0;
    for (const TStatePlace& place : StatePlaces()) {
        int error = OpenStatePlace(place, true, fStateFolder);
        if (error == 0) {
            RemoveStaleTemporaries(fStateFolder.Get());
            error = CreateTemporary(TStep::StageCreate, fStateFolder.Get(), 0600, fStage);
        }
        if (error == 0) {
            fPlace = place;
            return;
        }
        lastError = error;
        problems += (problems.empty() ? "" : "; ") + place.Shown() + ": " +
                    (error == EPERM ? "not the user's alone" : SystemText(error));
    }
    const std::string reason = "cannot stage the new content: " + problems;
    throw EFCreateError(FileErrorMessage("Cannot create file", fFile.Path(), lastError) + " " +
                            reason,
                        lastError, reason);
}

TInPlaceRewrite::~TInPlaceRewrite()
{
    // Unless a copy was left to finish, the staged content goes.
    if (!fRecorded && !fStage.Name.empty())
        ::unlinkat(fStateFolder.Get(), fStage.Name.c_str(), 0);
}

void TInPlaceRewrite::Fail(int aErrno, const std::string& aReason) const
{
    throw EWriteError(FileErrorMessage("Cannot write file", fFile.Path(), aErrno) +
                          (aReason.empty() ? "" : " " + aReason),
                      aErrno, aReason);
}

void TInPlaceRewrite::FailStaging(int aErrno) const
{
    // The state folder's problem, not the user's file's: say which.
    Fail(aErrno, SystemText(aErrno) + " in " + fPlace.Shown());
}

void TInPlaceRewrite::Write(std::string_view aBytes)
{
    if (const int error =
            WriteAllAt(TStep::StageWrite, fStage.Fd.Get(), aBytes.data(), aBytes.size(), fWritten))
        FailStaging(error);
    fHasher.Feed(aBytes.data(), aBytes.size());
    fWritten += static_cast<off_t>(aBytes.size());
}

// Stage, hashes and offset go back to zero together; a stale offset would put the next bytes
// behind a hole.
void TInPlaceRewrite::Discard()
{
    if (FsFtruncate(TStep::StageTruncate, fStage.Fd.Get(), 0) != 0)
        FailStaging(errno);
    fHasher.Reset();
    fWritten = 0;
}

void TInPlaceRewrite::TakeContent(int aFd, off_t aSize)
{
    std::unique_ptr<char[]> buffer(new char[kTakeChunk]);
    for (off_t at = 0; at < aSize;) {
        const size_t want = static_cast<size_t>(std::min<off_t>(kTakeChunk, aSize - at));
        const ssize_t got = ReadFullAt(TStep::StageRead, aFd, buffer.get(), want, at);
        if (got < 0)
            Fail(errno);
        // A short read means that aFd ended before aSize. For 2500000 bytes the wants are 1048576,
        // 1048576 and 402848.
        if (static_cast<size_t>(got) != want)
            Fail(EIO);
        Write(std::string_view(buffer.get(), want));
        at += static_cast<off_t>(want);
    }
}

// Right only while the file is wholly old or wholly new, as a half-done copy can be finished only
// from the record. Clearing the name keeps the destructor from unlinking it again.
void TInPlaceRewrite::RemoveRecord()
{
    if (FsUnlinkat(TStep::RecordUnlink, fStateFolder.Get(), fStage.Name.c_str(), 0) == 0)
        FsFsync(TStep::StateSync, fStateFolder.Get());
    // Should it stay, the next run finds the file complete and removes it.
    fStage.Name.clear();
    fRecorded = false;
}

void TInPlaceRewrite::Commit()
{
    const int fd = fFile.Fd();
    if (const int error = fFile.LockExclusive())
        Fail(error, error == EWOULDBLOCK ? kLockedReason : "");
    // Asked under the lock, so that no program honouring the lock can write between this check and
    // the copy.
    if (!fFile.Unchanged())
        Fail(0, kChangedReason);

    TRewriteRecord record;
    const TFileStamp read = fFile.AsRead();
    record.Device = read.Device;
    record.Inode = read.Inode;
    record.OldSize = static_cast<uint64_t>(read.Size);
    record.NewSize = static_cast<uint64_t>(fWritten);
    record.NewHashes = fHasher.Finish();
    // Absolute, for a run started anywhere; the path as given where the
    // system cannot tell the folder's (no /proc).
    const std::string folder = FolderPath(fFile.Folder());
    record.Path = JoinPathFile({folder}, fFile.Name());
    if (folder.empty()) {
        char cwd[PATH_MAX];
        record.Path = fFile.Path();
        if (record.Path[0] != '/' && ::getcwd(cwd, sizeof cwd))
            record.Path = JoinPathFile({cwd}, record.Path);
    }

    // Everything that can fail for want of room or rights fails here, with
    // the file untouched.
    rlimit limit{};
    // A write past this limit would fail with EFBIG or end the process by SIGXFSZ, in the middle
    // of the copy.
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        record.NewSize > limit.rlim_cur)
        Fail(EFBIG);
    // Growing from 5000 to 9000 bytes reserves 4000 from offset 5000, and the file still reads as
    // 5000 bytes long.
    if (record.NewSize > record.OldSize &&
        FsFallocate(TStep::Reserve, fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(record.OldSize),
                    static_cast<off_t>(record.NewSize - record.OldSize)) != 0) {
        const int error = errno;
        Fail(error, error == EOPNOTSUPP ? "cannot reserve room for the new content" : "");
    }
    if (const int error = HashOldContent(fd, fStage.Fd.Get(), record))
        Fail(error == ESTALE ? 0 : error, error == ESTALE ? kChangedReason : "");
    const std::string bytes = record.Serialize();
    if (const int error =
            WriteAllAt(TStep::RecordWrite, fStage.Fd.Get(), bytes.data(), bytes.size(), fWritten))
        FailStaging(error);
    if (FsFsync(TStep::StageSync, fStage.Fd.Get()) != 0)
        FailStaging(errno);
    // The name comes after the flush, so that a name found by recovery stands for a complete
    // record.
    if (const int error =
            NameTemporary(TStep::RecordLink, fStateFolder.Get(), fStage, "rewrite-", ""))
        FailStaging(error);
    fRecorded = true;
    if (FsFsync(TStep::StateSync, fStateFolder.Get()) != 0) {
        const int error = errno;
        RemoveRecord();
        FailStaging(error);
    }

    // From the first byte overwritten to the last one flushed.
    {
        const TSignalHold hold;
        int error = 0;
        for (int attempt = 0; attempt < kCopyAttempts; ++attempt)
            if ((error = CopyStagedContent(fStage.Fd.Get(), fd, record.NewSize)) == 0)
                break;
        if (error != 0) {
            // The record stays, and our lock on it goes with this process:
            // the next run of trovane proves what the file holds and
            // finishes the copy.
            fStage.Name.clear();
            Fail(error, SystemText(error) + "; the next run of trovane finishes the rewrite");
        }
        // The copy has been flushed by now; removed earlier, the record would leave a half-written
        // file nothing to be finished from.
        RemoveRecord();
    }
}

} // namespace trovane
