// ICU's Latin-ASCII transliterator, where the look-alikes of characters a
// target lacks come from. It lives in libicui18n, which nothing else in the
// engine needs: the library is loaded the first time a look-alike is asked
// for, so that a run that replaces no character does not pay for loading
// and relocating it at start-up.
#pragma once

#include "base/lazylibrary.h"

#include <unicode/utrans.h>

#include <string>

namespace trovane::codecs {

class TLatinAscii {
public:
    // libicui18n of the ICU version the engine was built with.
    static constexpr const char* kLibrary = kIcuI18nLibrary;

    // Loads aLibrary (which then stays loaded: ICU hands its cleanup to
    // libicuuc) and opens the transliterator; EEncodingError, naming the
    // library and the reason, where either fails.
    explicit TLatinAscii(const std::string& aLibrary = kLibrary);
    ~TLatinAscii();
    TLatinAscii(const TLatinAscii&) = delete;
    TLatinAscii& operator=(const TLatinAscii&) = delete;

    // aText by ICU's Latin-ASCII rules: letters with diacritics become their
    // base letters, typographic quotes and dashes their plain forms,
    // ligatures their letters. Not for concurrent calls.
    std::u16string Transliterate(const std::u16string& aText) const;

private:
    // Looked up in the library: the engine is not linked with it.
    decltype(utrans_transUChars)* fTransliterate;
    decltype(utrans_close)* fClose;
    UTransliterator* fTransliterator;
};

// aText transliterated by the process's one TLatinAscii, made at the first
// call; calls take turns. Where it could not be made, every call throws its
// EEncodingError.
std::u16string LatinAscii(const std::u16string& aText);

} // namespace trovane::codecs
