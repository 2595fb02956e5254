// The output forms (outputform.h): the mark left out, LF after every line,
// the line ends kept as they stand. Small texts in each source form go to
// every target in every form and must give the mark and what ICU writes for
// the text the form makes of them, through the one pass and through ICU's
// path alike, in whatever pieces; a file that already holds what a form
// writes is left as it is.
#include "run/convert.h"
#include "icuoracle.h"
#include "transcode/outputform.h"
#include "policies.h"
#include "run/targets.h"
#include "outputforms.h"
#include "testutil.h"
#include "transcode/transcode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <optional>

using namespace trovane;
using testutil::FormName;
using testutil::Hex;
using testutil::IcuOnly;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::ToHex;
using testutil::WriteFile;

namespace {

// Each test compares a conversion with bytes worked out beforehand. The in-memory test crosses
// texts, source encodings, targets and forms, has ICU encode the text the form should yield, and
// expects TranscodeBytes to return the same bytes. The file test takes its expected bytes from a
// hand-written hex table, and checks through ConvertFileEncoding whether a file on disk was
// rewritten or left alone. The tables at the top feed the in-memory test; the file test carries
// its own.
constexpr TLineEnds kCRLF = TLineEnds::CRLF;
constexpr TLineEnds kLF = TLineEnds::LF;
constexpr TLineEnds kKeep = TLineEnds::Keep;

std::u16string Repeated(std::u16string_view aText, int aTimes)
{
    std::u16string text;
    for (int i = 0; i < aTimes; ++i)
        text += aText;
    return text;
}

// A text and its lines as CR LF and as LF end them; kept, it is itself.
struct FormText {
    const char* name;
    // The source is encoded from this member whatever the form, and under Keep it is also what the
    // output must hold.
    std::u16string text;
    std::u16string crlf;
    std::u16string lf;
};

// Twelve times 11 characters makes 132 characters, or 144 bytes in UTF-8, with no line end among
// them. It must stay defined above kTexts, whose initializer reads it.
const std::u16string kLongLine = Repeated(u"words caf\u00e9 ", 12); // past a quick window

// Under CR LF and LF an open last line gets an end, so "abc" becomes "abc\n". LF followed by CR
// counts as two ends: "\n\r\r\n\r" splits into LF, CR, CR LF and CR, hence four. U+2028 and U+0085
// are ordinary characters here, so a text that finishes with U+0085 still has an end added after
// it. A new row must state both results by these rules.
const FormText kTexts[] = {
    {"Empty", u"", u"", u""},
    {"OneLineWithoutAnEnd", u"abc", u"abc\r\n", u"abc\n"},
    {"EveryKindOfEnd", u"a\r\nb\nc\rd\n\re\r", u"a\r\nb\r\nc\r\nd\r\n\r\ne\r\n",
     u"a\nb\nc\nd\n\ne\n"},
    {"OnlyEnds", u"\n\r\r\n\r", u"\r\n\r\n\r\n\r\n", u"\n\n\n\n"},
    {"EndedByCRLF", u"x\r\ny\r\n", u"x\r\ny\r\n", u"x\ny\n"},
    {"Latin", u"caf\u00e9 \u20ac\r\n\u00fc\u00df\n\r", u"caf\u00e9 \u20ac\r\n\u00fc\u00df\r\n\r\n",
     u"caf\u00e9 \u20ac\n\u00fc\u00df\n\n"},
    {"BeyondLatin", u"\u0416\u2028\U0001F600\r\u4e2d\x85",
     u"\u0416\u2028\U0001F600\r\n\u4e2d\x85\r\n", u"\u0416\u2028\U0001F600\n\u4e2d\x85\n"},
    {"LongLines", kLongLine + u"\r" + kLongLine + u"\n\r" + kLongLine + u"\r\n" + kLongLine,
     kLongLine + u"\r\n" + kLongLine + u"\r\n\r\n" + kLongLine + u"\r\n" + kLongLine + u"\r\n",
     kLongLine + u"\n" + kLongLine + u"\n\n" + kLongLine + u"\n" + kLongLine + u"\n"},
};

// Returns a reference into the row, so the row must outlive the result; the rows of kTexts are
// static.
const std::u16string& InForm(const FormText& aText, TLineEnds aLineEnds)
{
    return aLineEnds == kCRLF ? aText.crlf : aLineEnds == kLF ? aText.lf : aText.text;
}

struct SourceForm {
    const char* name;
    const char* charset; // as ICU names it
    // Joined to the body as a C string, so a mark holding a zero byte would be cut short there.
    const char* mark;
};

// Without a mark, UTF-8 where the text is, else Windows-1252.
const SourceForm kSources[] = {{"UTF-8", "UTF-8", "\xEF\xBB\xBF"},
                               {"UTF-8 without a mark", "UTF-8", ""},
                               {"UTF-16LE", "UTF-16LE", "\xFF\xFE"},
                               {"UTF-16BE", "UTF-16BE", "\xFE\xFF"},
                               {"Windows-1252", "windows-1252", ""}};

struct TargetForm {
    const char* name;
    // The index alone does not settle the encoding: 0 stands in two rows and follows the code page
    // beside it.
    int index; // TargetEncoding's
    // Used twice: TargetEncoding gets it to resolve the target, and the source policy is built
    // from it, so it matters for the targets that are not ANSI too.
    int ansi;  // the ANSI code page
    const char* charset;
    const char* mark;
};

const TargetForm kTargetForms[] = {
    {"ANSI (Windows-1252)", 0, 1252, "windows-1252", ""},
    {"ANSI (UTF-8)", 0, 65001, "UTF-8", "\xEF\xBB\xBF"},
    {"ASCII", 1, 1252, "US-ASCII", ""},
    {"Unicode", 2, 1252, "UTF-16LE", "\xFF\xFE"},
    {"Unicode Big Endian", 3, 1252, "UTF-16BE", "\xFE\xFF"},
    {"UTF-8", 4, 1252, "UTF-8", "\xEF\xBB\xBF"},
    {"UTF-7", 5, 1252, "UTF-7", ""},
};

// Both settings of the mark crossed with the three ways of ending lines.
const TOutputForm kForms[] = {{true, kCRLF},  {true, kLF},  {true, kKeep},
                              {false, kCRLF}, {false, kLF}, {false, kKeep}};

TEST(OutputForm, EveryTextToEveryTargetInEveryForm)
{
    int compared = 0;
    for (const FormText& text : kTexts) {
        for (const SourceForm& sourceForm : kSources) {
            const std::optional<std::string> body = oracle::Encode(sourceForm.charset, text.text);
            if (!body)
                continue; // Windows-1252 lacks a character of the text
            const std::string source = sourceForm.mark + *body;
            for (const TargetForm& targetForm : kTargetForms) {
                const TEncoding* ansi = TEncoding::GetEncoding(targetForm.ansi);
                const TEncoding* target = TargetEncoding(targetForm.index, ansi);
                for (const TOutputForm& form : kForms) {
                    // The line ends are settled before encoding, so ICU writes them in the
                    // target's own width: LF becomes 0A 00 in UTF-16LE.
                    const std::optional<std::string> written =
                        oracle::Encode(targetForm.charset, InForm(text, form.LineEnds));
                    if (!written)
                        continue; // the target lacks a character: look-alikes, tested apart
                    // For "abc" to Unicode with the mark and LF this gives FF FE 61 00 62 00 63 00
                    // 0A 00.
                    const std::string expected = (form.Mark ? targetForm.mark : "") + *written;
                    for (bool onePass : {true, false}) {
                        // Held in an optional so that it can be made conditionally and still live
                        // through all four piece sizes; a plain local inside the if would be gone
                        // before the first conversion.
                        std::optional<IcuOnly> icuOnly;
                        if (!onePass)
                            icuOnly.emplace();
                        // 0 feeds the source whole. Pieces of 1 cut every multi-byte character and
                        // every CR LF, and pieces of 3 fall out of step with two-byte units.
                        for (size_t piece : {0u, 1u, 2u, 3u}) {
                            SCOPED_TRACE(std::string(text.name) + " from " + sourceForm.name +
                                         " to " + targetForm.name + ", " + FormName(form) +
                                         (onePass ? "" : ", ICU's path") + ", pieces of " +
                                         std::to_string(piece));
                            TTranscodeResult result;
                            const std::string out =
                                TranscodeBytes(source, target, testutil::WithoutDetection(ansi),
                                               piece, &result, form);
                            // Stops the test at the first difference, since one fault could
                            // otherwise be reported thousands of times.
                            ASSERT_EQ(ToHex(out), ToHex(expected));
                            // Holds because texts the target cannot encode were skipped above.
                            EXPECT_EQ(result.Replaced, 0);
                            ++compared;
                        }
                    }
                }
            }
        }
    }
    // Guards against the two skips emptying the test. Each text, source and target that is kept
    // adds 6 forms x 2 paths x 4 piece sizes = 48, so at least 105 of the 280 combinations must be
    // compared.
    EXPECT_GT(compared, 5000);
}

TEST(OutputForm, DefaultsToTheMarkAndCRLF)
{
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(TOutputForm{}, (TOutputForm{true, kCRLF}));
    EXPECT_NE(TOutputForm{}, (TOutputForm{false, kCRLF}));
    EXPECT_NE(TOutputForm{}, (TOutputForm{true, kKeep}));
    EXPECT_EQ(TConvertOptions{}.Form, TOutputForm{});
}

// Already what the form writes: found so, and the file keeps its inode and
// its bytes. A form that differs in the mark or in one line end rewrites it.
TEST(OutputForm, AFileAlreadyInTheFormIsLeftAsItIs)
{
    struct Case {
        const char* name;
        const char* file; // hex
        int target;
        int ansi;
        TOutputForm form;
        // Compared as text with what ToHex returns, so it must be spelled exactly as ToHex spells
        // it, spaces and capitals included.
        const char* output; // hex; null: already
    };
    // Rows that share a file differ in the form, which shows what decides a rewrite: 61 0A 62 is
    // rewritten under LF because its last line is open, while 61 0D C3 A9, open as well, stays
    // under Keep.
    const Case cases[] = {
        {"UTF-8 without a mark, LF", "61 0A C3 A9 0A", 4, 1252, {false, kLF}, nullptr},
        {"the same, the mark asked",
         "61 0A C3 A9 0A",
         4,
         1252,
         {true, kLF},
         "EF BB BF 61 0A C3 A9 0A"},
        {"the same, CR LF asked",
         "61 0A C3 A9 0A",
         4,
         1252,
         {false, kCRLF},
         "61 0D 0A C3 A9 0D 0A"},
        {"the same, its last line open", "61 0A 62", 4, 1252, {false, kLF}, "61 0A 62 0A"},
        {"a lone CR under LF", "61 0D 62 0A", 4, 1252, {false, kLF}, "61 0A 62 0A"},
        {"UTF-8 with its mark, LF", "EF BB BF 61 0A", 4, 1252, {true, kLF}, nullptr},
        {"the mark taken away", "EF BB BF 61 0A", 4, 1252, {false, kLF}, "61 0A"},
        {"UTF-8 without a mark, kept ends",
         "61 0D 0A 62 0A 0D 63 0D",
         4,
         1252,
         {false, kKeep},
         nullptr},
        {"UTF-8 as ANSI, kept ends", "61 0D C3 A9", 0, 65001, {false, kKeep}, nullptr},
        {"UTF-8 with its mark, kept ends", "EF BB BF 61 0D 62", 4, 1252, {true, kKeep}, nullptr},
        {"Unicode, kept ends", "FF FE 61 00 0A 00 0D 00 62 00", 2, 1252, {true, kKeep}, nullptr},
        {"Unicode, LF", "FF FE 61 00 0A 00", 2, 1252, {true, kLF}, nullptr},
        {"Big Endian, kept ends", "FE FF 00 61 00 0D", 3, 1252, {true, kKeep}, nullptr},
        {"Windows-1252, kept ends", "63 61 66 E9 0D 0A 78", 0, 1252, {true, kKeep}, nullptr},
        {"Windows-1252, LF", "63 61 66 E9 0A", 0, 1252, {false, kLF}, nullptr},
        {"ASCII, kept ends", "61 0A 0D", 1, 1252, {true, kKeep}, nullptr},
        {"empty, no mark", "", 4, 1252, {false, kCRLF}, nullptr},
        {"empty, the mark asked", "", 4, 1252, {true, kKeep}, "EF BB BF"},
        {"kept ends, another encoding",
         "61 0D 0A",
         2,
         1252,
         {true, kKeep},
         "FF FE 61 00 0D 00 0A 00"},
    };
    TempDir dir;
    const std::string path = dir / "a.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string original = Hex(c.file);
        WriteFile(path, original);
        // Taken after WriteFile, so the inode is that of the file the conversion is about to see.
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        const TEncoding* ansi = TEncoding::GetEncoding(c.ansi);
        TConvertOptions options;
        options.Form = c.form;
        const TConversionResult result = ConvertFileEncoding(
            path, TargetEncoding(c.target, ansi), testutil::WithoutDetection(ansi), options);
        ASSERT_EQ(result.Failure, "");
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        if (!c.output) {
            EXPECT_TRUE(result.Already);
            // Equal bytes alone would not show a file replaced by an identical copy; a changed
            // inode does.
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(ToHex(ReadFile(path)), ToHex(original));
        } else {
            EXPECT_FALSE(result.Already);
            EXPECT_EQ(ToHex(ReadFile(path)), c.output);
            // The hex is decoded before it is measured: "61 0A 62 0A" is 4 bytes, not 11
            // characters.
            EXPECT_EQ(result.Sizes.Value2, static_cast<int64_t>(Hex(c.output).size()));
        }
    }
}

} // namespace
