// trovane --recursive: the files a command line names, each folder among
// them replaced by the files below it (folderwalk.h).
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace trovane {

struct TNamedFiles {
    std::vector<std::string> Files;
    // A folder, or a subfolder of one, could not be read (told on the
    // stream given); the files found are converted all the same.
    bool Unread = false;
};

// aNames with every folder among them walked, its subfolders too, keeping
// the files whose names match one of aInclude (all where it is empty);
// other names stay as they are, whatever aInclude says: the user named
// them. Each folder that cannot be read gets a line on aErr.
TNamedFiles NamedFiles(const std::vector<std::string>& aNames,
                       const std::vector<std::string>& aInclude, std::ostream& aErr);

} // namespace trovane
