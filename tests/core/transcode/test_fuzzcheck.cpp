// The fuzz target's checks (fuzz/transcode_check.h): the stored corpus runs
// through them on every build, and they must catch a wrong output when they
// see one, or fuzzing would prove nothing.
#include "transcode_check.h"
#include "transcode/transcode.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace trovane;
using testutil::Hex;

namespace {

// Tests the checker that the fuzz targets use, from both sides. The stored inputs must go through
// CheckTranscode without complaint, and inputs built by MakeInput must come back unchanged from
// ReadSetup. A table of deliberately wrong outputs then goes to CheckOutput, which has to object
// to each of them. Both checks return a text: empty means the rules were kept, anything else is
// the complaint.
TEST(FuzzCorpus, EveryStoredInputKeepsTheRules)
{
    const struct {
        const char* target;
        fuzzcheck::TAnsiSet ansi;
    } targets[] = {{"transcode", fuzzcheck::TAnsiSet::Windows},
                   {"transcode_locale", fuzzcheck::TAnsiSet::Locale}};
    // Each target has a corpus directory of its own name and is run with its own way of choosing
    // the ANSI encoding.
    for (const auto& target : targets) {
        size_t inputs = 0;
        for (const auto& entry : std::filesystem::directory_iterator(
                 std::string(TROVANE_FUZZ_CORPUS) + "/" + target.target)) {
            if (!entry.is_regular_file())
                continue;
            ++inputs;
            const std::string input = testutil::ReadFile(entry.path());
            EXPECT_EQ(fuzzcheck::CheckTranscode(input, target.ansi), "")
                << target.target << "/" << entry.path().filename().string();
        }
        // An empty directory would pass the loop without checking anything, so a minimum number of
        // inputs is required.
        EXPECT_GE(inputs, 10u) << target.target;
    }
}

TEST(FuzzCheck, SetupRoundTripsAndPiecesStayInRange)
{
    // Target 6 stands for no target and has to survive the trip like the six real ones.
    for (int target = 0; target <= 6; ++target) {
        for (int ansi : {1252, 65001}) {
            const std::string input = fuzzcheck::MakeInput(target, ansi, 200, "text", 932);
            const fuzzcheck::TSetup setup = fuzzcheck::ReadSetup(input);
            EXPECT_EQ(setup.target, target);
            EXPECT_EQ(setup.ansi, ansi == 1252 ? "windows-1252" : "UTF-8");
            // The legacy page matters only beside 65001: the 932 passed in is dropped with 1252
            // and comes back as windows-932 with UTF-8.
            EXPECT_EQ(setup.legacy, ansi == 1252 ? "" : "windows-932");
            EXPECT_EQ(setup.pieces, 200);
            EXPECT_EQ(setup.text, "text");
        }
    }
    // Tries each of the 256 plans at the start, in the middle and near the end of a 4096-byte
    // block. The lower bound matters as much as the upper: a piece of no bytes would not move
    // through the source.
    for (int plan = 0; plan < 256; ++plan)
        for (size_t at : {0u, 1u, 2u, 1000u, 4095u})
            EXPECT_TRUE(fuzzcheck::PieceSize(plan, at) >= 1 &&
                        fuzzcheck::PieceSize(plan, at) <= 4096);
}

// One input and an output that is wrong for it. The rows below fill the fields by position, so a
// new field belongs at the end, with a default.
struct WrongOutput {
    const char* name;
    int target; // 6: none
    int ansi;
    const char* source; // hex
    bool refused;
    const char* output; // hex
    int64_t replaced;
    const char* reading; // what the engine is said to have read the text in
    // Rows that go on to state a form must write this one out too, even where it is just the
    // default.
    int legacy = 1252;   // on 65001: the locale's legacy page
    // The mark comes first, then the line ends: {false, TLineEnds::LF} asks for no mark and LF.
    // Rows that leave it out are judged by the default form, under which a missing mark or a lone
    // LF is wrong.
    TOutputForm form = {};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WrongOutput. Without it a failure would print the raw bytes of the struct.
void PrintTo(const WrongOutput& aCase, std::ostream* aOut)
{
    *aOut << aCase.name;
}

class FuzzCheckCatches : public testing::TestWithParam<WrongOutput> {};

TEST_P(FuzzCheckCatches, AWrongOutput)
{
    const WrongOutput& c = GetParam();
    const std::string input = fuzzcheck::MakeInput(c.target, c.ansi, 0, Hex(c.source), c.legacy);
    fuzzcheck::TSetup setup = fuzzcheck::ReadSetup(input);
    // MakeInput takes no output form, so it is set once the setup has been read. CheckTranscode
    // gets only the input, and so the row's form reaches CheckOutput alone.
    setup.form = c.form;
    // What the engine writes passes...
    EXPECT_EQ(fuzzcheck::CheckTranscode(input), "");
    // ...and this does not.
    EXPECT_NE(fuzzcheck::CheckOutput(setup, {c.refused, Hex(c.output), c.replaced, c.reading}), "");
}

// Most rows break a single rule, which the name tells. LoneLF: 61 0A 62 written as ASCII should be
// 61 0D 0A 62 0D 0A, but the row leaves the first 0A bare. ReplacedCountedTwice: D0 96 is one
// character, written as one 3F, yet the row claims two replacements. LineEndsSwappedUnderKeep: the
// source has 0A 0D, and the output turns them round. The source must be one the engine handles
// properly, because its real output is checked first.
const WrongOutput kWrongOutputs[] = {
    {"LoneLF", 1, 1252, "61 0A 62", false, "61 0A 62 0D 0A", 0, "UTF-8"},
    {"LastLineWithoutCRLF", 0, 1252, "61 0A 62", false, "61 0D 0A 62", 0, "UTF-8"},
    {"LinesMerged", 0, 1252, "61 0A 62", false, "61 62 0D 0A", 0, "UTF-8"},
    {"EmptyLineLost", 4, 1252, "61 0A 0D 62", false, "EF BB BF 61 0D 0A 62 0D 0A", 0, "UTF-8"},
    {"AsciiAbove7F", 1, 1252, "E9", false, "E9 0D 0A", 1, "windows-1252"},
    {"ReplacedNotCounted", 1, 1252, "E9", false, "65 0D 0A", 0, "windows-1252"},
    {"ReplacedCountedTwice", 0, 1252, "EF BB BF D0 96", false, "3F 0D 0A", 2, "UTF-8"},
    {"HeldCharacterChanged", 0, 1252, "EF BB BF C3 A9", false, "65 0D 0A", 0, "UTF-8"},
    {"MarkMissing", 4, 1252, "61", false, "61 0D 0A", 0, "UTF-8"},
    {"MarkMissingOn65001", 6, 65001, "61", false, "61 0D 0A", 0, "UTF-8"},
    {"MarkOnAnsi", 0, 1252, "61", false, "EF BB BF 61 0D 0A", 0, "UTF-8"},
    {"LineWhereThereIsNone", 4, 1252, "", false, "EF BB BF 0D 0A", 0, "UTF-8"},
    {"OnlyAMarkGivesALine", 2, 1252, "EF BB BF", false, "FF FE 0D 00 0A 00", 0, "UTF-8"},
    {"WrongCharacter", 4, 1252, "E9", false, "EF BB BF C3 A8 0D 0A", 0, "windows-1252"},
    {"IllFormedUTF8Written", 4, 65001, "C3", false, "EF BB BF C3 0D 0A", 0, "windows-1252"},
    {"NotUTF8ReadWithSubstitutes", 4, 65001, "61 E9", false, "EF BB BF 61 EF BF BD 0D 0A", 0,
     "windows-1252"},
    {"NotUTF8ReadAsUTF8", 4, 65001, "E9", false, "EF BB BF C3 A9 0D 0A", 0, "UTF-8"},
    {"UTF8ReadAsLegacy", 4, 65001, "C3 A9", false, "EF BB BF C3 A9 0D 0A", 0, "windows-1252"},
    {"UTF8ReadAsAnsiOn1252", 4, 1252, "C3 A9", false, "EF BB BF C3 83 C2 A9 0D 0A", 0,
     "windows-1252"},
    {"WrongTextForTheReading", 4, 65001, "E9", false, "EF BB BF C3 A9 0D 0A", 0, "windows-1251",
     1251},
    {"ReadingThatCannotDecode", 4, 65001, "82", false, "EF BB BF EF BF BD 0D 0A", 0, "windows-932",
     932},
    {"UTF8RefusedAsUnreadable", 4, 65001, "C3 A9", true, "", 0, ""},
    {"BinaryConverted", 4, 1252, "61 00 62", false, "EF BB BF 61 00 62 0D 0A", 0, "UTF-8"},
    {"ControlInMarkedTextConverted", 4, 1252, "FF FE 61 00 01 00", false, "EF BB BF 61 01 0D 0A", 0,
     "UTF-16LE"},
    {"UTF32ReadAsUTF16", 4, 1252, "FF FE 00 00 68 00 00 00", false, "EF BB BF 0D 0A", 0,
     "UTF-16LE"},
    {"SubstituteInUTF8NotCounted", 4, 1252, "FF FE 00 D8", false, "EF BB BF EF BF BD 0D 0A", 0,
     "UTF-16LE"},
    {"SurrogateLostInUnicode", 2, 1252, "FF FE 00 D8 41 00", false, "FF FE FD FF 41 00 0D 00 0A 00",
     0, "UTF-16LE"},
    {"SurrogateDroppedInUTF8", 4, 1252, "FF FE 00 D8 41 00", false, "EF BB BF 41 0D 0A", 0,
     "UTF-16LE"},
    {"OddByteKept", 3, 1252, "FF FE 41 00 42", false, "FE FF 00 41 00 0D 00 0A 00 42", 0,
     "UTF-16LE"},
    {"BigEndianSwapped", 3, 1252, "FF FE 41 00", false, "FE FF 41 00 0D 00 0A 00", 0, "UTF-16LE"},
    {"UTF7Wrong", 5, 1252, "EF BB BF E2 82 AC", false, "2B 49 4B 77 2D 41 0D 0A", 0, "UTF-8"},
    {"RefusedWellFormed", 2, 1252, "EF BB BF 61", true, "", 0, ""},
    {"IllFormedAccepted", 2, 1252, "EF BB BF 61 FF", false, "FF FE 61 00 FD FF 0D 00 0A 00", 0,
     "UTF-8"},
    // Other output forms.
    {"MarkWhereNoneIsAsked",
     4,
     1252,
     "61",
     false,
     "EF BB BF 61 0D 0A",
     0,
     "UTF-8",
     1252,
     {false, TLineEnds::CRLF}},
    {"MarkMissingUnderLF",
     2,
     1252,
     "61",
     false,
     "61 00 0A 00",
     0,
     "UTF-8",
     1252,
     {true, TLineEnds::LF}},
    {"CRLFUnderLF", 4, 1252, "61 0A", false, "61 0D 0A", 0, "UTF-8", 1252, {false, TLineEnds::LF}},
    {"LoneCRUnderLF",
     1,
     1252,
     "61 0D 62",
     false,
     "61 0D 62 0A",
     0,
     "UTF-8",
     1252,
     {true, TLineEnds::LF}},
    {"LastLineOpenUnderLF",
     3,
     1252,
     "61 0A 62",
     false,
     "FE FF 00 61 00 0A 00 62",
     0,
     "UTF-8",
     1252,
     {true, TLineEnds::LF}},
    {"LineEndAddedUnderKeep",
     0,
     1252,
     "61 0D",
     false,
     "61 0D 0A",
     0,
     "UTF-8",
     1252,
     {true, TLineEnds::Keep}},
    {"LineEndsSwappedUnderKeep",
     0,
     1252,
     "61 0A 0D",
     false,
     "61 0D 0A",
     0,
     "UTF-8",
     1252,
     {true, TLineEnds::Keep}},
    {"LineEndsNormalisedUnderKeep",
     4,
     1252,
     "61 0D 62",
     false,
     "61 0D 0A 62 0D 0A",
     0,
     "UTF-8",
     1252,
     {false, TLineEnds::Keep}},
};

// GoogleTest puts this at the end of the test's name, so row names must be unique and hold only
// ASCII letters, digits and underscores.
std::string CaseName(const testing::TestParamInfo<WrongOutput>& aInfo)
{
    return aInfo.param.name;
}

// Makes one test of each row, so one wrong output that slips through does not hide the others.
INSTANTIATE_TEST_SUITE_P(Table, FuzzCheckCatches, testing::ValuesIn(kWrongOutputs), CaseName);

} // namespace
