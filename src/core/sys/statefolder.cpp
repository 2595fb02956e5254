#include "sys/statefolder.h"

#include "base/FilesUnit.h"
#include "text/strng.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace trovane {

std::string TStatePlace::Shown() const
{
    return Path == Label ? Path : Path + " (" + Label + ")";
}

std::vector<TStatePlace> StatePlaces()
{
    std::vector<TStatePlace> places;
    const std::string state = UserStateFolder();
    if (!state.empty()) {
        const char* xdg = std::getenv("XDG_STATE_HOME");
        places.push_back(
            {state, xdg && *xdg == '/' ? "$XDG_STATE_HOME/trovane" : "$HOME/.local/state/trovane"});
    }
    // As the C library does for its own temporary files: $TMPDIR where it
    // names a folder, /tmp otherwise.
    const std::string own = "trovane-" + std::to_string(::geteuid());
    const char* tmp = std::getenv("TMPDIR");
    if (tmp && *tmp && IsFolder(tmp))
        places.push_back({JoinPathFile({tmp}, own), "$TMPDIR/" + own});
    else
        places.push_back({"/tmp/" + own, "/tmp/" + own});
    return places;
}

int OpenStatePlace(const TStatePlace& aPlace, bool aCreate, TUniqueFd& aFolder)
{
    if (aCreate)
        if (const int error = MakeFolders(aPlace.Path))
            return error;
    // Not through a link at its end: in a shared folder such as /tmp
    // another user could have put one there.
    aFolder.Reset(::open(aPlace.Path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!aFolder)
        return errno;
    struct stat status {};
    if (::fstat(aFolder.Get(), &status) != 0)
        return errno;
    if (status.st_uid != ::geteuid() || (status.st_mode & 022) != 0) {
        aFolder.Reset();
        return EPERM;
    }
    return 0;
}

} // namespace trovane
