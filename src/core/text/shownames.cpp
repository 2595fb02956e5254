#include "text/shownames.h"

#include "text/detail/uconverter.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

#include <memory>

namespace trovane {

namespace {

bool MustEscape(UChar32 aChar)
{
    return aChar < 0x20 || (aChar >= 0x7F && aChar <= 0x9F) || aChar == 0x2028 || aChar == 0x2029 ||
           aChar == 0x061C || aChar == 0x200E || aChar == 0x200F ||
           (aChar >= 0x202A && aChar <= 0x202E) || (aChar >= 0x2066 && aChar <= 0x2069);
}

void AppendEscapes(std::string_view aBytes, TText& aOut)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const char byte : aBytes) {
        switch (byte) {
        case '\n': aOut += u"\\n"; break;
        case '\r': aOut += u"\\r"; break;
        case '\t': aOut += u"\\t"; break;
        case '\\': aOut += u"\\\\"; break;
        default: {
            const auto value = static_cast<unsigned char>(byte);
            aOut += u"\\x";
            aOut += static_cast<char16_t>(kHex[value >> 4]);
            aOut += static_cast<char16_t>(kHex[value & 15]);
        }
        }
    }
}

} // namespace

TText ShowFileName(std::string_view aName, const TEncoding* aCharset)
{
    UErrorCode status = U_ZERO_ERROR;
    const TUniqueConverter converter = OpenUConverter(aCharset->Name().c_str());
    if (converter)
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
    TText shown;
    if (!converter || U_FAILURE(status)) {
        // No converter: plain ASCII is shown, every other byte escaped.
        for (const char byte : aName) {
            const auto value = static_cast<unsigned char>(byte);
            if (value >= 0x20 && value < 0x7F && value != '\\')
                shown += static_cast<char16_t>(value);
            else
                AppendEscapes(std::string_view(&byte, 1), shown);
        }
        return shown;
    }
    const char* at = aName.data();
    const char* const end = at + aName.size();
    while (at < end) {
        const char* begin = at;
        status = U_ZERO_ERROR;
        const UChar32 character = ucnv_getNextUChar(converter.get(), &at, end, &status);
        if (U_FAILURE(status) || at == begin) {
            // The bytes of the bad sequence; at least one.
            if (at == begin)
                ++at;
            AppendEscapes(std::string_view(begin, static_cast<size_t>(at - begin)), shown);
            ucnv_reset(converter.get());
            continue;
        }
        if (MustEscape(character) || character == '\\') {
            AppendEscapes(std::string_view(begin, static_cast<size_t>(at - begin)), shown);
            continue;
        }
        if (U_IS_BMP(character)) {
            shown += static_cast<char16_t>(character);
        } else {
            shown += static_cast<char16_t>(U16_LEAD(character));
            shown += static_cast<char16_t>(U16_TRAIL(character));
        }
    }
    return shown;
}

std::string ShowFileNameBytes(std::string_view aName, const TEncoding* aCharset)
{
    return aCharset->GetBytes(ShowFileName(aName, aCharset));
}

} // namespace trovane
