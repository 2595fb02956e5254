// The one-pass conversion of the common pairs (onepass.h) against ICU's
// path, which it must match byte for byte, count for count and refusal for
// refusal: on every single-byte code page ICU has, on characters cut by the
// end of a piece or of a block, on ill-formed UTF-8 wherever it stands, on
// unassigned bytes and on unpaired surrogates; the line ends, in each way
// the output form writes them.
#include "transcode/binaryguard.h"
#include "text/detail/codecs.h"
#include "base/errors.h"
#include "transcode/onepass.h"
#include "icuoracle.h"
#include "randomtext.h"
#include "text/singlebyte.h"
#include "run/targets.h"
#include "transcode/transcode.h"
#include "policies.h"
#include "base/testcontrol.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <vector>

using namespace trovane;
using randomtext::Encoded;
using randomtext::TForm;
using randomtext::UTF16;
using randomtext::UTF8;
using testutil::Hex;
using testutil::ToHex;

namespace {

constexpr int kNoTarget = TargetEncodingCount; // TargetEncoding gives null

// Each way of writing the line ends (the mark is the same in both paths).
const TOutputForm kLineForms[] = {
    {true, TLineEnds::CRLF}, {true, TLineEnds::LF}, {true, TLineEnds::Keep}};

struct Outcome {
    bool refused = false;
    TBytes out;
    int64_t replaced = 0;
    int readCodePage = 0;
};

// aPieceSize 0: the whole source as one piece.
Outcome Convert(const std::string& aSource, const TEncoding* aTarget, const TSourcePolicy& aNoMark,
                size_t aPieceSize, bool aOnePass, TOutputForm aForm = {})
{
    Outcome outcome;
    TestControl().SetOnePassConversion(aOnePass);
    try {
        TTranscodeResult result;
        outcome.out = TranscodeBytes(aSource, aTarget, aNoMark, aPieceSize, &result, aForm);
        outcome.replaced = result.Replaced;
        outcome.readCodePage = testutil::FellBackCodePage(result);
    } catch (const EEncodingError&) {
        outcome.refused = true;
    } catch (const EBinaryFile&) {
        outcome.refused = true;
    }
    TestControl().SetOnePassConversion(true);
    return outcome;
}

std::string Excerpt(const std::string& aBytes, size_t aAt)
{
    const size_t from = aAt > 8 ? aAt - 8 : 0;
    return ToHex(aBytes.substr(from, 24));
}

// The one pass against ICU's path, both fed in pieces of aPieceSize.
testing::AssertionResult SameAsIcu(const std::string& aSource, const TEncoding* aTarget,
                                   const TSourcePolicy& aNoMark, size_t aPieceSize,
                                   TOutputForm aForm = {})
{
    const Outcome one = Convert(aSource, aTarget, aNoMark, aPieceSize, true, aForm);
    const Outcome icu = Convert(aSource, aTarget, aNoMark, aPieceSize, false, aForm);
    auto failure = [&]() {
        const char* lineEnds = aForm.LineEnds == TLineEnds::CRLF ? "CR LF"
                               : aForm.LineEnds == TLineEnds::LF ? "LF"
                                                                 : "kept line ends";
        return testing::AssertionFailure()
               << "source " << Excerpt(aSource, 0) << (aSource.size() > 24 ? "..." : "") << " ("
               << aSource.size() << " bytes), target " << aTarget->Name() << ", pieces of "
               << aPieceSize << ", " << lineEnds << (aForm.Mark ? "" : ", no mark") << ": ";
    };
    if (one.refused != icu.refused)
        return failure() << (one.refused ? "refused by the one pass only" : "refused by ICU only");
    if (one.out != icu.out) {
        size_t at = 0;
        while (at < one.out.size() && at < icu.out.size() && one.out[at] == icu.out[at])
            ++at;
        return failure() << "output differs at byte " << at << ": one pass " << Excerpt(one.out, at)
                         << ", ICU " << Excerpt(icu.out, at);
    }
    if (one.replaced != icu.replaced)
        return failure() << one.replaced << " replaced in one pass, " << icu.replaced << " by ICU";
    if (one.readCodePage != icu.readCodePage)
        return failure() << "read again in " << one.readCodePage << " against " << icu.readCodePage;
    return testing::AssertionSuccess();
}

const TEncoding* Target(int aTarget, const TEncoding* aAnsi)
{
    const TEncoding* target = TargetEncoding(aTarget, aAnsi);
    return target ? target : aAnsi;
}

// ---------------------------------------------------------------------------

TEST(OnePass, IsTakenForTheCommonPairsOnly)
{
    // Were it never taken, every comparison here would set ICU against itself.
    const TEncoding* common[] = {TEncoding::UTF8(),
                                 TEncoding::Unicode(),
                                 TEncoding::BigEndianUnicode(),
                                 TEncoding::ASCII(),
                                 TEncoding::GetEncoding(1252),
                                 TEncoding::GetEncoding(1251),
                                 TEncoding::GetEncoding(1253),
                                 TEncoding::GetEncoding(std::string("ISO-8859-15")),
                                 TEncoding::GetEncoding(std::string("KOI8-R")),
                                 TEncoding::GetEncoding(std::string("TIS-620"))};
    for (const TEncoding* source : common)
        for (const TEncoding* target : common)
            EXPECT_NE(MakeOnePassConverter(*source, *target), nullptr)
                << source->Name() << " -> " << target->Name();
    const TEncoding* others[] = {TEncoding::UTF7(), TEncoding::GetEncoding(932),
                                 TEncoding::GetEncoding(std::string("EUC-JP")),
                                 TEncoding::GetEncoding(std::string("GB18030"))};
    for (const TEncoding* other : others) {
        EXPECT_EQ(MakeOnePassConverter(*other, *TEncoding::UTF8()), nullptr) << other->Name();
        EXPECT_EQ(MakeOnePassConverter(*TEncoding::UTF8(), *other), nullptr) << other->Name();
    }
}

// Every single-byte converter ICU has, read and written: each byte alone,
// all its bytes in a row, and a sample of characters, the ones it lacks
// among them (look-alikes, "?").
TEST(OnePass, EverySingleByteCodePageOfIcu)
{
    int tried = 0;
    for (const std::string& name : oracle::SingleByteCharsets()) {
        const TEncoding* page = TEncoding::GetEncoding(name);
        if (!MakeOnePassConverter(*page, *TEncoding::UTF8()))
            continue;
        ++tried;
        SCOPED_TRACE(name);
        const TSourcePolicy noMark = testutil::ReadIn(page);

        std::string assigned;
        for (int b = 0; b < 256; ++b) {
            const std::string byte(1, static_cast<char>(b));
            try {
                // A control character no text holds makes a file binary:
                // refused by both, wherever it stands.
                if (IsBinaryControl(page->GetString(byte)[0])) {
                    ASSERT_TRUE(SameAsIcu("ab" + byte + "cd", TEncoding::UTF8(), noMark, 0));
                    ASSERT_TRUE(Convert("ab" + byte, TEncoding::UTF8(), noMark, 0, true).refused);
                    continue;
                }
                assigned += byte;
                continue;
            } catch (const EEncodingError&) {
            }
            // Unassigned: refused wherever it stands.
            ASSERT_TRUE(SameAsIcu("ab" + byte + "cd", TEncoding::UTF8(), noMark, 0));
            ASSERT_TRUE(SameAsIcu("ab" + byte, TEncoding::Unicode(), noMark, 1));
        }
        for (const TEncoding* target : {TEncoding::UTF8(), TEncoding::BigEndianUnicode(), page})
            ASSERT_TRUE(SameAsIcu(assigned, target, noMark, 0)) << "all assigned bytes";

        // Characters to write: those of its own bytes, Latin, Greek,
        // Cyrillic, Hebrew, Thai, punctuation, private use, beyond the BMP.
        std::string text = "\xEF\xBB\xBF";
        for (char c : assigned)
            text += UTF8(page->GetString(std::string(1, c))[0]);
        text += "\r\n";
        for (char32_t c = 0; c < 0x250; c += c < 0x100 ? 1 : 7)
            if (!IsBinaryControl(c))
                text += UTF8(c);
        for (char32_t c :
             {U'Ά', U'Ω', U'Ж', U'ё', U'א', U'ก', U'‘', U'”', U'—', U'…', U'€', U'™', U'\uE000',
              U'\uF8FF', U'\uFEFF', U'\uFFFD', U'\uFFFE', U'😀', U'\U0010FFFD'})
            text += UTF8(c);
        for (size_t piece : {size_t(0), size_t(5)})
            for (const TOutputForm& form : kLineForms)
                ASSERT_TRUE(SameAsIcu(text, page, noMark, piece, form)) << "sample characters";
    }
    EXPECT_GT(tried, 100);
}

// The table a single-byte target is written by holds a byte for exactly the
// BMP characters ICU's converter writes one for, each the byte ICU writes.
TEST(OnePass, SingleByteTablesHoldEveryCharacterIcuWrites)
{
    int tried = 0;
    for (const std::string& name : oracle::SingleByteCharsets()) {
        const codecs::TSingleByteTables* tables =
            codecs::SingleByteTablesOf(*TEncoding::GetEncoding(name));
        if (!tables)
            continue;
        ++tried;
        SCOPED_TRACE(name);
        const std::vector<int> expected = oracle::BytesOfCharacters(name.c_str());
        for (uint32_t c = 0; c < 0x10000; ++c) {
            const int byte = expected[c];
            ASSERT_EQ(tables->byteOf[c],
                      byte < 0 ? codecs::TSingleByteTables::kNoByte : static_cast<uint16_t>(byte))
                << "U+" << std::hex << c;
        }
    }
    EXPECT_GT(tried, 100);
}

// Text that straddles the end of a piece, or of the blocks the one pass
// reserves its output by: a run of ASCII of every length up to the cut,
// then a character of several bytes or units, a surrogate pair, or a line
// end of two, and more text after it.
TEST(OnePass, CharactersCutByAPieceOrABlock)
{
    struct Form {
        const char* name;
        int ansi;
        const char* mark;
        int unit; // 0: UTF-8, 1: single byte, 2/3: UTF-16 LE/BE
    };
    const Form forms[] = {{"UTF-8", 1252, "EF BB BF", 0},
                          {"UTF-8 without a mark", 65001, "", 0},
                          {"Windows-1252", 1252, "", 1},
                          {"UTF-16LE", 1252, "FF FE", 2},
                          {"UTF-16BE", 1252, "FE FF", 3}};
    const std::u32string tokens[] = {U"é", U"€", U"😀", U"\r\n", U"\n\r", U"\r", U"\r\r\n"};
    auto encode = [](const Form& aForm, const std::u32string& aText) {
        if (aForm.unit != 1)
            return Encoded(aText, aForm.unit == 0   ? TForm::UTF8
                                  : aForm.unit == 2 ? TForm::UTF16LE
                                                    : TForm::UTF16BE);
        std::string bytes;
        for (char32_t c : aText)
            bytes += c == U'€' ? '\x80' : c == U'😀' ? '\x99' : static_cast<char>(c);
        return bytes;
    };
    struct Cut {
        std::vector<size_t> lengths; // of the ASCII run before the token
        std::vector<size_t> pieces;
    };
    const Cut cuts[] = {{{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 7, 0}},
                        {{4088, 4090, 4091, 4092, 4093, 4094, 4095, 4096, 4097}, {0, 4096, 4097}}};
    for (const Form& form : forms) {
        const TEncoding* ansi = TEncoding::GetEncoding(form.ansi);
        const TSourcePolicy noMark = testutil::WithoutDetection(ansi);
        for (const Cut& cut : cuts) {
            for (size_t length : cut.lengths) {
                for (const std::u32string& token : tokens) {
                    // A tail long enough for more windows after the cut.
                    std::u32string text = std::u32string(length, U'x') + token + U"yz" + token;
                    for (int i = 0; i < 12; ++i)
                        text += U"tail \u00e9\u20ac\r\n";
                    const std::string source = Hex(form.mark) + encode(form, text);
                    for (int target = 0; target <= kNoTarget; ++target)
                        for (size_t piece : cut.pieces)
                            for (const TOutputForm& lineForm : kLineForms)
                                ASSERT_TRUE(SameAsIcu(source, Target(target, ansi), noMark, piece,
                                                      lineForm))
                                    << form.name << ", run of " << length;
                }
            }
        }
    }
}

// Ill-formed UTF-8 at every byte of a text long enough for the windows the
// one pass reads many bytes at a time, and in short pieces near its start.
// A window whose last character or CR LF straddles the end of a block of
// output reserved at once, with much more text after it: the next block
// must reserve its own room (the first buffer is exactly that big).
TEST(OnePass, AWindowThatEndsPastABlock)
{
    struct Form {
        const char* mark;
        TForm units;
    };
    const TEncoding* ansi = TEncoding::GetEncoding(1252);
    for (const Form& form : {Form{"\xEF\xBB\xBF", TForm::UTF8}, Form{"\xFF\xFE", TForm::UTF16LE},
                             Form{"\xFE\xFF", TForm::UTF16BE}}) {
        // More output after the cut than the whole first block may give.
        std::u32string tail;
        while (tail.size() < 9000)
            tail += U"\u00e9\u20ac\n";
        const size_t blockUnits = form.units == TForm::UTF8 ? 4096 : 2048;
        for (size_t before = blockUnits - 4; before <= blockUnits; ++before) {
            for (const char32_t* token : {U"\u00e9", U"\u20ac", U"\U0001F600", U"\r\n"}) {
                // The mark (a whole piece's first bytes) is read apart, so
                // the blocks count from just after it.
                const std::string source =
                    form.mark + Encoded(std::u32string(before, U'x') + token + tail, form.units);
                for (const TEncoding* target : {TEncoding::Unicode(), TEncoding::UTF8()})
                    for (const TOutputForm& lineForm : kLineForms)
                        ASSERT_TRUE(SameAsIcu(source, target, {ansi, nullptr}, 0, lineForm))
                            << before;
            }
        }
    }
}

TEST(OnePass, IllFormedUTF8WhereverItStands)
{
    std::string text;
    while (text.size() < 200)
        text += UTF8(U'a') + "\r\n" + UTF8(U'é') + UTF8(U'€') + " " + UTF8(U'😀') + "\n" +
                UTF8(U'ß') + "xy\r" + UTF8(U'中');
    const char* const bad[] = {"FF",          "C3",    "80",       "ED A0 80",    "ED BF BF",
                               "C0 AF",       "C1 BF", "E0 9F BF", "F0 8F BF BF", "F4 90 80 80",
                               "F5 80 80 80", "E2 82", "F0 9F 98", "FE",          "C2 C2"};
    const TEncoding* ansi1252 = TEncoding::GetEncoding(1252);
    const TEncoding* ansi65001 = TEncoding::UTF8();
    for (size_t at = 0; at <= text.size(); ++at) {
        for (const char* sequence : bad) {
            const std::string body = text.substr(0, at) + Hex(sequence) + text.substr(at);
            SCOPED_TRACE(std::string(sequence) + " at " + std::to_string(at));
            for (size_t piece : {size_t(0), size_t(1), size_t(3)}) {
                if (piece && at > 40)
                    break;
                // After the mark: refused.
                const std::string marked = "\xEF\xBB\xBF" + body;
                ASSERT_TRUE(SameAsIcu(marked, TEncoding::Unicode(), {ansi1252, nullptr}, piece));
                ASSERT_TRUE(SameAsIcu(marked, ansi1252, {ansi1252, nullptr}, piece));
                // Without it, in a UTF-8 locale: read again as Windows-1252.
                ASSERT_TRUE(
                    SameAsIcu(body, ansi65001, testutil::WithoutDetection(ansi65001), piece));
            }
        }
    }
}

// What the windows leave to the one character at a time way (characters
// beyond U+FFFF, lone surrogates, unassigned bytes, characters the target
// lacks) and the line ends, at every position of a long text in each form.
TEST(OnePass, EveryOddCharacterWhereverItStands)
{
    struct Form {
        const char* name;
        const char* ansi;
        std::string mark;
        int unit; // 0: UTF-8, 1: the single-byte ANSI, 2/3: UTF-16 LE/BE
        std::vector<std::string> odd;
    };
    const Form forms[] = {
        {"UTF-8",
         "windows-1252",
         "\xEF\xBB\xBF",
         0,
         {UTF8(U'😀'), UTF8(U'Ж'), UTF8(U'\uFEFF'), "\r", "\n\r", "\r\n", "\r\r\n"}},
        {"UTF-16LE",
         "windows-1252",
         "\xFF\xFE",
         2,
         {UTF16(0xD83D, false) + UTF16(0xDE00, false), UTF16(0xDE00, false), UTF16(0xD83D, false),
          UTF16(0x0416, false), UTF16('\r', false), UTF16('\n', false) + UTF16('\r', false)}},
        {"UTF-16BE",
         "windows-1252",
         "\xFE\xFF",
         3,
         {UTF16(0xD83D, true) + UTF16(0xDE00, true), UTF16(0xDE00, true), UTF16(0xD83D, true),
          UTF16(0x0416, true), UTF16('\r', true), UTF16('\n', true) + UTF16('\r', true)}},
        {"Windows-1253", "windows-1253", "", 1, {"\xAA", "\xC1", "\x80", "\r", "\n\r"}},
    };
    const std::u32string line = U"plain words and \u00e9t\u00e9 \u00df\r\n";
    for (const Form& form : forms) {
        std::string text;
        while (text.size() < 240) {
            for (char32_t c : line) {
                if (form.unit == 0)
                    text += UTF8(c);
                else if (form.unit == 1)
                    text += c < 0x80 ? static_cast<char>(c) : '\xE1'; // alpha
                else
                    text += UTF16(static_cast<char16_t>(c), form.unit == 3);
            }
        }
        const TEncoding* ansi = TEncoding::GetEncoding(std::string(form.ansi));
        const TSourcePolicy noMark = testutil::ReadIn(ansi);
        const size_t step = form.unit >= 2 ? 2 : 1;
        for (const std::string& odd : form.odd) {
            for (size_t at = 0; at <= 160; at += step) {
                const std::string source = form.mark + text.substr(0, at) + odd + text.substr(at);
                for (int target = 0; target <= kNoTarget; ++target)
                    for (const TOutputForm& lineForm : kLineForms)
                        ASSERT_TRUE(SameAsIcu(source, Target(target, ansi), noMark, 0, lineForm))
                            << form.name << ", " << ToHex(odd) << " at " << at;
            }
        }
    }
}

// Bytes that a code page leaves unassigned, in the first reading or in the
// second one of a text without a mark.
TEST(OnePass, UnassignedBytesAreRefusedAlike)
{
    struct Reading {
        const char* ansi;
        const char* locale;
    };
    const Reading readings[] = {{"windows-1253", "el_GR"}, {"ISO-8859-8", "he_IL"},
                                {"CP1255", "he_IL"},       {"TIS-620", "th_TH"},
                                {"UTF-8", "el_GR.UTF-8"},  {"UTF-8", "he_IL.UTF-8"},
                                {"UTF-8", "th_TH.UTF-8"},  {"US-ASCII", "C"}};
    for (const Reading& reading : readings) {
        const TEncoding* ansi = TEncoding::GetEncoding(std::string(reading.ansi));
        const TSourcePolicy noMark = testutil::WithoutDetection(ansi, reading.locale);
        SCOPED_TRACE(reading.ansi + std::string(" ") + reading.locale);
        for (int b = 0x80; b < 0x100; ++b) {
            const std::string source = "line\r\n" + std::string(1, static_cast<char>(b)) + "\n";
            for (int target : {0, 4, kNoTarget})
                for (size_t piece : {size_t(0), size_t(1)})
                    ASSERT_TRUE(SameAsIcu(source, Target(target, ansi), noMark, piece))
                        << "byte " << b;
        }
    }
}

TEST(OnePass, UnpairedSurrogatesWhereverTheyStand)
{
    const char16_t text[] = u"ab\r\n\u00E9\u20AC\U0001F600z\rq";
    const std::u16string units(text);
    const char16_t strays[][2] = {{0xD83D, 0}, {0xDE00, 0}, {0xDE00, 0xD83D}, {0xDBFF, 0xDBFF}};
    const TEncoding* ansi = TEncoding::GetEncoding(1252);
    const TSourcePolicy noMark = testutil::ReadIn(ansi);
    for (bool bigEndian : {false, true}) {
        for (size_t at = 0; at <= units.size(); ++at) {
            for (const auto& stray : strays) {
                std::u16string body = units.substr(0, at) + stray[0];
                if (stray[1])
                    body += stray[1];
                body += units.substr(at);
                std::string source = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
                for (char16_t unit : body)
                    source += UTF16(unit, bigEndian);
                for (const std::string& bytes : {source, source + "!"}) { // and an odd last byte
                    for (int target = 0; target <= kNoTarget; ++target)
                        for (size_t piece : {size_t(0), size_t(1), size_t(3)})
                            ASSERT_TRUE(SameAsIcu(bytes, Target(target, ansi), noMark, piece))
                                << (bigEndian ? "BE" : "LE") << ", at unit " << at;
                }
            }
        }
    }
}

} // namespace
