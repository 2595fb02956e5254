// Where a piece of the source ends must never show: random texts full of
// what straddles a boundary (marks, multi-byte characters, surrogate pairs,
// CR LF, odd byte counts) give the same bytes, the same count of replaced
// characters and the same refusal whether they are fed whole or in pieces
// of a few bytes, in every output form, and a file read in tiny buffers is
// rewritten exactly as one read in the normal buffer.
#include "run/convert.h"
#include "base/errors.h"
#include "run/targets.h"
#include "transcode/transcode.h"
#include "policies.h"
#include "randomtext.h"
#include "outputforms.h"
#include "base/testcontrol.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <random>

using namespace trovane;
using testutil::FormName;
using testutil::Hex;
using testutil::IcuOnly;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::ToHex;
using testutil::WriteFile;

namespace {

constexpr int kNoTarget = TargetEncodingCount; // TargetEncoding gives null
const int kAnsiCodePages[] = {cpWindows1252, cpUTF8};
const size_t kPieceSizes[] = {1, 2, 3, 7, 64};
// Each way of writing line ends, with and without the mark.
const TOutputForm kForms[] = {
    {true, TLineEnds::CRLF}, {false, TLineEnds::LF}, {true, TLineEnds::Keep}};

// ---------------------------------------------------------------------------
// Random sources.

using Source = randomtext::TRandomSource;

std::vector<Source> RandomSources()
{
    std::mt19937 random(515);
    std::vector<Source> sources;
    for (int i = 0; i < 60; ++i)
        sources.push_back(randomtext::RandomSource(random, i % 12 == 11));
    return sources;
}

const std::vector<Source>& Sources()
{
    static const std::vector<Source> sources = RandomSources();
    return sources;
}

// ---------------------------------------------------------------------------

struct Outcome {
    bool refused = false;
    TBytes out;
    int64_t replaced = 0;
    int readCodePage = 0; // the second reading of a text without a mark
};

// A text without a mark is read as in an English locale: UTF-8, or else
// Windows-1252 (or the "ANSI" that is not UTF-8).
TSourcePolicy NoMark(const TEncoding* aAnsi)
{
    return testutil::WithoutDetection(aAnsi);
}

int FellBackCodePageOf(const TConversionResult& aConversion)
{
    return aConversion.Reading.Why == TReadingWhy::LocalePage
               ? aConversion.Reading.Encoding->CodePage()
               : 0;
}

// aPieceSize 0: the whole source as one piece.
Outcome Transcode(const std::string& aSource, int aTarget, const TEncoding* aAnsi,
                  size_t aPieceSize, TOutputForm aForm = {})
{
    const TEncoding* target = TargetEncoding(aTarget, aAnsi);
    Outcome outcome;
    try {
        TTranscodeResult result;
        outcome.out = TranscodeBytes(aSource, target ? target : aAnsi, NoMark(aAnsi), aPieceSize,
                                     &result, aForm);
        outcome.replaced = result.Replaced;
        outcome.readCodePage = testutil::FellBackCodePage(result);
    } catch (const EEncodingError&) {
        outcome.refused = true;
    }
    return outcome;
}

std::string Where(size_t aSource, int aTarget, int aAnsi, const TOutputForm& aForm = {})
{
    return "source " + std::to_string(aSource) + " (" + Sources()[aSource].summary + "), target " +
           (aTarget == kNoTarget ? std::string("none") : std::string(TargetName(aTarget))) +
           ", ANSI " + std::to_string(aAnsi) + ", " + FormName(aForm);
}

// The common pairs are converted in one pass, the others through ICU; both
// must give the same whole, and in pieces, in every output form.
TEST(Pieces, GiveTheSameBytesAsTheWholeSource)
{
    int refused = 0;
    int readAgain = 0;
    for (size_t s = 0; s < Sources().size(); ++s) {
        const std::string& source = Sources()[s].bytes;
        for (int ansiCodePage : kAnsiCodePages) {
            const TEncoding* ansi = TEncoding::GetEncoding(ansiCodePage);
            for (int target = 0; target <= kNoTarget; ++target) {
                for (const TOutputForm& form : kForms) {
                    const std::string where = Where(s, target, ansiCodePage, form);
                    const Outcome whole = Transcode(source, target, ansi, 0, form);
                    if (form == TOutputForm{}) {
                        refused += whole.refused;
                        readAgain += whole.readCodePage != 0;
                    }
                    {
                        const IcuOnly icuOnly;
                        const Outcome icu = Transcode(source, target, ansi, 3, form);
                        ASSERT_EQ(icu.refused, whole.refused) << where << ", ICU";
                        ASSERT_EQ(ToHex(icu.out), ToHex(whole.out)) << where << ", ICU";
                        ASSERT_EQ(icu.replaced, whole.replaced) << where << ", ICU";
                        ASSERT_EQ(icu.readCodePage, whole.readCodePage) << where << ", ICU";
                    }
                    for (size_t piece : kPieceSizes) {
                        const Outcome pieces = Transcode(source, target, ansi, piece, form);
                        ASSERT_EQ(pieces.refused, whole.refused)
                            << where << ", pieces of " << piece;
                        if (whole.refused)
                            continue;
                        ASSERT_EQ(ToHex(pieces.out), ToHex(whole.out))
                            << where << ", pieces of " << piece;
                        ASSERT_EQ(pieces.replaced, whole.replaced)
                            << where << ", pieces of " << piece;
                        ASSERT_EQ(pieces.readCodePage, whole.readCodePage)
                            << where << ", pieces of " << piece;
                    }
                }
            }
        }
    }
    // The sources are made to hold every kind.
    EXPECT_GT(refused, 0);
    EXPECT_GT(readAgain, 0);
    EXPECT_LT(refused, static_cast<int>(Sources().size()) * 14 / 2);
}

// A CR that ends one piece and the LF that starts the next are one line end
// under CR LF and LF, and stay the two characters they are when the line
// ends are kept: at every place of the text a piece can end, from each
// source form, through the one pass and through ICU's path.
TEST(Pieces, ACRLFCutBetweenTwoPiecesInEveryForm)
{
    struct Form {
        const char* name;
        std::string source;
        int target;
        TOutputForm form;
        std::string output;
    };
    const std::string marked = "\xEF\xBB\xBF";
    const Form forms[] = {
        {"UTF-8 to UTF-8, CR LF",
         marked + "ab\r\ncd\r\n\r\ne\r",
         kUTF8Target,
         {true, TLineEnds::CRLF},
         marked + "ab\r\ncd\r\n\r\ne\r\n"},
        {"UTF-8 to UTF-8, LF",
         marked + "ab\r\ncd\r\n\r\ne\r",
         kUTF8Target,
         {false, TLineEnds::LF},
         "ab\ncd\n\ne\n"},
        {"UTF-8 to UTF-8, kept",
         marked + "ab\r\ncd\r\n\r\ne\r",
         kUTF8Target,
         {false, TLineEnds::Keep},
         "ab\r\ncd\r\n\r\ne\r"},
        {"Windows-1252 to Unicode, LF",
         "\xE9\r\n\r\n\xE8\r",
         2,
         {true, TLineEnds::LF},
         Hex("FF FE E9 00 0A 00 0A 00 E8 00 0A 00")},
        {"Windows-1252 to Unicode, kept",
         "\xE9\r\n\r\n\xE8\r",
         2,
         {true, TLineEnds::Keep},
         Hex("FF FE E9 00 0D 00 0A 00 0D 00 0A 00 E8 00 0D 00")},
        {"Unicode to Big Endian, LF",
         Hex("FF FE 61 00 0D 00 0A 00 0D 00 0A 00 62 00"),
         3,
         {true, TLineEnds::LF},
         Hex("FE FF 00 61 00 0A 00 0A 00 62 00 0A")},
        {"Unicode to Big Endian, kept",
         Hex("FF FE 61 00 0D 00 0A 00 0D 00 0A 00 62 00"),
         3,
         {false, TLineEnds::Keep},
         Hex("00 61 00 0D 00 0A 00 0D 00 0A 00 62")},
        {"Big Endian to UTF-8, LF",
         Hex("FE FF 00 0D 00 0A 20 AC 00 0D 00 0A"),
         kUTF8Target,
         {false, TLineEnds::LF},
         Hex("0A E2 82 AC 0A")},
        {"Big Endian to ASCII, kept",
         Hex("FE FF 00 0D 00 0A 00 41 00 0D 00 0A"),
         1,
         {true, TLineEnds::Keep},
         "\r\nA\r\n"},
        {"UTF-8 to UTF-7, LF", marked + "+\r\n\r\n-\r", 5, {true, TLineEnds::LF}, "+-\n\n-\n"},
        {"UTF-8 to UTF-7, kept",
         marked + "+\r\n\r\n-\r",
         5,
         {true, TLineEnds::Keep},
         "+-\r\n\r\n-\r"},
    };
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    for (const Form& form : forms) {
        for (bool onePass : {true, false}) {
            TestControl().SetOnePassConversion(onePass);
            // Every piece size up to the whole text cuts between a CR and
            // its LF somewhere; sizes 1 to 4 cut between each pair.
            for (size_t piece = 0; piece <= form.source.size(); ++piece) {
                SCOPED_TRACE(std::string(form.name) + (onePass ? "" : ", ICU's path") +
                             ", pieces of " + std::to_string(piece));
                const TEncoding* target = TargetEncoding(form.target, ansi);
                EXPECT_EQ(ToHex(TranscodeBytes(form.source, target, NoMark(ansi), piece, nullptr,
                                               form.form)),
                          ToHex(form.output));
            }
        }
        TestControl().SetOnePassConversion(true);
    }
}

// ---------------------------------------------------------------------------
// Whole files, read in buffers of a few bytes.

// Sets the engine's buffer size for the life of the object.
class BufferSize {
public:
    explicit BufferSize(size_t aBytes) : fSaved(EngineBufferSize())
    {
        TestControl().SetEngineBufferSize(aBytes);
    }
    ~BufferSize() { TestControl().SetEngineBufferSize(fSaved); }
    BufferSize(const BufferSize&) = delete;
    BufferSize& operator=(const BufferSize&) = delete;

private:
    size_t fSaved;
};

// The normal buffer (0) and the tiny ones.
const size_t kBufferSizes[] = {0, 1, 2, 3, 7, 64};

TEST(Pieces, BufferSizeSetsAndRestores)
{
    const size_t normal = EngineBufferSize();
    EXPECT_GE(normal, 4096u);
    {
        const BufferSize tiny(3);
        EXPECT_EQ(EngineBufferSize(), 3u);
        TestControl().SetEngineBufferSize(0);
        EXPECT_EQ(EngineBufferSize(), normal) << "0 means the normal size";
    }
    EXPECT_EQ(EngineBufferSize(), normal);
}

TEST(Pieces, AFileReadInTinyBuffersIsRewrittenTheSame)
{
    TempDir dir;
    const std::string path = dir / "a.txt";
    int converted = 0;
    // Every file written is flushed to disk, which takes its time: each
    // target on each code page once is enough here, the pieces themselves
    // having been tried above on every source.
    for (size_t s = 0; s < 2 * (kNoTarget + 1); ++s) {
        const int target = static_cast<int>(s % (kNoTarget + 1));
        const int ansiCodePage = kAnsiCodePages[(s / (kNoTarget + 1)) % 2];
        const TEncoding* ansi = TEncoding::GetEncoding(ansiCodePage);
        const std::string& source = Sources()[s].bytes;
        const Outcome expected = Transcode(source, target, ansi, 0);
        converted += !expected.refused;
        for (size_t bufferSize : kBufferSizes) {
            SCOPED_TRACE(Where(s, target, ansiCodePage) + ", buffer " + std::to_string(bufferSize));
            WriteFile(path, source);
            TConversionResult conversion;
            TMoxDoubleInt64Rec& sizes = conversion.Sizes;
            {
                const BufferSize buffer(bufferSize);
                const TEncoding* encoding = TargetEncoding(target, ansi);
                conversion = ConvertFileEncoding(path, encoding ? encoding : ansi, NoMark(ansi));
            }
            if (expected.refused) {
                EXPECT_EQ(sizes.Value1, 0);
                EXPECT_EQ(sizes.Value2, 0);
                EXPECT_FALSE(conversion.Failure.empty());
                EXPECT_EQ(ToHex(ReadFile(path)), ToHex(source)) << "left as it was";
            } else {
                EXPECT_EQ(ToHex(ReadFile(path)), ToHex(expected.out));
                EXPECT_EQ(sizes.Value1, static_cast<int64_t>(source.size()));
                EXPECT_EQ(sizes.Value2, static_cast<int64_t>(expected.out.size()));
                EXPECT_EQ(conversion.Replaced, expected.replaced);
                EXPECT_EQ(FellBackCodePageOf(conversion), expected.readCodePage);
                EXPECT_EQ(conversion.Failure, "");
            }
        }
    }
    EXPECT_GT(converted, 0);
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.txt"}) << "no temporary file is left";
}

TEST(Pieces, IllFormedUTF8IsRefusedWhereverItStandsAndWhateverTheBuffer)
{
    TempDir dir;
    const std::string path = dir / "a.txt";
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    // Well-formed lines of one-, two-, three- and four-byte characters.
    std::string text;
    for (int i = 0; i < 8; ++i)
        text += "line \xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80 " + std::to_string(i) + "\r\n";
    for (const char* bad : randomtext::kIllFormedUTF8) {
        // Right after the mark, inside the first pieces, in the middle,
        // after a character cut short, at the very end.
        for (size_t at :
             {size_t(0), size_t(1), size_t(6), text.size() / 2, size_t(7), text.size()}) {
            const std::string source =
                "\xEF\xBB\xBF" + text.substr(0, at) + Hex(bad) + text.substr(at);
            for (size_t bufferSize : kBufferSizes) {
                SCOPED_TRACE(std::string(bad) + " at " + std::to_string(at) + ", buffer " +
                             std::to_string(bufferSize));
                const int target = static_cast<int>((at + bufferSize) % (kNoTarget + 1));
                WriteFile(path, source);
                TConversionResult conversion;
                TMoxDoubleInt64Rec& sizes = conversion.Sizes;
                {
                    const BufferSize buffer(bufferSize);
                    conversion = ConvertFileEncoding(path, TargetEncoding(target, ansi), ansi);
                }
                EXPECT_EQ(sizes.Value1, 0);
                EXPECT_EQ(sizes.Value2, 0);
                EXPECT_FALSE(conversion.Failure.empty());
                EXPECT_EQ(ReadFile(path), source) << "left as it was";
            }
        }
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.txt"}) << "no temporary file is left";
}

TEST(Pieces, IllFormedUTF8BeyondTheFirstBufferIsRefused)
{
    // Most of the new content is written before the fault is read.
    TempDir dir;
    const std::string path = dir / "big.txt";
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    std::string source = "\xEF\xBB\xBF";
    while (source.size() < EngineBufferSize() + 4096)
        source += "a line of text \xC3\xA9\n";
    const size_t cut = source.size() - 1000;
    source.insert(source.rfind('\n', cut) + 1, "\xC3\xA9\xC3"); // cut short at the line's end
    for (size_t bufferSize : {size_t(0), size_t(4096), size_t(64)}) {
        SCOPED_TRACE("buffer " + std::to_string(bufferSize));
        WriteFile(path, source);
        TConversionResult conversion;
        TMoxDoubleInt64Rec& sizes = conversion.Sizes;
        {
            const BufferSize buffer(bufferSize);
            conversion = ConvertFileEncoding(path, TEncoding::Unicode(), ansi);
        }
        EXPECT_EQ(sizes.Value1, 0);
        EXPECT_EQ(sizes.Value2, 0);
        EXPECT_FALSE(conversion.Failure.empty());
        EXPECT_TRUE(ReadFile(path) == source) << "left as it was";
    }
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"big.txt"});
}

