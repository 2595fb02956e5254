// The encoding objects: what each target is, mark detection, code pages.
#include "base/errors.h"
#include "run/targets.h"
#include "text/reading.h"
#include "text/textcodec.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace trovane;
using testutil::Hex;
using testutil::ToHex;

// Checks the encoding objects and the choices built on them: the fixed table of targets, lookup by
// code page or charset name, strict and substituting decoding, the legacy page of a locale, and
// byte order marks. Encodings are shared objects, so many tests compare pointers rather than
// contents. Detection and locale choices are driven by tables whose rows pair an input with the
// one expected answer. The last test changes LC_ALL for the whole process and puts it back before
// it ends.
TEST(TargetEncoding, TableOfTheSixTargets)
{
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    struct Row {
        const char* name;
        int codePage;
        const char* preamble;
    };
    const Row rows[] = {
        {"ANSI", 1252, ""},           {"ASCII", 20127, ""},
        {"Unicode", 1200, "FF FE"},   {"Unicode Big Endian", 1201, "FE FF"},
        {"UTF-8", 65001, "EF BB BF"}, {"UTF-7", 65000, ""},
    };
    // The position in the table is the target's index, so the order of the rows is part of what is
    // checked.
    for (int i = 0; i < TargetEncodingCount; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_EQ(TargetName(i), rows[i].name);
        const TEncoding* encoding = TargetEncoding(i, ansi);
        // An ASSERT, because the next lines dereference the pointer; a null must end the test
        // here.
        ASSERT_NE(encoding, nullptr);
        EXPECT_EQ(encoding->CodePage(), rows[i].codePage);
        EXPECT_EQ(ToHex(std::string(encoding->GetPreamble())), rows[i].preamble);
        EXPECT_EQ(encoding, TargetEncoding(i, ansi)) << "objects are shared";
    }
    // The index just below the range and the one just past it both give null instead of failing.
    EXPECT_EQ(TargetEncoding(-1, ansi), nullptr);
    EXPECT_EQ(TargetEncoding(6, ansi), nullptr);
}

TEST(TargetEncoding, CodePageObjectsTakeTheirPreambleFromTheirNumber)
{
    EXPECT_EQ(ToHex(std::string(TEncoding::GetEncoding(cpUTF8)->GetPreamble())), "EF BB BF");
    // A code page number that has an object of its own must lead to that same object, or comparing
    // encodings by pointer would tell two equal ones apart.
    EXPECT_EQ(TEncoding::GetEncoding(cpUTF16LE), TEncoding::Unicode());
    EXPECT_EQ(TEncoding::GetEncoding(cpUTF16BE), TEncoding::BigEndianUnicode());
    EXPECT_EQ(TEncoding::GetEncoding(cpUTF7), TEncoding::UTF7());
    EXPECT_EQ(TEncoding::GetEncoding(1251)->GetPreamble(), "");
    EXPECT_EQ(TEncoding::GetEncoding(cpOEMUS)->CodePage(), cpOEMUS);
    // UTF-8 is read strictly whoever asks for it: one object serves all.
    EXPECT_EQ(TEncoding::GetEncoding(cpUTF8), TEncoding::UTF8());
    EXPECT_EQ(TEncoding::GetEncoding(std::string("utf8")), TEncoding::UTF8());
}

TEST(TargetEncoding, DisplayNames)
{
    EXPECT_EQ(TEncoding::GetEncoding(cpWindows1252)->DisplayName(), "Windows-1252");
    EXPECT_EQ(TEncoding::GetEncoding(932)->DisplayName(), "Windows-932");
    EXPECT_EQ(TEncoding::GetEncoding(874)->DisplayName(), "Windows-874");
    EXPECT_EQ(TEncoding::UTF8()->DisplayName(), "UTF-8");
    EXPECT_EQ(TEncoding::GetEncoding(std::string("EUC-JP"))->DisplayName(), "EUC-JP");
}

