/*
 * Builds, shares and looks up text encodings, and holds the encoders and decoders behind them.
 * UTF-16 is moved by hand as plain code units; the rest goes through ICU converters. A lookup by
 * number or name ends in a canonical ICU name, under which a registry keeps one object for the
 * life of the process. Those objects are shared between threads and hold no converter: each
 * encoder or decoder opens its own and carries the state of one stream. When a code page lacks a
 * character, the encoder's callback asks its encoding for replacement bytes, which are worked out
 * once and then kept.
 */
#include "textcodec.h"

#include "errors.h"

#include <unicode/normalizer2.h>
#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <bit>
#include <cctype>
#include <cstring>
#include <clocale>
#include <cstdlib>
#include <langinfo.h>
#include <locale.h>
#include <map>
#include <mutex>
#include <unordered_map>

namespace trovane {

namespace {

// None of the three marks contains a zero byte, so turning them into a string by their terminating
// NUL keeps them whole.
constexpr char kUTF8Mark[] = "\xEF\xBB\xBF";
constexpr char kUTF16LEMark[] = "\xFF\xFE";
constexpr char kUTF16BEMark[] = "\xFE\xFF";

// The preamble a code-page object writes is told by its number alone.
std::string PreambleForCodePage(int aCodePage)
{
    // An empty preamble means that nothing is written before the text and that GetBufferEncoding
    // has nothing to skip.
    switch (aCodePage) {
    case cpUTF16LE: return kUTF16LEMark;
    case cpUTF16BE: return kUTF16BEMark;
    case cpUTF8: return kUTF8Mark;
    default: return {};
    }
}

// Closes the converter on each way out of a function, exceptions included.
struct ConverterCloser {
    void operator()(UConverter* aConverter) const { ucnv_close(aConverter); }
};
using UniqueConverter = std::unique_ptr<UConverter, ConverterCloser>;

UniqueConverter OpenConverter(const std::string& aName)
{
    UErrorCode status = U_ZERO_ERROR;
    UniqueConverter converter(ucnv_open(aName.c_str(), &status));
    // U_FAILURE is true for errors only, so a converter opened with a mere ICU warning is
    // accepted.
    if (U_FAILURE(status) || !converter)
        throw EEncodingError("Invalid code page");
    return converter;
}

// ---------------------------------------------------------------------------
// UTF-16, written and read by hand: every code unit is two bytes and nothing
// is validated, so an unpaired surrogate survives a round trip.

class TUTF16Decoder final : public TTextDecoder {
public:
    explicit TUTF16Decoder(bool aBigEndian) : fBigEndian(aBigEndian) {}

    void Decode(const char* aData, size_t aSize, bool aLast, TText& aOut) override
    {
        // char may be signed. Without this step a byte such as 0xFF would be widened to a negative
        // number and spoil the other half of the code unit.
        auto byte = [](char c) { return static_cast<unsigned char>(c); };
        size_t i = 0;
        // Joins the odd byte of the last piece with the first byte of this one. An empty piece
        // leaves the pending byte waiting.
        if (fPending >= 0 && aSize > 0) {
            aOut.push_back(Unit(static_cast<unsigned char>(fPending), byte(aData[0])));
            fPending = -1;
            i = 1;
        }
        // Example, little endian, in the pieces 41 and 00 42 00. The first has no pair and leaves
        // 41 pending. The second joins 41 with 00 to U+0041, sets i to 1, and (3 - 1) / 2 = 1 pair
        // remains: 42 00, U+0042.
        const size_t pairs = (aSize - i) / 2;
        const size_t start = aOut.size();
        aOut.resize(start + pairs);
        char16_t* out = aOut.data() + start;
        for (size_t k = 0; k < pairs; ++k, i += 2)
            out[k] = Unit(byte(aData[i]), byte(aData[i + 1]));
        // True only when one byte is left over, since the loop has moved i past the whole pairs.
        if (i < aSize)
            fPending = byte(aData[i]);
        if (aLast)
            fPending = -1; // an odd last byte is not part of the text
    }

private:
    char16_t Unit(unsigned a, unsigned b) const
    {
        // a is the byte that came first in the data. The bytes 00 41 give 0x0041 in big endian and
        // 0x4100 in little endian.
        return static_cast<char16_t>(fBigEndian ? (a << 8) | b : (b << 8) | a);
    }

