/*
 * Tells binary content from text in two independent ways. BinarySignature compares the head of the
 * content with known signatures and returns the kind it finds, or an empty view. TBinaryGuard
 * watches content as it passes: Bytes takes raw pieces, Text takes decoded characters, and both
 * end in Found, which throws EBinaryFile at the first control they meet. Pieces must come in
 * order, because the running offset and a half-read UTF-16 unit carry over from one call to the
 * next.
 */
#include "binaryguard.h"

#include <cstdio>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace trovane {

namespace {

struct TSignature {
    size_t offset;
    std::string_view bytes;
    std::string_view kind;
};

using namespace std::string_view_literals;

// The sv suffix keeps the NULs inside a signature: as a plain C string, "\0asm" would be empty and
// match everything. Some literals are split because a hex escape swallows the hex digits after it,
// such as the E of ELF.
constexpr TSignature kSignatures[] = {
    {0, "\x89PNG\r\n\x1A\n"sv, "PNG image"},
    {0, "\xFF\xD8\xFF"sv, "JPEG image"},
    {0, "GIF87a"sv, "GIF image"},
    {0, "GIF89a"sv, "GIF image"},
    {0, "II*\0"sv, "TIFF image"},
    {0, "MM\0*"sv, "TIFF image"},
    {0, "%PDF-"sv, "PDF document"},
    {0, "PK\x03\x04"sv, "ZIP archive"},
    {0, "PK\x05\x06"sv, "ZIP archive"},
    {0, "PK\x07\x08"sv, "ZIP archive"},
    {0, "\x1F\x8B"sv, "gzip archive"},
    {0,
     "\xFD"
     "7zXZ\0"sv,
     "xz archive"},
    {0, "\x28\xB5\x2F\xFD"sv, "zstd archive"},
    {0, "7z\xBC\xAF\x27\x1C"sv, "7-Zip archive"},
    {0, "Rar!\x1A\x07"sv, "RAR archive"},
    {0, "LZIP\x01"sv, "lzip archive"},
    {0, "\x04\x22\x4D\x18"sv, "LZ4 archive"},
    {0, "!<arch>\n"sv, "ar archive"},
    {257, "ustar"sv, "tar archive"},
    {0,
     "\x7F"
     "ELF"sv,
     "ELF executable"},
    {0, "\xCA\xFE\xBA\xBE"sv, "Java class or Mach-O executable"},
    {0, "\xCF\xFA\xED\xFE"sv, "Mach-O executable"},
    {0, "\0asm"sv, "WebAssembly module"},
    {0, "SQLite format 3\0"sv, "SQLite database"},
    {0, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1"sv, "Microsoft Office document"},
    {0, "OggS\0"sv, "Ogg media"},
    {0, "fLaC"sv, "FLAC audio"},
    {0, "ID3\x02"sv, "MP3 audio"},
    {0, "ID3\x03"sv, "MP3 audio"},
    {0, "ID3\x04"sv, "MP3 audio"},
    {0, "\x1A\x45\xDF\xA3"sv, "Matroska or WebM media"},
};

// bzip2: "BZh", the block size 1-9, then the magic of the first block.
bool IsBzip2(std::string_view aHead)
{
    // The size test comes first because substr throws when its start lies past the end.
    return aHead.size() >= 10 && aHead.substr(0, 3) == "BZh" && aHead[3] >= '1' &&
           aHead[3] <= '9' && aHead.substr(4, 6) == "1AY&SY";
}

// RIFF containers: WAVE, AVI, WebP.
std::string_view RiffKind(std::string_view aHead)
{
    if (aHead.size() < 12 || aHead.substr(0, 4) != "RIFF")
        return {};
    const std::string_view form = aHead.substr(8, 4);
    if (form == "WAVE")
        return "WAVE audio";
    if (form == "AVI ")
        return "AVI video";
    if (form == "WEBP")
        return "WebP image";
    return "RIFF media";
}

// ISO media (MP4, MOV, HEIF): a box size, then "ftyp".
bool IsIsoMedia(std::string_view aHead)
{
    return aHead.size() >= 12 && aHead.substr(4, 4) == "ftyp";
}

} // namespace

// The first match wins. The tar signature sits at 257 and is 5 bytes long, so it is found only in
// a head of at least 262 bytes; a shorter head skips it.
std::string_view BinarySignature(std::string_view aHead)
{
    for (const TSignature& signature : kSignatures)
        if (aHead.size() >= signature.offset + signature.bytes.size() &&
            aHead.substr(signature.offset, signature.bytes.size()) == signature.bytes)
            return signature.kind;
    if (IsBzip2(aHead))
        return "bzip2 archive";
    if (IsIsoMedia(aHead))
        return "MP4 or QuickTime media";
    return RiffKind(aHead);
}

size_t FirstBinaryControl(const char* aData, size_t aSize)
{
    const auto* in = reinterpret_cast<const uint8_t*>(aData);
    size_t i = 0;
#if defined(__SSE2__)
    // Three ranges of bytes, each tested as "x - low <= high - low" in
    // unsigned bytes: 00-07, 0E-19, 1C-1F.
    const __m128i low2 = _mm_set1_epi8(0x0E), span2 = _mm_set1_epi8(0x19 - 0x0E);
    const __m128i low3 = _mm_set1_epi8(0x1C), span3 = _mm_set1_epi8(0x1F - 0x1C);
    const __m128i span1 = _mm_set1_epi8(0x07);
    // SSE2 has no unsigned byte comparison, so x <= span is tested as min(x, span) == x. With low
    // 0x1C, 0x1E gives 2 <= 3 and is found, while 0x1B wraps to 0xFF and is not.
    auto within = [](__m128i aBytes, __m128i aSpan) {
        return _mm_cmpeq_epi8(_mm_min_epu8(aBytes, aSpan), aBytes);
    };
    for (; i + 16 <= aSize; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i found = _mm_or_si128(within(bytes, span1),
                                           _mm_or_si128(within(_mm_sub_epi8(bytes, low2), span2),
                                                        within(_mm_sub_epi8(bytes, low3), span3)));
        // Bit k of the mask stands for byte k, so the lowest set bit is the first hit.
        // __builtin_ctz is undefined for 0, which the condition rules out.
        if (const int mask = _mm_movemask_epi8(found))
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
    }
#endif
    // Takes the last 0-15 bytes, or the whole input without SSE2, so IsBinaryControl and the
    // ranges above must agree.
    for (; i < aSize; ++i)
        if (IsBinaryControl(in[i]))
            return i;
    return aSize;
}

TBinaryGuard::TBinaryGuard(TForm aForm, const std::array<bool, 256>* aControls, uint64_t aOffset)
    : fForm(aForm), fControls(aControls), fOffset(aOffset)
{
}

// Always throws. A byte 1 at offset 5 reads "control byte 0x01 at offset 5"; as a UTF-16 unit it
// reads "control character U+0001 at offset 5".
void TBinaryGuard::Found(uint32_t aUnit, uint64_t aOffset, bool aByte) const
{
    char hex[16];
    std::snprintf(hex, sizeof hex, aByte ? "0x%02X" : "U+%04X", static_cast<unsigned>(aUnit));
    const std::string at = fForm == TForm::Text ? "" : " at offset " + std::to_string(aOffset);
    if (aUnit == 0)
        throw EBinaryFile(std::string(aByte ? "NUL byte" : "NUL character") + at);
    throw EBinaryFile(std::string(aByte ? "control byte " : "control character ") + hex + at);
}

void TBinaryGuard::Bytes(const char* aData, size_t aSize)
{
    const auto* in = reinterpret_cast<const uint8_t*>(aData);
    switch (fForm) {
    case TForm::Bytes:
        if (const size_t at = FirstBinaryControl(aData, aSize); at < aSize)
            Found(in[at], fOffset + at, true);
        break;
    case TForm::Mapped:
        for (size_t i = 0; i < aSize; ++i)
            if ((*fControls)[in[i]])
                Found(in[i], fOffset + i, true);
        break;
    case TForm::UTF16LE:
    case TForm::UTF16BE: {
        const bool big = fForm == TForm::UTF16BE;
        size_t i = 0;
        auto unit = [big](uint8_t aFirst, uint8_t aSecond) {
            return big ? (uint32_t(aFirst) << 8) | aSecond : (uint32_t(aSecond) << 8) | aFirst;
        };
        // Completes a unit split between two pieces. After a first piece of 5 bytes, byte 4 waits
        // in fPending and fOffset is 5, so the unit starts at fOffset - 1. An empty piece leaves
        // the byte waiting.
        if (fPending >= 0 && aSize > 0) {
            const uint32_t u = unit(static_cast<uint8_t>(fPending), in[0]);
            if (IsBinaryControl(u))
                Found(u, fOffset - 1, false);
            fPending = -1;
            i = 1;
        }
        for (; i + 1 < aSize; i += 2) {
            // Only units whose high byte is 0 can be controls.
            if (in[i + (big ? 0 : 1)] == 0) {
                const uint32_t u = unit(in[i], in[i + 1]);
                if (IsBinaryControl(u))
                    Found(u, fOffset + i, false);
            }
        }
        if (i < aSize)
            fPending = in[i];
        break;
    }
    case TForm::Text: break;
    }
    // Advanced last, since the offsets told above count from the start of this piece.
    fOffset += aSize;
}

void TBinaryGuard::Text(const char16_t* aData, size_t aSize)
{
    for (size_t i = 0; i < aSize; ++i)
        if (IsBinaryControl(aData[i]))
            Found(aData[i], 0, false);
}

} // namespace trovane
