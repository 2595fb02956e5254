#include "text/detail/lookalike.h"

#include "base/errors.h"
#include "base/lazylibrary.h"
#include "base/testcontrol.h"

#include <unicode/utrans.h>

#include <mutex>
#include <optional>
#include <utility>

namespace trovane::codecs {

TLatinAscii::TLatinAscii(const std::string& aLibrary)
{
    const TLazyLibrary library(aLibrary, "for the look-alikes of characters the target lacks");
    auto* open = library.Find<decltype(utrans_openU)>(TROVANE_ICU_NAME_OF(utrans_openU));
    fTransliterate =
        library.Find<decltype(utrans_transUChars)>(TROVANE_ICU_NAME_OF(utrans_transUChars));
    fClose = library.Find<decltype(utrans_close)>(TROVANE_ICU_NAME_OF(utrans_close));
    UErrorCode status = U_ZERO_ERROR;
    fTransliterator = open(u"Latin-ASCII", -1, UTRANS_FORWARD, nullptr, 0, nullptr, &status);
    if (U_FAILURE(status) || !fTransliterator)
        throw EEncodingError("Cannot open ICU's Latin-ASCII transliterator from " + aLibrary +
                             ": " + u_errorName(status));
}

TLatinAscii::~TLatinAscii()
{
    fClose(fTransliterator);
}

std::u16string TLatinAscii::Transliterate(const std::u16string& aText) const
{
    // Look-alikes can be longer than their characters ("Æ" is "AE"): start
    // with room to spare and try again with the room ICU asks for.
    int32_t capacity = static_cast<int32_t>(aText.size()) * 4 + 16;
    for (;;) {
        std::u16string text(aText);
        text.resize(static_cast<size_t>(capacity));
        int32_t length = static_cast<int32_t>(aText.size());
        int32_t limit = length;
        UErrorCode status = U_ZERO_ERROR;
        fTransliterate(fTransliterator, text.data(), &length, capacity, 0, &limit, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR && length > capacity) {
            capacity = length;
            continue;
        }
        if (U_FAILURE(status))
            throw EEncodingError(std::string("ICU's Latin-ASCII transliterator failed: ") +
                                 u_errorName(status));
        text.resize(static_cast<size_t>(length));
        return text;
    }
}

namespace {

// The process's one transliterator, made at the first call and kept to the
// end of the process; or the reason it could not be made.
std::mutex gLatinAsciiMutex;
std::string gLatinAsciiLibrary = TLatinAscii::kLibrary;
TLatinAscii* gLatinAscii = nullptr;
std::optional<EEncodingError> gLatinAsciiFailure;

} // namespace

std::u16string LatinAscii(const std::u16string& aText)
{
    std::lock_guard<std::mutex> lock(gLatinAsciiMutex);
    if (!gLatinAscii && !gLatinAsciiFailure) {
        try {
            gLatinAscii = new TLatinAscii(gLatinAsciiLibrary);
        } catch (const EEncodingError& error) {
            gLatinAsciiFailure = error;
        }
    }
    if (gLatinAsciiFailure)
        throw *gLatinAsciiFailure;
    return gLatinAscii->Transliterate(aText);
}

} // namespace trovane::codecs

namespace trovane {

// The library the process's TLatinAscii loads from the next call of
// LatinAscii on.
void TTestControl::SetLatinAsciiLibrary(std::string aLibrary)
{
    using namespace codecs;
    std::lock_guard<std::mutex> lock(gLatinAsciiMutex);
    gLatinAsciiLibrary = std::move(aLibrary);
    delete std::exchange(gLatinAscii, nullptr);
    gLatinAsciiFailure.reset();
}

} // namespace trovane