    bool fBigEndian;
    // The first byte of a split code unit, 0 to 255, or -1 for none; 0 cannot mean none because it
    // is a common byte in UTF-16.
    int fPending = -1;
};

class TUTF16Encoder final : public TTextEncoder {
public:
    explicit TUTF16Encoder(bool aBigEndian) : fBigEndian(aBigEndian) {}

    // Keeps nothing between pieces, so aLast is ignored: each code unit becomes two bytes on its
    // own. Nothing is ever replaced, and Replaced() stays 0.
    void Encode(const char16_t* aData, size_t aSize, bool, TBytes& aOut) override
    {
        const size_t start = aOut.size();
        aOut.resize(start + 2 * aSize);
        char* out = aOut.data() + start;
        // The bytes are turned only where the target's order differs from the machine's. On a
        // little-endian machine 0x0041 lies in memory as 41 00, which is copied as it is for
        // UTF-16LE and turned to 00 41 for UTF-16BE.
        const bool swap = fBigEndian != (std::endian::native == std::endian::big);
        if (!swap) {
            std::memcpy(out, aData, 2 * aSize);
            return;
        }
        for (size_t k = 0; k < aSize; ++k) {
            const uint16_t unit = __builtin_bswap16(static_cast<uint16_t>(aData[k]));
            // memcpy, not a store through a char16_t pointer: aOut may already hold an odd number
            // of bytes, which leaves the target unaligned.
            std::memcpy(out + 2 * k, &unit, 2);
        }
    }

private:
    bool fBigEndian;
};

class TUTF16Encoding final : public TEncoding {
public:
    // The one flag sets number, name and mark together, and is handed on to the coders so that
    // they agree with them.
    explicit TUTF16Encoding(bool aBigEndian)
        : TEncoding(aBigEndian ? cpUTF16BE : cpUTF16LE, aBigEndian ? "UTF-16BE" : "UTF-16LE",
                    aBigEndian ? kUTF16BEMark : kUTF16LEMark),
          fBigEndian(aBigEndian)
    {
    }
    std::unique_ptr<TTextDecoder> NewDecoder() const override
    {
        return std::make_unique<TUTF16Decoder>(fBigEndian);
    }
    std::unique_ptr<TTextEncoder> NewEncoder() const override
    {
        return std::make_unique<TUTF16Encoder>(fBigEndian);
    }

private:
    bool fBigEndian;
};

// ---------------------------------------------------------------------------
// Everything else goes through ICU's converters.

enum class TMissing {
    // No callback is installed for this choice, so these replacements do not show in Replaced().
    Substitute, // ICU's own substitute (U+FFFD as EF BF BD for UTF-8)
    BestFit,    // a look-alike where one exists, else "?"; counted
};

// An encoding served by ICU, known by its converter name. After construction only the cache of
// replacements changes, under fMutex, which is what lets one object serve several threads. The
// coders keep a reference to it, so it must outlive them.
class TIcuEncoding final : public TEncoding {
public:
    TIcuEncoding(int aCodePage, const std::string& aIcuName, std::string aPreamble, bool aStrict,
                 TMissing aMissing)
        : TEncoding(aCodePage, aIcuName, std::move(aPreamble)), fStrict(aStrict), fMissing(aMissing)
    {
        // The converter is closed again at once; only the exception matters, and it keeps a
        // useless object out of the registry.
        OpenConverter(aIcuName); // fails early for a name ICU does not know
    }

    std::unique_ptr<TTextDecoder> NewDecoder() const override;
    std::unique_ptr<TTextEncoder> NewEncoder() const override;

    // The bytes that stand for aCodePoint, which this code page lacks
    // (negative for an unpaired surrogate).
    const std::string& Replacement(UChar32 aCodePoint) const;

    bool Strict() const { return fStrict; }
    TMissing Missing() const { return fMissing; }

private:
    std::string EncodeOrEmpty(const icu::UnicodeString& aText) const;

