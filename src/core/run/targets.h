// The six targets of a conversion, in the order the window offers them and
// the command line numbers them: what each is called, the word that names it
// on the command line, and its encoding.
#pragma once

#include "text/textcodec.h"

#include <iterator>
#include <string_view>

namespace trovane {

struct TTarget {
    // Its name in the window, the report and messages: "Unicode Big Endian".
    std::string_view Name;
    // Its word on the command line, lower-case: "-unicodebigendian". Empty
    // for UTF-7, which any word that names no other target means.
    std::u16string_view Word;
    // Its encoding; null for "ANSI", which is the locale's.
    const TEncoding* (*Encoding)();
};

inline constexpr TTarget kTargets[] = {
    {"ANSI", u"-ansi", nullptr},
    {"ASCII", u"-ascii", &TEncoding::ASCII},
    {"Unicode", u"-unicode", &TEncoding::Unicode},
    {"Unicode Big Endian", u"-unicodebigendian", &TEncoding::BigEndianUnicode},
    {"UTF-8", u"-utf-8", &TEncoding::UTF8},
    {"UTF-7", u"", &TEncoding::UTF7},
};
inline constexpr int TargetEncodingCount = static_cast<int>(std::size(kTargets));
inline constexpr int kAnsiTarget = 0;
inline constexpr int kUTF8Target = 4;
inline constexpr int kUTF7Target = 5; // also every unknown word

// Whether aIndex is the position of a target.
constexpr bool IsTarget(int aIndex)
{
    return aIndex >= 0 && aIndex < TargetEncodingCount;
}

// The name of the target at aIndex; empty for any other index.
constexpr std::string_view TargetName(int aIndex)
{
    return IsTarget(aIndex) ? kTargets[aIndex].Name : std::string_view();
}

// The target at aIndex (0-5), with aAnsi as "ANSI"; null for any other
// index, which means "save in the default (ANSI) encoding".
const TEncoding* TargetEncoding(int aIndex, const TEncoding* aAnsi = TEncoding::Ansi());

} // namespace trovane
