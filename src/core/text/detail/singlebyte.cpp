#include "text/singlebyte.h"

#include "text/detail/uconverter.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>

namespace trovane::codecs {

namespace {

struct SetCloser {
    void operator()(USet* aSet) const { uset_close(aSet); }
};

// Writes nothing for a character the converter lacks: the table then has no
// byte for it. (ICU's own skip callback is not used because it treats some
// characters specially; the engine's encoder never does.)
void SkipLacking(const void*, UConverterFromUnicodeArgs*, const UChar*, int32_t, UChar32,
                 UConverterCallbackReason aReason, UErrorCode* aStatus)
{
    if (aReason <= UCNV_IRREGULAR)
        *aStatus = U_ZERO_ERROR;
}

using UniqueSet = std::unique_ptr<USet, SetCloser>;

// Every character the converter has a byte for, fallbacks included; null
// unless every mapping is one BMP character to one byte and back: no
// sequences of characters, nothing beyond U+FFFF.
UniqueSet BmpCharacters(UConverter* aConverter)
{
    UErrorCode status = U_ZERO_ERROR;
    UniqueSet set(uset_openEmpty());
    ucnv_getUnicodeSet(aConverter, set.get(), UCNV_ROUNDTRIP_AND_FALLBACK_SET, &status);
    if (U_FAILURE(status))
        return nullptr;
    const int32_t items = uset_getItemCount(set.get());
    for (int32_t i = 0; i < items; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        UChar string[8];
        status = U_ZERO_ERROR;
        // A string (a mapping of several characters) has a length above 0.
        if (uset_getItem(set.get(), i, &start, &end, string, 8, &status) != 0 || end > 0xFFFF)
            return nullptr;
    }
    return set;
}

// Each byte on its own, as ICU reads it; false when one byte gives more
// than one code unit (the tables could not hold it).
bool ReadBytes(UConverter* aConverter, TSingleByteTables& aTables)
{
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(aConverter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return false;
    for (int b = 0; b < 256; ++b) {
        ucnv_resetToUnicode(aConverter);
        const char byte = static_cast<char>(b);
        UChar units[4];
        status = U_ZERO_ERROR;
        const int32_t length = ucnv_toUChars(aConverter, units, 4, &byte, 1, &status);
        if (U_FAILURE(status))
            continue; // unassigned or illegal: refused, as the decoder refuses it
        if (length != 1 || U16_IS_SURROGATE(units[0]))
            return false;
        aTables.assigned[b] = true;
        aTables.unit[b] = units[0];
    }
    return true;
}

// The characters of aCandidates (but the surrogates), written by ICU in one
// call; the offsets tell which character each byte came from. False when a
// character gives more than one byte. ICU writes nothing for a character
// outside its set of mappings and fallbacks, so only those are asked: asking
// all 63,488 BMP characters took milliseconds, more than a small run.
bool ReadCharacters(UConverter* aConverter, const USet* aCandidates, TSingleByteTables& aTables)
{
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(aConverter, SkipLacking, nullptr, nullptr, nullptr, &status);
    if (U_FAILURE(status))
        return false;
    std::vector<UChar> characters;
    const int32_t ranges = uset_getRangeCount(aCandidates);
    for (int32_t i = 0; i < ranges; ++i) {
        UChar32 start = 0;
        UChar32 end = 0;
        status = U_ZERO_ERROR;
        uset_getItem(aCandidates, i, &start, &end, nullptr, 0, &status);
        for (UChar32 c = start; c <= end; ++c)
            if (c < 0xD800 || c > 0xDFFF) // not a surrogate
                characters.push_back(static_cast<UChar>(c));
    }
    aTables.byteOf.assign(0x10000, TSingleByteTables::kNoByte);
    if (characters.empty())
        return true;
    std::vector<char> bytes(characters.size());
    std::vector<int32_t> offsets(characters.size());
    char* target = bytes.data();
    const UChar* source = characters.data();
    ucnv_resetFromUnicode(aConverter);
    status = U_ZERO_ERROR;
    ucnv_fromUnicode(aConverter, &target, bytes.data() + bytes.size(), &source,
                     characters.data() + characters.size(), offsets.data(), true, &status);
    if (U_FAILURE(status) || source != characters.data() + characters.size())
        return false;
    const size_t written = static_cast<size_t>(target - bytes.data());
    for (size_t i = 0; i < written; ++i) {
        if (offsets[i] < 0 || (i > 0 && offsets[i] == offsets[i - 1]))
            return false;
        aTables.byteOf[characters[static_cast<size_t>(offsets[i])]] =
            static_cast<unsigned char>(bytes[i]);
    }
    return true;
}

} // namespace

std::unique_ptr<TSingleByteTables> ReadSingleByteTables(const std::string& aIcuName)
{
    const TUniqueConverter converter = OpenUConverter(aIcuName.c_str());
    if (!converter)
        return nullptr;
    const UConverterType type = ucnv_getType(converter.get());
    if ((type != UCNV_SBCS && type != UCNV_LATIN_1 && type != UCNV_US_ASCII) ||
        ucnv_getMaxCharSize(converter.get()) != 1 || ucnv_getMinCharSize(converter.get()) != 1)
        return nullptr;
    const UniqueSet characters = BmpCharacters(converter.get());
    if (!characters)
        return nullptr;
    auto tables = std::make_unique<TSingleByteTables>();
    if (!ReadBytes(converter.get(), *tables) ||
        !ReadCharacters(converter.get(), characters.get(), *tables))
        return nullptr;
    CompleteSingleByteTables(*tables);
    return tables;
}

} // namespace trovane::codecs
