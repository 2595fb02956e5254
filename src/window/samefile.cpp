/*
 * Builds a file's identity from what stat tells and from its normalized path.
 */
#include "samefile.h"

#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace trovane::app {

TFileIdentity IdentityOf(const std::string& aFileName)
{
    TFileIdentity identity;
    struct stat status {};
    if (::stat(aFileName.c_str(), &status) == 0) {
        // An inode number is unique only within its device, so both go in.
        identity.Inode.append(reinterpret_cast<const char*>(&status.st_dev), sizeof status.st_dev);
        identity.Inode.append(reinterpret_cast<const char*>(&status.st_ino), sizeof status.st_ino);
    }
    std::error_code error;
    std::filesystem::path path = std::filesystem::absolute(aFileName, error);
    // Falls back to the name as given, still normalized below.
    if (error)
        path = aFileName;
    identity.Path = path.lexically_normal().string();
    return identity;
}

} // namespace trovane::app