// ---------------------------------------------------------------------------
// Large texts of many pieces: a write that fails stops the conversion, and
// is what is told even when a fault in the text comes later; a text without
// a mark that turns out not to be UTF-8 in its last piece is read again.

// Keeps what it is given; the write numbered aFailAt (from 1) throws.
class FailingSink final : public TByteSink {
public:
    explicit FailingSink(int aFailAt = 0) : fFailAt(aFailAt) {}
    void Write(std::string_view aBytes) override
    {
        if (++fWrites == fFailAt)
            throw EWriteError("disk full", 28);
        fBytes.append(aBytes);
    }
    void Discard() override
    {
        fBytes.clear();
        ++fDiscards;
    }
    int fFailAt;
    int fWrites = 0;
    int fDiscards = 0;
    std::string fBytes;
};

std::string LargeText(size_t aSize)
{
    std::string text = "\xEF\xBB\xBF";
    for (int i = 0; text.size() < aSize; ++i)
        text += "line " + std::to_string(i) + " caf\xC3\xA9 \xE2\x82\xAC\n";
    return text;
}

TEST(Pieces, LargeTextsGiveTheSameBytesAsSmallPieces)
{
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    const std::string text = LargeText(6 * EngineBufferSize() + 1000);
    for (const TEncoding* target : {TEncoding::Unicode(), TEncoding::UTF7()}) {
        TMemorySource source(text);
        FailingSink sink;
        const TTranscodeResult result = Transcode(source, sink, target, testutil::ReadIn(ansi));
        EXPECT_EQ(result.Replaced, 0);
        EXPECT_TRUE(sink.fBytes == TranscodeBytes(text, target, ansi, 4096)) << target->Name();
        EXPECT_GT(sink.fWrites, 6);
    }
}

