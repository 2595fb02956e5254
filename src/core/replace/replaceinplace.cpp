#include "replace/replaceinplace.h"

#include "base/FilesUnit.h"
#include "base/errors.h"
#include "base/l10n.h"
#include "sys/filelock.h"
#include "sys/fscalls.h"
#include "replace/journal.h"
#include "sys/pathresolve.h"
#include "replace/replacerename.h"
#include "sys/signalhold.h"
#include "sys/statefolder.h"
#include "text/strng.h"
#include "replace/undo.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>

namespace trovane {

namespace {

constexpr int kCopyAttempts = 3;
constexpr size_t kTakeChunk = 1 << 20;

// Errors of making a file in a folder that say the folder takes none.
bool FolderTakesNone(int aErrno)
{
    return aErrno == EACCES || aErrno == EPERM || aErrno == EROFS;
}

// A write lease on the file for the copy: another program's open of it
// waits until the lease goes, so nothing it writes can mix with the copy.
// The system tells the breaking of a lease with SIGIO, whose default ends
// the process: it is ignored while a lease is held, and the lease's state
// asked for instead.
class TWriteLease {
public:
    // Returns 0 with the lease taken, EAGAIN where another program holds
    // the file open, another errno where no lease can be had (not the
    // owner, a file system without leases): then other writers are looked
    // for by the file's stamp (TStampWatch).
    int Take(int aFd)
    {
        if (FsStep(TStep::Lease) != 0)
            return errno;
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGIO, &ignore, &fSaved);
        if (::fcntl(aFd, F_SETLEASE, F_WRLCK) != 0) {
            const int error = errno;
            ::sigaction(SIGIO, &fSaved, nullptr);
            return error;
        }
        fFd = aFd;
        fTaken = std::chrono::steady_clock::now();
        return 0;
    }
    // Whether another program may have opened the file since: the lease
    // was broken and the system's wait for it has run out.
    bool MayHaveBeenOpened() const
    {
        if (fFd < 0 || ::fcntl(fFd, F_GETLEASE) == F_WRLCK)
            return false;
        // Breaking, or broken: the opener waits lease-break-time seconds
        // from when it asked, which was after the lease was taken.
        int breakTime = 45;
        std::ifstream("/proc/sys/fs/lease-break-time") >> breakTime;
        return std::chrono::steady_clock::now() - fTaken >= std::chrono::seconds(breakTime);
    }
    ~TWriteLease()
    {
        if (fFd >= 0) {
            ::fcntl(fFd, F_SETLEASE, F_UNLCK);
            ::sigaction(SIGIO, &fSaved, nullptr);
        }
    }

private:
    int fFd = -1;
    struct sigaction fSaved {};
    std::chrono::steady_clock::time_point fTaken;
};

bool SameStamp(const struct stat& aOne, const struct stat& aOther)
{
    return aOne.st_size == aOther.st_size && aOne.st_mtim.tv_sec == aOther.st_mtim.tv_sec &&
           aOne.st_mtim.tv_nsec == aOther.st_mtim.tv_nsec &&
           aOne.st_ctim.tv_sec == aOther.st_ctim.tv_sec &&
           aOne.st_ctim.tv_nsec == aOther.st_ctim.tv_nsec;
}

// The copy's watch. Without a lease, another program's write shows as a
// change of the file's size or times between one write of the copy and
// the next, which only the copy itself may make.
struct TCopyGuard {
    int fd = -1;
    bool leased = false;
    bool foreign = false; // another program wrote meanwhile
    struct stat last {};

    // Where the copy starts from.
    void Start() { ::fstat(fd, &last); }

    static int Between(void* aSelf, bool aWrote)
    {
        auto* self = static_cast<TCopyGuard*>(aSelf);
        if (self->leased)
            return 0;
        struct stat now {};
        if (::fstat(self->fd, &now) != 0)
            return errno;
        if (!aWrote && !SameStamp(now, self->last)) {
            self->foreign = true;
            return EBUSY;
        }
        self->last = now;
        return 0;
    }
};

} // namespace

TExpected<std::unique_ptr<TInPlaceRewrite>> TInPlaceRewrite::Make(TOpenedFile& aFile)
{
    std::unique_ptr<TInPlaceRewrite> rewrite(new TInPlaceRewrite(aFile));
    if (std::optional<TFailure> failure = rewrite->MakeJournal())
        return std::move(*failure);
    return rewrite;
}

