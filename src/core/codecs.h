// The encoding objects behind TEncoding, for textcodec.cpp alone.
#pragma once

#include "textcodec.h"

#include <memory>
#include <string>

namespace trovane::codecs {

inline constexpr char kUTF8Mark[] = "\xEF\xBB\xBF";
inline constexpr char kUTF16LEMark[] = "\xFF\xFE";
inline constexpr char kUTF16BEMark[] = "\xFE\xFF";

// What an ICU-backed encoding writes for a character it lacks.
enum class TMissing {
    Substitute, // ICU's own substitute (U+FFFD as EF BF BD for UTF-8)
    BestFit,    // a look-alike where one exists, else "?"; counted
};

// UTF-16 in either byte order, every code unit written as it is.
std::unique_ptr<TEncoding> MakeUTF16Encoding(bool aBigEndian);

// An encoding served by ICU's converter aIcuName; aStrict refuses bytes
// that are not well formed instead of replacing them.
std::unique_ptr<TEncoding> MakeIcuEncoding(int aCodePage, const std::string& aIcuName,
                                           std::string aPreamble, bool aStrict, TMissing aMissing);

// ICU's own name for a converter name or alias; throws EEncodingError
// ("Invalid code page") for one it does not know.
std::string CanonicalName(const std::string& aName);
// Whether ICU has a converter of that name.
bool IcuKnows(const std::string& aName);
// The IBM number ICU gives the converter (0 if none).
int IcuCcsid(const std::string& aCanonicalName);

} // namespace trovane::codecs
