// Texts for the conversion tests: the characters chosen for the trouble
// they make, the line breaks, the byte forms a text is written in (by hand,
// so that a test may put an unpaired surrogate or a broken sequence
// anywhere), and the random texts drawn from them. Every test seeds its
// own generator, so that a failure comes back the same on every run.
#pragma once

#include "testutil.h"

#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace randomtext {

// Characters chosen for the trouble they make: ASCII that UTF-7 writes in
// base64 or not, several bytes in UTF-8, a surrogate pair in UTF-16, a
// look-alike or none in ANSI and ASCII, a byte Windows-1252 leaves
// unassigned, or a line break that is not one here.
inline constexpr char32_t kCharacters[] = {
    U'a',    U'Z',      U' ',      U'+',      U'-', U'/',          U'\t',  U'\x1B',
    U'é',    U'ß',      U'€',      U'Ā',      U'½', U'Ж',          U'中',  U'\x85',
    U'\x0C', U'\u2028', U'\uFEFF', U'\uFFFD', U'😀', U'\U0010FFFD', U'\x81'};

// The line breaks: the first three end one line each, the last two end two.
inline constexpr const char* kBreaks[] = {"\r", "\n", "\r\n", "\n\r", "\r\r\n"};
inline constexpr size_t kOneLineBreaks = 3;

// Each makes the UTF-8 it stands in ill-formed.
inline constexpr const char* kIllFormedUTF8[] = {
    "FF", "C3", "80", "ED A0 80", "C0 AF", "F4 90 80 80", "E2 82", "F0 9F 98", "FE"};

// ---------------------------------------------------------------------------
// Byte forms.

