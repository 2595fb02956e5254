// One run of the conversion engine on arbitrary bytes, checked against what
// the reading, line and mark rules say the output must be. The fuzz targets
// call it on every input libFuzzer makes; core_tests calls it on the stored
// corpus.
//
// The first byte of an input picks the target (its value modulo 7: the six
// targets and "none"), the ANSI character set and, where that is UTF-8, the
// legacy code page of the locale, which reads a text without a mark where
// the detectors are not sure; the second the sizes of the pieces the text
// is fed in; the rest is the file's content. Every input is converted in
// each output form of kForms (outputform.h): the line ends and the mark
// take no byte of the input.
#pragma once

#include "transcode/outputform.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzcheck {

// Where the ANSI character set of an input comes from.
enum class TAnsiSet {
    Windows, // the two that matter most: windows-1252 and UTF-8 (1252, 65001)
    Locale,  // the other character sets a locale may have: EUC-JP, KOI8-R...
};

// The forms every input is converted in: each way of writing line ends,
// and each choice of mark.
inline constexpr trovane::TOutputForm kForms[] = {
    {true, trovane::TLineEnds::CRLF},
    {false, trovane::TLineEnds::LF},
    {true, trovane::TLineEnds::Keep},
    {false, trovane::TLineEnds::Keep},
};

struct TSetup {
    int target = 0;   // 0-5, or 6 for no target (the ANSI encoding)
    std::string ansi; // the ANSI character set, as a locale names it
    // Where ansi is UTF-8: the legacy code page of the locale's language.
    std::string legacy;
    int pieces = 0; // the plan of piece sizes, see PieceSize
    std::string_view text;
    trovane::TOutputForm form; // how the output is written (not read from the input)
};

TSetup ReadSetup(std::string_view aInput, TAnsiSet aSet = TAnsiSet::Windows);
// An input that gives aTarget, ANSI code page aAnsi (1252 or 65001), plan
// aPieces and aText; on 65001, aLegacy (1252, 1251, 1253 or 932) is the
// locale's legacy code page.
std::string MakeInput(int aTarget, int aAnsi, int aPieces, std::string_view aText,
                      int aLegacy = 1252);

// The size of the piece that starts at byte aAt under plan aPlan (0-255):
// fixed sizes from 1 to 4096 for most plans, irregular ones for the rest.
size_t PieceSize(int aPlan, size_t aAt);

// What one conversion gave.
struct TOutcome {
    bool refused = false;
    std::string out;
    int64_t replaced = 0; // the count of replaced characters
    // The encoding the text was read in, by ICU's name ("UTF-8",
    // "windows-1251"); empty where it was refused.
    std::string reading;
};

// What differs between two outcomes of the same conversion (refusal,
// bytes, count of replaced characters, reading), or "".
std::string CompareOutcomes(const TOutcome& aOne, const TOutcome& aOther);

// Checks one conversion's outcome against the rules for aSetup. Returns
// what was broken, or "" when nothing was.
std::string CheckOutput(const TSetup& aSetup, const TOutcome& aOutcome);

// Runs the conversion three times in each form of kForms (whole, and in
// pieces, the common pairs in one pass; in pieces again through ICU's
// converters alone), checks that all three agree and every rule the output
// must keep. Returns what was broken, or "" when nothing was.
std::string CheckTranscode(std::string_view aInput, TAnsiSet aSet = TAnsiSet::Windows);

} // namespace fuzzcheck
