// Which listed entries name the same file: by its device and inode, so that
// another name of it (a hard link, a symbolic link, a path through "..")
// is known; by its absolute path where it cannot be looked up (a file not
// there yet, one the user may not reach), and so that a file a run replaced
// by a new one still matches its old entry.
#pragma once

#include <string>

namespace trovane::app {

struct TFileIdentity {
    std::string Inode; // the device and inode, as bytes; empty where stat failed
    std::string Path;  // absolute, without "." and ".." steps
};

TFileIdentity IdentityOf(const std::string& aFileName);

} // namespace trovane::app