    // True makes decoders stop at invalid bytes with an exception; false leaves ICU's default,
    // which puts in U+FFFD.
    bool fStrict;
    TMissing fMissing;
    mutable std::mutex fMutex;
    // Replacement bytes by code point, with -1 standing for input that is no valid character.
    // Entries are added and never removed.
    mutable std::unordered_map<UChar32, std::string> fReplacements;
};

// Guards the one transliterator that all encodings share. It is taken while Replacement holds an
// encoding's fMutex, so code holding this mutex must not go on to take an fMutex.
std::mutex gTransliteratorMutex;

// ICU's Latin-ASCII rules know the look-alikes a person expects: letters
// with diacritics become their base letters, typographic quotes and dashes
// their plain forms, ligatures their letters.
icu::UnicodeString LookAlike(UChar32 aCodePoint)
{
    // Made once and never freed. If ICU lacks the rules the pointer stays null, and the canonical
    // decomposition below is the only source left.
    static icu::Transliterator* transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        icu::Transliterator* t =
            icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status);
        return U_SUCCESS(status) ? t : nullptr;
    }();
    // The result may be longer than the one character that went in: U+0153 becomes "oe".
    icu::UnicodeString text(aCodePoint);
    if (transliterator) {
        std::lock_guard<std::mutex> lock(gTransliteratorMutex);
        transliterator->transliterate(text);
    }
    // Unchanged text means that the rules had nothing to offer.
    if (text == icu::UnicodeString(aCodePoint)) {
        // Not a Latin character: try its canonical base letter.
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
        icu::UnicodeString decomposed;
        // The base letter comes first in a canonical decomposition. U+0439 splits into U+0438 and
        // U+0306, so U+0438 is returned. A character with no decomposition gives the empty string.
        if (U_SUCCESS(status) && nfd->getDecomposition(aCodePoint, decomposed) &&
            decomposed.length() > 0)
            return icu::UnicodeString(decomposed.char32At(0));
        return {};
    }
    return text;
}

// Encodes a replacement in this code page, or returns the empty string when the page lacks some
// character of it.
std::string TIcuEncoding::EncodeOrEmpty(const icu::UnicodeString& aText) const
{
    // A converter of its own, because the encoder's is in the middle of a conversion when its
    // callback leads here.
    UniqueConverter converter = OpenConverter(Name());
    UErrorCode status = U_ZERO_ERROR;
    // Stopping is essential: with ICU's default a missing character would come back as a
    // substitute byte and pass for a successful encoding.
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    char buffer[64];
    // ICU functions do nothing when they are handed a status that already holds an error, so it is
    // cleared first.
    status = U_ZERO_ERROR;
    const int32_t length =
        ucnv_fromUChars(converter.get(), buffer, sizeof buffer, aText.getBuffer(), aText.length(),
                        &status);
    // Text that does not fit the buffer counts as a failure, and so does one that fills all 64
    // bytes and leaves no room for the terminating NUL.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};
    return std::string(buffer, static_cast<size_t>(length));
}

// Tries the look-alike, then "?" in this code page, then the plain byte 3F, so the result is never
// empty. For windows-1252, U+0151 gives "o", while U+4E2D has no look-alike and gives "?". The
// reference stays valid after the lock is released, because an unordered_map does not move its
// elements when it grows.
const std::string& TIcuEncoding::Replacement(UChar32 aCodePoint) const
{
    std::lock_guard<std::mutex> lock(fMutex);
    auto found = fReplacements.find(aCodePoint);
    if (found != fReplacements.end())
        return found->second;
    std::string bytes;
    // A negative value is no character, so there is nothing to look up and "?" is used.
    if (aCodePoint >= 0) {
        const icu::UnicodeString alike = LookAlike(aCodePoint);
        if (!alike.isEmpty())
            bytes = EncodeOrEmpty(alike);
    }
    if (bytes.empty())
        bytes = EncodeOrEmpty(icu::UnicodeString(u'?'));
    if (bytes.empty())
        bytes.assign(1, '?');
    return fReplacements.emplace(aCodePoint, std::move(bytes)).first->second;
}

class TIcuDecoder final : public TTextDecoder {
public:
    explicit TIcuDecoder(const TIcuEncoding& aEncoding)
        : fEncoding(aEncoding), fConverter(OpenConverter(aEncoding.Name()))
    {
        // Without this callback ICU would replace invalid bytes silently and Decode would have no
        // failure to report.
        if (aEncoding.Strict()) {
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setToUCallBack(fConverter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr,
                                nullptr, &status);
        }
    }