std::optional<TFailure> TInPlaceRewrite::MakeJournal()
{
    const struct stat& status = fFile.Status();
    fFolderPath = FolderPath(fFile.Folder());
    const int beside = CreateTemporary(TStep::StageCreate, fFile.Folder(), 0600, fStage);
    if (beside == 0) {
        fJournalFolder = OpenFolderForReading(fFile.Folder());
        fJournalPath = fFolderPath;
        fJournalName = JournalName(status.st_ino);
        return std::nullopt;
    }
    std::string reason = "cannot keep a journal of the rewrite: " + SystemText(beside);
    if (FolderTakesNone(beside)) {
        // Its folder takes none: the state folder, but only on the file's
        // own file system, which a power loss keeps as it keeps the file.
        reason = "cannot keep a journal of the rewrite: its folder may not be written";
        for (const TStatePlace& place : StatePlaces()) {
            TUniqueFd state;
            struct stat where {};
            if (fFolderPath.empty() || OpenStatePlace(place, true, state) != 0 ||
                ::fstat(state.Get(), &where) != 0)
                continue;
            if (where.st_dev != status.st_dev) {
                reason += ", and the state folder " + place.Shown() + " is on another file system";
                continue;
            }
            if (CreateTemporary(TStep::StageCreate, state.Get(), 0600, fStage) != 0)
                continue;
            fJournalFolder = std::move(state);
            fJournalPath = place.Path;
            fJournalName = StateJournalName(status.st_dev, status.st_ino);
            return std::nullopt;
        }
    }
    return TFailure{FileErrorMessage("Cannot create file", fFile.Path(), beside) + " " + reason,
                    beside, reason};
}

TInPlaceRewrite::~TInPlaceRewrite()
{
    // Unless it holds a rewrite that is not proven done, the journal goes;
    // an unnamed one goes with its descriptor.
    if (!fRecorded && !fStage.Name.empty())
        ::unlinkat(fJournalFolder.Get(), fStage.Name.c_str(), 0);
}

void TInPlaceRewrite::Fail(int aErrno, const std::string& aReason) const
{
    const TFailure failure = Refuse(aErrno, aReason);
    throw EWriteError(failure.Message, failure.Errno, failure.Reason);
}

TFailure TInPlaceRewrite::Refuse(int aErrno, const std::string& aReason) const
{
    return {FileErrorMessage("Cannot write file", fFile.Path(), aErrno) +
                (aReason.empty() ? "" : " " + aReason),
            aErrno, aReason};
}

void TInPlaceRewrite::FailStaging(int aErrno) const
{
    // The journal's problem, not the file's: say where it is.
    Fail(aErrno, SystemText(aErrno) + " in the journal of the rewrite in " + fJournalPath);
}

void TInPlaceRewrite::Write(std::string_view aBytes)
{
    if (const int error =
            WriteAllAt(TStep::StageWrite, fStage.Fd.Get(), aBytes.data(), aBytes.size(), fWritten))
        FailStaging(error);
    fHasher.Feed(aBytes.data(), aBytes.size());
    fWritten += static_cast<off_t>(aBytes.size());
}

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
        if (static_cast<size_t>(got) != want)
            Fail(EIO);
        Write(std::string_view(buffer.get(), want));
        at += static_cast<off_t>(want);
    }
}

bool TInPlaceRewrite::RemoveJournal()
{
    const bool removed =
        FsUnlinkat(TStep::RecordUnlink, fJournalFolder.Get(), fStage.Name.c_str(), 0) == 0;
    if (removed)
        FsFsync(TStep::StateSync, fJournalFolder.Get());
    // Should it stay, the next run finds the file complete and removes it.
    RemoveIndexEntry(fJournalPath, fJournalName);
    fStage.Name.clear();
    fRecorded = false;
    return removed;
}

void TInPlaceRewrite::ReleaseRoom() const
{
    // Cutting a file to the size it has gives back the blocks reserved past
    // its end, and changes no byte of it.
    struct stat now {};
    if (fReserved > 0 && ::fstat(fFile.Fd(), &now) == 0 &&
        static_cast<uint64_t>(now.st_size) == fOldSize)
        FsFtruncate(TStep::Release, fFile.Fd(), static_cast<off_t>(fOldSize));
}

