/*
 * Recognizes content that is not text, by a signature at its start or by a control character
 * further on. BinarySignature tries a table of fixed byte strings, then the formats whose opening
 * bytes vary. TBinaryGuard takes the pieces of one text in order, through Bytes or Text according
 * to its form, and throws EBinaryFile from Found at the first hit. Between pieces it carries the
 * offset and, for UTF-16, the first byte of a cut unit. The two FirstBinaryControl scans use SSE2
 * where the build has it and leave the remainder to a plain loop.
 */
#include "transcode/binaryguard.h"

#include "base/l10n.h"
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

// The sv suffix keeps zero bytes: "II*\0"sv has four bytes, while a view made from the plain
// literal would end before the zero. Literals are split after \xFD and \x7F because the 7 or E
// that follows would be read as one more hex digit.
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
    // Three bytes of "BZh", one digit and six of magic make the 10 asked for; the size test comes
    // first so that aHead[3] exists.
    return aHead.size() >= 10 && aHead.substr(0, 3) == "BZh" && aHead[3] >= '1' &&
           aHead[3] <= '9' && aHead.substr(4, 6) == "1AY&SY";
}

// RIFF containers: WAVE, AVI, WebP.
std::string_view RiffKind(std::string_view aHead)
{
    if (aHead.size() < 12 || aHead.substr(0, 4) != "RIFF")
        return {};
    // Bytes 4 to 7 hold the size, which varies and is skipped; a form not listed below still
    // counts as RIFF.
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

std::string_view BinarySignature(std::string_view aHead)
{
    // The size is tested before substr, which throws when the offset lies past the end. The tar
    // entry thus needs a head of at least 257 + 5 = 262 bytes.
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

#if defined(__SSE2__)
namespace {

// High bit set in each byte that is a control character no text holds:
// 00-07, 0E-19 or 1C-1F, each range tested as "x - low <= high - low" in
// unsigned bytes.
inline __m128i BinaryControls(__m128i aBytes)
{
    // SSE2 has no unsigned "less or equal" for bytes, but min(x, span) == x says the same. A value
    // below the range wraps round and fails: 1A - 0E = 0C is above 0B, and 1A - 1C = FE is above
    // 03, so 1A passes as text.
    auto within = [](__m128i aValues, char aSpan) {
        return _mm_cmpeq_epi8(_mm_min_epu8(aValues, _mm_set1_epi8(aSpan)), aValues);
    };
    return _mm_or_si128(
        within(aBytes, 0x07),
        _mm_or_si128(within(_mm_sub_epi8(aBytes, _mm_set1_epi8(0x0E)), 0x19 - 0x0E),
                     within(_mm_sub_epi8(aBytes, _mm_set1_epi8(0x1C)), 0x1F - 0x1C)));
}

inline __m128i Load(const uint8_t* aAt)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(aAt));
}

} // namespace
#endif

size_t FirstBinaryControl(const char* aData, size_t aSize)
{
    const auto* in = reinterpret_cast<const uint8_t*>(aData);
    size_t i = 0;
#if defined(__SSE2__)
    // 64 bytes to a test: text holds none, so the loop seldom stops.
    for (; i + 64 <= aSize; i += 64) {
        const __m128i found = _mm_or_si128(
            _mm_or_si128(BinaryControls(Load(in + i)), BinaryControls(Load(in + i + 16))),
            _mm_or_si128(BinaryControls(Load(in + i + 32)), BinaryControls(Load(in + i + 48))));
        // Only tells that one of the 64 bytes matched; i stays at the block's start and the next
        // loop finds which.
        if (_mm_movemask_epi8(found))
            break;
    }
    // Bit n of the mask stands for byte n, so the lowest set bit is the first hit: a mask of
    // 0x0040 gives i + 6.
    for (; i + 16 <= aSize; i += 16)
        if (const int mask = _mm_movemask_epi8(BinaryControls(Load(in + i))))
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
#endif
    for (; i < aSize; ++i)
        if (IsBinaryControl(in[i]))
            return i;
    return aSize;
}

