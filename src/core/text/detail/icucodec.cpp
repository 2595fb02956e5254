/*
 * Converts between bytes and UTF-16 through ICU, and answers questions about converter names from
 * the compiled-in pages first and from ICU for the rest. The encoding object holds what its
 * conversions share, the cache of replacement bytes and the single-byte tables, both filled on
 * demand. Each decoder or encoder opens its own converter and keeps a reference to the encoding,
 * which must therefore outlive it. When an encoder meets a character the page lacks, ICU calls
 * back into it; the callback counts the character and writes ICU's substitute or the bytes cached
 * for a look-alike.
 */
#include "text/detail/codecs.h"

#include "base/errors.h"
#include "text/detail/lookalike.h"
#include "text/singlebyte.h"
#include "text/detail/uconverter.h"
#include "text/detail/compiledpages.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>

#include <cstdlib>
#include <exception>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace trovane::codecs {

namespace {

// Callers use the result unchecked: a name that cannot be opened ends in the exception, not in a
// null converter.
TUniqueConverter OpenConverter(const std::string& aName)
{
    TUniqueConverter converter = OpenUConverter(aName.c_str());
    if (!converter)
        throw EEncodingError("Invalid code page");
    return converter;
}

// Everything but UTF-16 goes through ICU's converters.
class TIcuEncoding final : public TEncoding {
public:
    TIcuEncoding(int aCodePage, const std::string& aIcuName, std::string aPreamble,
                 TMissing aMissing)
        : TEncoding(aCodePage, aIcuName, std::move(aPreamble)), fMissing(aMissing)
    {
        // Every maker names a converter ICU has (UTF-8, UTF-7, UTF-32 or a
        // name CanonicalName gave): none is opened before a conversion
        // needs one, and the one-pass conversions of UTF-8 and of the
        // compiled-in pages never do.
    }

    std::unique_ptr<TTextDecoder> NewDecoder(TInvalidBytes aInvalid) const override;
    std::unique_ptr<TTextEncoder> NewEncoder() const override;

    // The bytes that stand for aCodePoint, which this code page lacks
    // (negative for an unpaired surrogate).
    const std::string& Replacement(UChar32 aCodePoint) const;

    TMissing Missing() const { return fMissing; }

    // The tables of a single-byte code page, made at the first call (from
    // the compiled-in data, else from ICU); null for any other.
    const TSingleByteTables* SingleByte() const
    {
        // Threads may ask at the same time: one reads the tables while the others wait. A null
        // result is kept too, so a page without tables is examined once; if the reading throws,
        // the next call tries again.
        std::call_once(fTablesRead, [this] {
            // CompiledPageOf compares names exactly, so an alias is not found here and goes to
            // ICU. A compiled-in page without tables gives null, and ICU is not asked.
            const TCompiledPage* page = CompiledPageOf(Name());
            fTables = page ? CompiledSingleByteTables(*page) : ReadSingleByteTables(Name());
        });
        return fTables.get();
    }

private:
    std::string EncodeOrEmpty(const std::u16string& aText) const;

