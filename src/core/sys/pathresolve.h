// Where a path leads: the folder that holds the file, opened once, and the
// file's name in it, which is not a symbolic link. Every later step works
// relative to these two, so that renaming a folder or swapping a link along
// the path afterwards cannot send a write anywhere else.
#pragma once

#include "base/uniquefd.h"

#include <sys/stat.h>

#include <string>

namespace trovane {

struct TFileSpot {
    TUniqueFd Folder; // opened O_PATH | O_DIRECTORY
    std::string Name; // one entry of Folder, not a symbolic link
};

// Resolves aPath to its spot and gives the entry's own status (lstat) in
// aStatus. A symbolic link at the end is followed by hand, relative to the
// folder that holds it, up to 40 links (then ELOOP); links inside the folder
// part are the system's to follow. Returns 0 or an errno; with ENOENT the
// spot holds the folder and the name that does not exist.
int ResolvePath(const std::string& aPath, TFileSpot& aSpot, struct stat& aStatus);

// The folder's path, for messages and records; empty when the system cannot
// tell it.
std::string FolderPath(int aFolder);

// A descriptor of the folder that can be read and flushed (an O_PATH one
// cannot); invalid on failure.
TUniqueFd OpenFolderForReading(int aFolder);

} // namespace trovane
