// What ICU alone makes of some bytes or some text: the reference that the
// engine's own output is held against, by the tests and by the fuzz
// checker. It calls ICU's converters directly and none of the engine's
// code, so that a fault in the engine cannot hide in both sides.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace oracle {

// What decoding does with a byte sequence that is ill-formed or that the
// character set leaves unassigned.
enum class TBadBytes {
    Stop,           // the decoding fails
    KeepSurrogates, // UTF-16 only: an unpaired surrogate is kept as it is;
                    // anything else still fails
};

// aBytes in aCharset (a name ICU knows), read whole; nullopt where ICU does
// not know the name or a sequence is bad.
std::optional<std::u16string> Decode(const char* aCharset, std::string_view aBytes,
                                     TBadBytes aBad = TBadBytes::Stop);

// aText in aCharset; nullopt where the character set lacks one of its
// characters, default-ignorable ones (U+FEFF, U+200B...) included.
std::optional<std::string> Encode(const char* aCharset, std::u16string_view aText);

// aText in aCharset with what it lacks left out, and counted in aLacking;
// nullopt only where ICU does not know the name.
std::optional<std::string> EncodeCountingLacking(const char* aCharset, std::u16string_view aText,
                                                 int64_t& aLacking);

// The names of all of ICU's converters that write one byte per character.
std::vector<std::string> SingleByteCharsets();

// For a single-byte character set: the byte it writes for each character of
// the Basic Multilingual Plane (index: the code point), fallbacks included,
// or -1 where it writes none. Surrogates have none.
std::vector<int> BytesOfCharacters(const char* aCharset);

} // namespace oracle