TEST(Pieces, AWriteThatFailsStopsTheConversion)
{
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    for (int failAt : {1, 2, 3, 5}) {
        SCOPED_TRACE("write " + std::to_string(failAt) + " fails");
        const std::string text = LargeText(8 * EngineBufferSize());
        TMemorySource source(text);
        FailingSink sink(failAt);
        EXPECT_THROW(Transcode(source, sink, TEncoding::Unicode(), testutil::ReadIn(ansi)),
                     EWriteError);
        EXPECT_EQ(sink.fWrites, failAt) << "nothing is written after the failed write";
    }
    // The write fails before the text is found not to be UTF-8 after its
    // mark: the failed write is what is told.
    std::string text = LargeText(8 * EngineBufferSize());
    text += "\xFF";
    TMemorySource source(text);
    FailingSink sink(2);
    EXPECT_THROW(Transcode(source, sink, TEncoding::Unicode(), testutil::ReadIn(ansi)),
                 EWriteError);
}

TEST(Pieces, ATextWithoutAMarkIsReadAgainWhenItsLastPieceIsNotUTF8)
{
    std::string text = LargeText(5 * EngineBufferSize()).substr(3);
    text += "caf\xE9\n";
    const TSourcePolicy noMark = testutil::WithoutDetection(TEncoding::UTF8());
    TMemorySource source(text);
    FailingSink sink;
    const TTranscodeResult result = Transcode(source, sink, TEncoding::Unicode(), noMark);
    EXPECT_EQ(testutil::FellBackCodePage(result), cpWindows1252);
    EXPECT_EQ(sink.fDiscards, 1);
    EXPECT_TRUE(sink.fBytes == TranscodeBytes(text, TEncoding::Unicode(), noMark, 4096));
}

} // namespace
