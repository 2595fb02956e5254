// The forms the one-pass conversion reads and writes (onepass.h): how each
// source encoding gives one character, and how each target writes one.
// Plain ASCII runs between characters go through asciiruns.h instead.
#pragma once

#include "transcode/detail/asciiruns.h"
#include "text/encodingtables.h"
#include "transcode/onepass.h"
#include "text/singlebyte.h"
#include "transcode/detail/utf8seq.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace trovane::onepass {

using codecs::TSingleByteTables;
using utf8::TQuick;

// What a source found at a position.
enum class TRead {
    Char,      // a character (or an unpaired surrogate, in UTF-16)
    CutShort,  // the bytes left start a character; the next piece ends it
    IllFormed, // not a character of the source encoding: the text is refused
    Dropped,   // an odd last byte of UTF-16, which is not part of the text
};

constexpr bool IsSurrogate(uint32_t aUnit)
{
    return aUnit >= 0xD800 && aUnit <= 0xDFFF;
}

// ---------------------------------------------------------------------------
// Sources. kUnit is the size of a code unit in bytes; First gives the first
// code unit's value for the CR and LF tests (at least kUnit bytes are
// there); Read gives the character at aIn and its length in bytes.
// QuickRead is Read without branches for the characters of ordinary text,
// where at least 4 bytes are there: it gives the character and its length
// in units, or slow for anything else (then the rest is not used).

struct TFromUTF8 {
    static constexpr size_t kUnit = 1;
    static constexpr bool kBigEndian = false;

    bool AsciiSame() const { return true; }
    uint32_t First(const uint8_t* aIn) const { return *aIn; }
    TRead Read(const uint8_t* aIn, const uint8_t* aEnd, bool aLast, uint32_t& aChar,
               size_t& aLength) const
    {
        if (*aIn < 0x80) {
            aChar = *aIn;
            aLength = 1;
            return TRead::Char;
        }
        const int length = utf8::ReadSequence(aIn, aEnd, aChar);
        if (length > 0) {
            aLength = static_cast<size_t>(length);
            return TRead::Char;
        }
        return length == utf8::kCutShort && !aLast ? TRead::CutShort : TRead::IllFormed;
    }
    TQuick QuickRead(const uint8_t* aIn) const { return utf8::QuickRead(aIn); }
};

// Every code unit is kept; a surrogate pair is one character, a surrogate
// without its partner is a character of its own (UTF-8 cannot hold it).
template <bool aBigEndian>
struct TFromUTF16 {
    static constexpr size_t kUnit = 2;
    static constexpr bool kBigEndian = aBigEndian;

    bool AsciiSame() const { return true; }
    uint32_t First(const uint8_t* aIn) const { return ascii::Unit16(aIn, aBigEndian); }
    TRead Read(const uint8_t* aIn, const uint8_t* aEnd, bool aLast, uint32_t& aChar,
               size_t& aLength) const
    {
        const ptrdiff_t have = aEnd - aIn;
        if (have < 2) {
            aLength = static_cast<size_t>(have);
            return aLast ? TRead::Dropped : TRead::CutShort;
        }
        aChar = ascii::Unit16(aIn, aBigEndian);
        aLength = 2;
        if (aChar >= 0xD800 && aChar <= 0xDBFF) {
            if (have >= 4) {
                const uint32_t trail = ascii::Unit16(aIn + 2, aBigEndian);
                if (trail >= 0xDC00 && trail <= 0xDFFF) {
                    aChar = 0x10000 + ((aChar - 0xD800) << 10) + (trail - 0xDC00);
                    aLength = 4;
                }
            } else if (!aLast) {
                return TRead::CutShort; // the partner may come next
            }
        }
        return TRead::Char;
    }
    TQuick QuickRead(const uint8_t* aIn) const
    {
        const uint32_t unit = ascii::Unit16(aIn, aBigEndian);
        return {unit, 1, IsSurrogate(unit)};
    }
};

// A byte the code page leaves unassigned is refused, as ICU refuses it.
struct TFromSingleByte {
    static constexpr size_t kUnit = 1;
    static constexpr bool kBigEndian = false;

    const TSingleByteTables* tables;

