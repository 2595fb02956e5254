// What every run of trovane does first, in the window as on the command
// line, whatever files it is given: finish the rewrites in place that a
// kill or a power loss interrupted (see replaceinplace.h), and remove the
// temporaries of ours in the state folder that no live process holds.
#pragma once

#include "textcodec.h"

#include <iosfwd>

namespace trovane {

struct TRecoveryCounts {
    int Finished = 0; // rewrites completed from their staged copy
    int Dropped = 0;  // records whose file had changed or gone: left alone
    int Kept = 0;     // records left for a later run (locked, unreadable)
};

// A rewrite is finished only where the recorded file is still the same
// inode and provably holds an interrupted copy and nothing else; a record
// still locked by a live process is left alone. Writes one line to aErr for
// each rewrite it finished or gave up: "trovane: NAME: WHAT".
TRecoveryCounts RecoverInterruptedRewrites(std::ostream& aErr,
                                           const TEncoding* aCharset = TEncoding::Ansi());

} // namespace trovane
