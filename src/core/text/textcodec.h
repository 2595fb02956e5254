// Text encodings: the six targets of a conversion and the byte-order marks
// by which a file's source encoding is told.
//
// Text is held as UTF-16 code units (std::u16string), which is what files
// are decoded into and encoded from. Every encoding object is shared for the
// life of the process; callers hold plain pointers and never free them.
#pragma once

#include "text/codepages.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace trovane {

using TText = std::u16string;
using TBytes = std::string;

// Turns bytes into UTF-16, one piece at a time. A character split across two
// pieces is carried over; `aLast` marks the final piece.
class TTextDecoder {
public:
    virtual ~TTextDecoder() = default;
    // Appends the decoded code units to aOut. Throws EEncodingError when the
    // bytes are not valid in the encoding (unless the decoder substitutes).
    virtual void Decode(const char* aData, size_t aSize, bool aLast, TText& aOut) = 0;
};

// What a decoder does with bytes that are not valid in its encoding.
enum class TInvalidBytes {
    Refuse,     // fail: the text of a file is never guessed at
    Substitute, // U+FFFD, for texts shown to people (file names, messages)
};

// Turns UTF-16 into bytes, one piece at a time.
class TTextEncoder {
public:
    virtual ~TTextEncoder() = default;
    // Appends the encoded bytes to aOut. Never fails: characters the
    // encoding lacks are replaced.
    virtual void Encode(const char16_t* aData, size_t aSize, bool aLast, TBytes& aOut) = 0;
    // Characters that the encoding lacked and that were replaced so far.
    int64_t Replaced() const { return fReplaced; }

protected:
    int64_t fReplaced = 0;
};

class TEncoding {
public:
    virtual ~TEncoding() = default;
    TEncoding(const TEncoding&) = delete;
    TEncoding& operator=(const TEncoding&) = delete;

    int CodePage() const { return fCodePage; }
    // The converter's name, e.g. "windows-1252".
    const std::string& Name() const { return fName; }
    // The name people know it by: "Windows-1252", "UTF-8", "EUC-JP".
    std::string DisplayName() const;
    // The byte-order mark written before the text; may be empty.
    std::string_view GetPreamble() const { return fPreamble; }

    TBytes GetBytes(std::u16string_view aText) const;
    // Throws EEncodingError for bytes that are not valid in the encoding,
    // unless aInvalid asks for substitutes.
    TText GetString(std::string_view aBytes, TInvalidBytes aInvalid = TInvalidBytes::Refuse) const;

    virtual std::unique_ptr<TTextDecoder>
    NewDecoder(TInvalidBytes aInvalid = TInvalidBytes::Refuse) const = 0;
    virtual std::unique_ptr<TTextEncoder> NewEncoder() const = 0;

    // Mark detection. With aEncoding null, the first of EF BB BF, FF FE 00
    // 00, 00 00 FE FF, FF FE and FE FF that the bytes begin with picks UTF-8,
    // UTF-32 LE or BE, "Unicode" or "Unicode Big Endian"; with none,
    // aDefault is chosen. With aEncoding given, it is
    // kept and its own preamble is skipped if the bytes begin with it.
    // Returns the number of leading bytes that form the mark.
    static size_t GetBufferEncoding(std::string_view aBytes, const TEncoding*& aEncoding,
                                    const TEncoding* aDefault);

    // The shared objects of the fixed encodings.
    static const TEncoding* UTF8();
    static const TEncoding* Unicode();          // UTF-16 little endian
    static const TEncoding* BigEndianUnicode(); // UTF-16 big endian
    static const TEncoding* UTF7();
    static const TEncoding* UTF32LE(); // read only: never a target
    static const TEncoding* UTF32BE();
    static const TEncoding* ASCII(); // 20127, or 437 without it
    // The code-page object for a code page number (65001 gives UTF8()).
    // Throws EEncodingError("Invalid code page") for a number we cannot
    // convert.
    static const TEncoding* GetEncoding(int aCodePage);
    // The code-page object for a character set known by name to the
    // converter library (e.g. "ISO-8859-15"); throws as GetEncoding.
    static const TEncoding* GetEncoding(const std::string& aCharset);
    // The "ANSI" encoding of this process: the character set of the user's
    // locale, read once.
    static const TEncoding* Ansi();

protected:
    TEncoding(int aCodePage, std::string aName, std::string aPreamble);

private:
    int fCodePage;
    std::string fName;
    std::string fPreamble;
};

// The character set named by the user's locale (LC_ALL, LC_CTYPE, LANG),
// as the converter library knows it: "UTF-8", "windows-1252" for the C and
// POSIX locales, otherwise the locale's own.
std::string LocaleCharset();

// The name of the locale that sets the character set: the first of LC_ALL,
// LC_CTYPE and LANG that is set and not empty; "" when none is.
std::string LocaleName();

// The legacy Windows code page of a locale's language, told by the
// language_TERRITORY part of its name ("ru_RU.UTF-8" gives 1251) whether or
// not the locale is installed: 1250 Central European, 1251 Cyrillic, 1253
// Greek, 1254 Turkish, 1255 Hebrew, 1256 Arabic, 1257 Baltic, 1258
// Vietnamese, 874 Thai, 932 Japanese, 936 and 950 Chinese (simplified,
// traditional), 949 Korean; 1252 for every other language, C and POSIX.
int LegacyCodePage(std::string_view aLocaleName);

// An encoding named by its code page and made only where it is used:
// building a code page's converter costs more than a small file's whole
// conversion, and most runs never read a file in their fallback encoding.
class TLazyEncoding {
public:
    TLazyEncoding(const TEncoding* aEncoding = nullptr) : fEncoding(aEncoding) {}
    static TLazyEncoding OfCodePage(int aCodePage)
    {
        TLazyEncoding lazy;
        lazy.fCodePage = aCodePage;
        return lazy;
    }

    // The encoding (TEncoding::GetEncoding at each call for a code page:
    // shared objects, so no state here changes); null for none.
    const TEncoding* Get() const
    {
        return fEncoding || !fCodePage ? fEncoding : TEncoding::GetEncoding(fCodePage);
    }
    const TEncoding* operator->() const { return Get(); }
    explicit operator bool() const { return fEncoding || fCodePage; }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    const TEncoding* fEncoding = nullptr;
    int fCodePage = 0;
};

} // namespace trovane
