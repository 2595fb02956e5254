// File helpers. Names are byte strings passed to the file system unchanged,
// so a name that is not valid UTF-8 works as well as any other.
#pragma once

#include <cstdint>
#include <string>

namespace trovane {

// The size in bytes of the file aName names (symbolic links followed); -1
// when there is no such file or it is a directory.
int64_t GetFileSize64(const std::string& aName);

// True when aPath is a directory, and also when it cannot be examined at
// all (a path that does not exist counts as a directory).
bool IsDirectory(const std::string& aPath);

} // namespace trovane
