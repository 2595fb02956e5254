/*
 * Uses ICU's converters as an independent reference for the engine's conversions. A conversion
 * opens its own converter by charset name, installs an error callback, converts the whole buffer
 * in one call and reports failure as an empty optional or, for the byte table, as -1 throughout.
 * The callbacks set the policy: one that leaves the status alone lets the error end the
 * conversion, one that resets it to U_ZERO_ERROR lets it go on.
 */
#include "icuoracle.h"

#include "text/detail/uconverter.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/utf16.h>

namespace oracle {

using trovane::OpenUConverter;
using trovane::TUniqueConverter;

namespace {

struct TKeepContext {
    // The callback receives raw bytes, so it needs the byte order to rebuild the unit: 00 D8 is
    // D800 only in little-endian.
    bool bigEndian;
};

// ICU calls an unpaired surrogate of UTF-16 ill-formed; the engine keeps
// it, and so does this callback. Anything else stays an error.
void KeepUnpairedSurrogate(const void* aContext, UConverterToUnicodeArgs* aArgs, const char* aUnits,
                           int32_t aLength, UConverterCallbackReason aReason, UErrorCode* aStatus)
{
    // This check must stay ahead of any use of the context or the bytes. ICU also calls back when
    // the converter closes, and in Decode that happens after the context has been destroyed.
    if (aReason != UCNV_ILLEGAL || aLength != 2)
        return;
    const auto* context = static_cast<const TKeepContext*>(aContext);
    const auto a = static_cast<unsigned char>(aUnits[0]);
    const auto b = static_cast<unsigned char>(aUnits[1]);
    const UChar unit = static_cast<UChar>(context->bigEndian ? (a << 8) | b : (b << 8) | a);
    if (!U16_IS_SURROGATE(unit))
        return;
    *aStatus = U_ZERO_ERROR;
    // The status has to be cleared before this call, since ICU functions do nothing when handed a
    // failure.
    ucnv_cbToUWriteUChars(aArgs, &unit, 1, 0, aStatus);
}

// ICU's own stop callback lets default-ignorable characters (U+FEFF, U+200B
// and the like) vanish without a word; the engine replaces them as it does
// any other character the target lacks. This one leaves the error standing.
void StopEvenOnIgnorables(const void*, UConverterFromUnicodeArgs*, const UChar*, int32_t, UChar32,
                          UConverterCallbackReason, UErrorCode*)
{
}

// Counts the characters the character set lacks, and writes nothing for them.
void CountLacking(const void* aCount, UConverterFromUnicodeArgs*, const UChar*, int32_t, UChar32,
                  UConverterCallbackReason aReason, UErrorCode* aStatus)
{
    // Relies on the order of ICU's enum, where unassigned, illegal and irregular come before
    // reset. Unpaired surrogates are therefore counted too.
    if (aReason > UCNV_IRREGULAR)
        return; // reset, close, clone
    ++*static_cast<int64_t*>(const_cast<void*>(aCount));
    *aStatus = U_ZERO_ERROR;
}

std::optional<std::string> EncodeWith(const char* aCharset, std::u16string_view aText,
                                      UConverterFromUCallback aCallback, const void* aContext)
{
    const TUniqueConverter converter = OpenUConverter(aCharset);
    if (!converter)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), aCallback, aContext, nullptr, nullptr, &status);
    // Four bytes per unit plus 16, so 10 units get 56 bytes. A result that does not fit is an ICU
    // error and gives nullopt.
    std::string bytes(aText.size() * 4 + 16, '\0');
    const int32_t size =
        ucnv_fromUChars(converter.get(), bytes.data(), static_cast<int32_t>(bytes.size()),
                        aText.data(), static_cast<int32_t>(aText.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    bytes.resize(static_cast<size_t>(size));
    return bytes;
}

} // namespace

std::optional<std::u16string> Decode(const char* aCharset, std::string_view aBytes, TBadBytes aBad)
{
    const TUniqueConverter converter = OpenUConverter(aCharset);
    if (!converter)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    // Only this exact name selects big-endian; every other charset is treated as little-endian.
    const TKeepContext context{std::string_view(aCharset) == "UTF-16BE"};
    if (aBad == TBadBytes::Stop)
        ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                            &status);
    else
        ucnv_setToUCallBack(converter.get(), KeepUnpairedSurrogate, &context, nullptr, nullptr,
                            &status);
    std::u16string text(aBytes.size() + 16, u'\0');
    const int32_t length =
        ucnv_toUChars(converter.get(), text.data(), static_cast<int32_t>(text.size()),
                      aBytes.data(), static_cast<int32_t>(aBytes.size()), &status);
    if (U_FAILURE(status))
        return std::nullopt;
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<std::string> Encode(const char* aCharset, std::u16string_view aText)
{
    return EncodeWith(aCharset, aText, StopEvenOnIgnorables, nullptr);
}

std::optional<std::string> EncodeCountingLacking(const char* aCharset, std::u16string_view aText,
                                                 int64_t& aLacking)
{
    // The callback only adds to the count, so the caller must set its starting value.
    return EncodeWith(aCharset, aText, CountLacking, &aLacking);
}

std::vector<std::string> SingleByteCharsets()
{
    std::vector<std::string> names;
    for (int32_t i = 0; i < ucnv_countAvailable(); ++i) {
        const char* name = ucnv_getAvailableName(i);
        const TUniqueConverter converter = OpenUConverter(name);
        // Names whose converter does not open are left out.
        if (converter && ucnv_getMaxCharSize(converter.get()) == 1)
            names.emplace_back(name);
    }
    return names;
}

// Maps each UTF-16 unit to its byte, or -1 if the charset lacks it: for windows-1252, entry 0x20AC
// holds 0x80.
std::vector<int> BytesOfCharacters(const char* aCharset)
{
    std::vector<UChar> characters;
    // Surrogates are left out because neighbouring ones could join into a pair; 63488 characters
    // remain.
    for (uint32_t c = 0; c < 0x10000; ++c)
        if (!U16_IS_SURROGATE(c))
            characters.push_back(static_cast<UChar>(c));
    std::vector<int> bytesOf(0x10000, -1);
    const TUniqueConverter converter = OpenUConverter(aCharset);
    if (!converter)
        return bytesOf;
    UErrorCode status = U_ZERO_ERROR;
    // Skipped characters write nothing, so a byte's position does not tell its character and the
    // offsets are needed.
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_SKIP, nullptr, nullptr, nullptr,
                          &status);
    // Room for one byte per character, which suits the charsets SingleByteCharsets returns.
    std::vector<char> bytes(characters.size());
    std::vector<int32_t> offsets(characters.size());
    char* target = bytes.data();
    const UChar* source = characters.data();
    ucnv_fromUnicode(converter.get(), &target, bytes.data() + bytes.size(), &source,
                     characters.data() + characters.size(), offsets.data(), true, &status);
    if (U_FAILURE(status))
        return std::vector<int>(0x10000, -1);
    // One byte per character written: its offset names the character.
    for (ptrdiff_t b = 0; b < target - bytes.data(); ++b)
        bytesOf[characters[static_cast<size_t>(offsets[static_cast<size_t>(b)])]] =
            static_cast<unsigned char>(bytes[static_cast<size_t>(b)]);
    return bytesOf;
}

} // namespace oracle
