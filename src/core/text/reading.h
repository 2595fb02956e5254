// How a file's bytes are read: the encoding, and how it was chosen. Every
// reading that is neither a byte-order mark nor well-formed UTF-8 is told to
// the user, with its reason, before Start in the window and on standard
// error after a run.
//
// A file is read
//  1. by its byte-order mark: EF BB BF (UTF-8), FF FE 00 00 (UTF-32 LE),
//     00 00 FE FF (UTF-32 BE), FF FE (UTF-16 LE), FE FF (UTF-16 BE);
//  2. without one, as UTF-8 when it is well-formed UTF-8, in every locale;
//  3. in the encoding the user stated (--from, "Read As");
//  4. otherwise in the encoding detected from the text (detect.h), verified
//     by decoding the whole file strictly, and where the detectors are not
//     sure in the locale's legacy code page.
// A file that the chosen reading cannot decode without a substitute is
// refused; so is a file that is not text (binaryguard.h).
#pragma once

#include "text/textcodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace trovane {

enum class TReadingWhy {
    Mark,       // its byte-order mark
    UTF8,       // well-formed UTF-8 without a mark
    Stated,     // the user said so
    Detected,   // the detectors and the text agreed
    LocalePage, // the locale's legacy code page, where nothing better was known
};

struct TReading {
    const TEncoding* Encoding = nullptr;
    TReadingWhy Why = TReadingWhy::UTF8;

    // Whether the reading is worth telling: anything but a mark or UTF-8.
    bool Told() const { return Encoding && Why != TReadingWhy::Mark && Why != TReadingWhy::UTF8; }
    bool operator==(const TReading&) const = default;
};

// The encoding as people know it: "UTF-16 LE", "Windows-1251", "KOI8-R".
std::string EncodingShownName(const TEncoding& aEncoding);
// "UTF-8 (mark)", "UTF-8", "Windows-1251 (detected)", "KOI8-R (stated)",
// "Windows-1252 (this locale's legacy page)"; "" for no reading. In the
// user's language, or in English for the fields scripts read (--check).
std::string ReadingText(const TReading& aReading, bool aUserLanguage = true);

// How a run reads the files that have no byte-order mark.
struct TSourcePolicy {
    // The encoding the user stated; null to detect it.
    const TEncoding* Stated = nullptr;
    // What reads a file that is not UTF-8 where the detectors are not sure:
    // the legacy code page of the locale's language (LegacyCodePage), or a
    // legacy locale's own character set (EUC-JP in ja_JP.eucJP).
    TLazyEncoding LocalePage = TLazyEncoding::OfCodePage(cpWindows1252);
    // Whether to ask the detectors at all; without them the locale's page
    // reads every file that is not UTF-8 (tests, and the fuzz checks).
    bool Detect = true;
};

// The policy of a locale whose "ANSI" is aAnsi and whose name is
// aLocaleName, with aStated (null: detect).
TSourcePolicy SourcePolicyFor(const TEncoding* aAnsi, std::string_view aLocaleName,
                              const TEncoding* aStated = nullptr);

// The encoding a --from NAME names: any encoding ICU can decode, by any of
// its names or aliases, or a Windows code page number ("1251"); null for
// "auto". Throws EEncodingError naming aName for one that is not known.
const TEncoding* StatedEncoding(const std::string& aName);

// The names --list-encodings prints: each encoding ICU can decode, by its
// most common name, sorted.
std::vector<std::string> DecodableEncodingNames();

} // namespace trovane
