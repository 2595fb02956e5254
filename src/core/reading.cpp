/*
 * Puts encodings into words and words into encodings: it names an encoding and the reason a file
 * is read in it, looks up the encoding a user states, and fills in the policy for choosing a
 * source encoding.
 */
#include "reading.h"

#include "codecs.h"
#include "encodinggroups.h"
#include "errors.h"

#include <unicode/ucnv.h>

#include <algorithm>
#include <cctype>
#include <set>

namespace trovane {

std::string EncodingShownName(const TEncoding& aEncoding)
{
    switch (aEncoding.CodePage()) {
    case cpUTF16LE: return "UTF-16 LE";
    case cpUTF16BE: return "UTF-16 BE";
    case cpUTF32LE: return "UTF-32 LE";
    case cpUTF32BE: return "UTF-32 BE";
    default: return aEncoding.DisplayName();
    }
}

std::string ReadingText(const TReading& aReading)
{
    if (!aReading.Encoding)
        return {};
    const std::string name = EncodingShownName(*aReading.Encoding);
    switch (aReading.Why) {
    case TReadingWhy::Mark: return name + " (mark)";
    case TReadingWhy::UTF8: return name;
    case TReadingWhy::Stated: return name + " (stated)";
    case TReadingWhy::Detected: return name + " (detected)";
    case TReadingWhy::LocalePage: return name + " (this locale's legacy page)";
    }
    return name;
}

TSourcePolicy SourcePolicyFor(const TEncoding* aAnsi, std::string_view aLocaleName,
                              const TEncoding* aStated)
{
    // For a UTF-8 locale the legacy page is kept as a number, so its converter is not built here;
    // a number of 0 counts as no page.
    TSourcePolicy policy;
    policy.Stated = aStated;
    // A legacy locale's own character set is the best evidence there is of
    // what its files are in; a UTF-8 locale's language tells its old page.
    if (aAnsi->CodePage() == cpUTF8)
        policy.LocalePage = TLazyEncoding::OfCodePage(LegacyCodePage(aLocaleName));
    else
        policy.LocalePage = TLazyEncoding(aAnsi);
    return policy;
}

const TEncoding* StatedEncoding(const std::string& aName)
{
    // The lowered copy serves the test for "auto"; the lookup gets the name as typed.
    std::string lower = aName;
    // tolower is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "auto")
        return nullptr;
    // At most five digits reach stoi, so the number is 99999 at most and cannot overflow; a longer
    // row of digits is tried as a name. Where either lookup fails, the error is thrown anew with
    // the text as typed.
    try {
        // A Windows code page by its number: "1251", "932".
        if (!aName.empty() && aName.size() <= 5 &&
            std::all_of(aName.begin(), aName.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return TEncoding::GetEncoding(std::stoi(aName));
        return TEncoding::GetEncoding(aName);
    } catch (const EEncodingError&) {
        throw EEncodingError("Unknown encoding '" + aName + "'.", 0,
                             "unknown encoding '" + aName + "'");
    }
}

std::vector<std::string> DecodableEncodingNames()
{
    // The set sorts the names and keeps one where several converters share it.
    std::set<std::string> names;
    const int32_t count = ucnv_countAvailable();
    for (int32_t i = 0; i < count; ++i) {
        const char* canonical = ucnv_getAvailableName(i);
        if (!canonical)
            continue;
        // The name people use: MIME's or IANA's, else ICU's own.
        names.insert(codecs::IanaName(canonical));
    }
    return {names.begin(), names.end()};
}

} // namespace trovane
