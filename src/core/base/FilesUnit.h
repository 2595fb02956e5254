// File helpers. Names are byte strings passed to the file system unchanged,
// so a name that is not valid UTF-8 works as well as any other.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace trovane {

// The parts, each ending in exactly one "/" where it had none.
std::string JoinPath(const std::vector<std::string>& aParts);
std::string JoinPathFile(const std::vector<std::string>& aParts, const std::string& aName);

// The size in bytes of the file aName names (symbolic links followed); -1
// when there is no such file or it is a directory.
int64_t GetFileSize64(const std::string& aName);

// What aPath leads to, symbolic links followed: nothing (it does not exist,
// or cannot be looked at), a folder, or something else (a file, a device).
enum class TPathKind { None, Folder, Other };
TPathKind PathKind(const std::string& aPath);
inline bool IsFolder(const std::string& aPath)
{
    return PathKind(aPath) == TPathKind::Folder;
}

// Creates aFolder and its parents where missing (mode 0700). Returns 0, or
// the errno of the first that could not be made.
int MakeFolders(const std::string& aFolder);

// The folder of the running executable; empty when it cannot be told.
std::string ExecutableFolder();
// True for the bin folder of an installation prefix, one with a share
// folder beside it (/usr/bin, /usr/local/bin, ~/.local/bin).
bool IsInstalledProgramFolder(const std::string& aFolder);

// $XDG_STATE_HOME/trovane, by default ~/.local/state/trovane: where trovane
// keeps what must outlive a run. Empty when neither variable gives an
// absolute path.
std::string UserStateFolder();

} // namespace trovane
