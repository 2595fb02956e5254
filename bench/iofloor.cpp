// The I/O a conversion of a file in place cannot avoid, and nothing else:
// read the file through in the pieces trovane reads it in, write as many
// bytes as the converted file holds to a new file beside it, flush that to
// disk, rename it over the old one and flush the folder. No conversion at
// all: the bytes written are those just read, repeated as needed (the disk
// does not care what they are).
//
//   iofloor FILE BYTES
//
// bench/speed.py times it beside trovane as the floor of a conversion.
//
//   iofloor --each FILE...
//
// The sequential durable floor of many files: for each file in turn, read
// it, write its bytes to a temporary beside it, flush that, rename it over
// the file and flush the folder, before the next file starts (what a shell
// loop with a durable "mv" would do). bench/many_files.sh times it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>
#include <string>

namespace {

[[noreturn]] void Fail(const std::string& aWhat)
{
    std::fprintf(stderr, "iofloor: %s: %s\n", aWhat.c_str(), std::strerror(errno));
    std::exit(1);
}

void WriteAll(int aFd, const char* aData, size_t aSize)
{
    while (aSize > 0) {
        const ssize_t written = ::write(aFd, aData, aSize);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail("write");
        aData += written;
        aSize -= static_cast<size_t>(written);
    }
}

// The next bytes of aFd, at most aSize; 0 at its end.
size_t ReadSome(int aFd, char* aData, size_t aSize)
{
    for (;;) {
        const ssize_t got = ::read(aFd, aData, aSize);
        if (got >= 0)
            return static_cast<size_t>(got);
        if (errno != EINTR)
            Fail("read");
    }
}

// Flushes aOut, the temporary aTemporary, renames it over aPath and flushes
// its folder.
void PutInPlace(int aOut, const std::string& aTemporary, const std::string& aPath)
{
    if (::fsync(aOut) != 0)
        Fail("fsync");
    ::close(aOut);
    if (::rename(aTemporary.c_str(), aPath.c_str()) != 0)
        Fail("rename");
    const std::string folder =
        aPath.find('/') == std::string::npos ? "." : aPath.substr(0, aPath.rfind('/') + 1);
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Reads aPath whole and puts the same bytes back durably by rename.
void DurablyRewrite(const std::string& aPath)
{
    const std::string temporary = aPath + ".iofloor";
    std::string content;
    const int in = ::open(aPath.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        Fail(aPath);
    char piece[65536];
    while (const size_t got = ReadSome(in, piece, sizeof piece))
        content.append(piece, got);
    ::close(in);
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        Fail(temporary);
    WriteAll(out, content.data(), content.size());
    PutInPlace(out, temporary, aPath);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string(argv[1]) == "--each") {
        for (int i = 2; i < argc; ++i)
            DurablyRewrite(argv[i]);
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: iofloor FILE BYTES | iofloor --each FILE...\n");
        return 2;
    }
    const std::string path = argv[1];
    const unsigned long long total = std::strtoull(argv[2], nullptr, 10);
    const std::string temporary = path + ".iofloor";

    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        Fail(path);
    const int out = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0)
        Fail(temporary);

    struct stat status {};
    if (::fstat(in, &status) != 0)
        Fail(path);
    const unsigned long long inputSize = static_cast<unsigned long long>(status.st_size);

    constexpr size_t kPiece = 256 * 1024; // as trovane reads
    std::unique_ptr<char[]> buffer(new char[kPiece]);
    size_t have = 0; // bytes of the last piece, to write from
    unsigned long long read = 0;
    unsigned long long written = 0;
    // Writes until aUpTo bytes are out, from the last piece over and over.
    auto writeUpTo = [&](unsigned long long aUpTo) {
        while (written < aUpTo && have > 0) {
            const size_t size =
                static_cast<size_t>(std::min<unsigned long long>(have, aUpTo - written));
            WriteAll(out, buffer.get(), size);
            written += size;
        }
    };
    while (const size_t got = ReadSome(in, buffer.get(), kPiece)) {
        have = got; // kept after the end, to write the rest from
        read += have;
        // As a conversion writes: the output in step with the input.
        writeUpTo(inputSize ? static_cast<unsigned long long>(
                                  static_cast<double>(total) *
                                  static_cast<double>(std::min(read, inputSize)) /
                                  static_cast<double>(inputSize))
                            : total);
    }
    writeUpTo(total);
    ::close(in);
    PutInPlace(out, temporary, path);
    return 0;
}
