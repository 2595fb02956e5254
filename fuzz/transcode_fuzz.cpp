// The libFuzzer targets transcode and transcode_locale (FUZZ_ANSI_SET tells
// them apart): mark detection, decoding, line ends and encoding, for every
// target and ANSI character set, whole and in pieces. Any broken rule
// aborts with a description of it.
#include "transcode_check.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize)
{
    const std::string_view input(reinterpret_cast<const char*>(aData), aSize);
    const std::string broken = fuzzcheck::CheckTranscode(input, FUZZ_ANSI_SET);
    if (!broken.empty()) {
        const fuzzcheck::TSetup setup = fuzzcheck::ReadSetup(input, FUZZ_ANSI_SET);
        std::fprintf(stderr, "fuzz: target %d, ANSI %s, piece plan %d: %s\n", setup.target,
                     setup.ansi.c_str(), setup.pieces, broken.c_str());
        std::abort();
    }
    return 0;
}
