// The encoding objects behind TEncoding and what the engine's codecs share:
// the makers of the UTF-16 and ICU encodings, the marks, and ICU's names of
// a converter. The text layer's own (textcodec.cpp, reading.cpp,
// shownames.cpp and the codecs here); the byte pipeline asks what it needs
// of them through text/encodingtables.h, the window and the command line
// see only TEncoding (text/textcodec.h).
#pragma once

#include "text/encodingtables.h"
#include "text/textcodec.h"

#include <memory>
#include <string>
#include <string_view>

namespace trovane::codecs {

inline constexpr char kUTF8Mark[] = "\xEF\xBB\xBF";
inline constexpr char kUTF16LEMark[] = "\xFF\xFE";
inline constexpr char kUTF16BEMark[] = "\xFE\xFF";
// The UTF-32 marks hold NUL bytes: views, not C strings.
inline constexpr std::string_view kUTF32LEMark{"\xFF\xFE\0\0", 4};
inline constexpr std::string_view kUTF32BEMark{"\0\0\xFE\xFF", 4};

// What an ICU-backed encoding writes for a character it lacks (in UTF-8 and
// UTF-7 only an unpaired surrogate). Either way it is counted.
enum class TMissing {
    Substitute, // ICU's own substitute (U+FFFD as EF BF BD for UTF-8)
    BestFit,    // a look-alike where one exists, else "?"
};

// UTF-16 in either byte order, every code unit written as it is.
std::unique_ptr<TEncoding> MakeUTF16Encoding(bool aBigEndian);

// An encoding served by ICU's converter aIcuName.
std::unique_ptr<TEncoding> MakeIcuEncoding(int aCodePage, const std::string& aIcuName,
                                           std::string aPreamble, TMissing aMissing);

// ICU's own name for a converter name or alias; throws EEncodingError
// ("Invalid code page") for one it does not know.
std::string CanonicalName(const std::string& aName);
// Whether ICU has a converter of that name.
bool IcuKnows(const std::string& aName);
// The converter's name in the IANA registry ("EUC-JP" for ICU's
// "ibm-33722_P12A_P12A-2009_U2"), or aCanonicalName where it has none.
std::string IanaName(const std::string& aCanonicalName);
// The Windows code page number ICU knows for the converter ("windows-1251"
// for ibm-5347), or 0.
int WindowsCodePage(const std::string& aCanonicalName);
// The IBM number ICU gives the converter (0 if none).
int IcuCcsid(const std::string& aCanonicalName);

} // namespace trovane::codecs
