// A file's whole content told by a 128-bit hash (XXH3): what a run wrote
// into a file and what it replaced, so that undoing the run restores a file
// only where it still holds exactly what the run wrote.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace trovane {

class TContentHasher {
public:
    TContentHasher() { Reset(); }
    TContentHasher(const TContentHasher&) = delete;
    TContentHasher& operator=(const TContentHasher&) = delete;

    void Feed(const char* aData, size_t aSize)
    {
        XXH3_128bits_update(&fState, aData, aSize);
        fSize += aSize;
    }
    void Reset()
    {
        XXH3_128bits_reset(&fState);
        fSize = 0;
    }
    // The hash so far, as 32 hex digits.
    std::string Hex() const
    {
        const XXH128_hash_t hash = XXH3_128bits_digest(&fState);
        char text[33];
        std::snprintf(text, sizeof text, "%016llx%016llx",
                      static_cast<unsigned long long>(hash.high64),
                      static_cast<unsigned long long>(hash.low64));
        return text;
    }
    size_t Size() const { return fSize; }

private:
    XXH3_state_t fState;
    size_t fSize = 0;
};

// The hash of everything aFd holds from offset aFrom for aLength bytes
// (to its end where aLength is -1); "" where it cannot be read.
std::string ContentHashOf(int aFd, long long aFrom = 0, long long aLength = -1);

} // namespace trovane
