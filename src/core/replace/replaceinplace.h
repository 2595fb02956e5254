// Rewriting a file in place, for the files a new file cannot replace (hard
// links, an owner or ACL a new file could not have, a folder that may not be
// written, a bind mount). The file keeps its inode, and it is still old or
// new at every moment that counts:
//   - the file is locked exclusively before its first byte is read, so no
//     other run of trovane reads or rewrites it meanwhile;
//   - the complete new content is staged first, with a copy of the old one
//     and the record of the rewrite, in its journal beside the file (see
//     journal.h and rewriterecord.h), flushed before the first byte of the
//     file is overwritten;
//   - room for the new size is reserved in the file beforehand, so that a
//     full disk fails with the file untouched (and the room is given back
//     when the rewrite fails);
//   - other programs are kept out of the copy where the system allows it
//     (a write lease holds their opens until the copy is done), and noticed
//     where it does not: a file another program holds open is not rewritten
//     in place, and one another program writes meanwhile is reported, never
//     taken for converted;
//   - SIGINT, SIGTERM and SIGHUP are held while the file is overwritten;
//   - after a kill or a power loss, the next run of trovane that touches the
//     file, its folder or (through the index) its user's state finishes the
//     rewrite from the journal (see rewriterecovery.h).
#pragma once

#include "base/failure.h"
#include "replace/filereader.h"
#include "base/l10n.h"
#include "replace/rewriterecord.h"
#include "sys/tempfiles.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trovane {

struct TUndoNote;

class TInPlaceRewrite {
public:
    // Makes the journal, beside the file or, where its folder may not be
    // written, in the state folder on its file system; or says why neither
    // can take it. aFile must be locked exclusively.
    static TExpected<std::unique_ptr<TInPlaceRewrite>> Make(TOpenedFile& aFile);
    ~TInPlaceRewrite();
    TInPlaceRewrite(const TInPlaceRewrite&) = delete;
    TInPlaceRewrite& operator=(const TInPlaceRewrite&) = delete;

    // Throw EWriteError.
    void Write(std::string_view aBytes);
    void Discard();
    // Takes aSize bytes of new content from aFd, from its start.
    void TakeContent(int aFd, off_t aSize);
    // Overwrites the file with the staged content. The refusal, with the
    // file untouched, where it is locked by another program, "changed while
    // converting" (no longer the one read), "open in another program", or
    // an interrupted rewrite of it is pending; and where another program
    // wrote during the copy (the reason then says what the file holds and
    // that the journal keeps both contents). Throws EWriteError where the
    // system fails a step, with the file untouched, except where the copy
    // itself failed and could not be finished (the reason says so).
    // With aUndo, the rewrite is recorded for the way back before the copy
    // and its journal taken into the run's folder once it is done.
    [[nodiscard]] std::optional<TFailure> Commit(TUndoNote* aUndo = nullptr);

private:
    [[noreturn]] void Fail(int aErrno, const std::string& aReason = {}) const;
    TFailure Refuse(int aErrno, const std::string& aReason) const;
    explicit TInPlaceRewrite(TOpenedFile& aFile) : fFile(aFile) {}
    std::optional<TFailure> MakeJournal();
    [[noreturn]] void FailStaging(int aErrno) const;
    // Whether its name is gone.
    bool RemoveJournal();
    void ReleaseRoom() const;

    TOpenedFile& fFile;
    std::string fFolderPath;  // the file's folder
    TUniqueFd fJournalFolder; // readable, to be flushed
    std::string fJournalPath; // its folder's path, for the index and messages
    std::string fJournalName; // the name it takes once complete
    TTemporary fStage;
    TBlockHasher fHasher;
    off_t fWritten = 0;
    uint64_t fOldSize = 0;
    uint64_t fReserved = 0; // room reserved past the old end
    bool fRecorded = false; // the journal has its name: it stays until proven done
};

// The reason a rewrite in place gives where another program holds the file
// open.
inline constexpr const char* kOpenElsewhereReason =
    N_("open in another program: not rewritten in place");

} // namespace trovane
