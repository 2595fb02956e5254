/*
 * Hands out shared encoding objects by number, by name or by locale, and converts whole texts with
 * them. A lookup is first reduced to a canonical converter name, which becomes the key of a
 * registry guarded by one mutex, so aliases of one character set end at the same object. GetBytes
 * and GetString try the installed one-pass converter where it serves the encoding, and otherwise
 * run a fresh encoder or decoder over the input as a single last piece. The locale functions
 * supply the character set when the user has named none.
 */
#include "text/textcodec.h"

#include "text/detail/codecs.h"
#include "base/errors.h"
#include "text/detail/compiledpages.h"

#include <bit>
#include <cctype>
#include <cstring>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <mutex>
#include <optional>

namespace trovane {

using namespace codecs;

namespace {

// The preamble a code-page object writes is told by its number alone.
std::string PreambleForCodePage(int aCodePage)
{
    switch (aCodePage) {
    case cpUTF16LE: return kUTF16LEMark;
    case cpUTF16BE: return kUTF16BEMark;
    case cpUTF8: return kUTF8Mark;
    case cpUTF32LE: return std::string(kUTF32LEMark);
    case cpUTF32BE: return std::string(kUTF32BEMark);
    default: return {};
    }
}

// ---------------------------------------------------------------------------
// The shared objects.

std::mutex gRegistryMutex;

// Takes no lock itself: Shared holds gRegistryMutex around its use of the map.
std::map<std::string, std::unique_ptr<TEncoding>>& Registry()
{
    // Never destroyed: the objects must outlive every caller, static ones too.
    static auto* registry = new std::map<std::string, std::unique_ptr<TEncoding>>;
    return *registry;
}

// The ICU name that serves a Windows code page number.
std::string IcuNameForCodePage(int aCodePage)
{
    switch (aCodePage) {
    case cpUSASCII: return "US-ASCII";
    case cpUTF7: return "UTF-7";
    case cpUTF8: return "UTF-8";
    case cpKOI8R: return "KOI8-R";
    case cpKOI8U: return "KOI8-U";
    case cpEUCJPOld:
    case cpEUCJP: return "EUC-JP";
    case cpEUCKR: return "EUC-KR";
    case cpGB18030: return "GB18030";
    case cpISO2022JP: return "ISO-2022-JP";
    default: break;
    }
    if (const int part = ISO8859Part(aCodePage))
        return "ISO-8859-" + std::to_string(part);
    // The first spelling the converter library knows wins, so the order of the prefixes matters.
    // For 437 the candidates are "windows-437", "cp437" and "ibm-437", tried in that order.
    for (const char* prefix : {"windows-", "cp", "ibm-"}) {
        const std::string name = prefix + std::to_string(aCodePage);
        if (IcuKnows(name))
            return name;
    }
    throw EEncodingError("Invalid code page");
}

// The Windows code page number for an ICU name, where there is one.
int CodePageForName(const std::string& aRequested, const std::string& aCanonical)
{
    if (const int windows = WindowsCodePage(aCanonical))
        return windows;
    std::string upper = aRequested;
    // ASCII only: the locale's case rules (a Turkish one leaves i and I as
    // they are) have no say in an encoding's name.
    for (char& c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    // atoi gives 0 where no digits follow the prefix, and the range test then turns that down.
    // "iso-8859-15" gives part 15 and so cpISO8859Before + 15.
    if (upper.compare(0, 9, "ISO-8859-") == 0) {
        const int part = std::atoi(upper.c_str() + 9);
        if (part > 0 && part <= cpISO8859Last - cpISO8859Before)
            return cpISO8859Before + part;
    }
    // The name as asked for goes before the canonical one, so a number the caller wrote himself is
    // the one kept.
    for (const std::string& name : {aRequested, aCanonical}) {
        for (const char* prefix : {"windows-", "cp", "ibm-"}) {
            const std::string p(prefix);
            if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
                char* end = nullptr;
                const long number = std::strtol(name.c_str() + p.size(), &end, 10);
                // The number must end the name or be followed by "_": "ibm-943_P15A-2003" gives
                // 943, while "cp12x" gives nothing and the search goes on.
                if (number > 0 && end && (*end == 0 || *end == '_'))
                    return static_cast<int>(number);
            }
        }
    }
    return IcuCcsid(aCanonical);
}

// Returns the object under aKey, made by aMake on the first request. The lock is held while aMake
// runs, so two threads cannot both build it; the mutex is not recursive, so aMake must not call
// Shared again. When aMake throws, nothing is entered and the next request tries afresh. The
// pointer stays good because the map owns the object and no entry is ever erased.
template <typename Make>
const TEncoding* Shared(const std::string& aKey, Make aMake)
{
    std::lock_guard<std::mutex> lock(gRegistryMutex);
    auto& registry = Registry();
    auto found = registry.find(aKey);
    if (found == registry.end())
        found = registry.emplace(aKey, aMake()).first;
    return found->second.get();
}

// The "cp:" in front keeps these keys apart from those of the fixed encodings, such as "UTF-7".
// UTF-8 is handed to UTF8() before Shared is entered, since UTF8() may call Shared itself and
// would wait on a lock already held.
const TEncoding* CodePageObject(int aCodePage, const std::string& aIcuName)
{
    const std::string canonical = CanonicalName(aIcuName);
    if (canonical == "UTF-8")
        return TEncoding::UTF8();
    return Shared("cp:" + canonical, [&]() -> std::unique_ptr<TEncoding> {
        return MakeIcuEncoding(aCodePage, canonical, PreambleForCodePage(aCodePage),
                               TMissing::BestFit);
    });
}

} // namespace

// ---------------------------------------------------------------------------

TEncoding::TEncoding(int aCodePage, std::string aName, std::string aPreamble)
    : fCodePage(aCodePage), fName(std::move(aName)), fPreamble(std::move(aPreamble))
{
}

namespace {

// UTF-8 and the compiled-in single-byte pages go to and from text by the
// one pass, which writes what ICU's converters write, so that the messages
// and names of a plain run need no ICU.
bool ServedByOnePass(const TEncoding& aEncoding)
{
    // UTF-8 can be told by its address because UTF8() hands out one shared object. Other encodings
    // need both a compiled page under their name and single-byte tables.
    return &aEncoding == TEncoding::UTF8() ||
           (CompiledPageOf(aEncoding.Name()) && SingleByteTablesOf(aEncoding));
}

// UTF-16 in this machine's byte order: the bytes of a std::u16string.
const TEncoding& NativeUTF16()
{
    return std::endian::native == std::endian::big ? *TEncoding::BigEndianUnicode()
                                                   : *TEncoding::Unicode();
}

// Null until SetOnePassWhole is called, and conversions then take the encoder or decoder. It is
// read without a lock, so it has to be set before other threads convert.
TOnePassWhole gOnePassWhole = nullptr;

// aBytes from aSource to aTarget, line ends as they are; nullopt where the
// one pass does not serve the pair. Throws EEncodingError as it does.
std::optional<std::string> ByOnePass(const TEncoding& aSource, const TEncoding& aTarget,
                                     std::string_view aBytes)
{
    return gOnePassWhole ? gOnePassWhole(aSource, aTarget, aBytes) : std::nullopt;
}

} // namespace

TBytes TEncoding::GetBytes(std::u16string_view aText) const
{
    if (ServedByOnePass(*this)) {
        // Looks at the text's own memory as bytes, without a copy; 3 code units make a view of 6
        // bytes. This is why the source must be UTF-16 in the machine's own byte order.
        const std::string_view units(reinterpret_cast<const char*>(aText.data()),
                                     aText.size() * sizeof(char16_t));
        if (std::optional<std::string> bytes = ByOnePass(NativeUTF16(), *this, units))
            return std::move(*bytes);
    }
    TBytes bytes;
    // The whole text is one piece, so aLast is true: the encoder must not hold back half a
    // surrogate pair for a piece that never comes.
    NewEncoder()->Encode(aText.data(), aText.size(), true, bytes);
    return bytes;
}

std::string TEncoding::DisplayName() const
{
    if (IsWindowsCodePage(fCodePage))
        return "Windows-" + std::to_string(fCodePage);
    return IanaName(fName);
}

TText TEncoding::GetString(std::string_view aBytes, TInvalidBytes aInvalid) const
{
    if (ServedByOnePass(*this)) {
        try {
            // The result arrives as bytes in a std::string, two for each code unit, and is copied
            // into a text of half that size. 10 bytes become 5 units.
            if (std::optional<std::string> units = ByOnePass(*this, NativeUTF16(), aBytes)) {
                TText text(units->size() / sizeof(char16_t), u'\0');
                std::memcpy(text.data(), units->data(), text.size() * sizeof(char16_t));
                return text;
            }
        } catch (const EEncodingError&) {
            // Bytes it refuses: the decoder refuses them too, or substitutes
            // them where asked.
        }
    }
    // Starts again from the first byte with an empty text, so nothing of a refused one-pass run
    // gets into the result. Under Refuse the decoder's exception is the one the caller sees.
    TText text;
    NewDecoder(aInvalid)->Decode(aBytes.data(), aBytes.size(), true, text);
    return text;
}

size_t TEncoding::GetBufferEncoding(std::string_view aBytes, const TEncoding*& aEncoding,
                                    const TEncoding* aDefault)
{
    // substr stops at the end of the input, so bytes shorter than the mark simply do not match. An
    // empty mark is ruled out first, as it would match anything.
    auto startsWith = [&](std::string_view aMark) {
        return !aMark.empty() && aBytes.substr(0, aMark.size()) == aMark;
    };
    // An encoding chosen by the caller is never changed here, even when the bytes begin with
    // another encoding's mark; that mark then stays in the text and 0 is returned.
    if (aEncoding)
        return startsWith(aEncoding->GetPreamble()) ? aEncoding->GetPreamble().size() : 0;
    if (startsWith(kUTF8Mark)) {
        aEncoding = UTF8();
        return 3;
    }
    // FF FE 00 00 before FF FE: UTF-16 text does not begin with NUL.
    if (startsWith(kUTF32LEMark)) {
        aEncoding = UTF32LE();
        return 4;
    }
    if (startsWith(kUTF32BEMark)) {
        aEncoding = UTF32BE();
        return 4;
    }
    if (startsWith(kUTF16LEMark)) {
        aEncoding = Unicode();
        return 2;
    }
    if (startsWith(kUTF16BEMark)) {
        aEncoding = BigEndianUnicode();
        return 2;
    }
    // No mark was found, so no bytes are to be skipped. aEncoding becomes null here when aDefault
    // is null.
    aEncoding = aDefault;
    return 0;
}

const TEncoding* TEncoding::UTF8()
{
    // The local static keeps the pointer, so the registry's mutex is taken on the first call and
    // not on later ones. If making the object throws, the static stays unset and the next call
    // tries again. The other fixed encodings work the same way.
    static const TEncoding* encoding = Shared(
        "UTF-8", [] { return MakeIcuEncoding(cpUTF8, "UTF-8", kUTF8Mark, TMissing::Substitute); });
    return encoding;
}

const TEncoding* TEncoding::Unicode()
{
    static const TEncoding* encoding = Shared("UTF-16LE", [] { return MakeUTF16Encoding(false); });
    return encoding;
}

const TEncoding* TEncoding::BigEndianUnicode()
{
    static const TEncoding* encoding = Shared("UTF-16BE", [] { return MakeUTF16Encoding(true); });
    return encoding;
}

const TEncoding* TEncoding::UTF7()
{
    // The preamble is empty, so GetBufferEncoding finds no mark to skip when UTF-7 is the given
    // encoding.
    static const TEncoding* encoding = Shared("UTF-7", [] {
        return MakeIcuEncoding(cpUTF7, "UTF-7", std::string(), TMissing::Substitute);
    });
    return encoding;
}

const TEncoding* TEncoding::UTF32LE()
{
    static const TEncoding* encoding = Shared("UTF-32LE", [] {
        return MakeIcuEncoding(cpUTF32LE, "UTF-32LE", std::string(kUTF32LEMark),
                               TMissing::Substitute);
    });
    return encoding;
}

const TEncoding* TEncoding::UTF32BE()
{
    static const TEncoding* encoding = Shared("UTF-32BE", [] {
        return MakeIcuEncoding(cpUTF32BE, "UTF-32BE", std::string(kUTF32BEMark),
                               TMissing::Substitute);
    });
    return encoding;
}

const TEncoding* TEncoding::ASCII()
{
    // The fallback runs inside the static's initialiser, so whichever page is found first serves
    // for the rest of the process. An exception from the second lookup goes on to the caller.
    static const TEncoding* encoding = [] {
        try {
            return GetEncoding(cpUSASCII);
        } catch (const EEncodingError&) {
            return GetEncoding(cpOEMUS);
        }
    }();
    return encoding;
}

const TEncoding* TEncoding::GetEncoding(int aCodePage)
{
    // The Unicode encodings must be sent to their fixed objects before the general path, which
    // would file them under a "cp:" key as separate objects.
    switch (aCodePage) {
    case cpUTF16LE: return Unicode();
    case cpUTF16BE: return BigEndianUnicode();
    case cpUTF7: return UTF7();
    case cpUTF8: return UTF8();
    case cpUTF32LE: return UTF32LE();
    case cpUTF32BE: return UTF32BE();
    default: return CodePageObject(aCodePage, IcuNameForCodePage(aCodePage));
    }
}

const TEncoding* TEncoding::GetEncoding(const std::string& aCharset)
{
    const std::string canonical = CanonicalName(aCharset);
    if (canonical == "UTF-8")
        return UTF8();
    if (canonical == "UTF-7")
        return UTF7();
    // The shared objects of UTF-16 and UTF-32, whatever alias names them.
    if (canonical == "UTF-16LE")
        return Unicode();
    if (canonical == "UTF-16BE")
        return BigEndianUnicode();
    if (canonical == "UTF-32LE")
        return UTF32LE();
    if (canonical == "UTF-32BE")
        return UTF32BE();
    // Both names are passed on, because the code page number may stand in the requested name and
    // be gone from the canonical one.
    return CodePageObject(CodePageForName(aCharset, canonical), canonical);
}

const TEncoding* TEncoding::Ansi()
{
    // The locale is looked at once; changing the environment after the first call has no effect on
    // the result. A character set the converter library does not know falls back to Windows-1252.
    static const TEncoding* encoding = [] {
        try {
            return GetEncoding(LocaleCharset());
        } catch (const EEncodingError&) {
            return GetEncoding(cpWindows1252);
        }
    }();
    return encoding;
}

std::string LocaleName()
{
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return value;
    }
    return {};
}

