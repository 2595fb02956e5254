/*
 * Answers questions about a path's size and kind with stat, so a symbolic link is judged by what
 * it leads to.
 */
#include "FilesUnit.h"

#include <sys/stat.h>

namespace trovane {

int64_t GetFileSize64(const std::string& aName)
{
    struct stat status {};
    if (stat(aName.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return -1;
    return static_cast<int64_t>(status.st_size);
}

bool IsDirectory(const std::string& aPath)
{
    struct stat status {};
    return stat(aPath.c_str(), &status) != 0 || S_ISDIR(status.st_mode);
}

} // namespace trovane
