// The encoding objects: what each target is, mark detection, code pages.
#include "errors.h"
#include "textcodec.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace trovane;
using testutil::Hex;
using testutil::ToHex;

TEST(TargetEncoding, TableOfTheSixTargets)
{
    // The first row expects 1252 because this object is handed in as the ANSI target; another code
    // page here would need another number there.
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    struct Row {
        const char* name;
        int codePage;
        const char* preamble;
    };
    const Row rows[] = {
        {"ANSI", 1252, ""},        {"ASCII", 20127, ""},      {"Unicode", 1200, "FF FE"},
        {"Unicode Big Endian", 1201, "FE FF"}, {"UTF-8", 65001, "EF BB BF"}, {"UTF-7", 65000, ""},
    };
    for (int i = 0; i < TargetEncodingCount; ++i) {
        SCOPED_TRACE(rows[i].name);
        EXPECT_STREQ(TargetEncodingNames[i], rows[i].name);
        const TEncoding* encoding = TargetEncoding(i, ansi);
        // Asserted rather than expected, because the next lines dereference the pointer.
        ASSERT_NE(encoding, nullptr);
        EXPECT_EQ(encoding->CodePage(), rows[i].codePage);
        EXPECT_EQ(ToHex(std::string(encoding->GetPreamble())), rows[i].preamble);
        // The comparison is by address: a second request must give the very same object, which
        // lets the tests below compare encodings as pointers.
        EXPECT_EQ(encoding, TargetEncoding(i, ansi)) << "objects are shared";
    }
    // An index just outside either end of 0 to 5 gives null instead of throwing.
    EXPECT_EQ(TargetEncoding(-1, ansi), nullptr);
    EXPECT_EQ(TargetEncoding(6, ansi), nullptr);
}

TEST(TargetEncoding, CodePageObjectsTakeTheirPreambleFromTheirNumber)
{
    // The mark follows from the number 65001 alone, although this object is not the one behind the
    // UTF-8 target, as the last check shows.
    EXPECT_EQ(ToHex(std::string(TEncoding::GetEncoding(cpUTF8)->GetPreamble())), "EF BB BF");
    EXPECT_EQ(TEncoding::GetEncoding(cpUTF16LE), TEncoding::Unicode());
    EXPECT_EQ(TEncoding::GetEncoding(cpUTF16BE), TEncoding::BigEndianUnicode());
    EXPECT_EQ(TEncoding::GetEncoding(cpUTF7), TEncoding::UTF7());
    EXPECT_EQ(TEncoding::GetEncoding(1251)->GetPreamble(), "");
    EXPECT_EQ(TEncoding::GetEncoding(cpOEMUS)->CodePage(), cpOEMUS);
    // The ANSI object on 65001 is lenient; the UTF-8 target is strict.
    EXPECT_NE(TEncoding::GetEncoding(cpUTF8), TEncoding::UTF8());
}

TEST(TargetEncoding, UnknownCodePageFails)
{
    // Both ways of asking are covered, by number and by character set name.
    EXPECT_THROW(TEncoding::GetEncoding(4711), EEncodingError);
    EXPECT_THROW(TEncoding::GetEncoding(std::string("no-such-charset")), EEncodingError);
    // EXPECT_THROW checks only the type, so a second call catches the error to compare its text.
    // That it throws at all is settled by the lines above.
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
        {"FF FE 00 00", TEncoding::Unicode(), 2}, // a UTF-32 mark is not known
        {"FE FF 00 41", TEncoding::BigEndianUnicode(), 2},
        {"EF BB", ansi, 0},                       // shorter than the mark
        {"61 EF BB BF", ansi, 0},                 // not at the start
        {"2B 2F 76 38", ansi, 0},                 // no UTF-7 mark either
        {"", ansi, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        // Null asks for detection. A pointer left over from the case before would count as a given
        // encoding, and only its own mark would then be looked for.
        const TEncoding* found = nullptr;
        // The result is the number of bytes to skip before the text. The call also fills in found,
        // so it has to come before the check below.
        EXPECT_EQ(TEncoding::GetBufferEncoding(Hex(c.bytes), found, ansi), c.skipped);
        EXPECT_EQ(found, c.expected);
    }
}

TEST(MarkDetection, AGivenEncodingSkipsOnlyItsOwnMark)
{
    const TEncoding* given = TEncoding::BigEndianUnicode();
    // The encoding is given, so no fallback is needed and null will do for it.
    EXPECT_EQ(TEncoding::GetBufferEncoding(Hex("FE FF 00 41"), given, nullptr), 2u);
    EXPECT_EQ(given, TEncoding::BigEndianUnicode());
    // A UTF-8 mark in front of text stated to be big endian is not skipped: 0 bytes, so it stays
    // part of the text.
    EXPECT_EQ(TEncoding::GetBufferEncoding(Hex("EF BB BF 41"), given, nullptr), 0u);
}

TEST(Windows1252, UndefinedBytesRoundTrip)
{
    const TEncoding* ansi = TEncoding::GetEncoding(cpWindows1252);
    // The first five bytes become the control characters of the same number, 81 to U+0081, and
    // must come back as the same bytes. 80, the euro sign, stands for the bytes the page does
    // define.
    EXPECT_EQ(ansi->GetString(Hex("81 8D 8F 90 9D 80")), u"\u0081\u008D\u008F\u0090\u009D\u20AC");
    EXPECT_EQ(ToHex(ansi->GetBytes(u"\u0081\u008D\u008F\u0090\u009D\u20AC")), "81 8D 8F 90 9D 80");
}

TEST(LocaleCharset, FollowsTheUsersLocale)
{
    const char* saved = std::getenv("LC_ALL");
    // Copied before the loop, since setenv may invalidate the text that getenv pointed to.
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
        // LC_ALL outranks LANG and the other LC_ variables, so the outcome does not depend on
        // them. The variable changes within one process, so the answer must follow it at each
        // call.
        setenv("LC_ALL", c.locale, 1);
        EXPECT_EQ(LocaleCharset(), c.charset) << c.locale;
    }
    // Later tests in this process see the same environment. An unset variable is removed again
    // rather than set to empty, and only the null test still uses the old pointer.
    if (saved)
        setenv("LC_ALL", keep.c_str(), 1);
    else
        unsetenv("LC_ALL");
    EXPECT_EQ(TEncoding::GetEncoding(std::string("ISO-8859-15"))->CodePage(), 28605);
}
