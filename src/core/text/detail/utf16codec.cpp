/*
 * Turns UTF-16 bytes into code units and back in either byte order, chosen once when the encoding
 * is made and handed on to the decoders and encoders it creates. Decoding may come in blocks of
 * any size, so a decoder carries an odd byte from one call to the next and serves one stream at a
 * time. Encoding keeps nothing between calls. Both append to the caller's output.
 */
#include "text/detail/codecs.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace trovane::codecs {

namespace {

// UTF-16, written and read by hand: every code unit is two bytes and nothing
// is validated, so an unpaired surrogate survives a round trip.

class TUTF16Decoder final : public TTextDecoder {
public:
    explicit TUTF16Decoder(bool aBigEndian) : fBigEndian(aBigEndian) {}

    void Decode(const char* aData, size_t aSize, bool aLast, TText& aOut) override
    {
        auto byte = [](char c) { return static_cast<unsigned char>(c); };
        size_t i = 0;
        // Completes a pair split between two blocks: with 0x41 held and 0x00 arriving,
        // little-endian gives U+0041. An empty block leaves the held byte waiting.
        if (fPending >= 0 && aSize > 0) {
            aOut.push_back(Unit(static_cast<unsigned char>(fPending), byte(aData[0])));
            fPending = -1;
            i = 1;
        }
        // Cannot wrap below zero, as i is 1 only where aSize is at least 1. Five bytes after a
        // held one leave four here, so two pairs.
        const size_t pairs = (aSize - i) / 2;
        const size_t start = aOut.size();
        aOut.resize(start + pairs);
        char16_t* out = aOut.data() + start;
        for (size_t k = 0; k < pairs; ++k, i += 2)
            out[k] = Unit(byte(aData[i]), byte(aData[i + 1]));
        if (i < aSize)
            fPending = byte(aData[i]);
        if (aLast)
            fPending = -1; // an odd last byte is not part of the text
    }

private:
    char16_t Unit(unsigned a, unsigned b) const
    {
        return static_cast<char16_t>(fBigEndian ? (a << 8) | b : (b << 8) | a);
    }

    bool fBigEndian;
    // The byte held over, 0 to 255, or -1 for none; an int keeps 0xFF apart from -1.
    int fPending = -1;
};

class TUTF16Encoder final : public TTextEncoder {
public:
    explicit TUTF16Encoder(bool aBigEndian) : fBigEndian(aBigEndian) {}

    void Encode(const char16_t* aData, size_t aSize, bool, TBytes& aOut) override
    {
        const size_t start = aOut.size();
        aOut.resize(start + 2 * aSize);
        char* out = aOut.data() + start;
        // Units lie in memory in the machine's order, so bytes are swapped only where the wanted
        // order differs.
        const bool swap = fBigEndian != (std::endian::native == std::endian::big);
        if (!swap) {
            std::memcpy(out, aData, 2 * aSize);
            return;
        }
        for (size_t k = 0; k < aSize; ++k) {
            const uint16_t unit = __builtin_bswap16(static_cast<uint16_t>(aData[k]));
            // Copied bytewise because a char buffer promises no alignment for uint16_t.
            std::memcpy(out + 2 * k, &unit, 2);
        }
    }

private:
    bool fBigEndian;
};

class TUTF16Encoding final : public TEncoding {
public:
    explicit TUTF16Encoding(bool aBigEndian)
        : TEncoding(aBigEndian ? cpUTF16BE : cpUTF16LE, aBigEndian ? "UTF-16BE" : "UTF-16LE",
                    aBigEndian ? kUTF16BEMark : kUTF16LEMark),
          fBigEndian(aBigEndian)
    {
    }
    // Nothing is invalid: every code unit is kept as it is.
    std::unique_ptr<TTextDecoder> NewDecoder(TInvalidBytes) const override
    {
        return std::make_unique<TUTF16Decoder>(fBigEndian);
    }
    std::unique_ptr<TTextEncoder> NewEncoder() const override
    {
        return std::make_unique<TUTF16Encoder>(fBigEndian);
    }

    bool BigEndian() const { return fBigEndian; }

private:
    bool fBigEndian;
};

} // namespace

std::unique_ptr<TEncoding> MakeUTF16Encoding(bool aBigEndian)
{
    return std::make_unique<TUTF16Encoding>(aBigEndian);
}

// Goes by the class, not the name; aBigEndian is left as it was where the answer is false.
bool IsPlainUTF16(const TEncoding& aEncoding, bool& aBigEndian)
{
    const auto* utf16 = dynamic_cast<const TUTF16Encoding*>(&aEncoding);
    if (utf16)
        aBigEndian = utf16->BigEndian();
    return utf16 != nullptr;
}

} // namespace trovane::codecs
