#include "text/reading.h"

#include "text/detail/codecs.h"
#include "text/encodinggroups.h"
#include "base/errors.h"
#include "base/l10n.h"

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

std::string ReadingText(const TReading& aReading, bool aUserLanguage)
{
    if (!aReading.Encoding)
        return {};
    const std::string name = EncodingShownName(*aReading.Encoding);
    const char* form = nullptr;
    switch (aReading.Why) {
    case TReadingWhy::Mark: form = N_("%s (mark)"); break;
    case TReadingWhy::UTF8: return name;
    case TReadingWhy::Stated: form = N_("%s (stated)"); break;
    case TReadingWhy::Detected: form = N_("%s (detected)"); break;
    case TReadingWhy::LocalePage: form = N_("%s (this locale's legacy page)"); break;
    }
    if (!form)
        return name;
    return Printf(aUserLanguage ? _(form) : form, name.c_str());
}

TSourcePolicy SourcePolicyFor(const TEncoding* aAnsi, std::string_view aLocaleName,
                              const TEncoding* aStated)
{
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
    std::string lower = aName;
    // ASCII only: the locale's case rules (a Turkish one leaves i and I as
    // they are) have no say in an encoding's name.
    for (char& c : lower)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == "auto")
        return nullptr;
    try {
        // A Windows code page by its number: "1251", "932".
        if (!aName.empty() && aName.size() <= 5 &&
            std::all_of(aName.begin(), aName.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return TEncoding::GetEncoding(std::stoi(aName));
        return TEncoding::GetEncoding(aName);
    } catch (const EEncodingError&) {
        throw EEncodingError("Unknown encoding '" + aName + "'.", 0,
                             Printf(_("unknown encoding '%s'"), aName.c_str()));
    }
}

std::vector<std::string> DecodableEncodingNames()
{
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
