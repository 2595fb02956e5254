// What the byte pipeline's one-pass conversion may ask of an encoding
// beyond TEncoding: whether it is plain UTF-16, its single-byte tables, and
// what its encoder writes for a character it lacks. The encoding objects
// themselves stay the text layer's own (detail/codecs.h).
#pragma once

#include "text/textcodec.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trovane::codecs {

struct TSingleByteTables;

// The longest replacement an encoder writes for a character it lacks.
inline constexpr size_t kLongestReplacement = 64;

// Whether aEncoding is UTF-16 in either byte order, every code unit written
// as it is, and in which byte order.
bool IsPlainUTF16(const TEncoding& aEncoding, bool& aBigEndian);

// For an ICU-backed single-byte code page whose encoder writes look-alikes:
// its tables (read from ICU at the first call), else null.
const TSingleByteTables* SingleByteTablesOf(const TEncoding& aEncoding);
// What aEncoding's encoder writes for aCodePoint, which it lacks (negative
// for an unpaired surrogate); aEncoding is one SingleByteTablesOf serves.
// The bytes stay valid for the life of the process.
std::string_view ReplacementOf(const TEncoding& aEncoding, int32_t aCodePoint);

// A whole text's bytes from aSource to aTarget in one pass, line ends as
// they are; nullopt where the one-pass conversion does not serve the pair.
// Throws EEncodingError for bytes not valid in aSource. The byte pipeline
// (transcode/onepass.h) gives it to this layer when the engine loads, so
// that the names and messages of a plain run need not load ICU; until
// then, and for every other pair, the codecs do the work.
using TOnePassWhole = std::optional<std::string> (*)(const TEncoding& aSource,
                                                     const TEncoding& aTarget,
                                                     std::string_view aBytes);
void SetOnePassWhole(TOnePassWhole aConvert);

} // namespace trovane::codecs
