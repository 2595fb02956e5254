#include "text/shownames.h"

#include "text/detail/uconverter.h"
#include "text/detail/codecs.h"
#include "text/detail/compiledpages.h"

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

// The bytes of one character shown as themselves, or escaped.
void AppendCharacter(std::string_view aBytes, UChar32 aCharacter, TText& aOut)
{
    if (MustEscape(aCharacter) || aCharacter == '\\') {
        AppendEscapes(aBytes, aOut);
    } else if (U_IS_BMP(aCharacter)) {
        aOut += static_cast<char16_t>(aCharacter);
    } else {
        aOut += static_cast<char16_t>(U16_LEAD(aCharacter));
        aOut += static_cast<char16_t>(U16_TRAIL(aCharacter));
    }
}

// The length of the well-formed UTF-8 character at the start of aBytes and
// the character, or 0.
size_t NextUTF8(std::string_view aBytes, UChar32& aCharacter)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(aBytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        aCharacter = lead;
        return 1;
    }
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // the second byte's range
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (aBytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    UChar32 character = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
        character = (character << 6) | (byte(i) & 0x3F);
    }
    aCharacter = character;
    return length;
}

// UTF-8 and the compiled-in single-byte pages without ICU; the same as
// ICU's way below: a byte that starts no character is escaped on its own,
// and a sequence ICU finds ill-formed is a lead and continuation bytes,
// none of which starts a character.
bool ShowWithoutIcu(std::string_view aName, const TEncoding& aCharset, TText& aOut)
{
    if (aCharset.CodePage() == cpUTF8 && aCharset.Name() == "UTF-8") {
        for (size_t at = 0; at < aName.size();) {
            UChar32 character = 0;
            const size_t length = NextUTF8(aName.substr(at), character);
            if (length == 0) {
                AppendEscapes(aName.substr(at, 1), aOut);
                ++at;
            } else {
                AppendCharacter(aName.substr(at, length), character, aOut);
                at += length;
            }
        }
        return true;
    }
    if (!codecs::CompiledPageOf(aCharset.Name()))
        return false;
    const codecs::TSingleByteTables* tables = codecs::SingleByteTablesOf(aCharset);
    if (!tables)
        return false;
    for (size_t at = 0; at < aName.size(); ++at) {
        const auto byte = static_cast<unsigned char>(aName[at]);
        if (tables->assigned[byte])
            AppendCharacter(aName.substr(at, 1), tables->unit[byte], aOut);
        else
            AppendEscapes(aName.substr(at, 1), aOut);
    }
    return true;
}

} // namespace

TText ShowFileName(std::string_view aName, const TEncoding* aCharset)
{
    TText shown;
    if (ShowWithoutIcu(aName, *aCharset, shown))
        return shown;
    UErrorCode status = U_ZERO_ERROR;
    const TUniqueConverter converter = OpenUConverter(aCharset->Name().c_str());
    if (converter)
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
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
        AppendCharacter(std::string_view(begin, static_cast<size_t>(at - begin)), character, shown);
    }
    return shown;
}

std::string ShowFileNameBytes(std::string_view aName, const TEncoding* aCharset)
{
    return aCharset->GetBytes(ShowFileName(aName, aCharset));
}

} // namespace trovane