TEST(Decoding, BytesACharacterSetLacksAreRefusedNotSubstituted)
{
    struct Case {
        const char* charset;
        const char* bytes;
    };
    const Case cases[] = {
        {"UTF-8", "61 E9 62"},       // ill formed
        {"windows-1253", "61 D2"},   // a byte Greek leaves unassigned
        {"windows-932", "82 A0 80"}, // not Shift-JIS
        {"EUC-JP", "A4"},            // cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.charset);
        const TEncoding* encoding = TEncoding::GetEncoding(std::string(c.charset));
        // The default is strict: one bad byte fails the whole text. In the first row E9 opens a
        // three-byte sequence, but 62 cannot continue it.
        EXPECT_THROW(encoding->GetString(Hex(c.bytes)), EEncodingError);
        // Names and messages shown to people take a substitute instead.
        EXPECT_NO_THROW(encoding->GetString(Hex(c.bytes), TInvalidBytes::Substitute));
    }
}

TEST(NoMarkReading, LegacyCodePageOfTheLocalesLanguage)
{
    struct Case {
        const char* locale;
        int codePage;
    };
    // Rows without a known language fall back to 1252. Language alone does not always decide:
    // Serbian is 1251 but 1250 with the latin modifier, and Chinese is 936 for CN and SG but 950
    // for TW and HK. A modifier such as euro changes nothing.
    const Case cases[] = {
        {"", 1252},
        {"C", 1252},
        {"POSIX", 1252},
        {"C.UTF-8", 1252},
        {"en_US.UTF-8", 1252},
        {"de_DE@euro", 1252},
        {"xx_YY.UTF-8", 1252},
        {"pl_PL.UTF-8", 1250},
        {"sr_RS.UTF-8", 1251},
        {"sr_RS.UTF-8@latin", 1250},
        {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},
        {"el_GR.UTF-8", 1253},
        {"tr_TR.UTF-8", 1254},
        {"he_IL.UTF-8", 1255},
        {"ar_EG.UTF-8", 1256},
        {"lt_LT.UTF-8", 1257},
        {"vi_VN.UTF-8", 1258},
        {"th_TH.UTF-8", 874},
        {"ja_JP.UTF-8", 932},
        {"ko_KR.UTF-8", 949},
        {"zh_CN.UTF-8", 936},
        {"zh_SG.UTF-8", 936},
        {"zh_TW.UTF-8", 950},
        {"zh_HK.UTF-8", 950},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LegacyCodePage(c.locale), c.codePage) << c.locale;
}

TEST(SourcePolicy, TheLocalesPageIsItsLanguagesOrItsOwnCharacterSet)
{
    // A UTF-8 locale's language tells its legacy page; a legacy locale's
    // own character set is what its files are in.
    EXPECT_EQ(SourcePolicyFor(TEncoding::UTF8(), "ru_RU.UTF-8").LocalePage->CodePage(), 1251);
    const TEncoding* eucJP = TEncoding::GetEncoding(std::string("EUC-JP"));
    // Here the locale's charset is not UTF-8, so it is kept as it is; the language ja would
    // otherwise have led to page 932, as in the table above.
    EXPECT_EQ(SourcePolicyFor(eucJP, "ja_JP.eucJP").LocalePage.Get(), eucJP);
    EXPECT_EQ(SourcePolicyFor(TEncoding::GetEncoding(1252), "C").LocalePage->CodePage(), 1252);
    EXPECT_EQ(SourcePolicyFor(TEncoding::UTF8(), "C.UTF-8").Stated, nullptr);
}

TEST(TargetEncoding, UnknownCodePageFails)
{
    EXPECT_THROW(TEncoding::GetEncoding(4711), EEncodingError);
    EXPECT_THROW(TEncoding::GetEncoding(std::string("no-such-charset")), EEncodingError);
    // That it throws is asserted above; this block only looks at the message, and would pass
    // silently without an exception.
    try {
        TEncoding::GetEncoding(4711);
    } catch (const EEncodingError& error) {
        EXPECT_STREQ(error.what(), "Invalid code page");
    }
}

