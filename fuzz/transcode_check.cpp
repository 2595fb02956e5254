#include "run/targets.h"
#include "transcode_check.h"

#include "transcode/binaryguard.h"
#include "base/errors.h"
#include "icuoracle.h"
#include "transcode/transcode.h"
#include "base/testcontrol.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

namespace fuzzcheck {

using trovane::TBytes;
using trovane::TEncoding;
using trovane::TLineEnds;
using trovane::TOutputForm;
using trovane::TText;

namespace {

constexpr int kTargets = 7; // the six, and none

// The legacy code pages a UTF-8 locale's language may name: single-byte with
// every byte assigned, single-byte with a gap, and multi-byte.
struct TLegacy {
    int codePage;
    const char* charset;
};
constexpr TLegacy kLegacy[] = {
    {1252, "windows-1252"}, {1251, "windows-1251"}, {1253, "windows-1253"}, {932, "windows-932"}};

// ---------------------------------------------------------------------------
// What the text must become, worked out with ICU's converters (the oracle)
// and the rules written out again here, not with the engine's own decoders
// and line code.

using oracle::TBadBytes;

// CR LF, a lone CR and a lone LF each end a line; LF CR ends two. A break
// at the very end adds no empty line.
std::vector<TText> Lines(const TText& aText)
{
    std::vector<TText> lines;
    TText line;
    bool open = false;
    for (size_t i = 0; i < aText.size(); ++i) {
        const char16_t c = aText[i];
        if (c == u'\r' || c == u'\n') {
            lines.push_back(line);
            line.clear();
            open = false;
            if (c == u'\r' && i + 1 < aText.size() && aText[i + 1] == u'\n')
                ++i;
        } else {
            line += c;
            open = true;
        }
    }
    if (open)
        lines.push_back(line);
    return lines;
}

TText Joined(const std::vector<TText>& aLines, std::u16string_view aBreak = u"\r\n")
{
    TText text;
    for (const TText& line : aLines)
        text += line + TText(aBreak);
    return text;
}

// The text as the form writes its lines: each followed by CR LF or by LF,
// or as it stands.
TText InForm(const TText& aText, TLineEnds aLineEnds)
{
    switch (aLineEnds) {
    case TLineEnds::CRLF: return Joined(Lines(aText), u"\r\n");
    case TLineEnds::LF: return Joined(Lines(aText), u"\n");
    case TLineEnds::Keep: return aText;
    }
    return aText;
}

// The CRs and LFs of a text, in order.
TText LineEndUnits(const TText& aText)
{
    TText units;
    for (const char16_t c : aText)
        if (c == u'\r' || c == u'\n')
            units += c;
    return units;
}

std::string FormName(const TOutputForm& aForm)
{
    const char* ends = aForm.LineEnds == TLineEnds::CRLF ? "CR LF"
                       : aForm.LineEnds == TLineEnds::LF ? "LF"
                                                         : "kept line ends";
    return std::string(ends) + (aForm.Mark ? ", mark" : ", no mark");
}

// The text with each unpaired surrogate replaced by U+FFFD, as UTF-8 has it.
TText WithoutUnpairedSurrogates(const TText& aText)
{
    TText text;
    for (size_t i = 0; i < aText.size(); ++i) {
        const char16_t c = aText[i];
        if (U16_IS_LEAD(c) && i + 1 < aText.size() && U16_IS_TRAIL(aText[i + 1])) {
            text += c;
            text += aText[++i];
        } else {
            text += U16_IS_SURROGATE(c) ? u'\uFFFD' : c;
        }
    }
    return text;
}

// ---------------------------------------------------------------------------

std::string Hex(std::string_view aBytes, size_t aFrom = 0)
{
    std::string text;
    char piece[8];
    const size_t end = std::min(aBytes.size(), aFrom + 48);
    for (size_t i = aFrom; i < end; ++i) {
        std::snprintf(piece, sizeof piece, "%02X ", static_cast<unsigned char>(aBytes[i]));
        text += piece;
    }
    if (end < aBytes.size())
        text += "...";
    return text;
}

std::string Units(const TText& aText, size_t aFrom = 0)
{
    std::string text;
    char piece[8];
    const size_t end = std::min(aText.size(), aFrom + 24);
    for (size_t i = aFrom; i < end; ++i) {
        std::snprintf(piece, sizeof piece, "%04X ", static_cast<unsigned>(aText[i]));
        text += piece;
    }
    if (end < aText.size())
        text += "...";
    return text;
}

template <typename String>
size_t FirstDifference(const String& aOne, const String& aOther)
{
    return static_cast<size_t>(
        std::mismatch(aOne.begin(), aOne.end(), aOther.begin(), aOther.end()).first - aOne.begin());
}

std::string TextDiffers(const char* aWhat, const TText& aGot, const TText& aExpected)
{
    const size_t at = FirstDifference(aGot, aExpected);
    return std::string(aWhat) + " differs at unit " + std::to_string(at) + ": got " +
           Units(aGot, at) + " expected " + Units(aExpected, at);
}

// The text handed out in the pieces of a plan (aPlan < 0: whole).
class TPlannedSource final : public trovane::TByteSource {
public:
    TPlannedSource(std::string_view aText, int aPlan) : fText(aText), fPlan(aPlan) {}
    size_t Read(char* aBuffer, size_t aSize) override
    {
        size_t size = std::min(aSize, fText.size() - fAt);
        if (fPlan >= 0)
            size = std::min(size, PieceSize(fPlan, fAt));
        std::copy_n(fText.data() + fAt, size, aBuffer);
        fAt += size;
        return size;
    }
    void Rewind() override { fAt = 0; }

private:
    std::string_view fText;
    int fPlan;
    size_t fAt = 0;
};

class TStringSink final : public trovane::TByteSink {
public:
    void Write(std::string_view aBytes) override { out.append(aBytes); }
    void Discard() override { out.clear(); }
    std::string out;
};

// Turns the one-pass conversion off for the life of the object, so that
// every pair goes through ICU's converters.
class TIcuOnly {
public:
    TIcuOnly() { trovane::TestControl().SetOnePassConversion(false); }
    ~TIcuOnly() { trovane::TestControl().SetOnePassConversion(true); }
    TIcuOnly(const TIcuOnly&) = delete;
    TIcuOnly& operator=(const TIcuOnly&) = delete;
};

TOutcome Run(std::string_view aText, const TEncoding* aTarget,
             const trovane::TSourcePolicy& aPolicy, int aPlan, TOutputForm aForm)
{
    TOutcome run;
    TPlannedSource source(aText, aPlan);
    TStringSink sink;
    const trovane::TTranscodeResult result =
        trovane::Transcode(source, sink, aTarget, aPolicy, aForm);
    if (result.Refused) {
        run.refused = true;
        return run;
    }
    run.out = std::move(sink.out);
    run.replaced = result.Replaced;
    run.reading = result.Reading.Encoding->Name();
    return run;
}

struct TTarget {
    // Legacy: "ANSI" other than UTF-8, and "ASCII"; these lack characters.
    enum Kind { Legacy, UTF16LE, UTF16BE, UTF8, UTF7 } kind;
    std::string charset; // as ICU knows it
    std::string_view preamble;
    std::string_view lineBreak; // CR LF in the target
};

TTarget TargetOf(int aTarget, const std::string& aAnsi)
{
    using namespace std::string_view_literals;
    if (aTarget == 0 || aTarget >= 6)
        return aAnsi == "UTF-8" ? TTarget{TTarget::UTF8, "UTF-8", "\xEF\xBB\xBF", "\r\n"}
                                : TTarget{TTarget::Legacy, aAnsi, "", "\r\n"};
    switch (aTarget) {
    case 1: return {TTarget::Legacy, "US-ASCII", "", "\r\n"};
    case 2: return {TTarget::UTF16LE, "UTF-16LE", "\xFF\xFE", "\r\0\n\0"sv};
    case 3: return {TTarget::UTF16BE, "UTF-16BE", "\xFE\xFF", "\0\r\0\n"sv};
    case 4: return {TTarget::UTF8, "UTF-8", "\xEF\xBB\xBF", "\r\n"};
    default: return {TTarget::UTF7, "UTF-7", "", "\r\n"};
    }
}

// The same as the form writes it: the mark or none; lines ended by CR LF,
// by LF (the second of its two units), or by nothing the output must end
// with.
TTarget TargetOf(int aTarget, const std::string& aAnsi, const TOutputForm& aForm)
{
    TTarget target = TargetOf(aTarget, aAnsi);
    if (!aForm.Mark)
        target.preamble = {};
    if (aForm.LineEnds == TLineEnds::LF)
        target.lineBreak = target.lineBreak.substr(target.lineBreak.size() / 2);
    else if (aForm.LineEnds == TLineEnds::Keep)
        target.lineBreak = {};
    return target;
}

struct TExpected {
    std::optional<TText> text; // nullopt: the source must be refused
    std::string why;           // why, or why a reading is wrong
};

bool StartsWith(std::string_view aText, std::string_view aPrefix)
{
    return aText.substr(0, aPrefix.size()) == aPrefix;
}

// What the reading the engine told (aReading, ICU's name; empty where it
// refused) must make of the source: the mark tells the encoding (UTF-16
// drops an odd last byte); without one, a text that is binary must be
// refused, well-formed UTF-8 must be read as UTF-8 (or, 7-bit text with
// escapes, in the ISO-2022 form a detector names), and any other reading
// must decode the whole text without a substitute. The expected text is
// then the text's lines, each followed by CR LF (or as aLineEnds says); a
// text holding a control character no text holds must be refused.
TExpected ExpectedText(std::string_view aText, const std::string& aReading, TLineEnds aLineEnds)
{
    using namespace std::string_view_literals;
    std::optional<TText> text;
    std::string mark;
    if (StartsWith(aText, "\xEF\xBB\xBF")) {
        mark = "UTF-8";
        text = oracle::Decode("UTF-8", aText.substr(3), TBadBytes::Stop);
    } else if (StartsWith(aText, "\xFF\xFE\0\0"sv) || StartsWith(aText, "\0\0\xFE\xFF"sv)) {
        mark = aText[0] == '\xFF' ? "UTF-32LE" : "UTF-32BE";
        text = oracle::Decode(mark.c_str(), aText.substr(4), TBadBytes::Stop);
    } else if (StartsWith(aText, "\xFF\xFE") || StartsWith(aText, "\xFE\xFF")) {
        mark = aText[0] == '\xFF' ? "UTF-16LE" : "UTF-16BE";
        std::string_view body = aText.substr(2);
        body = body.substr(0, body.size() & ~size_t(1));
        text = oracle::Decode(mark.c_str(), body, TBadBytes::KeepSurrogates);
        // It cannot fail; if ICU says otherwise, the checks themselves are wrong.
        if (!text)
            throw std::logic_error("ICU cannot read UTF-16");
    } else {
        if (!trovane::BinarySignature(aText).empty() ||
            trovane::FirstBinaryControl(aText.data(), aText.size()) < aText.size())
            return {std::nullopt, "a binary file"};
        const std::optional<TText> utf8 = oracle::Decode("UTF-8", aText, TBadBytes::Stop);
        const bool iso2022 = aReading.rfind("ISO_2022", 0) == 0;
        if (utf8 && !iso2022) {
            if (aReading.empty())
                return {TText(), "well-formed UTF-8 refused"};
            if (aReading != "UTF-8")
                return {TText(), "well-formed UTF-8 read as " + aReading};
            text = utf8;
        } else {
            if (aReading.empty())
                return {}; // no reading the engine knows decodes it
            if (aReading == "UTF-8")
                return {TText(), "a text that is not UTF-8 read as UTF-8"};
            if (iso2022 && !utf8)
                return {TText(), "a text with 8-bit bytes read as " + aReading};
            text = oracle::Decode(aReading.c_str(), aText, TBadBytes::Stop);
            if (!text)
                return {TText(), "read as " + aReading + ", which cannot decode it"};
        }
    }
    if (!mark.empty() && !aReading.empty() && aReading != mark)
        return {TText(), "a text with the mark of " + mark + " read as " + aReading};
    if (!text)
        return {};
    for (const char16_t unit : *text)
        if (trovane::IsBinaryControl(unit))
            return {std::nullopt, "a text holding a control character no text holds"};
    return {InForm(*text, aLineEnds), {}};
}

// Unpaired surrogates, which UTF-8 cannot hold.
int64_t UnpairedSurrogates(const TText& aText)
{
    int64_t count = 0;
    for (size_t i = 0; i < aText.size(); ++i) {
        if (U16_IS_LEAD(aText[i]) && i + 1 < aText.size() && U16_IS_TRAIL(aText[i + 1]))
            ++i;
        else
            count += U16_IS_SURROGATE(aText[i]);
    }
    return count;
}

// "ANSI" and "ASCII" replace what they lack, so only the lines made of
// characters they hold exactly must come back unchanged; every character
// they lack counts once among the replaced. The line ends are the form's:
// each line followed by aLineEnds, or every CR and LF of the text kept.
std::string CheckLegacy(const TTarget& aTarget, std::string_view aBody, const TText& aExpected,
                        int64_t aReplaced, TLineEnds aLineEnds)
{
    const char* charset = aTarget.charset.c_str();
    if (aTarget.charset == "US-ASCII") {
        for (size_t i = 0; i < aBody.size(); ++i)
            if (static_cast<unsigned char>(aBody[i]) > 0x7F)
                return "ASCII wrote a byte above 7F at " + std::to_string(i) + ": " + Hex(aBody, i);
    }
    const std::optional<TText> got = oracle::Decode(charset, aBody, TBadBytes::Stop);
    if (!got)
        return "the output is not " + aTarget.charset + ": " + Hex(aBody);
    const std::vector<TText> gotLines = Lines(*got);
    const std::vector<TText> expectedLines = Lines(aExpected);
    if (aLineEnds == TLineEnds::Keep
            ? LineEndUnits(*got) != LineEndUnits(aExpected)
            : Joined(gotLines, aLineEnds == TLineEnds::LF ? u"\n" : u"\r\n") != *got)
        return "line ends other than the form's in the output: " + Units(*got);
    if (gotLines.size() != expectedLines.size())
        return std::to_string(gotLines.size()) + " lines written, " +
               std::to_string(expectedLines.size()) + " expected";
    for (size_t i = 0; i < expectedLines.size(); ++i) {
        const std::optional<std::string> exactly = oracle::Encode(charset, expectedLines[i]);
        if (exactly && oracle::Decode(charset, *exactly, TBadBytes::Stop) == expectedLines[i] &&
            gotLines[i] != expectedLines[i])
            return TextDiffers(("line " + std::to_string(i)).c_str(), gotLines[i],
                               expectedLines[i]);
    }
    int64_t lacking = 0;
    oracle::EncodeCountingLacking(charset, aExpected, lacking);
    if (lacking != aReplaced)
        return std::to_string(aReplaced) + " characters counted as replaced, " +
               std::to_string(lacking) + " lacking in " + aTarget.charset;
    return {};
}

const TEncoding* Encoding(const std::string& aCharset)
{
    static std::unordered_map<std::string, const TEncoding*> known;
    const TEncoding*& encoding = known[aCharset];
    if (!encoding)
        encoding = TEncoding::GetEncoding(aCharset);
    return encoding;
}

std::string Check(const TSetup& aSetup)
{
    // As TEncoding::Ansi() would find it for a locale of this character set.
    const TEncoding* ansi = Encoding(aSetup.ansi);
    trovane::TSourcePolicy noMark;
    noMark.LocalePage = aSetup.legacy.empty() ? ansi : Encoding(aSetup.legacy);
    const TEncoding* target = trovane::TargetEncoding(aSetup.target, ansi);
    if (!target)
        target = ansi;

    const TOutcome whole = Run(aSetup.text, target, noMark, -1, aSetup.form);
    const TOutcome pieces = Run(aSetup.text, target, noMark, aSetup.pieces, aSetup.form);
    if (whole.refused != pieces.refused)
        return std::string("refused ") +
               (whole.refused ? "whole but not in pieces" : "in pieces but not whole");
    if (whole.out != pieces.out) {
        const size_t at = FirstDifference(whole.out, pieces.out);
        return "the pieces change the output at byte " + std::to_string(at) + ": whole " +
               Hex(whole.out, at) + " pieces " + Hex(pieces.out, at);
    }
    if (!whole.refused && whole.replaced != pieces.replaced)
        return "the pieces change the count of replaced characters: " +
               std::to_string(whole.replaced) + " whole, " + std::to_string(pieces.replaced);
    if (whole.reading != pieces.reading)
        return "the pieces change the reading: " + whole.reading + " whole, " + pieces.reading;

    // The one-pass conversion of the common pairs against ICU's path.
    TOutcome icu;
    {
        const TIcuOnly icuOnly;
        icu = Run(aSetup.text, target, noMark, aSetup.pieces, aSetup.form);
    }
    if (const std::string differs = CompareOutcomes(whole, icu); !differs.empty())
        return "one pass and ICU differ: " + differs;

    return CheckOutput(aSetup, whole);
}

} // namespace

std::string CompareOutcomes(const TOutcome& aOne, const TOutcome& aOther)
{
    if (aOne.refused != aOther.refused)
        return aOne.refused ? "refused by the first only" : "refused by the second only";
    if (aOne.refused)
        return {};
    if (aOne.out != aOther.out) {
        const size_t at = FirstDifference(aOne.out, aOther.out);
        return "the output differs at byte " + std::to_string(at) + ": " + Hex(aOne.out, at) +
               "against " + Hex(aOther.out, at);
    }
    if (aOne.replaced != aOther.replaced)
        return "the count of replaced characters differs: " + std::to_string(aOne.replaced) +
               " against " + std::to_string(aOther.replaced);
    if (aOne.reading != aOther.reading)
        return "the reading differs: " + aOne.reading + " against " + aOther.reading;
    return {};
}

std::string CheckOutput(const TSetup& aSetup, const TOutcome& aOutcome)
{
    const TExpected reading = ExpectedText(aSetup.text, aOutcome.reading, aSetup.form.LineEnds);
    if (!reading.why.empty() && reading.text)
        return reading.why;
    if (!reading.text != aOutcome.refused)
        return aOutcome.refused
                   ? "refused a text that can be read"
                   : "converted " + (reading.why.empty() ? "a text that cannot be read without "
                                                           "substitutes"
                                                         : reading.why);
    if (aOutcome.refused)
        return {};
    const std::optional<TText>& expected = reading.text;
    const int64_t replaced = aOutcome.replaced;

    const TTarget form = TargetOf(aSetup.target, aSetup.ansi, aSetup.form);
    const std::string_view out = aOutcome.out;
    if (out.substr(0, form.preamble.size()) != form.preamble)
        return "the output does not begin with the target's mark: " + Hex(out);
    const std::string_view body = out.substr(form.preamble.size());
    if (body.empty() != expected->empty())
        return body.empty() ? "lines were lost" : "text written where there are no lines";
    if (!body.empty() && (body.size() < form.lineBreak.size() ||
                          body.substr(body.size() - form.lineBreak.size()) != form.lineBreak))
        return "the output does not end with the form's line end: " +
               Hex(body, body.size() - std::min<size_t>(body.size(), 16));

    switch (form.kind) {
    case TTarget::UTF16LE:
    case TTarget::UTF16BE: {
        const std::optional<TText> got =
            oracle::Decode(form.charset.c_str(), body, TBadBytes::KeepSurrogates);
        if (!got)
            return "the output is not " + form.charset + ": " + Hex(body);
        if (*got != *expected)
            return TextDiffers(form.charset.c_str(), *got, *expected);
        if (replaced != 0)
            return std::to_string(replaced) + " characters counted as replaced in UTF-16";
        return {};
    }
    case TTarget::UTF8:
    case TTarget::UTF7: {
        const std::optional<TText> got =
            oracle::Decode(form.charset.c_str(), body, TBadBytes::Stop);
        if (!got)
            return "the output is not " + form.charset + ": " + Hex(body);
        // UTF-7 carries UTF-16 code units, unpaired ones too; UTF-8 cannot.
        const TText want =
            form.kind == TTarget::UTF8 ? WithoutUnpairedSurrogates(*expected) : *expected;
        if (*got != want)
            return TextDiffers(form.charset.c_str(), *got, want);
        const int64_t lacking = form.kind == TTarget::UTF8 ? UnpairedSurrogates(*expected) : 0;
        if (replaced != lacking)
            return std::to_string(replaced) + " characters counted as replaced, " +
                   std::to_string(lacking) + " unpaired surrogates in " + form.charset;
        return {};
    }
    case TTarget::Legacy: return CheckLegacy(form, body, *expected, replaced, aSetup.form.LineEnds);
    }
    return {};
}

TSetup ReadSetup(std::string_view aInput, TAnsiSet aSet)
{
    // The character sets of the system's locales (/usr/share/i18n/SUPPORTED)
    // that the converter library knows, by the names the locales give them.
    static const char* const kLocale[] = {"EUC-JP",     "SJIS",    "EUC-KR", "GB2312",
                                          "GBK",        "GB18030", "BIG5",   "BIG5-HKSCS",
                                          "EUC-TW",     "KOI8-R",  "KOI8-U", "ISO-8859-15",
                                          "ISO-8859-8", "CP1251",  "CP1255", "TIS-620"};
    TSetup setup;
    const unsigned first = aInput.empty() ? 0 : static_cast<unsigned char>(aInput[0]);
    setup.target = static_cast<int>(first % kTargets);
    if (aSet == TAnsiSet::Windows) {
        setup.ansi = (first / kTargets) % 2 ? "UTF-8" : "windows-1252";
        if (setup.ansi == "UTF-8")
            setup.legacy = kLegacy[(first / (2 * kTargets)) % std::size(kLegacy)].charset;
    } else {
        setup.ansi = kLocale[(first / kTargets) % std::size(kLocale)];
    }
    setup.pieces = aInput.size() > 1 ? static_cast<unsigned char>(aInput[1]) : 0;
    setup.text = aInput.substr(std::min<size_t>(aInput.size(), 2));
    return setup;
}

std::string MakeInput(int aTarget, int aAnsi, int aPieces, std::string_view aText, int aLegacy)
{
    int legacy = 0;
    while (legacy + 1 < static_cast<int>(std::size(kLegacy)) && kLegacy[legacy].codePage != aLegacy)
        ++legacy;
    std::string input;
    input += static_cast<char>(aTarget + (aAnsi == 65001 ? kTargets : 0) + 2 * kTargets * legacy);
    input += static_cast<char>(aPieces);
    input += aText;
    return input;
}

size_t PieceSize(int aPlan, size_t aAt)
{
    static const size_t kFixed[] = {1, 2, 3, 4, 5, 6, 7, 8, 13, 64, 255, 4096};
    constexpr int kFixedPlans = 0xC0;
    if (aPlan < kFixedPlans)
        return kFixed[static_cast<size_t>(aPlan) % std::size(kFixed)];
    // Irregular: from 1 up to a limit the plan sets, told by the position.
    uint64_t x = (aAt + 1) * UINT64_C(0x9E3779B97F4A7C15) ^ static_cast<uint64_t>(aPlan);
    x ^= x >> 31;
    x *= 0xBF58476D1CE4E5B9ull;
    x ^= x >> 29;
    return 1 + x % (1 + static_cast<uint64_t>(aPlan - kFixedPlans) * 3);
}

std::string CheckTranscode(std::string_view aInput, TAnsiSet aSet)
{
    TSetup setup = ReadSetup(aInput, aSet);
    for (const TOutputForm& form : kForms) {
        setup.form = form;
        if (const std::string broken = Check(setup); !broken.empty())
            return FormName(form) + ": " + broken;
    }
    return {};
}

} // namespace fuzzcheck
