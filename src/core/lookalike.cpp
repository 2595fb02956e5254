#include "lookalike.h"

#include "errors.h"

#include <unicode/utrans.h>

#include <dlfcn.h>

#include <mutex>
#include <optional>
#include <utility>

namespace trovane::codecs {

namespace {

// ICU's functions carry its version in their names ("utrans_openU_72"):
// the header's own renaming macros give the names to look up.
#define TROVANE_NAME_OF(aFunction) TROVANE_NAME_TEXT(aFunction)
#define TROVANE_NAME_TEXT(aName) #aName

template <typename TFunction>
TFunction* Find(void* aLibrary, const char* aName, const std::string& aFile)
{
    void* found = dlsym(aLibrary, aName);
    if (!found)
        throw EEncodingError("Cannot find " + std::string(aName) + " in " + aFile +
                             " for the look-alikes of characters the target lacks");
    return reinterpret_cast<TFunction*>(found);
}

} // namespace

const char* const TLatinAscii::kLibrary = "libicui18n.so." U_ICU_VERSION_SHORT;

TLatinAscii::TLatinAscii(const std::string& aLibrary)
{
    void* library = dlopen(aLibrary.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
        const char* reason = dlerror();
        throw EEncodingError("Cannot load " + aLibrary +
                             " for the look-alikes of characters the target lacks: " +
                             (reason ? reason : "unknown reason"));
    }
    auto* open = Find<decltype(utrans_openU)>(library, TROVANE_NAME_OF(utrans_openU), aLibrary);
    fTransliterate =
        Find<decltype(utrans_transUChars)>(library, TROVANE_NAME_OF(utrans_transUChars), aLibrary);
    fClose = Find<decltype(utrans_close)>(library, TROVANE_NAME_OF(utrans_close), aLibrary);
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

void SetLatinAsciiLibrary(std::string aLibrary)
{
    std::lock_guard<std::mutex> lock(gLatinAsciiMutex);
    gLatinAsciiLibrary = std::move(aLibrary);
    delete std::exchange(gLatinAscii, nullptr);
    gLatinAsciiFailure.reset();
}

} // namespace trovane::codecs
