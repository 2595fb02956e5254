// One UTF-8 character at a time, read strictly and written, for the
// one-pass conversion (the ASCII runs between them go through asciiruns.h).
// Reading accepts exactly what ICU's UTF-8 converter accepts: the
// well-formed sequences of the Unicode standard, no surrogates, nothing
// overlong, nothing above U+10FFFF.
#pragma once

#include "base/pick.h"

#include <cstddef>
#include <cstdint>

namespace trovane::utf8 {

// What ReadSequence found.
enum : int {
    kIllFormed = -1,
    kCutShort = 0, // [aIn, aEnd) ends inside the sequence
};

namespace detail {

// What a lead byte says of the sequence it starts: its length (0: it starts
// none) and the range of the second byte, low to low + span. The ranges
// keep out overlong forms, surrogates and what lies above U+10FFFF.
struct TLead {
    uint8_t length;
    uint8_t low;
    uint8_t span;
};

constexpr TLead LeadOf(unsigned aByte)
{
    if (aByte < 0x80)
        return {1, 0x00, 0xFF}; // any second byte: it is not part of it
    if (aByte < 0xC2)
        return {0, 0x80, 0x3F}; // a trail byte, or an overlong two-byte lead
    if (aByte < 0xE0)
        return {2, 0x80, 0x3F};
    if (aByte == 0xE0)
        return {3, 0xA0, 0x1F}; // no overlong form
    if (aByte == 0xED)
        return {3, 0x80, 0x1F}; // no surrogate
    if (aByte < 0xF0)
        return {3, 0x80, 0x3F};
    if (aByte == 0xF0)
        return {4, 0x90, 0x2F}; // no overlong form
    if (aByte < 0xF4)
        return {4, 0x80, 0x3F};
    if (aByte == 0xF4)
        return {4, 0x80, 0x0F}; // up to U+10FFFF
    return {0, 0x80, 0x3F};
}

struct TLeads {
    TLead lead[256];
    constexpr TLeads() : lead()
    {
        for (unsigned b = 0; b < 256; ++b)
            lead[b] = LeadOf(b);
    }
};

inline constexpr TLeads kLeads;

} // namespace detail

// The multi-byte sequence at aIn (its first byte is 80 or above): returns
// its length (2-4) and sets aCodePoint, or kIllFormed, or kCutShort when
// the bytes there are the start of one but too few.
inline int ReadSequence(const uint8_t* aIn, const uint8_t* aEnd, uint32_t& aCodePoint)
{
    const detail::TLead lead = detail::kLeads.lead[aIn[0]];
    const int length = lead.length;
    if (length < 2)
        return kIllFormed;
    const ptrdiff_t have = aEnd - aIn;
    uint32_t c = aIn[0] & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if (have <= i)
            return kCutShort;
        const uint32_t b = aIn[i];
        // The second byte has a range of its own; the others are any trail.
        const bool fits = i == 1 ? b - lead.low <= lead.span : (b & 0xC0) == 0x80;
        if (!fits)
            return kIllFormed;
        c = (c << 6) | (b & 0x3F);
    }
    aCodePoint = c;
    return length;
}

// What a quick read or write gives: a character and its length in units,
// or the bytes of one as a little-endian word and their count; slow where
// the branchy way has to decide.
struct TQuick {
    uint32_t value;
    uint32_t size;
    bool slow;
};

// ReadSequence without branches for the characters of ordinary text: the
// one at aIn (at least 4 bytes are there) and its length; slow for
// four-byte and ill-formed sequences, which ReadSequence must tell apart
// (their length is then only somewhere to go on from).
inline TQuick QuickRead(const uint8_t* aIn)
{
    const uint32_t b0 = aIn[0];
    const uint32_t b1 = aIn[1];
    const uint32_t b2 = aIn[2];
    const detail::TLead lead = detail::kLeads.lead[b0];
    const uint32_t length = lead.length;
    const uint32_t two = ((b0 & 0x1F) << 6) | (b1 & 0x3F);
    const uint32_t three = ((b0 & 0x0F) << 12) | ((b1 & 0x3F) << 6) | (b2 & 0x3F);
    const bool slow = (length == 0) | (length == 4) | (b1 - lead.low > lead.span) |
                      ((length == 3) & ((b2 & 0xC0) != 0x80));
    // The length is never 0, so that a caller moves on.
    return {Pick(length == 1, b0, Pick(length == 2, two, three)), length + (length == 0), slow};
}

// Write without branches for a character below U+10000 that is not a
// surrogate: its bytes as a little-endian word, and their count; slow for
// the others.
inline TQuick QuickWord(uint32_t aCodePoint)
{
    const uint32_t c = aCodePoint;
    const uint32_t two = (0xC0 | (c >> 6)) | ((0x80 | (c & 0x3F)) << 8);
    const uint32_t three =
        (0xE0 | (c >> 12)) | ((0x80 | ((c >> 6) & 0x3F)) << 8) | ((0x80 | (c & 0x3F)) << 16);
    return {Pick(c < 0x80, c, Pick(c < 0x800, two, three)), 1u + (c >= 0x80) + (c >= 0x800),
            c > 0xFFFF};
}

// Writes aCodePoint (not a surrogate) and returns the byte after it.
inline uint8_t* Write(uint32_t aCodePoint, uint8_t* aOut)
{
    if (aCodePoint < 0x80) {
        *aOut++ = static_cast<uint8_t>(aCodePoint);
    } else if (aCodePoint < 0x800) {
        *aOut++ = static_cast<uint8_t>(0xC0 | (aCodePoint >> 6));
        *aOut++ = static_cast<uint8_t>(0x80 | (aCodePoint & 0x3F));
    } else if (aCodePoint < 0x10000) {
        *aOut++ = static_cast<uint8_t>(0xE0 | (aCodePoint >> 12));
        *aOut++ = static_cast<uint8_t>(0x80 | ((aCodePoint >> 6) & 0x3F));
        *aOut++ = static_cast<uint8_t>(0x80 | (aCodePoint & 0x3F));
    } else {
        *aOut++ = static_cast<uint8_t>(0xF0 | (aCodePoint >> 18));
        *aOut++ = static_cast<uint8_t>(0x80 | ((aCodePoint >> 12) & 0x3F));
        *aOut++ = static_cast<uint8_t>(0x80 | ((aCodePoint >> 6) & 0x3F));
        *aOut++ = static_cast<uint8_t>(0x80 | (aCodePoint & 0x3F));
    }
    return aOut;
}

// How much of [aIn, aEnd) is well-formed UTF-8 from its start: the length
// of the longest prefix of whole characters; aCutShort tells whether what
// follows it is the start of a character that the end cut, rather than an
// ill-formed sequence.
inline size_t WellFormedPrefix(const uint8_t* aIn, const uint8_t* aEnd, bool& aCutShort)
{
    const uint8_t* in = aIn;
    aCutShort = false;
    while (in < aEnd) {
        // Eight ASCII bytes at a time: text is mostly ASCII.
        while (aEnd - in >= 8) {
            uint64_t word;
            __builtin_memcpy(&word, in, 8);
            if (word & 0x8080808080808080ull)
                break;
            in += 8;
        }
        if (in == aEnd)
            break;
        if (*in < 0x80) {
            ++in;
            continue;
        }
        uint32_t codePoint;
        const int length = ReadSequence(in, aEnd, codePoint);
        if (length <= 0) {
            aCutShort = length == kCutShort;
            break;
        }
        in += length;
    }
    return static_cast<size_t>(in - aIn);
}

} // namespace trovane::utf8
