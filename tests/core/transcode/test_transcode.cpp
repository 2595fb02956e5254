// The bytes a conversion writes: marks, line ends, each target's form, and
// the cases where a target lacks a character.
#include "base/errors.h"
#include "icuoracle.h"
#include "randomtext.h"
#include "run/targets.h"
#include "transcode/transcode.h"
#include "policies.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>

using namespace trovane;
using testutil::Hex;
using testutil::ToHex;

namespace {

// ANSI has no fixed meaning: it follows the code page of the row. With 65001 an empty input
// becomes EF BB BF, with 1252 it stays empty.
enum Target { ANSI, ASCII, Unicode, BigEndian, UTF8, UTF7, None };

const TEncoding* Ansi(int aCodePage)
{
    return TEncoding::GetEncoding(aCodePage);
}

// One conversion with its expected bytes. A row that leaves out the form expects the target's mark
// and CR LF after every line.
struct ByteCase {
    const char* name;
    int ansi;          // the ANSI code page of the case (65001: an English UTF-8 locale)
    const char* input; // hex
    Target target;
    const char* output; // hex
    // Counts look-alikes as well as "?": AsciiLookAlikes has seven characters outside ASCII, five
    // of which get a look-alike, and expects 7; the plain "x" among them is not counted.
    int64_t replaced;
    TOutputForm form = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ByteCase. Without it a failing test would print the struct as raw bytes.
void PrintTo(const ByteCase& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class Bytes : public testing::TestWithParam<ByteCase> {};

// Small pieces cut marks, multi-byte characters and CR LF pairs between two reads. With pieces of
// one byte, the FF FE 61 00 0D 00 0A 00 of CRLFAcrossPieces arrives in eight parts and must still
// give a single break.
TEST_P(Bytes, AreWrittenExactly)
{
    const ByteCase& c = GetParam();
    const TEncoding* ansi = Ansi(c.ansi);
    // The same output whatever the pieces the input arrives in.
    for (size_t piece : {0u, 1u, 2u, 3u, 7u}) {
        SCOPED_TRACE("piece size " + std::to_string(piece));
        // When no encoding comes back, the call below passes the ANSI one instead, which is what
        // NoTargetIsAnsi expects.
        const TEncoding* target = TargetEncoding(c.target, ansi);
        TTranscodeResult result;
        const TBytes out = TranscodeBytes(Hex(c.input), target ? target : ansi,
                                          testutil::WithoutDetection(ansi), piece, &result, c.form);
        // The expected text goes through Hex and ToHex too, so both sides are spelled alike and
        // the spacing used in the table does not matter.
        EXPECT_EQ(ToHex(out), ToHex(Hex(c.output)));
        EXPECT_EQ(result.Replaced, c.replaced);
    }
}

// Some rows fix an order of decisions. FF FE 00 00 also begins with the UTF-16 mark FF FE, so the
// longer UTF-32 mark has to win; its 00 F6 01 00 is U+1F600, written as the pair D83D DE00. In
// IllFormedOn65001IsReadAs1252 only the last byte, E9, rules out UTF-8, yet the C3 A9 at the start
// must come out as two characters, so the start cannot be written before the end has been seen. In
// UTF-7 a lone D800 becomes "+2AA", and a literal "+" becomes "+-".
const ByteCase kByteCases[] = {
    // An empty file gets just the target's mark.
    {"EmptyToUTF8", 1252, "", UTF8, "EF BB BF", 0},
    {"EmptyToUnicode", 1252, "", Unicode, "FF FE", 0},
    {"EmptyToBigEndian", 1252, "", BigEndian, "FE FF", 0},
    {"EmptyToAnsi", 1252, "", ANSI, "", 0},
    {"EmptyToAscii", 1252, "", ASCII, "", 0},
    {"EmptyToUTF7", 1252, "", UTF7, "", 0},
    {"EmptyToAnsi65001", 65001, "", ANSI, "EF BB BF", 0},
    {"OnlyAMarkHasNoLines", 1252, "EF BB BF", ANSI, "", 0},
    // Marks are replaced; the last line gains CR LF.
    {"UTF8MarkToUnicode", 1252, "EF BB BF 61 62 63", Unicode, "FF FE 61 00 62 00 63 00 0D 00 0A 00",
     0},
    {"BigEndianToUnicode", 1252, "FE FF 00 41", Unicode, "FF FE 41 00 0D 00 0A 00", 0},
    {"UnicodeToBigEndian", 1252, "FF FE 41 00", BigEndian, "FE FF 00 41 00 0D 00 0A", 0},
    {"OddLastByteIgnored", 1252, "FF FE 41 00 42", ANSI, "41 0D 0A", 0},
    {"OddLastByteIgnoredBigEndian", 1252, "FE FF 00 41 00", Unicode, "FF FE 41 00 0D 00 0A 00", 0},
    {"SecondMarkIsContent", 1252, "EF BB BF EF BB BF 41", UTF8, "EF BB BF EF BB BF 41 0D 0A", 0},
    {"UTF32LittleEndianMark", 1252, "FF FE 00 00 41 00 00 00 0A 00 00 00 00 F6 01 00", Unicode,
     "FF FE 41 00 0D 00 0A 00 3D D8 00 DE 0D 00 0A 00", 0},
    {"UTF32BigEndianMark", 1252, "00 00 FE FF 00 00 00 41", UTF8, "EF BB BF 41 0D 0A", 0},
    {"ShortMarkIsAnsi", 1252, "EF BB", UTF8, "EF BB BF C3 AF C2 BB 0D 0A", 0},
    // Well-formed UTF-8 is UTF-8 in every locale, C and POSIX too.
    {"NoMarkIsUTF8In1252Locale", 1252, "C3 A9", UTF8, "EF BB BF C3 A9 0D 0A", 0},
    {"NoMarkOn65001IsUTF8", 65001, "C3 A9", UTF8, "EF BB BF C3 A9 0D 0A", 0},
    // Not UTF-8 throughout: the whole text is Windows-1252, the last byte too.
    {"IllFormedOn65001IsReadAs1252", 65001, "C3 A9 0A 61 E9", ANSI,
     "EF BB BF C3 83 C2 A9 0D 0A 61 C3 A9 0D 0A", 0},
    {"Undefined1252BytesKeepTheirValue", 1252, "81 8D 8F 90 9D", UTF8,
     "EF BB BF C2 81 C2 8D C2 8F C2 90 C2 9D 0D 0A", 0},
    {"Undefined1252BytesRoundTrip", 1252, "81 8D 8F 90 9D", ANSI, "81 8D 8F 90 9D 0D 0A", 0},
    // Line ends.
    {"LoneLF", 1252, "61 0A 62", UTF8, "EF BB BF 61 0D 0A 62 0D 0A", 0},
    {"LFCREndsTwoLines", 1252, "61 0A 0D 62", ANSI, "61 0D 0A 0D 0A 62 0D 0A", 0},
    {"CRLFKept", 1252, "61 0D 0A 0D 0A", ANSI, "61 0D 0A 0D 0A", 0},
    {"LoneCR", 1252, "61 0D 62 0D", ANSI, "61 0D 0A 62 0D 0A", 0},
    {"CRCRLF", 1252, "61 0D 0D 0A 62", ANSI, "61 0D 0A 0D 0A 62 0D 0A", 0},
    {"OnlyCRLF", 1252, "0D 0A", ANSI, "0D 0A", 0},
    {"OnlyLF", 1252, "0A", ANSI, "0D 0A", 0},
    {"OnlyCR", 1252, "0D", ANSI, "0D 0A", 0},
    {"UnicodeLineEnds", 1252, "FF FE 61 00 0A 00 0D 00 0D 00 0A 00", UTF8,
     "EF BB BF 61 0D 0A 0D 0A 0D 0A", 0},
    {"CRLFAcrossPieces", 1252, "FF FE 61 00 0D 00 0A 00 62 00", BigEndian,
     "FE FF 00 61 00 0D 00 0A 00 62 00 0D 00 0A", 0},
    {"OtherBreaksStayInTheLine", 1252, "61 0C 0B 85 62", ANSI, "61 0C 0B 85 62 0D 0A", 0},
    {"LineSeparatorStaysInTheLine", 1252, "EF BB BF 61 E2 80 A8 C2 85 62", UTF8,
     "EF BB BF 61 E2 80 A8 C2 85 62 0D 0A", 0},
    // The controls of coloured logs, page breaks and DOS's end of file are
    // text (a NUL is not: binaryguard's tests).
    {"EscFormFeedAndSubAreText", 1252, "1B 5B 31 6D 61 0C 08 1A", UTF8,
     "EF BB BF 1B 5B 31 6D 61 0C 08 1A 0D 0A", 0},
    // Each target's own form.
    {"SupplementaryToUnicode", 1252, "EF BB BF F0 9F 98 80", Unicode,
     "FF FE 3D D8 00 DE 0D 00 0A 00", 0},
    {"SupplementaryToBigEndian", 1252, "EF BB BF F0 9F 98 80", BigEndian,
     "FE FF D8 3D DE 00 00 0D 00 0A", 0},
    {"UTF7", 1252, "EF BB BF 41 E2 89 A2 CE 91 2E", UTF7, "41 2B 49 6D 49 44 6B 51 2E 0D 0A", 0},
    {"UTF7NoMarkOnSameText", 1252, "EF BB BF 48 69", UTF7, "48 69 0D 0A", 0},
    // Unpaired surrogates: kept by UTF-16 and UTF-7, the replacement
    // character in UTF-8, counted like any character a target lacks.
    {"LoneSurrogateToUnicode", 1252, "FF FE 00 D8 41 00", Unicode, "FF FE 00 D8 41 00 0D 00 0A 00",
     0},
    {"LoneSurrogateToBigEndian", 1252, "FF FE 00 DC", BigEndian, "FE FF DC 00 00 0D 00 0A", 0},
    {"LoneSurrogateToUTF8", 1252, "FF FE 00 D8 41 00", UTF8, "EF BB BF EF BF BD 41 0D 0A", 1},
    {"LoneSurrogatesTo65001Ansi", 65001, "FE FF DC 00 D8 00", ANSI,
     "EF BB BF EF BF BD EF BF BD 0D 0A", 2},
    {"LoneSurrogateToUTF7", 1252, "FF FE 00 D8", UTF7, "2B 32 41 41 0D 0A", 0},
    {"LoneSurrogateToAscii", 1252, "FF FE 00 D8 41 00", ASCII, "3F 41 0D 0A", 1},
    // Characters the target lacks: a look-alike, else "?".
    {"AsciiLookAlikes", 1252, "EF BB BF C4 80 E2 80 9C 78 E2 80 9D E2 80 94 C3 A9 E2 82 AC D0 96",
     ASCII, "41 22 78 22 2D 65 3F 3F 0D 0A", 7},
    {"AnsiLookAlikes", 1252, "EF BB BF C4 80 C5 91 E2 82 AC D0 96", ANSI, "41 6F 80 3F 0D 0A", 3},
    {"AsciiNeverAbove7F", 1252, "80 FF E9", ASCII, "3F 79 65 0D 0A", 3},
    {"AnsiCyrillic1251", 1251, "EF BB BF D0 96 C3 A9 4C", ANSI, "C6 65 4C 0D 0A", 1},
    {"Ansi65001NothingMissing", 65001, "EF BB BF D0 96", ANSI, "EF BB BF D0 96 0D 0A", 0},
    // No target: the default (ANSI) encoding.
    {"NoTargetIsAnsi", 1252, "EF BB BF C3 A9", None, "E9 0D 0A", 0},
    // Other output forms: no mark; LF after every line; the line ends kept
    // as they stand, nothing added after the last line.
    {"NoMarkOnUTF8", 1252, "EF BB BF 61", UTF8, "61 0D 0A", 0, {false, TLineEnds::CRLF}},
    {"NoMarkOnAnsi65001", 65001, "61", ANSI, "61 0D 0A", 0, {false, TLineEnds::CRLF}},
    {"NoMarkOnUnicode", 1252, "61", Unicode, "61 00 0D 00 0A 00", 0, {false, TLineEnds::CRLF}},
    {"NoMarkOnAnEmptyText", 1252, "EF BB BF", UTF8, "", 0, {false, TLineEnds::CRLF}},
    {"LFEnds",
     1252,
     "61 0D 0A 62 0D 63 0A 0D",
     UTF8,
     "EF BB BF 61 0A 62 0A 63 0A 0A",
     0,
     {true, TLineEnds::LF}},
    {"LFEndsOnly", 1252, "0D 0A 0D 0A", Unicode, "FF FE 0A 00 0A 00", 0, {true, TLineEnds::LF}},
    {"LFEndsInBigEndian", 1252, "61 0D", BigEndian, "FE FF 00 61 00 0A", 0, {true, TLineEnds::LF}},
    {"LFEndsInUTF7", 1252, "61 0D 62", UTF7, "61 0A 62 0A", 0, {true, TLineEnds::LF}},
    {"LFEndsFromBigEndian",
     1252,
     "FE FF 00 61 00 0D 00 0A 00 0D",
     ANSI,
     "61 0A 0A",
     0,
     {true, TLineEnds::LF}},
    {"KeptEnds", 1252, "61 0A 0D 62 0D", ANSI, "61 0A 0D 62 0D", 0, {true, TLineEnds::Keep}},
    {"KeptEndsAddNothingAtTheEnd",
     1252,
     "EF BB BF 61",
     Unicode,
     "FF FE 61 00",
     0,
     {true, TLineEnds::Keep}},
    {"KeptEndsInBigEndian",
     1252,
     "FF FE 0D 00 0A 00 0A 00",
     BigEndian,
     "FE FF 00 0D 00 0A 00 0A",
     0,
     {true, TLineEnds::Keep}},
    {"KeptEndsInUTF7", 1252, "0A 0D 2B", UTF7, "0A 0D 2B 2D", 0, {true, TLineEnds::Keep}},
    {"KeptEndsWithoutAMark", 65001, "EF BB BF 0D 61", ANSI, "0D 61", 0, {false, TLineEnds::Keep}},
    {"KeptEndsAndALookAlike", 1252, "E9 0D", ASCII, "65 0D", 1, {true, TLineEnds::Keep}},
};

// GoogleTest builds the test's name from this, so each row's name must be unique and made of
// letters and digits.
std::string CaseName(const testing::TestParamInfo<ByteCase>& aInfo)
{
    return aInfo.param.name;
}

// Every row becomes a test of its own, such as Table/Bytes.AreWrittenExactly/LoneLF, which a
// filter can pick out.
INSTANTIATE_TEST_SUITE_P(Table, Bytes, testing::ValuesIn(kByteCases), CaseName);

// The mark settles the encoding, so bad bytes do not make the text fall back to the ANSI code page
// as they do in unmarked text. TranscodeBytes reports the refusal by throwing; Transcode hands it
// back as a value, which the Refusals test checks.
TEST(StrictUTF8, IllFormedContentIsRefusedWholeWhereverItStands)
{
    const char* cases[] = {
        "EF BB BF 61 FF",       // a byte that never starts a character
        "EF BB BF 61 C3",       // cut short at the end
        "EF BB BF ED A0 80",    // an encoded surrogate
        "EF BB BF C0 80",       // overlong
        "EF BB BF F4 90 80 80", // beyond U+10FFFF
        "EF BB BF 61 0A 80 62", // a lone continuation byte
    };
    const TEncoding* ansi = Ansi(1252);
    for (const char* input : cases) {
        // Cut input must fail in the same way. The C3 that ends the second case is wrong only
        // because nothing follows it, so it can be refused no earlier than the end of the input.
        for (size_t piece : {0u, 1u, 2u}) {
            SCOPED_TRACE(std::string(input) + " piece " + std::to_string(piece));
            EXPECT_THROW(TranscodeBytes(Hex(input), TEncoding::UTF8(), ansi, piece),
                         EEncodingError);
        }
    }
}

// What is not converted is told as a value, the sink's bytes left for the
// caller to drop: never as a throw out of the pipeline.
TEST(Refusals, AreToldAsValues)
{
    // A null stated encoding leaves the choice to the content, with Windows-1252 as the ANSI
    // encoding. The reason is only the beginning of the expected message.
    struct Case {
        const char* input; // hex
        const TEncoding* stated;
        // Separates the two kinds of refusal: content that is not text at all, and text that is
        // ill-formed in the encoding its mark or the caller gives.
        bool binary;
        const char* reason;
    } cases[] = {
        {"89 50 4E 47 0D 0A 1A 0A 00 00", nullptr, true, "binary file (PNG image)"},
        {"61 62 00 63 0A", nullptr, true, "binary file ("},
        {"EF BB BF 61 0A FF", nullptr, false, "not valid UTF-8"},
        {"61 0A C3", TEncoding::UTF8(), false, "not valid UTF-8"},
    };
    for (const Case& c : cases) {
        for (size_t piece : {0u, 1u}) {
            SCOPED_TRACE(std::string(c.input) + " piece " + std::to_string(piece));
            // The bytes are kept in a named local declared before the source, so they outlive it.
            const std::string input = Hex(c.input);
            TMemorySource source(input, piece);
            // The sink drops everything, because only the result is examined. Bytes that reach it
            // before a refusal have no bearing on the test.
            struct : TByteSink {
                void Write(std::string_view) override {}
                void Discard() override {}
            } sink;
            // Stating the encoding changes the outcome: 61 0A C3 has no mark and is not
            // well-formed UTF-8, so without a statement it would be read as Windows-1252. Stated
            // as UTF-8, it is refused for the unfinished C3.
            const TSourcePolicy policy =
                c.stated ? testutil::ReadIn(c.stated) : testutil::WithoutDetection(Ansi(1252));
            TTranscodeResult result;
            ASSERT_NO_THROW(result = Transcode(source, sink, TEncoding::Unicode(), policy));
            // This has to be an ASSERT: the checks below dereference the refusal, so the test must
            // stop here if there is none.
            ASSERT_TRUE(result.Refused.has_value());
            EXPECT_EQ(result.Refused->Binary, c.binary);
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. "binary file (" therefore accepts whatever explanation follows the
            // bracket.
            EXPECT_EQ(result.Refused->Reason.rfind(c.reason, 0), 0u) << result.Refused->Reason;
        }
    }
}

// ---------------------------------------------------------------------------
// Random texts: the Unicode targets must give back exactly the lines that
// went in, as ICU reads the output, and in whatever pieces the input came.

TEST(RandomText, UnicodeTargetsGiveBackTheLines)
{
    struct Source {
        const char* charset;
        const char* mark;
        // Limits the random text to characters Windows-1252 has. Otherwise the oracle could not
        // encode it and the ASSERT on its result would end the test.
        bool only1252;
    };
    const Source sources[] = {{"UTF-8", "\xEF\xBB\xBF", false},
                              {"UTF-16LE", "\xFF\xFE", false},
                              {"UTF-16BE", "\xFE\xFF", false},
                              {"windows-1252", "", true}};
    struct Output {
        Target target;
        const char* charset;
        const char* mark;
    };
    // UTF-7 is written without a mark, so its mark check below compares two empty strings and the
    // whole output is decoded.
    const Output outputs[] = {{UTF8, "UTF-8", "\xEF\xBB\xBF"},
                              {Unicode, "UTF-16LE", "\xFF\xFE"},
                              {BigEndian, "UTF-16BE", "\xFE\xFF"},
                              {UTF7, "UTF-7", ""}};
    const TEncoding* ansi = Ansi(1252);
    // The fixed seed starts every run from the same sequence, so the round named in a failure can
    // be reached again.
    std::mt19937 random(20261215);
    for (int round = 0; round < 300; ++round) {
        // The sources take turns, 75 rounds each: round 0 is UTF-8, round 1 UTF-16LE, and round 4
        // is UTF-8 again.
        const Source& source = sources[static_cast<size_t>(round) % std::size(sources)];
        const randomtext::TRandomLines text = randomtext::RandomLines(random, source.only1252);
        // The last line gets CR LF too, whether or not the source text ended with a break, because
        // the default form ends every line.
        std::u16string expected;
        for (const auto& line : text.lines)
            expected += line + u"\r\n";
        const std::optional<std::string> encoded = oracle::Encode(source.charset, text.text);
        ASSERT_TRUE(encoded) << source.charset;
        // ICU writes no mark for the charsets named here, so it is put in front by hand.
        // Windows-1252 has none and is recognised by its content.
        const std::string input = source.mark + *encoded;
        for (const Output& output : outputs) {
            SCOPED_TRACE(std::string(source.charset) + " -> " + output.charset + " round " +
                         std::to_string(round));
            const std::string whole =
                TranscodeBytes(input, TargetEncoding(output.target, ansi), ansi);
            const std::string mark(output.mark);
            // Has to pass before the next line runs: it proves the output is at least as long as
            // the mark, so taking the rest cannot go out of range.
            ASSERT_EQ(whole.substr(0, mark.size()), mark);
            // Decode gives an optional, so output that ICU cannot read fails here just as wrong
            // text does.
            EXPECT_EQ(oracle::Decode(output.charset, whole.substr(mark.size())), expected);
            // The odd sizes split UTF-16 units in half, while 64 delivers many characters at once.
            // All must match the output made with the default piece size byte for byte.
            for (size_t piece : {1u, 2u, 3u, 7u, 64u})
                ASSERT_EQ(TranscodeBytes(input, TargetEncoding(output.target, ansi), ansi, piece),
                          whole)
                    << "piece size " << piece;
        }
        // ASCII loses characters, so the lines cannot be compared; only the range of the bytes is
        // checked.
        const std::string ascii = TranscodeBytes(input, TEncoding::ASCII(), ansi, 5);
        // Where char is signed, a byte such as E9 is negative and would pass as less than 0x80
        // without the cast.
        for (const char c : ascii)
            ASSERT_LT(static_cast<unsigned char>(c), 0x80);
    }
}

} // namespace