    TMissing fMissing;
    mutable std::mutex fMutex;
    // Keyed by code point. Entries are added but not changed or erased, and a rehash leaves
    // references to them valid, so Replacement can hand out references that are used after the
    // lock is gone.
    mutable std::unordered_map<UChar32, std::string> fReplacements;
    mutable std::once_flag fTablesRead;
    mutable std::unique_ptr<TSingleByteTables> fTables;
};

// aCodePoint as UTF-16.
std::u16string UnitsOf(UChar32 aCodePoint)
{
    if (U_IS_BMP(aCodePoint))
        return std::u16string(1, static_cast<char16_t>(aCodePoint));
    // U+1F600 becomes D83D DE00.
    return {static_cast<char16_t>(U16_LEAD(aCodePoint)),
            static_cast<char16_t>(U16_TRAIL(aCodePoint))};
}

// The first character of the canonical decomposition of aCodePoint, or
// nothing where it has none.
std::u16string BaseLetter(UChar32 aCodePoint)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* nfd = unorm2_getNFDInstance(&status);
    if (U_FAILURE(status))
        return {};
    // 32 units are a first guess; on overflow ICU returns the length it needs and the second call
    // uses exactly that.
    std::u16string decomposed(32, u'\0');
    int32_t length = unorm2_getDecomposition(nfd, aCodePoint, decomposed.data(),
                                             static_cast<int32_t>(decomposed.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        decomposed.resize(static_cast<size_t>(length));
        status = U_ZERO_ERROR;
        length = unorm2_getDecomposition(nfd, aCodePoint, decomposed.data(), length, &status);
    }
    // A code point without a decomposition gives a negative length and no error. U+0439 decomposes
    // into U+0438 U+0306, so its result is U+0438.
    if (U_FAILURE(status) || length <= 0)
        return {};
    // Its first character: one unit, or a surrogate pair.
    const size_t units =
        length > 1 && U16_IS_LEAD(decomposed[0]) && U16_IS_TRAIL(decomposed[1]) ? 2 : 1;
    return decomposed.substr(0, units);
}

// ICU's Latin-ASCII rules know the look-alikes a person expects; where
// they have none, the character's canonical base letter may serve.
std::u16string LookAlike(UChar32 aCodePoint)
{
    const std::u16string character = UnitsOf(aCodePoint);
    std::u16string alike = LatinAscii(character);
    // The transliterator passes through what its rules do not cover, so unchanged text means it
    // has no look-alike.
    if (alike == character)
        return BaseLetter(aCodePoint); // not a Latin character
    return alike;
}

// Gives the bytes of aText in this code page, or an empty string when a character is lacking or
// the bytes do not fit the buffer.
std::string TIcuEncoding::EncodeOrEmpty(const std::u16string& aText) const
{
    TUniqueConverter converter = OpenConverter(Name());
    UErrorCode status = U_ZERO_ERROR;
    // ICU would otherwise write its own substitute for a look-alike the page lacks as well, and
    // Replacement could not tell that it has to fall back to "?".
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    char buffer[kLongestReplacement];
    status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter.get(), buffer, sizeof buffer, aText.data(),
                                           static_cast<int32_t>(aText.size()), &status);
    // A result that fills the buffer exactly has no room for the final NUL and brings only a
    // warning, which U_FAILURE does not catch. It counts as too long.
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};
    return std::string(buffer, static_cast<size_t>(length));
}

const std::string& TIcuEncoding::Replacement(UChar32 aCodePoint) const
{
    // Held while the bytes are worked out, so that two threads do not compute the same entry.
    // LatinAscii takes its own mutex inside this one and never calls back here, so the order of
    // the two locks stays fixed.
    std::lock_guard<std::mutex> lock(fMutex);
    auto found = fReplacements.find(aCodePoint);
    if (found != fReplacements.end())
        return found->second;
    std::string bytes;
    if (aCodePoint >= 0) {
        const std::u16string alike = LookAlike(aCodePoint);
        if (!alike.empty())
            bytes = EncodeOrEmpty(alike);
    }
    // Reached for an unpaired surrogate, for a character without a look-alike, and for a
    // look-alike that the page lacks too.
    if (bytes.empty())
        bytes = EncodeOrEmpty(u"?");
    // For a page that cannot encode even "?", the plain byte is used, so a replacement is never
    // empty.
    if (bytes.empty())
        bytes.assign(1, '?');
    return fReplacements.emplace(aCodePoint, std::move(bytes)).first->second;
}

// The converter keeps its state between calls, so a character's bytes may be split over two pieces
// of input. Only aLast tells ICU that an unfinished character at the end is an error.
class TIcuDecoder final : public TTextDecoder {
public:
    TIcuDecoder(const TIcuEncoding& aEncoding, TInvalidBytes aInvalid)
        : fEncoding(aEncoding), fConverter(OpenConverter(aEncoding.Name()))
    {
        // Stopping covers bytes that are ill formed and bytes that the code
        // page leaves unassigned: neither may turn into U+FFFD unseen.
        if (aInvalid == TInvalidBytes::Refuse) {
            UErrorCode status = U_ZERO_ERROR;
            ucnv_setToUCallBack(fConverter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr,
                                nullptr, &status);
        }
    }