    // Converts the piece into space added at the end of aOut, enlarging it until ICU has used up
    // the input. The converter itself keeps the bytes of a character split between pieces.
    void Decode(const char* aData, size_t aSize, bool aLast, TText& aOut) override
    {
        const char* source = aData;
        const char* sourceEnd = aData + aSize;
        size_t used = aOut.size();
        // A first guess at the code units needed, with a little to spare for what the converter
        // still holds from the last piece.
        size_t room = aSize + 16;
        for (;;) {
            aOut.resize(used + room);
            // Both pointers are worked out anew in each round, because the resize may have moved
            // the buffer.
            UChar* target = reinterpret_cast<UChar*>(aOut.data() + used);
            UChar* targetEnd = reinterpret_cast<UChar*>(aOut.data() + aOut.size());
            UErrorCode status = U_ZERO_ERROR;
            ucnv_toUnicode(fConverter.get(), &target, targetEnd, &source, sourceEnd, nullptr,
                           aLast, &status);
            used = static_cast<size_t>(reinterpret_cast<char16_t*>(target) - aOut.data());
            // Not a failure: source has moved past what was read and the converter holds any
            // surplus output, so the next round carries on from there. A piece of 100 bytes gets
            // room for 116 units, then for 232 more.
            if (status == U_BUFFER_OVERFLOW_ERROR) {
                room *= 2;
                continue;
            }
            // Cuts off the unused space before the status is tested, so even when this throws aOut
            // ends with the last unit written.
            aOut.resize(used);
            // In a strict decoder a character cut off at the end of the last piece ends up here as
            // well.
            if (U_FAILURE(status))
                throw EEncodingError("The text is not valid " + fEncoding.Name() + ".", 0,
                                     "not valid " + fEncoding.Name());
            return;
        }
    }

private:
    const TIcuEncoding& fEncoding;
    UniqueConverter fConverter;
};

class TIcuEncoder final : public TTextEncoder {
public:
    // The converter is given this object's address as the callback's context, so an encoder must
    // not be moved once it is made.
    explicit TIcuEncoder(const TIcuEncoding& aEncoding)
        : fEncoding(aEncoding), fConverter(OpenConverter(aEncoding.Name()))
    {
        fMaxCharSize = ucnv_getMaxCharSize(fConverter.get());
        if (aEncoding.Missing() == TMissing::BestFit) {
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setFromUCallBack(fConverter.get(), &TIcuEncoder::BestFit, this, nullptr, nullptr,
                                  &status);
        }
    }

    // Works like TIcuDecoder::Decode, with bytes as the output. A high surrogate at the end of a
    // piece waits in the converter for its partner unless aLast is set.
    void Encode(const char16_t* aData, size_t aSize, bool aLast, TBytes& aOut) override
    {
        const UChar* source = reinterpret_cast<const UChar*>(aData);
        const UChar* sourceEnd = source + aSize;
        size_t used = aOut.size();
        // ICU's largest number of bytes for one code unit, times the units. With 2 bytes a unit,
        // 10 units get 10 * 2 + 16 = 36. Replacements of several bytes can still overrun this, and
        // the loop then adds room.
        size_t room = aSize * static_cast<size_t>(fMaxCharSize) + 16;
        for (;;) {
            aOut.resize(used + room);
            char* target = aOut.data() + used;
            char* targetEnd = aOut.data() + aOut.size();
            UErrorCode status = U_ZERO_ERROR;
            ucnv_fromUnicode(fConverter.get(), &target, targetEnd, &source, sourceEnd, nullptr,
                             aLast, &status);
            used = static_cast<size_t>(target - aOut.data());
            if (status == U_BUFFER_OVERFLOW_ERROR) {
                room *= 2;
                continue;
            }
            aOut.resize(used);
            if (U_FAILURE(status))
                throw EEncodingError("Cannot encode the text in " + fEncoding.Name());
            return;
        }
    }

private:
    // Called by ICU from within ucnv_fromUnicode for each character it cannot convert. It writes
    // the replacement in its place and lets the conversion go on.
    static void BestFit(const void* aContext, UConverterFromUnicodeArgs* aArgs, const UChar*,
                        int32_t, UChar32 aCodePoint, UConverterCallbackReason aReason,
                        UErrorCode* aStatus)
    {
        if (aReason > UCNV_IRREGULAR)
            return; // reset, close, clone: nothing to write
        auto* self = static_cast<TIcuEncoder*>(const_cast<void*>(aContext));
        // Only an unassigned character has a look-alike worth seeking. Illegal or irregular input,
        // such as an unpaired surrogate, is passed as -1 and becomes "?".
        const std::string& bytes =
            self->fEncoding.Replacement(aReason == UCNV_UNASSIGNED ? aCodePoint : -1);
        // Counts characters, not bytes: one replaced by "oe" adds 1. The status still holds the
        // error that led here and must be cleared, or ICU would stop the conversion.
        ++self->fReplaced;
        *aStatus = U_ZERO_ERROR;
        // ICU keeps the bytes that do not fit the target and reports an overflow, which Encode
        // answers with more room.
        ucnv_cbFromUWriteBytes(aArgs, bytes.data(), static_cast<int32_t>(bytes.size()), 0, aStatus);
    }