TEST(MarkDetection, FirstMatchingMarkAtTheStartWins)
{
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    struct Case {
        const char* bytes;
        const TEncoding* expected;
        size_t skipped;
    };
    const Case cases[] = {
        {"EF BB BF 61", TEncoding::UTF8(), 3},
        {"EF BB BF", TEncoding::UTF8(), 3},
        {"FF FE 41 00", TEncoding::Unicode(), 2},
        {"FF FE 00 00", TEncoding::UTF32LE(), 4}, // UTF-32 before UTF-16
        {"00 00 FE FF", TEncoding::UTF32BE(), 4},
        {"FF FE 00", TEncoding::Unicode(), 2}, // too short for UTF-32
        {"FE FF 00 41", TEncoding::BigEndianUnicode(), 2},
        {"EF BB", ansi, 0},       // shorter than the mark
        {"61 EF BB BF", ansi, 0}, // not at the start
        {"2B 2F 76 38", ansi, 0}, // no UTF-7 mark either
        {"", ansi, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Null on entry asks for detection, and anything else is taken as a given encoding, as the
        // next test shows. The pointer is therefore set afresh for each row, or the result of one
        // row would steer the next.
        const TEncoding* found = nullptr;
        EXPECT_EQ(TEncoding::GetBufferEncoding(Hex(c.bytes), found, ansi), c.skipped);
        EXPECT_EQ(found, c.expected);
    }
}

TEST(MarkDetection, AGivenEncodingSkipsOnlyItsOwnMark)
{
    // Passed by reference, so the call could replace it. The check between the two calls makes
    // sure the second one still starts from big-endian UTF-16, for which the UTF-8 mark is
    // ordinary bytes and nothing is skipped.
    const TEncoding* given = TEncoding::BigEndianUnicode();
    EXPECT_EQ(TEncoding::GetBufferEncoding(Hex("FE FF 00 41"), given, nullptr), 2u);
    EXPECT_EQ(given, TEncoding::BigEndianUnicode());
    EXPECT_EQ(TEncoding::GetBufferEncoding(Hex("EF BB BF 41"), given, nullptr), 0u);
}

TEST(Windows1252, UndefinedBytesRoundTrip)
{
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    // The five bytes the page leaves undefined become the control characters of the same number,
    // 81 giving U+0081, and go back to the same bytes. 80 is the euro sign, an ordinary mapping
    // beside them.
    EXPECT_EQ(ansi->GetString(Hex("81 8D 8F 90 9D 80")), u"\u0081\u008D\u008F\u0090\u009D\u20AC");
    EXPECT_EQ(ToHex(ansi->GetBytes(u"\u0081\u008D\u008F\u0090\u009D\u20AC")), "81 8D 8F 90 9D 80");
}

TEST(LocaleCharset, FollowsTheUsersLocale)
{
    const char* saved = std::getenv("LC_ALL");
    // Copied at once: the setenv calls below may overwrite or free the text getenv points to.
    const std::string keep = saved ? saved : "";
    struct Case {
        const char* locale;
        const char* charset;
    };
    const Case cases[] = {
        {"C", "windows-1252"},
        {"POSIX", "windows-1252"},
        {"C.UTF-8", "UTF-8"},
        {"xx_XX.ISO-8859-15", "ISO-8859-15"}, // not installed: told by its name
    };
    for (const Case& c : cases) {
        // LC_ALL overrides LANG and the other LC_ variables, so setting it alone is enough.
        // LocaleCharset must look at it again on each call, or the later rows would get the first
        // row's answer.
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(LocaleCharset(), c.charset) << c.locale;
    }
    // A variable that was not set must be removed, not set to empty. The checks above are EXPECTs,
    // so a failed row still gets here.
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(TEncoding::GetEncoding(std::string("ISO-8859-15"))->CodePage(), 28605);
}