    void Decode(const char* aData, size_t aSize, bool aLast, TText& aOut) override
    {
        const char* source = aData;
        const char* sourceEnd = aData + aSize;
        size_t used = aOut.size();
        // A first guess of one unit per byte with some to spare: 100 bytes get room for 116 units.
        // Too little costs only another pass.
        size_t room = aSize + 16;
        for (;;) {
            aOut.resize(used + room);
            // Set anew on each pass, because the resize may have moved the text.
            UChar* target = reinterpret_cast<UChar*>(aOut.data() + used);
            UChar* targetEnd = reinterpret_cast<UChar*>(aOut.data() + aOut.size());
            UErrorCode status = U_ZERO_ERROR;
            ucnv_toUnicode(fConverter.get(), &target, targetEnd, &source, sourceEnd, nullptr, aLast,
                           &status);
            // ICU has advanced source and target, so after an overflow the next pass goes on
            // behind what is already written instead of starting over.
            used = static_cast<size_t>(reinterpret_cast<char16_t*>(target) - aOut.data());
            if (status == U_BUFFER_OVERFLOW_ERROR) {
                room *= 2;
                continue;
            }
            // Cut before the status is checked, so that even when the text is refused aOut ends
            // with what was converted.
            aOut.resize(used);
            if (U_FAILURE(status))
                throw EEncodingError("The text is not valid " + fEncoding.DisplayName() + ".", 0,
                                     "not valid " + fEncoding.DisplayName());
            return;
        }
    }

private:
    const TIcuEncoding& fEncoding;
    TUniqueConverter fConverter;
};

class TIcuEncoder final : public TTextEncoder {
public:
    explicit TIcuEncoder(const TIcuEncoding& aEncoding)
        : fEncoding(aEncoding), fConverter(OpenConverter(aEncoding.Name()))
    {
        fMaxCharSize = ucnv_getMaxCharSize(fConverter.get());
        UErrorCode status = U_ZERO_ERROR;
        // ICU keeps this as the callback's context, so the encoder must stay at the address where
        // it was made.
        ucnv_setFromUCallBack(fConverter.get(),
                              aEncoding.Missing() == TMissing::BestFit ? &TIcuEncoder::BestFit
                                                                       : &TIcuEncoder::Substitute,
                              this, nullptr, nullptr, &status);
    }