    const TIcuEncoding& fEncoding;
    UniqueConverter fConverter;
    int fMaxCharSize = 4;
};

std::unique_ptr<TTextDecoder> TIcuEncoding::NewDecoder() const
{
    return std::make_unique<TIcuDecoder>(*this);
}

std::unique_ptr<TTextEncoder> TIcuEncoding::NewEncoder() const
{
    return std::make_unique<TIcuEncoder>(*this);
}

// ---------------------------------------------------------------------------
// The shared objects.

std::mutex gRegistryMutex;

// Does no locking; whoever uses the map must hold gRegistryMutex, as Shared does.
std::map<std::string, std::unique_ptr<TEncoding>>& Registry()
{
    // Never destroyed: the objects must outlive every caller, static ones too.
    static auto* registry = new std::map<std::string, std::unique_ptr<TEncoding>>;
    return *registry;
}

// Opens the converter under any alias and asks it for its own name, so that "latin1" becomes
// "ISO-8859-1". Throws for a name ICU does not know. The name belongs to the converter and is
// copied into the result before that closes.
std::string CanonicalName(const std::string& aName)
{
    UniqueConverter converter = OpenConverter(aName);
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getName(converter.get(), &status);
    if (U_FAILURE(status) || !name)
        throw EEncodingError("Invalid code page");
    return name;
}

// The ICU name that serves a Windows code page number.
std::string IcuNameForCodePage(int aCodePage)
{
    switch (aCodePage) {
    case cpUSASCII: return "US-ASCII";
    case cpUTF7: return "UTF-7";
    case cpUTF8: return "UTF-8";
    case 20866: return "KOI8-R";
    case 21866: return "KOI8-U";
    case 20932:
    case 51932: return "EUC-JP";
    case 51949: return "EUC-KR";
    case 54936: return "GB18030";
    case 50220: return "ISO-2022-JP";
    default: break;
    }
    // The part is the distance from 28590: 28605 gives "ISO-8859-15".
    if (aCodePage >= 28591 && aCodePage <= 28606)
        return "ISO-8859-" + std::to_string(aCodePage - 28590);
    for (const char* prefix : {"windows-", "cp", "ibm-"}) {
        const std::string name = prefix + std::to_string(aCodePage);
        UErrorCode status = U_ZERO_ERROR;
        // Opened only to learn whether ICU knows the name. ucnv_close accepts the null pointer a
        // failed opening leaves.
        UConverter* converter = ucnv_open(name.c_str(), &status);
        ucnv_close(converter);
        if (U_SUCCESS(status) && converter)
            return name;
    }
    throw EEncodingError("Invalid code page");
}

