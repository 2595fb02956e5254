/*
 * Moves, hands over and closes the descriptor of a TUniqueFd.
 */
#include "base/uniquefd.h"

#include <unistd.h>

namespace trovane {

TUniqueFd& TUniqueFd::operator=(TUniqueFd&& aOther) noexcept
{
    // Release empties aOther first, so a self-move keeps its descriptor open.
    Reset(aOther.Release());
    return *this;
}

int TUniqueFd::Release()
{
    const int fd = fFd;
    fFd = -1;
    return fd;
}

void TUniqueFd::Reset(int aFd)
{
    if (fFd >= 0)
        ::close(fFd);
    fFd = aFd;
}

} // namespace trovane