inline std::string UTF8(char32_t aChar)
{
    std::string bytes;
    if (aChar < 0x80) {
        bytes += static_cast<char>(aChar);
    } else if (aChar < 0x800) {
        bytes += static_cast<char>(0xC0 | (aChar >> 6));
        bytes += static_cast<char>(0x80 | (aChar & 0x3F));
    } else if (aChar < 0x10000) {
        bytes += static_cast<char>(0xE0 | (aChar >> 12));
        bytes += static_cast<char>(0x80 | ((aChar >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (aChar & 0x3F));
    } else {
        bytes += static_cast<char>(0xF0 | (aChar >> 18));
        bytes += static_cast<char>(0x80 | ((aChar >> 12) & 0x3F));
        bytes += static_cast<char>(0x80 | ((aChar >> 6) & 0x3F));
        bytes += static_cast<char>(0x80 | (aChar & 0x3F));
    }
    return bytes;
}

// One code unit, in either byte order.
inline std::string UTF16(char16_t aUnit, bool aBigEndian)
{
    const char high = static_cast<char>(aUnit >> 8);
    const char low = static_cast<char>(aUnit & 0xFF);
    return aBigEndian ? std::string{high, low} : std::string{low, high};
}

// The code units of a character: a surrogate pair beyond U+FFFF.
inline std::u16string Units(char32_t aChar)
{
    if (aChar <= 0xFFFF)
        return std::u16string(1, static_cast<char16_t>(aChar));
    return {static_cast<char16_t>(0xD800 + ((aChar - 0x10000) >> 10)),
            static_cast<char16_t>(0xDC00 + ((aChar - 0x10000) & 0x3FF))};
}

enum class TForm { UTF8, UTF16LE, UTF16BE };

inline std::string Encoded(std::u32string_view aText, TForm aForm)
{
    std::string bytes;
    for (const char32_t c : aText) {
        if (aForm == TForm::UTF8) {
            bytes += UTF8(c);
            continue;
        }
        for (const char16_t unit : Units(c))
            bytes += UTF16(unit, aForm == TForm::UTF16BE);
    }
    return bytes;
}

// ---------------------------------------------------------------------------
// Random texts.

// One of the first aCount of something, evenly.
inline size_t Pick(std::mt19937& aRandom, size_t aCount)
{
    return std::uniform_int_distribution<size_t>(0, aCount - 1)(aRandom);
}

// 0 to 12 characters of kCharacters. With aOnly1252, a character that
// Windows-1252 lacks, or reads as another one (a C1 control), becomes 'x'.
inline std::u16string RandomLine(std::mt19937& aRandom, bool aOnly1252)
{
    std::u16string line;
    const int length = std::uniform_int_distribution<int>(0, 12)(aRandom);
    for (int i = 0; i < length; ++i) {
        char32_t c = kCharacters[Pick(aRandom, std::size(kCharacters))];
        if (aOnly1252 && ((c > 0xFF && c != U'€') || (c >= 0x80 && c <= 0x9F)))
            c = U'x';
        line += Units(c);
    }
    return line;
}

// A text of lines, and the lines it holds.
struct TRandomLines {
    std::u16string text;
    std::vector<std::u16string> lines;
};

// 0 to 6 random lines (the last one not empty), each ended by CR, LF or
// CR LF, the last one maybe by none. A break that would merge with the next
// into one (CR, then an empty line, then LF) is avoided, so that lines are
// exactly the lines of text.
inline TRandomLines RandomLines(std::mt19937& aRandom, bool aOnly1252)
{
    TRandomLines result;
    const int count = std::uniform_int_distribution<int>(0, 6)(aRandom);
    bool lastWasCR = false;
    for (int i = 0; i < count; ++i) {
        std::u16string line = RandomLine(aRandom, aOnly1252);
        if (i == count - 1 && line.empty())
            line = u"end";
        const bool finalBreak = i < count - 1 || aRandom() % 2;
        result.lines.push_back(line);
        result.text += line;
        if (finalBreak) {
            std::string_view lineBreak = kBreaks[aRandom() % kOneLineBreaks];
            if (lastWasCR && line.empty() && lineBreak == "\n")
                lineBreak = "\r\n";
            result.text.append(lineBreak.begin(), lineBreak.end());
            lastWasCR = lineBreak == "\r";
        }
    }
    return result;
}

// The bytes of a file, and what they hold, for failure messages.
struct TRandomSource {
    std::string bytes;
    std::string summary;
};

// A file of up to 40 random pieces of what straddles a boundary: a mark
// (whole, cut short or none), characters of kCharacters, line breaks, and
// the faults each form can have: unpaired surrogates and an odd byte count
// in UTF-16, ill-formed UTF-8, any high byte without a mark. With aLong,
// a line of several KiB in its middle.
inline TRandomSource RandomSource(std::mt19937& aRandom, bool aLong)
{
    using testutil::Hex;
    static const char* const kMarks[] = {"", "EF BB BF", "FF FE", "FE FF", "EF BB", "FF", "FE"};
    const char* mark = kMarks[Pick(aRandom, std::size(kMarks))];
    const std::string markBytes = Hex(mark);
    // Without a whole mark: UTF-8 bytes, read in the ANSI character set.
    const bool noMark =
        markBytes != "\xEF\xBB\xBF" && markBytes != "\xFF\xFE" && markBytes != "\xFE\xFF";
    const TForm form = markBytes == "\xFF\xFE"   ? TForm::UTF16LE
                       : markBytes == "\xFE\xFF" ? TForm::UTF16BE
                                                 : TForm::UTF8;
    const bool utf16 = form != TForm::UTF8;
    const bool bigEndian = form == TForm::UTF16BE;
    TRandomSource source{markBytes, std::string("mark '") + mark + "'"};
    std::string& out = source.bytes;
    auto note = [&source](const std::string& aWhat) {
        if (source.summary.find(aWhat) == std::string::npos)
            source.summary += aWhat;
    };
    auto appendChar = [&](char32_t aChar) { out += Encoded(std::u32string(1, aChar), form); };

    const int tokens = std::uniform_int_distribution<int>(0, 40)(aRandom);
    for (int i = 0; i < tokens; ++i) {
        const size_t kind = aLong && i == tokens / 2 ? 15 : Pick(aRandom, 20);
        if (kind < 10) {
            appendChar(kCharacters[Pick(aRandom, std::size(kCharacters))]);
        } else if (kind < 15) {
            for (const char* c = kBreaks[Pick(aRandom, std::size(kBreaks))]; *c; ++c)
                appendChar(static_cast<char32_t>(*c));
        } else if (kind == 15 && aLong) {
            // A line of several KiB.
            const char32_t c = kCharacters[Pick(aRandom, std::size(kCharacters))];
            const size_t length = 2048 + Pick(aRandom, 4096);
            for (size_t k = 0; k < length; ++k)
                appendChar(k % 5 ? U'x' : c);
            note(", a long line");
        } else if (kind < 18 && utf16) {
            out += UTF16(static_cast<char16_t>(Pick(aRandom, 2) ? 0xD83D : 0xDE00), bigEndian);
            note(", unpaired surrogates");
        } else if (kind < 19 && !utf16) {
            // Not UTF-8: refused after EF BB BF; without a mark, the whole
            // text read again as Windows-1252 on 65001, bytes of their own
            // on 1252.
            if (!noMark && Pick(aRandom, 3) != 0)
                continue; // most UTF-8 texts should convert
            out += Hex(kIllFormedUTF8[Pick(aRandom, std::size(kIllFormedUTF8))]);
            note(", ill-formed UTF-8");
        } else if (noMark) {
            out += static_cast<char>(0x80 + Pick(aRandom, 0x80)); // any high byte
        }
    }
    if (utf16 && Pick(aRandom, 4) == 0) {
        out += static_cast<char>(Pick(aRandom, 256));
        source.summary += ", an odd byte count";
    }
    source.summary += ", " + std::to_string(out.size()) + " bytes";
    return source;
}

} // namespace randomtext
