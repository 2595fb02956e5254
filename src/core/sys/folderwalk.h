// The files of a folder, for "Add Folder..." and trovane --recursive: every
// regular file below it (or in it alone), in name order, folder by folder.
// Hidden folders and those of version control are skipped; symbolic links
// to folders are not followed (a link to a file is a file); a folder met
// twice (a bind mount onto itself) is walked once. A folder that cannot be
// read is told, and the walk goes on.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace trovane {

struct TWalkOptions {
    bool Subfolders = true;
    // Shell patterns for the files' names ("*.srt"); a file is taken when
    // it matches one of them, or always where there are none.
    std::vector<std::string> Include;
};

struct TWalkProblem {
    std::string Folder;
    std::string Reason; // "permission denied"
};

// Calls aFound with each file's path (aFolder joined with the names below
// it); the walk ends early where aFound returns false. aProblem hears of
// each folder that could not be read. Returns false where aFolder itself
// is no folder that can be read (aProblem has heard why).
bool WalkFolder(const std::string& aFolder, const TWalkOptions& aOptions,
                const std::function<bool(const std::string&)>& aFound,
                const std::function<void(const TWalkProblem&)>& aProblem);

// Whether the walk passes a folder of this name by: hidden ones (".cache"),
// those of version control (.git, .svn, .hg) among them.
bool IsSkippedFolderName(const std::string& aName);

} // namespace trovane
