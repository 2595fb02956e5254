#include "text/detail/codecs.h"

#include "base/errors.h"
#include "text/detail/lookalike.h"
#include "text/singlebyte.h"
#include "text/detail/uconverter.h"

#include <unicode/normalizer2.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/unistr.h>

#include <cstdlib>
#include <exception>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace trovane::codecs {

namespace {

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
        OpenConverter(aIcuName); // fails early for a name ICU does not know
    }

    std::unique_ptr<TTextDecoder> NewDecoder(TInvalidBytes aInvalid) const override;
    std::unique_ptr<TTextEncoder> NewEncoder() const override;

    // The bytes that stand for aCodePoint, which this code page lacks
    // (negative for an unpaired surrogate).
    const std::string& Replacement(UChar32 aCodePoint) const;

    TMissing Missing() const { return fMissing; }

    // The tables of a single-byte code page, read at the first call; null
    // for any other.
    const TSingleByteTables* SingleByte() const
    {
        std::call_once(fTablesRead, [this] { fTables = ReadSingleByteTables(Name()); });
        return fTables.get();
    }

private:
    std::string EncodeOrEmpty(const icu::UnicodeString& aText) const;

    TMissing fMissing;
    mutable std::mutex fMutex;
    mutable std::unordered_map<UChar32, std::string> fReplacements;
    mutable std::once_flag fTablesRead;
    mutable std::unique_ptr<TSingleByteTables> fTables;
};

// ICU's Latin-ASCII rules know the look-alikes a person expects; where
// they have none, the character's canonical base letter may serve.
icu::UnicodeString LookAlike(UChar32 aCodePoint)
{
    const icu::UnicodeString character(aCodePoint);
    const std::u16string alike =
        LatinAscii(std::u16string(character.getBuffer(), static_cast<size_t>(character.length())));
    const icu::UnicodeString text(alike.data(), static_cast<int32_t>(alike.size()));
    if (text == character) {
        // Not a Latin character: try its canonical base letter.
        UErrorCode status = U_ZERO_ERROR;
        const icu::Normalizer2* nfd = icu::Normalizer2::getNFDInstance(status);
        icu::UnicodeString decomposed;
        if (U_SUCCESS(status) && nfd->getDecomposition(aCodePoint, decomposed) &&
            decomposed.length() > 0)
            return icu::UnicodeString(decomposed.char32At(0));
        return {};
    }
    return text;
}

std::string TIcuEncoding::EncodeOrEmpty(const icu::UnicodeString& aText) const
{
    TUniqueConverter converter = OpenConverter(Name());
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &status);
    char buffer[kLongestReplacement];
    status = U_ZERO_ERROR;
    const int32_t length = ucnv_fromUChars(converter.get(), buffer, sizeof buffer,
                                           aText.getBuffer(), aText.length(), &status);
    if (U_FAILURE(status) || status == U_STRING_NOT_TERMINATED_WARNING)
        return {};
    return std::string(buffer, static_cast<size_t>(length));
}

const std::string& TIcuEncoding::Replacement(UChar32 aCodePoint) const
{
    std::lock_guard<std::mutex> lock(fMutex);
    auto found = fReplacements.find(aCodePoint);
    if (found != fReplacements.end())
        return found->second;
    std::string bytes;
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
        size_t room = aSize + 16;
        for (;;) {
            aOut.resize(used + room);
            UChar* target = reinterpret_cast<UChar*>(aOut.data() + used);
            UChar* targetEnd = reinterpret_cast<UChar*>(aOut.data() + aOut.size());
            UErrorCode status = U_ZERO_ERROR;
            ucnv_toUnicode(fConverter.get(), &target, targetEnd, &source, sourceEnd, nullptr, aLast,
                           &status);
            used = static_cast<size_t>(reinterpret_cast<char16_t*>(target) - aOut.data());
            if (status == U_BUFFER_OVERFLOW_ERROR) {
                room *= 2;
                continue;
            }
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
        size_t room = aSize * static_cast<size_t>(fMaxCharSize) + 16;
        for (;;) {
            aOut.resize(used + room);
            char* target = aOut.data() + used;
            char* targetEnd = aOut.data() + aOut.size();
            UErrorCode status = U_ZERO_ERROR;
            ucnv_fromUnicode(fConverter.get(), &target, targetEnd, &source, sourceEnd, nullptr,
                             aLast, &status);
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
            bytes = &self->fEncoding.Replacement(aReason == UCNV_UNASSIGNED ? aCodePoint : -1);
        } catch (...) {
            // No exception may cross ICU's frames: Encode throws it once
            // ICU has returned.
            self->fFailure = std::current_exception();
            *aStatus = U_INTERNAL_PROGRAM_ERROR;
            return;
        }
        ++self->fReplaced;
        *aStatus = U_ZERO_ERROR;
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

const TSingleByteTables* SingleByteTablesOf(const TEncoding& aEncoding)
{
    const auto* icu = dynamic_cast<const TIcuEncoding*>(&aEncoding);
    if (!icu || icu->Missing() != TMissing::BestFit)
        return nullptr;
    return icu->SingleByte();
}

std::string_view ReplacementOf(const TEncoding& aEncoding, int32_t aCodePoint)
{
    return dynamic_cast<const TIcuEncoding&>(aEncoding).Replacement(aCodePoint);
}

std::string CanonicalName(const std::string& aName)
{
    TUniqueConverter converter = OpenConverter(aName);
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getName(converter.get(), &status);
    if (U_FAILURE(status) || !name)
        throw EEncodingError("Invalid code page");
    return name;
}

bool IcuKnows(const std::string& aName)
{
    return OpenUConverter(aName.c_str()) != nullptr;
}

std::string IanaName(const std::string& aCanonicalName)
{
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
    UErrorCode status = U_ZERO_ERROR;
    const char* name = ucnv_getStandardName(aCanonicalName.c_str(), "WINDOWS", &status);
    constexpr std::string_view kPrefix = "windows-";
    if (U_FAILURE(status) || !name || std::string_view(name).substr(0, kPrefix.size()) != kPrefix)
        return 0;
    return std::atoi(name + kPrefix.size());
}

int IcuCcsid(const std::string& aCanonicalName)
{
    TUniqueConverter converter = OpenConverter(aCanonicalName);
    UErrorCode status = U_ZERO_ERROR;
    const int ccsid = ucnv_getCCSID(converter.get(), &status);
    return U_SUCCESS(status) ? ccsid : 0;
}

} // namespace trovane::codecs