std::optional<TFailure> TInPlaceRewrite::Commit(TUndoNote* aUndo)
{
    const int fd = fFile.Fd();
    if (const int error = fFile.LockExclusive()) {
        if (error != EWOULDBLOCK)
            Fail(error);
        return Refuse(error, _(kLockedReason));
    }
    if (!fFile.Unchanged())
        return Refuse(0, _(kChangedReason));

    TRewriteRecord record;
    const TFileStamp read = fFile.AsRead();
    record.Device = read.Device;
    record.Inode = read.Inode;
    record.OldSize = fOldSize = static_cast<uint64_t>(read.Size);
    record.NewSize = static_cast<uint64_t>(fWritten);
    record.NewHashes = fHasher.Finish();
    // Absolute, for a run started anywhere; the path as given where the
    // system cannot tell the folder's (no /proc).
    record.Path = JoinPathFile({fFolderPath}, fFile.Name());
    if (fFolderPath.empty()) {
        char cwd[PATH_MAX];
        record.Path = fFile.Path();
        if (record.Path[0] != '/' && ::getcwd(cwd, sizeof cwd))
            record.Path = JoinPathFile({cwd}, record.Path);
    }

    // Everything that can fail for want of room or rights fails here, with
    // the file untouched (and the room reserved given back).
    struct TGiveBack {
        const TInPlaceRewrite& rewrite;
        bool keep = false;
        ~TGiveBack()
        {
            if (!keep)
                rewrite.ReleaseRoom();
        }
    } giveBack{*this};
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
        record.NewSize > limit.rlim_cur)
        Fail(EFBIG);
    if (record.NewSize > record.OldSize) {
        if (FsFallocate(TStep::Reserve, fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(record.OldSize),
                        static_cast<off_t>(record.NewSize - record.OldSize)) != 0) {
            const int error = errno;
            Fail(error, error == EOPNOTSUPP ? "cannot reserve room for the new content" : "");
        }
        fReserved = record.NewSize - record.OldSize;
    }
    if (const int error = KeepOldContent(fd, fStage.Fd.Get(), record)) {
        if (error == ESTALE)
            return Refuse(0, kChangedReason);
        FailStaging(error);
    }
    // The way back: the old content in the journal, taken into the run's
    // folder once the copy is done (or by the run that finishes it).
    struct TVoidUnlessCopied {
        TUndoNote* note;
        bool copied = false;
        ~TVoidUnlessCopied()
        {
            if (note && !copied)
                VoidForUndo(*note);
        }
    } voidUnlessCopied{aUndo};
    if (aUndo) {
        RecordJournalForUndo(*aUndo, record.Path, fd, record.OldSize, fJournalFolder.Get(),
                             record.OldOffset());
        if (aUndo->Entry >= 0) {
            record.UndoRun = aUndo->Run->Id();
            record.UndoEntry = static_cast<uint64_t>(aUndo->Entry);
        }
    }
    const std::string bytes = record.Serialize();
    if (const int error = WriteAllAt(TStep::RecordWrite, fStage.Fd.Get(), bytes.data(),
                                     bytes.size(), static_cast<off_t>(record.RecordOffset())))
        FailStaging(error);
    if (FsFsync(TStep::StageSync, fStage.Fd.Get()) != 0)
        FailStaging(errno);
    // The index is a pointer only: without it the journal is still found by
    // the next run in the file's folder.
    AddIndexEntry(fJournalPath, fJournalName);
    if (const int error =
            NameTemporaryAs(TStep::RecordLink, fJournalFolder.Get(), fStage, fJournalName)) {
        RemoveIndexEntry(fJournalPath, fJournalName);
        if (error == EEXIST)
            return Refuse(0, "an interrupted rewrite of this file is pending");
        FailStaging(error);
    }
    fRecorded = true;
    if (FsFsync(TStep::StateSync, fJournalFolder.Get()) != 0) {
        const int error = errno;
        RemoveJournal();
        FailStaging(error);
    }

    TWriteLease lease;
    TCopyGuard watch;
    watch.fd = fd;
    if (const int error = lease.Take(fd); error == 0) {
        watch.leased = true;
    } else if (error == EAGAIN) {
        RemoveJournal();
        return Refuse(0, _(kOpenElsewhereReason));
    }
    watch.Start();

    // From the first byte overwritten to the last one flushed.
    giveBack.keep = true;
    voidUnlessCopied.copied = true;
    {
        const TSignalHold hold;
        int error = 0;
        for (int attempt = 0; attempt < kCopyAttempts && !watch.foreign; ++attempt)
            if ((error = CopyStagedContent(fStage.Fd.Get(), fd, record.NewSize,
                                           &TCopyGuard::Between, &watch)) == 0)
                break;
        const bool foreign =
            watch.foreign || (lease.MayHaveBeenOpened() && CheckNewContent(fd, record) != 0);
        if (foreign || error != 0) {
            // The journal stays, with both contents, and our lock on it goes
            // with this process: the next run proves what the file holds and
            // finishes the copy where it can.
            const std::string kept = fJournalPath + "/" + fJournalName;
            fStage.Name.clear();
            if (foreign)
                return Refuse(0, "another program wrote to it during the rewrite: it now holds a "
                                 "mix; the old and new contents are kept in " +
                                     kept);
            Fail(error, SystemText(error) + "; the next run of trovane finishes the rewrite");
        }
        bool taken = false;
        if (!record.UndoRun.empty()) {
            errno = 0;
            taken = TakeJournalIntoRun(fJournalFolder.Get(), fStage.Name, record.OldOffset(),
                                       record.OldSize, record.UndoRun, record.UndoEntry);
            if (!taken && aUndo)
                NotTakenForUndo(*aUndo, errno ? errno : EIO);
        }
        if (RemoveJournal() && taken)
            GiveBackNewContent(fStage.Fd.Get(), record.OldOffset());
    }
    return std::nullopt;
}

} // namespace trovane
