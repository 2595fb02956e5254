// Rewriting a file in place, for the files a new file cannot replace (hard
// links, an owner or ACL a new file could not have, a folder that may not be
// written, a bind mount). The file keeps its inode, and it is still old or
// new at every moment that counts:
//   - the complete new content is staged first in the state folder (see
//     statefolder.h), with a record of the rewrite (see rewriterecord.h),
//     both flushed before the first byte of the file is overwritten;
//   - room for the new size is reserved in the file beforehand, so that a
//     full disk fails with the file untouched;
//   - SIGINT, SIGTERM and SIGHUP are held while the file is overwritten;
//   - after a kill or a power loss, the next run of trovane finishes the
//     rewrite from the staged copy (see rewriterecovery.h).
#pragma once

#include "filereader.h"
#include "rewriterecord.h"
#include "statefolder.h"
#include "tempfiles.h"

#include <string>
#include <string_view>

namespace trovane {

class TInPlaceRewrite {
public:
    // Stages in the first state folder that takes it. Throws EFCreateError
    // naming the state folders (and their variables) and what is wrong.
    explicit TInPlaceRewrite(TOpenedFile& aFile);
    ~TInPlaceRewrite();
    TInPlaceRewrite(const TInPlaceRewrite&) = delete;
    TInPlaceRewrite& operator=(const TInPlaceRewrite&) = delete;

    // Throw EWriteError.
    void Write(std::string_view aBytes);
    void Discard();
    // Takes aSize bytes of new content from aFd, from its start.
    void TakeContent(int aFd, off_t aSize);
    // Overwrites the file with the staged content. Throws EWriteError:
    // "changed while converting" when the file is no longer the one read;
    // with the file untouched, except where the copy itself failed and
    // could not be finished (the reason then says that the next run
    // finishes it).
    void Commit();

private:
    [[noreturn]] void Fail(int aErrno, const std::string& aReason = {}) const;
    [[noreturn]] void FailStaging(int aErrno) const;
    void RemoveRecord();

    TOpenedFile& fFile;
    TStatePlace fPlace;
    TUniqueFd fStateFolder;
    TTemporary fStage;
    TBlockHasher fHasher;
    off_t fWritten = 0;
    bool fRecorded = false; // the staging file has its record's name
};

} // namespace trovane
