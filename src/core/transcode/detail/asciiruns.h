// The runs of plain ASCII (below 80, neither CR nor LF) that make up most of
// a text, converted 16 bytes at a time. Each kernel copies the plain prefix
// of its input into the output form and returns its length in units; it
// may write up to kRunOverwrite bytes past the end of what it returns, which
// the caller's buffer must allow.
//
// SSE2 is part of every x86-64 processor, so it needs no check at run time;
// elsewhere the scalar loops serve. There is no AVX2 path: a build whose
// window scan and stores (onepassloop.h) used 32-byte AVX2 operations, the
// rest compiled for AVX2 as well, converted the benchmark texts no faster
// than this one, within the noise of the machine (1-5%); the work is in the
// characters between the runs, not in the runs.
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trovane::ascii {

constexpr size_t kRunOverwrite = 32;

// A character that a run may hold.
constexpr bool Plain(uint32_t aUnit)
{
    return aUnit < 0x80 && aUnit != '\r' && aUnit != '\n';
}

inline uint32_t Unit16(const uint8_t* aIn, bool aBigEndian)
{
    return aBigEndian ? (uint32_t(aIn[0]) << 8) | aIn[1] : (uint32_t(aIn[1]) << 8) | aIn[0];
}

#if defined(__SSE2__)
namespace detail {

// High bit set in each byte that is 80 or above, CR or LF.
inline __m128i SpecialBytes(__m128i aBytes)
{
    const __m128i breaks = _mm_or_si128(_mm_cmpeq_epi8(aBytes, _mm_set1_epi8('\r')),
                                        _mm_cmpeq_epi8(aBytes, _mm_set1_epi8('\n')));
    return _mm_or_si128(aBytes, breaks);
}

inline __m128i Swap16(__m128i aUnits)
{
    return _mm_or_si128(_mm_slli_epi16(aUnits, 8), _mm_srli_epi16(aUnits, 8));
}

} // namespace detail
#endif

// Bytes to bytes: ASCII is the same in UTF-8 and in the code pages that
// keep it.
inline size_t CopyBytes(const uint8_t* aIn, const uint8_t* aEnd, uint8_t* aOut)
{
    const uint8_t* in = aIn;
#if defined(__SSE2__)
    while (aEnd - in >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(aOut + (in - aIn)), bytes);
        const unsigned special =
            static_cast<unsigned>(_mm_movemask_epi8(detail::SpecialBytes(bytes)));
        if (special)
            return static_cast<size_t>(in - aIn) + static_cast<size_t>(__builtin_ctz(special));
        in += 16;
    }
#endif
    while (in < aEnd && Plain(*in)) {
        aOut[in - aIn] = *in;
        ++in;
    }
    return static_cast<size_t>(in - aIn);
}

// Bytes to UTF-16 code units in the byte order aBigEndian.
template <bool aBigEndian>
inline size_t WidenBytes(const uint8_t* aIn, const uint8_t* aEnd, uint8_t* aOut)
{
    const uint8_t* in = aIn;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (aEnd - in >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        uint8_t* out = aOut + 2 * (in - aIn);
        const __m128i low =
            aBigEndian ? _mm_unpacklo_epi8(zero, bytes) : _mm_unpacklo_epi8(bytes, zero);
        const __m128i high =
            aBigEndian ? _mm_unpackhi_epi8(zero, bytes) : _mm_unpackhi_epi8(bytes, zero);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), high);
        const unsigned special =
            static_cast<unsigned>(_mm_movemask_epi8(detail::SpecialBytes(bytes)));
        if (special)
            return static_cast<size_t>(in - aIn) + static_cast<size_t>(__builtin_ctz(special));
        in += 16;
    }
#endif
    while (in < aEnd && Plain(*in)) {
        uint8_t* out = aOut + 2 * (in - aIn);
        out[aBigEndian ? 1 : 0] = *in;
        out[aBigEndian ? 0 : 1] = 0;
        ++in;
    }
    return static_cast<size_t>(in - aIn);
}

// UTF-16 code units in the byte order aBigEndian to bytes. An odd last
// byte is left alone.
template <bool aBigEndian>
inline size_t NarrowUnits(const uint8_t* aIn, const uint8_t* aEnd, uint8_t* aOut)
{
    const uint8_t* in = aIn;
#if defined(__SSE2__)
    const __m128i highBits = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    while (aEnd - in >= 32) {
        __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        __m128i second = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        if (aBigEndian) {
            first = detail::Swap16(first);
            second = detail::Swap16(second);
        }
        // Units above 7F become FF or 00 here, so they are told apart below.
        const __m128i bytes = _mm_packus_epi16(first, second);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(aOut + (in - aIn) / 2), bytes);
        const __m128i ascii =
            _mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(first, highBits), zero),
                            _mm_cmpeq_epi16(_mm_and_si128(second, highBits), zero));
        const unsigned special = (~static_cast<unsigned>(_mm_movemask_epi8(ascii)) & 0xFFFF) |
                                 static_cast<unsigned>(_mm_movemask_epi8(
                                     detail::SpecialBytes(_mm_and_si128(bytes, ascii))));
        if (special)
            return static_cast<size_t>(in - aIn) / 2 + static_cast<size_t>(__builtin_ctz(special));
        in += 32;
    }
#endif
    while (aEnd - in >= 2) {
        const uint32_t unit = Unit16(in, aBigEndian);
        if (!Plain(unit))
            break;
        aOut[(in - aIn) / 2] = static_cast<uint8_t>(unit);
        in += 2;
    }
    return static_cast<size_t>(in - aIn) / 2;
}

} // namespace trovane::ascii
