/*
 * Asks uchardet and ICU's charset detector about a sample, through function pointers looked up at
 * run time. Each guess first gets its library's table, which the first call loads under gMutex and
 * later calls reuse. It then opens a detector of its own, feeds it the sample and copies the
 * answers out before the detector closes. A library that cannot be loaded, or a detector that
 * fails, gives an empty answer instead of an exception.
 */
#include "text/detectors.h"

#include "base/errors.h"
#include "base/lazylibrary.h"
#include "base/testcontrol.h"

#include <uchardet/uchardet.h>
#include <unicode/ucsdet.h>

#include <climits>
#include <memory>
#include <mutex>
#include <optional>

namespace trovane {

namespace {

constexpr const char* kUchardetLibrary = "libuchardet.so.0";

// Filled by position, so the order here must match the initializer in Uchardet(). Delete and
// DataEnd have the same type, and swapping them would still compile.
struct TUchardet {
    decltype(uchardet_new)* New;
    decltype(uchardet_delete)* Delete;
    decltype(uchardet_handle_data)* HandleData;
    decltype(uchardet_data_end)* DataEnd;
    decltype(uchardet_get_charset)* Charset;
};

struct TIcuDetector {
    decltype(ucsdet_open)* Open;
    decltype(ucsdet_close)* Close;
    decltype(ucsdet_setText)* SetText;
    decltype(ucsdet_detectAll)* DetectAll;
    decltype(ucsdet_getName)* Name;
    decltype(ucsdet_getConfidence)* Confidence;
};

// Loaded at the first question and kept; nullopt where loading failed, which
// is not tried again.
std::mutex gMutex;
std::string gUchardetFile = kUchardetLibrary;
std::string gIcuFile = kIcuI18nLibrary;
// The outer optional tells whether loading was tried, the inner one whether it worked.
std::optional<std::optional<TUchardet>> gUchardet;
std::optional<std::optional<TIcuDetector>> gIcu;

const TUchardet* Uchardet()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gUchardet) {
        // Records the attempt before it is made: the inner optional is still empty, so if the
        // lookup throws, the failure is what stays remembered.
        gUchardet.emplace();
        try {
            const TLazyLibrary library(gUchardetFile, "to detect the encoding of a file");
            gUchardet->emplace(TUchardet{
                library.Find<decltype(uchardet_new)>("uchardet_new"),
                library.Find<decltype(uchardet_delete)>("uchardet_delete"),
                library.Find<decltype(uchardet_handle_data)>("uchardet_handle_data"),
                library.Find<decltype(uchardet_data_end)>("uchardet_data_end"),
                library.Find<decltype(uchardet_get_charset)>("uchardet_get_charset"),
            });
        } catch (const EEncodingError&) {
            // no detector: the locale's page reads what is not UTF-8
        }
    }
    // Points into the global and is used after the lock is released, so it holds only until
    // SetDetectorLibraries resets the table.
    return *gUchardet ? &**gUchardet : nullptr;
}

const TIcuDetector* IcuDetector()
{
    std::lock_guard<std::mutex> lock(gMutex);
    if (!gIcu) {
        gIcu.emplace();
        try {
            const TLazyLibrary library(gIcuFile, "to detect the encoding of a file");
            gIcu->emplace(TIcuDetector{
                library.Find<decltype(ucsdet_open)>(TROVANE_ICU_NAME_OF(ucsdet_open)),
                library.Find<decltype(ucsdet_close)>(TROVANE_ICU_NAME_OF(ucsdet_close)),
                library.Find<decltype(ucsdet_setText)>(TROVANE_ICU_NAME_OF(ucsdet_setText)),
                library.Find<decltype(ucsdet_detectAll)>(TROVANE_ICU_NAME_OF(ucsdet_detectAll)),
                library.Find<decltype(ucsdet_getName)>(TROVANE_ICU_NAME_OF(ucsdet_getName)),
                library.Find<decltype(ucsdet_getConfidence)>(
                    TROVANE_ICU_NAME_OF(ucsdet_getConfidence)),
            });
        } catch (const EEncodingError&) {
            // no second opinion
        }
    }
    return *gIcu ? &**gIcu : nullptr;
}

} // namespace

std::string UchardetGuess(std::string_view aSample)
{
    const TUchardet* library = Uchardet();
    if (!library)
        return {};
    // Closes the detector on every return below; unique_ptr does not call the deleter for a null
    // pointer.
    const std::unique_ptr<uchardet, decltype(library->Delete)> detector(library->New(),
                                                                        library->Delete);
    if (!detector || library->HandleData(detector.get(), aSample.data(), aSample.size()) != 0)
        return {};
    // Must come before Charset: uchardet settles its answer when told that the data has ended.
    library->DataEnd(detector.get());
    const char* charset = library->Charset(detector.get());
    // The name belongs to the detector, so it is copied into the returned string before the
    // detector is deleted.
    return charset ? charset : "";
}

std::vector<TIcuGuess> IcuDetectorGuesses(std::string_view aSample)
{
    std::vector<TIcuGuess> guesses;
    const TIcuDetector* library = IcuDetector();
    // SetText takes an int32_t length, so a larger sample would not survive the cast.
    if (!library || aSample.size() > INT32_MAX)
        return guesses;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, decltype(library->Close)> detector(
        library->Open(&status), library->Close);
    if (U_FAILURE(status) || !detector)
        return guesses;
    // ICU keeps a pointer to the bytes rather than a copy, so aSample must stay alive until the
    // matches are read. A failure here stays in status, and DetectAll then does nothing, so one
    // check after it covers both calls.
    library->SetText(detector.get(), aSample.data(), static_cast<int32_t>(aSample.size()), &status);
    int32_t count = 0;
    const UCharsetMatch** matches = library->DetectAll(detector.get(), &count, &status);
    if (U_FAILURE(status) || !matches)
        return guesses;
    for (int32_t i = 0; i < count; ++i) {
        // A fresh status for each match, so that one failing match is skipped without losing those
        // after it.
        UErrorCode nameStatus = U_ZERO_ERROR;
        const char* name = library->Name(matches[i], &nameStatus);
        const int32_t confidence = library->Confidence(matches[i], &nameStatus);
        if (U_SUCCESS(nameStatus) && name)
            guesses.push_back({name, confidence});
    }
    return guesses;
}

// Drops both tables, so the next guess loads from the new names, even after an earlier failure. No
// guess may be running meanwhile, as it would still hold a pointer into them.
void TTestControl::SetDetectorLibraries(std::string aUchardet, std::string aIcuI18n)
{
    std::lock_guard<std::mutex> lock(gMutex);
    gUchardetFile = std::move(aUchardet);
    gIcuFile = std::move(aIcuI18n);
    gUchardet.reset();
    gIcu.reset();
}

} // namespace trovane
