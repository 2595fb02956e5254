/*
 * Turns installed message catalogues into sample texts with a known encoding. Texts goes through
 * the cases, takes each language's pool of translations, read and filtered once per language,
 * encodes them by ICU through oracle::Encode and joins them in shuffled order up to the size. The
 * output repeats because the pool is sorted and each shuffle is seeded by the text's own case,
 * size and sample number; no state is kept between calls apart from the constant language table.
 */
#include "realtexts.h"

#include "icuoracle.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

namespace realtexts {

namespace {

// The language doubles as the name of the folder under /usr/share/locale and as the key of the
// pool in Texts, so it has to be spelt as that folder is. The locale is only passed on to the
// case.
struct TLanguage {
    const char* language;
    const char* locale;
    std::vector<const char*> encodings;
};

const std::vector<TLanguage>& Languages()
{
    static const std::vector<TLanguage> languages = {
        {"ru", "ru_RU.UTF-8", {"windows-1251", "KOI8-R", "IBM866", "ISO-8859-5", "x-mac-cyrillic"}},
        {"uk", "uk_UA.UTF-8", {"windows-1251", "KOI8-U"}},
        {"be", "be_BY.UTF-8", {"windows-1251"}},
        {"bg", "bg_BG.UTF-8", {"windows-1251", "IBM866"}},
        {"sr", "sr_RS.UTF-8", {"windows-1251"}},
        {"mk", "mk_MK.UTF-8", {"windows-1251"}},
        {"el", "el_GR.UTF-8", {"windows-1253", "ISO-8859-7"}},
        {"tr", "tr_TR.UTF-8", {"windows-1254", "ISO-8859-9"}},
        {"he", "he_IL.UTF-8", {"windows-1255", "ISO-8859-8"}},
        {"ar", "ar_EG.UTF-8", {"windows-1256", "ISO-8859-6"}},
        {"fa", "fa_IR.UTF-8", {"windows-1256"}},
        {"pl", "pl_PL.UTF-8", {"windows-1250", "ISO-8859-2"}},
        {"cs", "cs_CZ.UTF-8", {"windows-1250", "ISO-8859-2"}},
        {"sk", "sk_SK.UTF-8", {"windows-1250", "ISO-8859-2"}},
        {"hu", "hu_HU.UTF-8", {"windows-1250", "ISO-8859-2"}},
        {"sl", "sl_SI.UTF-8", {"windows-1250", "ISO-8859-2"}},
        {"hr", "hr_HR.UTF-8", {"windows-1250", "ISO-8859-2"}},
        {"ro", "ro_RO.UTF-8", {"windows-1250", "ISO-8859-2"}},
        {"lt", "lt_LT.UTF-8", {"windows-1257", "ISO-8859-13"}},
        {"lv", "lv_LV.UTF-8", {"windows-1257", "ISO-8859-13"}},
        {"et", "et_EE.UTF-8", {"windows-1257", "ISO-8859-15"}},
        {"vi", "vi_VN.UTF-8", {"windows-1258"}},
        {"th", "th_TH.UTF-8", {"windows-874", "ISO-8859-11"}},
        {"ja", "ja_JP.UTF-8", {"Shift_JIS", "EUC-JP", "ISO-2022-JP"}},
        {"ko", "ko_KR.UTF-8", {"windows-949", "EUC-KR"}},
        {"zh_CN", "zh_CN.UTF-8", {"GB18030", "GBK"}},
        {"zh_TW", "zh_TW.UTF-8", {"Big5"}},
        {"de", "de_DE.UTF-8", {"windows-1252", "ISO-8859-1", "macintosh"}},
        {"fr", "fr_FR.UTF-8", {"windows-1252", "ISO-8859-15", "macintosh"}},
        {"es", "es_ES.UTF-8", {"windows-1252", "ISO-8859-1"}},
        {"it", "it_IT.UTF-8", {"windows-1252", "ISO-8859-1"}},
        {"pt_BR", "pt_BR.UTF-8", {"windows-1252", "ISO-8859-1"}},
        {"sv", "sv_SE.UTF-8", {"windows-1252", "ISO-8859-1"}},
        {"fi", "fi_FI.UTF-8", {"windows-1252", "ISO-8859-15"}},
        {"nl", "nl_NL.UTF-8", {"windows-1252"}},
        {"da", "da_DK.UTF-8", {"windows-1252"}},
        {"ca", "ca_ES.UTF-8", {"windows-1252"}},
        {"is", "is_IS.UTF-8", {"windows-1252"}},
    };
    return languages;
}

// A file that cannot be opened gives an empty string, not an error. ReadCatalogue then reads its
// magic number as 0 and takes nothing from it.
std::string ReadWhole(const std::filesystem::path& aPath)
{
    std::ifstream file(aPath, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The translations of one GNU message catalogue: every msgstr (each form of
// a plural) that differs from its msgid. Nothing from a catalogue that is
// not UTF-8 or not well formed.
void ReadCatalogue(const std::string& aBytes, std::vector<std::string>& aOut)
{
    // Reads four bytes at any offset. memcpy is used since the offset comes from the file and need
    // not be aligned; a read past the end gives 0.
    auto word = [&](size_t aAt, bool aSwap) -> uint32_t {
        if (aAt + 4 > aBytes.size())
            return 0;
        uint32_t value;
        std::memcpy(&value, aBytes.data() + aAt, 4);
        return aSwap ? __builtin_bswap32(value) : value;
    };
    const uint32_t magic = word(0, false);
    // The magic number read with its bytes reversed means that the catalogue was written in the
    // other byte order, so every later word has to be swapped.
    const bool swap = magic == 0xDE120495u;
    if (magic != 0x950412DEu && !swap)
        return;
    const uint32_t count = word(8, swap);
    const uint32_t originals = word(12, swap);
    const uint32_t translations = word(16, swap);
    // A table holds eight bytes per string, the length and then the offset: for index 3 of a table
    // at 28 the length is at 52 and the offset at 56. A string reaching past the end comes out
    // empty. The views point into aBytes, so what is kept must be copied.
    auto entry = [&](uint32_t aTable, uint32_t aIndex) -> std::string_view {
        const uint32_t length = word(aTable + 8 * aIndex, swap);
        const uint32_t offset = word(aTable + 8 * aIndex + 4, swap);
        if (size_t(offset) + length > aBytes.size())
            return {};
        return std::string_view(aBytes).substr(offset, length);
    };
    for (uint32_t i = 0; i < count; ++i) {
        const std::string_view original = entry(originals, i);
        const std::string_view translation = entry(translations, i);
        // The empty msgid is the catalogue's header, whose translation names the character set. A
        // catalogue keeps its msgids sorted, so this entry comes first and returning here leaves
        // aOut untouched.
        if (original.empty()) {
            if (translation.find("charset=UTF-8") == std::string_view::npos)
                return;
            continue;
        }
        size_t from = 0;
        // Plural forms are separated by NUL. With "a", NUL, "b" (3 bytes), the first pass takes
        // "a" and moves to 2; the second finds no NUL, so min gives 3, takes "b" and moves to 4,
        // which ends the loop.
        while (from <= translation.size()) {
            const size_t nul = std::min(translation.find('\0', from), translation.size());
            const std::string_view form = translation.substr(from, nul - from);
            // The msgid of a plural entry also holds several forms; only the part before its first
            // NUL, the singular, is compared.
            if (!form.empty() && form != original.substr(0, original.find('\0')))
                aOut.emplace_back(form);
            from = nul + 1;
        }
    }
}

// Each translation that is one or more lines of text with a character
// beyond ASCII, sorted and without repeats.
std::vector<std::string> Translations(const std::string& aLanguage)
{
    std::vector<std::string> all;
    const std::filesystem::path folder =
        std::filesystem::path("/usr/share/locale") / aLanguage / "LC_MESSAGES";
    // With an error code the iterator over a missing folder is simply at its end instead of
    // throwing, so a language not installed gives an empty pool.
    std::error_code error;
    for (const auto& file : std::filesystem::directory_iterator(folder, error))
        if (file.path().extension() == ".mo")
            ReadCatalogue(ReadWhole(file.path()), all);
    std::vector<std::string> texts;
    for (std::string& text : all) {
        const bool control = std::any_of(text.begin(), text.end(), [](char c) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // would pass for control characters.
            return static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t';
        });
        const bool beyondAscii = std::any_of(
            text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        if (!control && beyondAscii && text.find('\r') == std::string::npos)
            texts.push_back(std::move(text));
    }
    // A folder is listed in no particular order. Sorting fixes which translation each index means,
    // which the seeded shuffle relies on, and brings repeats together for unique.
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    return texts;
}

std::u16string FromUTF8(const std::string& aText)
{
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(aText);
    return std::u16string(text.getBuffer(), static_cast<size_t>(text.length()));
}

// Windows-1258 writes Vietnamese with its tone marks apart: the text is
// decomposed and put together again only where the page has the letter.
std::u16string ForWindows1258(const std::u16string& aText)
{
    // Both lookups share one status, so a single check covers them; on failure the text goes back
    // as it came.
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return aText;
    const icu::UnicodeString decomposed = nfd->normalize(
        icu::UnicodeString(aText.data(), static_cast<int32_t>(aText.size())), status);
    std::u16string out;
    for (int32_t i = 0; i < decomposed.length(); ++i) {
        const char16_t unit = decomposed[i];
        if (!out.empty()) {
            // Tries to join each unit to the last one kept. U+1EBF decomposes to e, U+0302,
            // U+0301: the first two join to U+00EA, which the page has, but joining U+0301 as well
            // would give U+1EBF, which it lacks, so U+0301 stays apart. A pair that does not
            // compose gives a negative value.
            const UChar32 composed = nfc->composePair(out.back(), unit);
            if (composed > 0 && composed < 0x10000 &&
                oracle::Encode("windows-1258",
                               std::u16string(1, static_cast<char16_t>(composed)))) {
                out.back() = static_cast<char16_t>(composed);
                continue;
            }
        }
        out += unit;
    }
    return out;
}

// The same string gives the same number whatever the standard library, which std::hash does not
// promise. Overflow of the product wraps, as unsigned arithmetic defines.
uint64_t Seed(const std::string& aText)
{
    uint64_t hash = 1469598103934665603ull; // FNV-1a
    for (const char c : aText)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

} // namespace

std::vector<TCase> Cases()
{
    std::vector<TCase> cases;
    for (const TLanguage& language : Languages())
        for (const char* encoding : language.encodings)
            cases.push_back({language.language, language.locale, encoding});
    return cases;
}

std::vector<TText> Texts(std::span<const size_t> aSizes, int aSamples)
{
    std::vector<TText> texts;
    // Kept per language because its cases share it: the catalogues for "ru" are read once for five
    // encodings.
    std::map<std::string, std::vector<std::string>> translations;
    for (const TCase& c : Cases()) {
        auto found = translations.find(c.language);
        if (found == translations.end())
            found = translations.emplace(c.language, Translations(c.language)).first;
        const std::vector<std::string>& pool = found->second;
        if (pool.empty())
            continue;
        // Each translation in the case's encoding, or nothing where it
        // cannot write every character.
        std::vector<std::string> encoded(pool.size());
        // An empty entry in encoded can mean not tried yet or not writable; this tells them apart.
        // Both vectors serve all sizes and samples of the case, so a translation is encoded at
        // most once for it.
        std::vector<bool> tried(pool.size());
        for (const size_t size : aSizes) {
            for (int sample = 0; sample < aSamples; ++sample) {
                // Starts from the plain order for each text, so that the result depends on the
                // seed alone and not on the shuffle before.
                std::vector<size_t> order(pool.size());
                for (size_t i = 0; i < order.size(); ++i)
                    order[i] = i;
                // The seed comes from a string such as "ru/KOI8-R/1000/0". Asking for other sizes
                // or more samples therefore leaves the remaining texts as they were.
                std::mt19937_64 random(Seed(c.language + "/" + c.encoding + "/" +
                                            std::to_string(size) + "/" + std::to_string(sample)));
                std::shuffle(order.begin(), order.end(), random);
                std::string bytes;
                for (const size_t i : order) {
                    if (!tried[i]) {
                        tried[i] = true;
                        std::u16string text = FromUTF8(pool[i]);
                        if (c.encoding == "windows-1258")
                            text = ForWindows1258(text);
                        if (std::optional<std::string> in =
                                oracle::Encode(c.encoding.c_str(), text))
                            encoded[i] = std::move(*in);
                    }
                    if (encoded[i].empty())
                        continue;
                    bytes += encoded[i];
                    bytes += '\n';
                    // The line that reaches the size is kept whole. For size 100, lines of 60 and
                    // 70 bytes make 61 and then 132 with their line ends, and the text stops
                    // there.
                    if (bytes.size() >= size)
                        break;
                }
                // When the pool runs out first the text is dropped, so a caller may get fewer than
                // aSamples.
                if (bytes.size() >= size)
                    texts.push_back({c, size, sample, std::move(bytes)});
            }
        }
    }
    return texts;
}

} // namespace realtexts
