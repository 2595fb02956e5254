#include "sys/stdstreams.h"

#include "base/errors.h"

#include <fcntl.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace trovane {

namespace {

// True when everything written to aStream and aFile reached the system;
// aErrno is the cause where the last flush failed.
bool Flushed(std::ostream& aStream, std::FILE* aFile, int& aErrno)
{
    errno = 0;
    aStream.flush(); // flushes aFile too while the streams are in step
    int error = errno;
    const bool streamFlushed = aStream.good();
    const bool fileFlushed = std::fflush(aFile) == 0;
    if (!fileFlushed)
        error = errno;
    aErrno = streamFlushed && fileFlushed ? 0 : error;
    // An earlier write may have failed unseen; the file remembers it.
    return streamFlushed && fileFlushed && !std::ferror(aFile);
}

} // namespace

void HoldStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is fd itself.
        if (::open("/dev/null", fd == 0 ? O_WRONLY : O_RDONLY) != fd)
            return;
    }
}

int FinishStandardStreams(int aStatus)
{
    int error = 0;
    const bool outFlushed = Flushed(std::cout, stdout, error);
    if (!outFlushed)
        std::cerr << "trovane: cannot write to standard output"
                  << (error ? ": " + Exception("", error).Reason() : std::string()) << '\n';
    const bool errFlushed = Flushed(std::cerr, stderr, error);
    // The work is done; what tells of it is lost.
    return outFlushed && errFlushed ? aStatus : (aStatus == 0 ? 3 : aStatus);
}

} // namespace trovane