std::string LocaleCharset()
{
    std::string charset;
    // newlocale with an empty name reads the user's environment and leaves the process's own
    // locale alone. The character set is copied into the string before freelocale, because the
    // text nl_langinfo_l returns may go with the locale.
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr))) {
        charset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
    } else {
        // The named locale is not installed: take the character set from
        // its name, "language_TERRITORY.charset@modifier".
        const std::string name = LocaleName();
        // "de_DE.ISO-8859-15@euro" has its dot at 5 and its "@" at 17, so 17 - 5 - 1 = 11
        // characters are taken: "ISO-8859-15". Without an "@" the length comes out huge and substr
        // stops at the end of the name.
        const size_t dot = name.find('.');
        if (dot != std::string::npos)
            charset = name.substr(dot + 1, name.find('@', dot) - dot - 1);
    }
    // The C and POSIX locales name plain ASCII; Windows-1252 reads every
    // byte of such a file and is what these files usually are.
    if (charset.empty() || charset == "ANSI_X3.4-1968" || charset == "ASCII" ||
        charset == "US-ASCII")
        return "windows-1252";
    return charset;
}

int LegacyCodePage(std::string_view aLocaleName)
{
    // "language_TERRITORY.charset@modifier", each part but the first optional.
    const std::string_view name = aLocaleName.substr(0, aLocaleName.find_first_of(".@"));
    // For "sr_RS.UTF-8@latin" the parts are "sr", "RS" and "latin". Without an underscore the
    // whole name is the language and the territory is empty.
    const size_t underscore = name.find('_');
    const std::string_view language = name.substr(0, underscore);
    const std::string_view territory =
        underscore == std::string_view::npos ? std::string_view() : name.substr(underscore + 1);
    const size_t at = aLocaleName.find('@');
    const std::string_view modifier =
        at == std::string_view::npos ? std::string_view() : aLocaleName.substr(at + 1);

    struct TLanguages {
        int codePage;
        std::initializer_list<std::string_view> languages;
    };
    static const TLanguages kPages[] = {
        {cpCentralEuropean, {"cs", "hu", "pl", "ro", "hr", "sk", "sl", "sq", "bs"}},
        {cpCyrillic, {"ru", "uk", "be", "bg", "mk", "sr", "kk", "ky", "tt", "mn"}},
        {cpGreek, {"el"}},
        {cpTurkish, {"tr", "az", "uz"}},
        {cpHebrew, {"he", "iw"}},
        {cpArabic, {"ar", "fa", "ur"}},
        {cpBaltic, {"et", "lv", "lt"}},
        {cpVietnamese, {"vi"}},
        {cpThai, {"th"}},
        {cpJapanese, {"ja"}},
        {cpKorean, {"ko"}},
    };
    // Must come before the table, where "sr" stands in the Cyrillic row and would be found
    // whatever the modifier.
    if (language == "sr" && modifier == "latin")
        return cpCentralEuropean;
    // The one language told apart by territory: "zh_TW" gives the traditional page, "zh_CN" and a
    // bare "zh" the simplified one.
    if (language == "zh")
        return territory == "TW" || territory == "HK" || territory == "MO" ? cpTraditionalChinese
                                                                           : cpSimplifiedChinese;
    for (const TLanguages& page : kPages)
        for (std::string_view known : page.languages)
            if (language == known)
                return page.codePage;
    // Reached by "C", "POSIX", an empty name and languages such as "en" or "de". The comparison is
    // exact and minds case.
    return cpWindows1252;
}

namespace codecs {

void SetOnePassWhole(TOnePassWhole aConvert)
{
    // Passing null turns the one pass off again.
    gOnePassWhole = aConvert;
}

} // namespace codecs

} // namespace trovane