// The Windows code page number for an ICU name, where there is one.
int CodePageForName(const std::string& aRequested, const std::string& aCanonical)
{
    if (aCanonical == "UTF-8")
        return cpUTF8;
    if (aCanonical == "US-ASCII")
        return cpUSASCII;
    std::string upper = aRequested;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The reverse of the sum in IcuNameForCodePage: part 15 gives 28590 + 15 = 28605. atoi returns
    // 0 where no digits follow, which the range test rejects.
    if (upper.compare(0, 9, "ISO-8859-") == 0) {
        const int part = std::atoi(upper.c_str() + 9);
        if (part > 0 && part <= 16)
            return 28590 + part;
    }
    // The requested name is searched first, so that a number given by the caller is preferred to
    // the one in ICU's name.
    for (const std::string& name : {aRequested, aCanonical}) {
        for (const char* prefix : {"windows-", "cp", "ibm-"}) {
            const std::string p(prefix);
            if (name.size() > p.size() && name.compare(0, p.size(), p) == 0) {
                char* end = nullptr;
                const long number = std::strtol(name.c_str() + p.size(), &end, 10);
                // Accepts a number that ends the name or is followed by "_", as in
                // "ibm-943_P15A-2003", which gives 943. "cp12x" is passed over.
                if (number > 0 && end && (*end == 0 || *end == '_'))
                    return static_cast<int>(number);
            }
        }
    }
    // Neither name holds a number, so ICU's own identifier for the converter is used, or 0 when it
    // cannot tell.
    UErrorCode status = U_ZERO_ERROR;
    UniqueConverter converter = OpenConverter(aCanonical);
    const int ccsid = ucnv_getCCSID(converter.get(), &status);
    return U_SUCCESS(status) ? ccsid : 0;
}

// Finds the object under aKey or has aMake build it, all under the lock, so that threads asking at
// once get the same object. aMake must not come back to Shared, as the mutex is not recursive. If
// it throws, the registry is left as it was.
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

// The canonical name makes the key, so that aliases share an object, and "cp:" keeps it apart from
// the fixed encodings. Objects made here are not strict: their decoders replace invalid bytes
// where those of UTF8() throw.
const TEncoding* CodePageObject(int aCodePage, const std::string& aIcuName)
{
    const std::string canonical = CanonicalName(aIcuName);
    return Shared("cp:" + canonical, [&]() -> std::unique_ptr<TEncoding> {
        // UTF-8 as a locale's character set: nothing to look alike for.
        const TMissing missing = canonical == "UTF-8" ? TMissing::Substitute : TMissing::BestFit;
        return std::make_unique<TIcuEncoding>(aCodePage, canonical,
                                              PreambleForCodePage(aCodePage), false, missing);
    });
}

} // namespace

// ---------------------------------------------------------------------------

TEncoding::TEncoding(int aCodePage, std::string aName, std::string aPreamble)
    : fCodePage(aCodePage), fName(std::move(aName)), fPreamble(std::move(aPreamble))
{
}

TBytes TEncoding::GetBytes(std::u16string_view aText) const
{
    TBytes bytes;
    // One call with aLast set, so the encoder finishes whatever it would otherwise hold for a next
    // piece.
    NewEncoder()->Encode(aText.data(), aText.size(), true, bytes);
    return bytes;
}

TText TEncoding::GetString(std::string_view aBytes) const
{
    TText text;
    NewDecoder()->Decode(aBytes.data(), aBytes.size(), true, text);
    return text;
}

TText TEncoding::GetString(std::string_view aBytes, size_t aIndex, size_t aCount) const
{
    // substr shortens a count that runs past the end, but throws std::out_of_range when aIndex
    // lies beyond the last byte plus one.
    return GetString(aBytes.substr(aIndex, aCount));
}

size_t TEncoding::GetBufferEncoding(std::string_view aBytes, const TEncoding*& aEncoding,
                                    const TEncoding* aDefault)
{
    // Input shorter than the mark cannot match, as substr returns just what is there. The test for
    // an empty mark keeps encodings without a preamble from matching everything.
    auto startsWith = [&](std::string_view aMark) {
        return !aMark.empty() && aBytes.substr(0, aMark.size()) == aMark;
    };
    // The caller's choice stands; only that encoding's own mark is looked for.
    if (aEncoding)
        return startsWith(aEncoding->GetPreamble()) ? aEncoding->GetPreamble().size() : 0;
    if (startsWith(kUTF8Mark)) {
        aEncoding = UTF8();
        return 3;
    }
    if (startsWith(kUTF16LEMark)) {
        aEncoding = Unicode();
        return 2;
    }
    if (startsWith(kUTF16BEMark)) {
        aEncoding = BigEndianUnicode();
        return 2;
    }
    // Nothing to skip. The caller gets aDefault as it was given, null included.
    aEncoding = aDefault;
    return 0;
}