    void Encode(const char16_t* aData, size_t aSize, bool aLast, TBytes& aOut) override
    {
        const UChar* source = reinterpret_cast<const UChar*>(aData);
        const UChar* sourceEnd = source + aSize;
        size_t used = aOut.size();
        // Ten units at three bytes each get 46 bytes. A replacement can be longer than one
        // character of the page, so the overflow branch is still needed.
        size_t room = aSize * static_cast<size_t>(fMaxCharSize) + 16;
        for (;;) {
            aOut.resize(used + room);
            char* target = aOut.data() + used;
            char* targetEnd = aOut.data() + aOut.size();
            UErrorCode status = U_ZERO_ERROR;
            ucnv_fromUnicode(fConverter.get(), &target, targetEnd, &source, sourceEnd, nullptr,
                             aLast, &status);
            // Looked at before the status, which the callback set only to make ICU stop; the real
            // cause is here. The exchange clears it, so a later call does not throw it again.
            if (fFailure)
                std::rethrow_exception(std::exchange(fFailure, nullptr));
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
    static void BestFit(const void* aContext, UConverterFromUnicodeArgs* aArgs, const UChar*,
                        int32_t, UChar32 aCodePoint, UConverterCallbackReason aReason,
                        UErrorCode* aStatus)
    {
        if (aReason > UCNV_IRREGULAR)
            return; // reset, close, clone: nothing to write
        auto* self = static_cast<TIcuEncoder*>(const_cast<void*>(aContext));
        const std::string* bytes;
        try {
            // Only an unassigned character can have a look-alike. Unpaired surrogates share the
            // entry of -1, which leads to "?".
            bytes = &self->fEncoding.Replacement(aReason == UCNV_UNASSIGNED ? aCodePoint : -1);
        } catch (...) {
            // No exception may cross ICU's frames: Encode throws it once
            // ICU has returned.
            self->fFailure = std::current_exception();
            *aStatus = U_INTERNAL_PROGRAM_ERROR;
            return;
        }
        // Counts characters, not bytes: "AE" written for one character adds one.
        ++self->fReplaced;
        *aStatus = U_ZERO_ERROR;
        // ICU calls with the error already set, and this function writes nothing while one stands,
        // hence the reset before it. Bytes that do not fit the target stay in the converter and
        // come out on Encode's next pass, without a second callback.
        ucnv_cbFromUWriteBytes(aArgs, bytes->data(), static_cast<int32_t>(bytes->size()), 0,
                               aStatus);
    }

    // ICU's own substitute, counted like any other replacement.
    static void Substitute(const void* aContext, UConverterFromUnicodeArgs* aArgs,
                           const UChar* aUnits, int32_t aLength, UChar32 aCodePoint,
                           UConverterCallbackReason aReason, UErrorCode* aStatus)
    {
        if (aReason <= UCNV_IRREGULAR)
            ++static_cast<TIcuEncoder*>(const_cast<void*>(aContext))->fReplaced;
        // ICU's callback reads its context as an option of its own, so it gets null and not the
        // encoder.
        UCNV_FROM_U_CALLBACK_SUBSTITUTE(nullptr, aArgs, aUnits, aLength, aCodePoint, aReason,
                                        aStatus);
    }

    const TIcuEncoding& fEncoding;
    TUniqueConverter fConverter;
    int fMaxCharSize = 4;
    std::exception_ptr fFailure;
};

std::unique_ptr<TTextDecoder> TIcuEncoding::NewDecoder(TInvalidBytes aInvalid) const
{
    return std::make_unique<TIcuDecoder>(*this, aInvalid);
}

std::unique_ptr<TTextEncoder> TIcuEncoding::NewEncoder() const
{
    return std::make_unique<TIcuEncoder>(*this);
}

} // namespace

std::unique_ptr<TEncoding> MakeIcuEncoding(int aCodePage, const std::string& aIcuName,
                                           std::string aPreamble, TMissing aMissing)
{
    return std::make_unique<TIcuEncoding>(aCodePage, aIcuName, std::move(aPreamble), aMissing);
}

// Null also for an encoding that writes ICU's substitute: ReplacementOf, which gives the bytes for
// characters without a table entry, knows only look-alikes and "?".
const TSingleByteTables* SingleByteTablesOf(const TEncoding& aEncoding)
{
    const auto* icu = dynamic_cast<const TIcuEncoding*>(&aEncoding);
    if (!icu || icu->Missing() != TMissing::BestFit)
        return nullptr;
    return icu->SingleByte();
}

// aEncoding must be one made by MakeIcuEncoding, or the cast throws std::bad_cast. The view points
// into the encoding's cache and lasts as long as the encoding.
std::string_view ReplacementOf(const TEncoding& aEncoding, int32_t aCodePoint)
{
    return dynamic_cast<const TIcuEncoding&>(aEncoding).Replacement(aCodePoint);
}

std::string CanonicalName(const std::string& aName)
{
    if (const TCompiledPage* page = CompiledPageNamed(aName))
        return page->canonical;
    TUniqueConverter converter = OpenConverter(aName);
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getName(converter.get(), &status);
    if (U_FAILURE(status) || !name)
        throw EEncodingError("Invalid code page");
    // The string is built while the converter is still open, since the name lives only as long as
    // it does.
    return name;
}

bool IcuKnows(const std::string& aName)
{
    if (CompiledPageNamed(aName))
        return true;
    return OpenUConverter(aName.c_str()) != nullptr;
}

std::string IanaName(const std::string& aCanonicalName)
{
    if (const TCompiledPage* page = CompiledPageOf(aCanonicalName))
        return page->iana;
    // The MIME name wins over the IANA one. A failure only leads on to the next standard.
    for (const char* standard : {"MIME", "IANA"}) {
        UErrorCode status = U_ZERO_ERROR;
        const char* name = ucnv_getStandardName(aCanonicalName.c_str(), standard, &status);
        if (U_SUCCESS(status) && name)
            return name;
    }
    return aCanonicalName;
}

int WindowsCodePage(const std::string& aCanonicalName)
{
    if (const TCompiledPage* page = CompiledPageOf(aCanonicalName))
        return page->windowsCodePage;
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getStandardName(aCanonicalName.c_str(), "WINDOWS", &status);
    constexpr std::string_view kPrefix = "windows-";
    if (U_FAILURE(status) || !name || std::string_view(name).substr(0, kPrefix.size()) != kPrefix)
        return 0;
    // For "windows-1251" the eight characters of the prefix are skipped and 1251 is left. Without
    // digits after the prefix atoi gives 0, the same answer as for no name.
    return std::atoi(name + kPrefix.size());
}

// Unlike WindowsCodePage, which answers 0, this throws for a name ICU cannot open.
int IcuCcsid(const std::string& aCanonicalName)
{
    if (const TCompiledPage* page = CompiledPageOf(aCanonicalName))
        return page->ccsid;
    TUniqueConverter converter = OpenConverter(aCanonicalName);
    UErrorCode status = U_ZERO_ERROR;
    const int ccsid = ucnv_getCCSID(converter.get(), &status);
    return U_SUCCESS(status) ? ccsid : 0;
}

} // namespace trovane::codecs
