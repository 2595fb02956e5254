// The folder where trovane keeps what must outlive a run: staged rewrites
// and, where the program's own folder takes none, the reports. It is
// $XDG_STATE_HOME/trovane, by default ~/.local/state/trovane; where that
// cannot be used, trovane-UID in $TMPDIR (in /tmp when TMPDIR is unset or
// names no folder).
#pragma once

#include "base/uniquefd.h"

#include <string>
#include <vector>

namespace trovane {

struct TStatePlace {
    std::string Path;
    std::string Label; // how the user set it, e.g. "$TMPDIR/trovane-1000"
    // "PATH (LABEL)" for messages, e.g. "/x/trovane-1000 ($TMPDIR/trovane-1000)".
    std::string Shown() const;
};

// The places in the order they are tried.
std::vector<TStatePlace> StatePlaces();

// Opens aPlace, creating it (mode 0700, and its parents) with aCreate.
// It must belong to us and be writable by no one else, since what is in it
// is trusted. Returns 0 or an errno (EPERM when it is not ours alone).
int OpenStatePlace(const TStatePlace& aPlace, bool aCreate, TUniqueFd& aFolder);

} // namespace trovane