const TEncoding* TEncoding::UTF8()
{
    // The key differs from the "cp:UTF-8" of CodePageObject on purpose: this object refuses
    // invalid bytes, and GetEncoding with cpUTF8 gives the one that replaces them.
    static const TEncoding* encoding = Shared("UTF-8 strict", [] {
        return std::make_unique<TIcuEncoding>(cpUTF8, "UTF-8", kUTF8Mark, true,
                                              TMissing::Substitute);
    });
    return encoding;
}

const TEncoding* TEncoding::Unicode()
{
    static const TEncoding* encoding =
        Shared("UTF-16LE", [] { return std::make_unique<TUTF16Encoding>(false); });
    return encoding;
}

const TEncoding* TEncoding::BigEndianUnicode()
{
    static const TEncoding* encoding =
        Shared("UTF-16BE", [] { return std::make_unique<TUTF16Encoding>(true); });
    return encoding;
}

const TEncoding* TEncoding::UTF7()
{
    static const TEncoding* encoding = Shared("UTF-7", [] {
        return std::make_unique<TIcuEncoding>(cpUTF7, "UTF-7", std::string(), false,
                                              TMissing::Substitute);
    });
    return encoding;
}

const TEncoding* TEncoding::ASCII()
{
    // Decided once, on the first call. When the fallback page is unknown too, its exception
    // reaches the caller and the next call tries again.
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
    // UTF-16 has to leave here, because the general path would build an ICU converter in place of
    // the hand-written one.
    switch (aCodePage) {
    case cpUTF16LE: return Unicode();
    case cpUTF16BE: return BigEndianUnicode();
    case cpUTF7: return UTF7();
    default: return CodePageObject(aCodePage, IcuNameForCodePage(aCodePage));
    }
}

const TEncoding* TEncoding::GetEncoding(const std::string& aCharset)
{
    // Aliases are resolved before the comparisons, so each spelling ICU accepts for UTF-8 or UTF-7
    // takes the same branch.
    const std::string canonical = CanonicalName(aCharset);
    if (canonical == "UTF-8")
        return GetEncoding(cpUTF8);
    if (canonical == "UTF-7")
        return UTF7();
    return CodePageObject(CodePageForName(aCharset, canonical), canonical);
}

const TEncoding* TEncoding::Ansi()
{
    // Settled on the first call and kept; a later change of the locale's variables is not seen.
    static const TEncoding* encoding = [] {
        try {
            return GetEncoding(LocaleCharset());
        } catch (const EEncodingError&) {
            return GetEncoding(cpWindows1252);
        }
    }();
    return encoding;
}

// The order is that of the indexes in TargetEncoding, 0 for "ANSI" to 5 for "UTF-7"; the two must
// be changed together.
const char* const TargetEncodingNames[TargetEncodingCount] = {
    "ANSI", "ASCII", "Unicode", "Unicode Big Endian", "UTF-8", "UTF-7"};

// Index 0 returns aAnsi untouched, so the caller decides what "ANSI" means. An index outside 0 to
// 5 gives null, which the caller must test for.
const TEncoding* TargetEncoding(int aIndex, const TEncoding* aAnsi)
{
    switch (aIndex) {
    case 0: return aAnsi;
    case 1: return TEncoding::ASCII();
    case 2: return TEncoding::Unicode();
    case 3: return TEncoding::BigEndianUnicode();
    case 4: return TEncoding::UTF8();
    case 5: return TEncoding::UTF7();
    default: return nullptr;
    }
}

std::string LocaleCharset()
{
    std::string charset;
    // Asks for the user's locale without setting it for the process. The answer is copied before
    // the locale is freed, since the text may belong to it.
    if (locale_t locale = newlocale(LC_CTYPE_MASK, "", locale_t(nullptr))) {
        charset = nl_langinfo_l(CODESET, locale);
        freelocale(locale);
    } else {
        // The named locale is not installed: take the character set from
        // its name, "language_TERRITORY.charset@modifier".
        std::string name;
        // A variable that is set but empty counts as unset, and the next one is tried.
        for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
            const char* value = std::getenv(variable);
            if (value && *value) {
                name = value;
                break;
            }
        }
        // "ru_RU.KOI8-R" has its dot at 5 and yields "KOI8-R". With no "@" the computed length is
        // far too large, and substr takes the rest of the name.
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

} // namespace trovane