    bool AsciiSame() const { return tables->asciiSame; }
    uint32_t First(const uint8_t* aIn) const
    {
        return tables->assigned[*aIn] ? tables->unit[*aIn] : 0xFFFFFFFF;
    }
    TRead Read(const uint8_t* aIn, const uint8_t*, bool, uint32_t& aChar, size_t& aLength) const
    {
        if (!tables->assigned[*aIn])
            return TRead::IllFormed;
        aChar = tables->unit[*aIn];
        aLength = 1;
        return TRead::Char;
    }
    TQuick QuickRead(const uint8_t* aIn) const
    {
        return {tables->unit[*aIn], 1, !tables->assigned[*aIn]};
    }
};

// ---------------------------------------------------------------------------
// Targets. kUnit is the size of a code unit in bytes; kLongestChar the most
// bytes Put writes for one character; Put writes aChar and returns the byte
// after it; LineEnd is CR LF in the target. QuickWord is Put without
// branches for the characters of ordinary text: it gives their bytes as a
// little-endian word and their count, or slow for anything else.

struct TToUTF8 {
    static constexpr size_t kUnit = 1;
    static constexpr bool kBigEndian = false;
    static constexpr size_t kLongestChar = 4;

    bool AsciiSame() const { return true; }
    std::string LineEnd() const { return "\r\n"; }
    uint8_t* Put(uint32_t aChar, uint8_t* aOut, TOnePassConverter& aConverter) const
    {
        if (IsSurrogate(aChar))
            return aConverter.Substitute(aOut);
        return utf8::Write(aChar, aOut);
    }
    TQuick QuickWord(uint32_t aChar) const { return utf8::QuickWord(aChar); }
};

// Every code unit written as it is, an unpaired surrogate too.
template <bool aBigEndian>
struct TToUTF16 {
    static constexpr size_t kUnit = 2;
    static constexpr bool kBigEndian = aBigEndian;
    static constexpr size_t kLongestChar = 4;

    bool AsciiSame() const { return true; }
    std::string LineEnd() const
    {
        return aBigEndian ? std::string("\0\r\0\n", 4) : std::string("\r\0\n\0", 4);
    }
    static uint8_t* Unit(uint32_t aUnit, uint8_t* aOut)
    {
        aOut[aBigEndian ? 0 : 1] = static_cast<uint8_t>(aUnit >> 8);
        aOut[aBigEndian ? 1 : 0] = static_cast<uint8_t>(aUnit);
        return aOut + 2;
    }
    uint8_t* Put(uint32_t aChar, uint8_t* aOut, TOnePassConverter&) const
    {
        if (aChar < 0x10000)
            return Unit(aChar, aOut);
        aOut = Unit(0xD800 + ((aChar - 0x10000) >> 10), aOut);
        return Unit(0xDC00 + ((aChar - 0x10000) & 0x3FF), aOut);
    }
    TQuick QuickWord(uint32_t aChar) const
    {
        return {aBigEndian ? ((aChar >> 8) & 0xFF) | ((aChar & 0xFF) << 8) : aChar & 0xFFFF, 2,
                aChar > 0xFFFF};
    }
};

// A character the code page lacks goes to the encoding's look-alikes.
struct TToSingleByte {
    static constexpr size_t kUnit = 1;
    static constexpr bool kBigEndian = false;
    static constexpr size_t kLongestChar = codecs::kLongestReplacement;

    const TSingleByteTables* tables;

    bool AsciiSame() const { return tables->asciiSame; }
    std::string LineEnd() const
    {
        return {static_cast<char>(tables->byteOf[u'\r']), static_cast<char>(tables->byteOf[u'\n'])};
    }
    uint8_t* Put(uint32_t aChar, uint8_t* aOut, TOnePassConverter& aConverter) const
    {
        if (aChar < 0x10000) {
            const uint16_t byte = tables->byteOf[aChar];
            if (byte != TSingleByteTables::kNoByte) {
                *aOut = static_cast<uint8_t>(byte);
                return aOut + 1;
            }
        }
        return aConverter.Replace(IsSurrogate(aChar) ? -1 : static_cast<int32_t>(aChar), aOut);
    }
    TQuick QuickWord(uint32_t aChar) const
    {
        const uint16_t byte = tables->byteOf[aChar & 0xFFFF];
        return {byte, 1, aChar > 0xFFFF || byte == TSingleByteTables::kNoByte};
    }
};

} // namespace trovane::onepass
