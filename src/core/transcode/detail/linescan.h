// The search for the next CR or LF in UTF-16 text, 8 code units at a time
// (SSE2, part of every x86-64 processor; a scalar loop elsewhere). Between
// two UTF-16 forms nothing but the line ends changes, so the runs between
// them are copied (or byte-swapped) as they are.
#pragma once

#include "transcode/detail/asciiruns.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace trovane::lines {

// Copies the UTF-16 code units of [aIn, aEnd) in the byte order
// aBigEndianIn up to the first CR or LF, in the byte order aBigEndianOut,
// and returns how many. An odd last byte is left alone. May write up to
// ascii::kRunOverwrite bytes past the copy.
template <bool aBigEndianIn, bool aBigEndianOut>
inline size_t CopyUnitsToLineEnd(const uint8_t* aIn, const uint8_t* aEnd, uint8_t* aOut)
{
    const uint8_t* in = aIn;
#if defined(__SSE2__)
    // CR and LF as they look when two bytes in the input's order are read
    // as one little-endian unit.
    const __m128i cr = _mm_set1_epi16(aBigEndianIn ? 0x0D00 : 0x000D);
    const __m128i lf = _mm_set1_epi16(aBigEndianIn ? 0x0A00 : 0x000A);
    while (aEnd - in >= 16) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i out = aBigEndianIn != aBigEndianOut ? ascii::detail::Swap16(units) : units;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(aOut + (in - aIn)), out);
        const unsigned breaks = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi16(units, cr), _mm_cmpeq_epi16(units, lf))));
        if (breaks)
            return (static_cast<size_t>(in - aIn) + static_cast<size_t>(__builtin_ctz(breaks))) / 2;
        in += 16;
    }
#endif
    while (aEnd - in >= 2) {
        const uint32_t unit = ascii::Unit16(in, aBigEndianIn);
        if (unit == '\r' || unit == '\n')
            break;
        uint8_t* out = aOut + (in - aIn);
        out[0] = aBigEndianIn == aBigEndianOut ? in[0] : in[1];
        out[1] = aBigEndianIn == aBigEndianOut ? in[1] : in[0];
        in += 2;
    }
    return static_cast<size_t>(in - aIn) / 2;
}

// The first CR or LF of [aBegin, aEnd), in native code units, or aEnd.
inline const char16_t* FindLineEnd(const char16_t* aBegin, const char16_t* aEnd)
{
    const char16_t* at = aBegin;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(0x000D);
    const __m128i lf = _mm_set1_epi16(0x000A);
    while (aEnd - at >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const unsigned breaks = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi16(units, cr), _mm_cmpeq_epi16(units, lf))));
        if (breaks)
            return at + __builtin_ctz(breaks) / 2;
        at += 8;
    }
#endif
    while (at < aEnd && *at != u'\r' && *at != u'\n')
        ++at;
    return at;
}

} // namespace trovane::lines