size_t FirstBinaryControl16(const uint8_t* aData, size_t aUnits, bool aBigEndian)
{
    size_t i = 0;
#if defined(__SSE2__)
    // Eight units at a time: those below 20 first, then among them the
    // ones text holds (08-0D, 1A, 1B) taken out.
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFFE0));
    const __m128i low5 = _mm_set1_epi16(0x1F);
    for (; i + 8 <= aUnits; i += 8) {
        __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aData + 2 * i));
        // The load takes the low byte first, so big-endian units are swapped: bytes 00 41 load as
        // 4100 and become 0041.
        if (aBigEndian)
            units = _mm_or_si128(_mm_slli_epi16(units, 8), _mm_srli_epi16(units, 8));
        const __m128i below20 = _mm_cmpeq_epi16(_mm_and_si128(units, high), _mm_setzero_si128());
        if (_mm_movemask_epi8(below20) == 0)
            continue;
        // Masking keeps x within 0 to 1F, where the signed comparisons hold. Other units may look
        // like text here, as 0129 gives x = 09, but below20 is clear for them and the final andnot
        // ignores them.
        const __m128i x = _mm_and_si128(units, low5);
        const __m128i text = _mm_or_si128(_mm_and_si128(_mm_cmpgt_epi16(x, _mm_set1_epi16(0x07)),
                                                        _mm_cmplt_epi16(x, _mm_set1_epi16(0x0E))),
                                          _mm_and_si128(_mm_cmpgt_epi16(x, _mm_set1_epi16(0x19)),
                                                        _mm_cmplt_epi16(x, _mm_set1_epi16(0x1C))));
        const int found = _mm_movemask_epi8(_mm_andnot_si128(text, below20));
        // The mask has two bits for each unit, hence the halving: unit 3 sets bits 6 and 7, and 6
        // / 2 = 3.
        if (found)
            return i + static_cast<size_t>(__builtin_ctz(static_cast<unsigned>(found))) / 2;
    }
#endif
    for (; i < aUnits; ++i) {
        const uint8_t* unit = aData + 2 * i;
        const uint32_t u =
            aBigEndian ? (uint32_t(unit[0]) << 8) | unit[1] : (uint32_t(unit[1]) << 8) | unit[0];
        if (IsBinaryControl(u))
            return i;
    }
    return aUnits;
}

// aControls is kept as a pointer, so the table has to outlive the guard, and TForm::Mapped must be
// given one, since Bytes dereferences it unchecked.
TBinaryGuard::TBinaryGuard(TForm aForm, const std::array<bool, 256>* aControls, uint64_t aOffset)
    : fForm(aForm), fControls(aControls), fOffset(aOffset)
{
}

void TBinaryGuard::Found(uint32_t aUnit, uint64_t aOffset, bool aByte) const
{
    char hex[16];
    std::snprintf(hex, sizeof hex, aByte ? "0x%02X" : "U+%04X", static_cast<unsigned>(aUnit));
    const auto offset = static_cast<unsigned long long>(aOffset);
    // Whole phrases, for the translators.
    if (fForm == TForm::Text && aUnit == 0)
        throw EBinaryFile(aByte ? _("NUL byte") : _("NUL character"));
    // NUL gets phrases of its own; hex serves the other controls, as 0x01 for a byte or U+0001 for
    // a code unit.
    if (aUnit == 0)
        throw EBinaryFile(Printf(
            aByte ? _("NUL byte at offset %llu") : _("NUL character at offset %llu"), offset));
    if (fForm == TForm::Text)
        throw EBinaryFile(Printf(aByte ? _("control byte %s") : _("control character %s"), hex));
    throw EBinaryFile(Printf(aByte ? _("control byte %s at offset %llu")
                                   : _("control character %s at offset %llu"),
                             hex, offset));
}

// Throws at the first hit. fOffset moves on only at the end, so until then it is the offset of
// aData[0].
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
        // The cut unit began in the piece before, hence fOffset - 1: after a first piece of 3
        // bytes it lies at offset 2. The test is for >= 0 because a pending byte of 00 is valid
        // and -1 means none.
        if (fPending >= 0 && aSize > 0) {
            const uint32_t u = big ? (uint32_t(fPending) << 8) | in[0]
                                   : (uint32_t(in[0]) << 8) | uint32_t(fPending);
            if (IsBinaryControl(u))
                Found(u, fOffset - 1, false);
            fPending = -1;
            i = 1;
        }
        const size_t units = (aSize - i) / 2;
        if (const size_t at = FirstBinaryControl16(in + i, units, big); at < units) {
            const uint8_t* unit = in + i + 2 * at;
            Found(big ? (uint32_t(unit[0]) << 8) | unit[1] : (uint32_t(unit[1]) << 8) | unit[0],
                  fOffset + i + 2 * at, false);
        }
        // Of 7 bytes, 3 units are scanned and in[6] waits for the next piece; had one byte
        // completed a pending unit, the other 6 would leave nothing over.
        i += 2 * units;
        if (i < aSize)
            fPending = in[i];
        break;
    }
    // Nothing is looked for in the bytes of this form; the decoded units come through Text.
    case TForm::Text: break;
    }
    fOffset += aSize;
}

void TBinaryGuard::Text(const char16_t* aData, size_t aSize)
{
    // The offset of 0 is a filler: with TForm::Text, Found words its message without one.
    for (size_t i = 0; i < aSize; ++i)
        if (IsBinaryControl(aData[i]))
            Found(aData[i], 0, false);
}

} // namespace trovane
