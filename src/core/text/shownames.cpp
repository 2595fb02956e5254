/*
 * Turns the bytes of a file name into text that stays on one line. ShowFileName first tries
 * ShowWithoutIcu, which serves UTF-8 and the compiled-in single-byte pages. When that declines, an
 * ICU converter decodes the name character by character, and where none can be opened only plain
 * ASCII is shown as itself. The decoding routes hand each character over together with the bytes
 * it came from, because an escape is written from those bytes and not from the code point.
 */
#include "text/shownames.h"

#include "text/detail/uconverter.h"
#include "text/detail/codecs.h"
#include "text/detail/compiledpages.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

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
            // Through unsigned char, since a negative char would index outside kHex: E9 gives 14
            // and 9, hence \xE9.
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
    // The test is on the decoded character, but the escape spells its bytes: U+202E in UTF-8 comes
    // out as \xE2\x80\xAE.
    if (MustEscape(aCharacter) || aCharacter == '\\') {
        AppendEscapes(aBytes, aOut);
    } else if (U_IS_BMP(aCharacter)) {
        aOut += static_cast<char16_t>(aCharacter);
    } else {
        aOut += static_cast<char16_t>(U16_LEAD(aCharacter));
        aOut += static_cast<char16_t>(U16_TRAIL(aCharacter));
    }
}

// UTF-8 and the compiled-in single-byte pages without loading ICU (its
// UTF-8 macros are inline); the same as ICU's converter below: what is not
// a character is escaped byte for byte.
bool ShowWithoutIcu(std::string_view aName, const TEncoding& aCharset, TText& aOut)
{
    if (aCharset.CodePage() == cpUTF8 && aCharset.Name() == "UTF-8") {
        const auto* bytes = reinterpret_cast<const uint8_t*>(aName.data());
        const auto length = static_cast<int32_t>(aName.size());
        for (int32_t at = 0; at < length;) {
            const int32_t begin = at;
            UChar32 character = 0;
            // U8_NEXT moves past at least one byte and gives a negative character for an
            // ill-formed sequence. In C3 28 only C3 is escaped, and the 28 is then read anew as a
            // parenthesis.
            U8_NEXT(bytes, at, length, character);
            const std::string_view sequence =
                aName.substr(static_cast<size_t>(begin), static_cast<size_t>(at - begin));
            if (character < 0)
                AppendEscapes(sequence, aOut);
            else
                AppendCharacter(sequence, character, aOut);
        }
        return true;
    }
    // Asked before the tables, which for other pages would be read from ICU. Both refusals come
    // before aOut is touched, so the caller can go on with the same empty text.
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
    // ICU's default callback would put a substitute character for bad bytes and go on; stopping
    // reports them, so that they can be escaped.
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
        // ICU calls do nothing when handed a status that already holds a failure, so it is cleared
        // for each character.
        status = U_ZERO_ERROR;
        const UChar32 character = ucnv_getNextUChar(converter.get(), &at, end, &status);
        if (U_FAILURE(status) || at == begin) {
            // The bytes of the bad sequence; at least one.
            if (at == begin)
                ++at;
            AppendEscapes(std::string_view(begin, static_cast<size_t>(at - begin)), shown);
            // Drops what the converter still holds of the bad sequence, so that the next character
            // is decoded from a fresh state.
            ucnv_reset(converter.get());
            continue;
        }
        AppendCharacter(std::string_view(begin, static_cast<size_t>(at - begin)), character, shown);
    }
    return shown;
}

std::string ShowFileNameBytes(std::string_view aName, const TEncoding* aCharset)
{
    // What is encoded here was either decoded from aCharset itself or is an ASCII escape.
    return aCharset->GetBytes(ShowFileName(aName, aCharset));
}

} // namespace trovane
