// Finishing the rewrites in place that a kill or a power loss interrupted
// (see replaceinplace.h and journal.h). A journal is finished by whatever
// comes first: the start of any run of its user (through the index), the
// first look of a run into its folder, or a run about to convert its file.
// It is removed only once its file is proven wholly new; wherever that
// cannot be proven (the file cannot be found, changed since, a damaged
// record), it stays, and every run says so until the user removes it with
// `trovane --forget-interrupted`.
//
// Every step waits for no one: a journal or a file that a live process
// holds locked is left for a later run at once.
#pragma once

#include "text/textcodec.h"

#include <iosfwd>
#include <string>

namespace trovane {

struct TRecoveryCounts {
    int Finished = 0;  // rewrites completed from their journal
    int Kept = 0;      // journals left for a later run, or for the user
    int Forgotten = 0; // journals removed on the user's word
};

// At the start of a run: the journals the user's state folders point at,
// and the rewrites older versions recorded there. Writes one line to aErr
// for each rewrite it finished or could not: "trovane: NAME: WHAT". With
// aForget, the journals that cannot be finished (their file not found,
// changed since, damaged) are removed instead of kept.
TRecoveryCounts RecoverInterruptedRewrites(std::ostream& aErr,
                                           const TEncoding* aCharset = TEncoding::Ansi(),
                                           bool aForget = false);

// A run's first look into a folder it converts in (once per folder until
// ForgetCleanedFolders): its journals. Lines to aErr where not null.
TRecoveryCounts RecoverJournalsIn(int aFolder, std::ostream* aErr,
                                  const TEncoding* aCharset = TEncoding::Ansi());

// A new run: every folder is looked into again.
void ForgetLookedFolders();

// For a file about to be converted, opened as aFile in aFolder and locked
// exclusively by the caller: finishes the journal of its inode, where one
// is pending. Returns "" when none is pending (any more), else why the file
// must be left alone ("an interrupted rewrite of this file is pending:
// ..."). aFinished tells whether one was finished.
std::string FinishPendingRewrite(int aFolder, int aFile, bool& aFinished);

// Whether a journal of the file open as aFile in aFolder is pending (for a
// check that only reads).
bool RewritePending(int aFolder, int aFile);

} // namespace trovane
