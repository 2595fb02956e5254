// The compiled-in converters (compiledpages.h) answer as ICU answers at run
// time: the same canonical names for every alias, the same standard names
// and numbers, the same single-byte tables, the same file names shown.
#include "text/detail/codecs.h"
#include "text/detail/compiledpages.h"
#include "base/errors.h"
#include "base/icuuc.h"
#include "transcode/onepass.h"
#include "text/shownames.h"
#include "text/singlebyte.h"

#include <gtest/gtest.h>

#include <unicode/ucnv.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace trovane;
using namespace trovane::codecs;

namespace {

// ICU's own answer for a name: the converter's name, or nullopt.
std::optional<std::string> IcuCanonical(const std::string& aName)
{
    // ICU calls do nothing once the status holds a failure, so one status can run through the
    // whole sequence.
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(aName.c_str(), &status);
    std::optional<std::string> name;
    if (U_SUCCESS(status) && converter)
        name = ucnv_getName(converter, &status);
    // The name belongs to the converter and has been copied by now. Closing a null converter is
    // allowed.
    ucnv_close(converter);
    return name;
}

std::optional<std::string> EngineCanonical(const std::string& aName)
{
    // An unknown name becomes nullopt, as in IcuCanonical, so the two answers can be compared
    // directly. Other exceptions pass through and fail the test.
    try {
        return CanonicalName(aName);
    } catch (const EEncodingError&) {
        return std::nullopt;
    }
}

// Spellings of aName that ICU's alias table takes as the same name, and
// some that it does not.
std::vector<std::string> Spellings(const std::string& aName)
{
    // For "koi8-r" these become "KOI8-R", "koi8r", "k o i 8 - r ", "koi008-r" and "koi8_r". The
    // name must not be empty, since substr(1) below would throw.
    std::string upper = aName, dashless, spaced, zeroed = aName, underscored = aName;
    for (char& c : upper)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    for (const char c : aName) {
        if (c != '-' && c != '_')
            dashless += c;
        spaced += c;
        spaced += ' ';
    }
    for (char& c : underscored)
        c = c == '-' ? '_' : c;
    // The zeros go before the first digit only: "cp1252" becomes "cp001252". A name without digits
    // stays as it is and is merely tried twice.
    const size_t digit = zeroed.find_first_of("0123456789");
    if (digit != std::string::npos)
        zeroed.insert(digit, "00");
    // The later entries change the name itself: a byte outside ASCII, an extra letter or digit, an
    // ICU converter option, a lost first letter, and a length beyond what ICU accepts. None has a
    // fixed expected answer; the caller asks ICU about each.
    return {aName,           upper,
            dashless,        spaced,
            zeroed,          underscored,
            aName + "\xE9",  "x" + aName,
            aName + "0",     aName + ",swaplfnl",
            aName + "-0",    "0" + aName,
            aName.substr(1), std::string(70, 'a') + aName};
}

TEST(CompiledPages, EveryAliasAndSpellingNamesWhatIcuOpens)
{
    // Without this floor an empty table would pass, as the loop would check nothing.
    ASSERT_GT(kCompiledPageCount, 30u);
    for (size_t i = 0; i < kCompiledPageCount; ++i) {
        const TCompiledPage& page = kCompiledPages[i];
        SCOPED_TRACE(page.canonical);
        UErrorCode status = U_ZERO_ERROR;
        const uint16_t aliases = ucnv_countAliases(page.canonical, &status);
        ASSERT_TRUE(U_SUCCESS(status));
        for (uint16_t a = 0; a < aliases; ++a) {
            const std::string alias = ucnv_getAlias(page.canonical, a, &status);
            // ICU may list one alias under several converters but opens just one of them. Only
            // where it opens this page must the alias lead to this entry.
            if (IcuCanonical(alias) == page.canonical) {
                EXPECT_EQ(CompiledPageNamed(alias), &page) << alias << " is compiled in";
            }
            for (const std::string& name : Spellings(alias)) {
                // Two nullopts count as agreement, so spellings that ICU refuses must be refused
                // here as well.
                EXPECT_EQ(EngineCanonical(name), IcuCanonical(name)) << name;
                EXPECT_EQ(IcuKnows(name), IcuCanonical(name).has_value()) << name;
            }
        }
        EXPECT_EQ(CompiledPageOf(page.canonical), &page);
    }
    // Names not drawn from the table: empty, cut short, misspelt or with an unknown number. Here
    // too ICU's answer is the expected one.
    for (const std::string name : {"", "-", "utf", "UTF-88", "windows-99999", "8859-1", "ibm-5348"})
        EXPECT_EQ(EngineCanonical(name), IcuCanonical(name)) << name;
}

TEST(CompiledPages, StandardNamesAndNumbersAreIcus)
{
    for (size_t i = 0; i < kCompiledPageCount; ++i) {
        const TCompiledPage& page = kCompiledPages[i];
        SCOPED_TRACE(page.canonical);
        // The canonical name is the fallback. A later standard overwrites an earlier one, so a
        // MIME name wins over an IANA name, and a page with neither keeps its canonical name.
        std::string iana = page.canonical;
        for (const char* standard : {"IANA", "MIME"}) {
            // A fresh status for each standard, since a failure left from the first would make ICU
            // skip the second.
            UErrorCode status = U_ZERO_ERROR;
            if (const char* name = ucnv_getStandardName(page.canonical, standard, &status);
                U_SUCCESS(status) && name)
                iana = name;
        }
        EXPECT_EQ(IanaName(page.canonical), iana);
        UErrorCode status = U_ZERO_ERROR;
        const char* windows = ucnv_getStandardName(page.canonical, "WINDOWS", &status);
        const std::string windowsName = U_SUCCESS(status) && windows ? windows : "";
        // The prefix "windows-" has eight characters, so "windows-1252" leaves 1252. A missing
        // name, or one without the prefix, must give 0.
        EXPECT_EQ(WindowsCodePage(page.canonical),
                  windowsName.rfind("windows-", 0) == 0 ? std::stoi(windowsName.substr(8)) : 0);
        // Reset because the name lookup above may have failed, and ucnv_open would then return at
        // once.
        status = U_ZERO_ERROR;
        UConverter* converter = ucnv_open(page.canonical, &status);
        const int ccsid = ucnv_getCCSID(converter, &status);
        // If ICU cannot open the converter or tell its number, the engine must answer 0.
        EXPECT_EQ(IcuCcsid(page.canonical), U_SUCCESS(status) ? ccsid : 0);
        ucnv_close(converter);
    }
}

// Field by field, for every compiled-in page: fallbacks, unassigned bytes
// and the derived fields all as ICU's converter gives them now.
TEST(CompiledPages, TablesAreThoseReadFromIcu)
{
    size_t singleByte = 0;
    for (size_t i = 0; i < kCompiledPageCount; ++i) {
        const TCompiledPage& page = kCompiledPages[i];
        SCOPED_TRACE(page.canonical);
        const auto compiled = CompiledSingleByteTables(page);
        const auto icu = ReadSingleByteTables(page.canonical);
        // Either both sides have a table or neither has. This must stop the test, because the loop
        // below dereferences both.
        ASSERT_EQ(compiled != nullptr, icu != nullptr);
        if (!icu)
            continue;
        ++singleByte;
        for (int b = 0; b < 256; ++b) {
            SCOPED_TRACE(b);
            EXPECT_EQ(compiled->assigned[b], icu->assigned[b]);
            EXPECT_EQ(compiled->unit[b], icu->unit[b]);
            EXPECT_EQ(compiled->utf8Length[b], icu->utf8Length[b]);
            // All four bytes are compared, whatever the length says, so the unused bytes behind a
            // short sequence must match as well.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(compiled->utf8[b]), 4),
                      std::string(reinterpret_cast<const char*>(icu->utf8[b]), 4));
        }
        // Compared inside EXPECT_TRUE, so a mismatch does not print the tables.
        EXPECT_TRUE(compiled->byteOf == icu->byteOf);
        EXPECT_EQ(compiled->asciiSame, icu->asciiSame);
        EXPECT_EQ(compiled->writesLineEnds, icu->writesLineEnds);
    }
    // The pages a locale, a code page number or detection names.
    for (const char* name :
         {"US-ASCII",     "windows-874",  "windows-1250", "windows-1251", "windows-1252",
          "windows-1253", "windows-1254", "windows-1255", "windows-1256", "windows-1257",
          "windows-1258", "ISO-8859-1",   "ISO-8859-2",   "ISO-8859-5",   "ISO-8859-7",
          "ISO-8859-15",  "KOI8-R",       "KOI8-U",       "IBM866",       "macintosh"}) {
        const TCompiledPage* page = CompiledPageNamed(name);
        ASSERT_NE(page, nullptr) << name;
        // Being known by name is not enough: each of these pages must also carry its units.
        EXPECT_NE(page->units, nullptr) << name;
    }
    // The loop accepts a page for which both sides give no table. This floor keeps the test from
    // passing when that happens for nearly all of them.
    EXPECT_GE(singleByte, 30u);
}

// The names shown without ICU (UTF-8, the compiled-in pages) against the
// same function on the same converter opened under a name that is not
// compiled in, which takes ICU's way.
TEST(CompiledPages, FileNamesAreShownAsIcuReadsThem)
{
    // The first pointer refers to a shared object that the engine keeps; the second owns a
    // converter made for this test alone.
    struct Charset {
        const TEncoding* compiled;
        std::unique_ptr<TEncoding> throughIcu;
    };
    // Filled by push_back, since an initializer list would have to copy the unique_ptr.
    std::vector<Charset> charsets;
    charsets.push_back(
        {TEncoding::UTF8(), MakeIcuEncoding(cpUTF8, "utf8", "", TMissing::Substitute)});
    // Aliases, not ICU's canonical names, so that the second is not compiled in.
    for (const char* name :
         {"windows-1252", "windows-1251", "windows-874", "ISO-8859-7", "KOI8-R", "ascii"}) {
        const TEncoding* compiled = TEncoding::GetEncoding(name);
        charsets.push_back(
            {compiled, MakeIcuEncoding(compiled->CodePage(), name, "", TMissing::BestFit)});
    }
    // Mostly the edges of UTF-8. C0 80, E0 9F 80 and F0 8F BF BF are overlong, ED A0 80 is a
    // surrogate, and F4 90 80 80 lies past U+10FFFF; their valid neighbours E0 A0 80, F0 90 80 80,
    // ED 9F BF and F4 8F BF BF stand beside them. Others are cut short, or hold controls, line
    // separators and direction marks. "A" is a literal of its own because the hex escape before it
    // would otherwise take it in as a digit.
    std::vector<std::string> names = {"plain.txt",
                                      "caf\xC3\xA9",
                                      "\xE2\x82\xAC and \xF0\x9F\x98\x80",
                                      "a\\b\tc\nd\r",
                                      "\xC0\x80",
                                      "\xED\xA0\x80",
                                      "\xED\x9F\xBF",
                                      "\xF4\x90\x80\x80",
                                      "\xF4\x8F\xBF\xBF",
                                      "\xE2\x82"
                                      "A",
                                      "\xE2\x82",
                                      "\xF0\x9F\x98",
                                      "\x80\xBF",
                                      "\xC2\x85\xC2\xA0",
                                      "\xE2\x80\xAE\xE2\x80\xA8\xD8\x9C",
                                      "\xEF\xBF\xBE\xEF\xBF\xBF",
                                      "\xFE\xFF\xF5\xF8",
                                      "\xE0\x9F\x80\xE0\xA0\x80",
                                      "\xF0\x8F\xBF\xBF\xF0\x90\x80\x80"};
    // The fixed seed gives the same names in each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int i = 0; i < 400; ++i) {
        std::string name(1 + random() % 12, ' ');
        // About two bytes in three are 80 or above, which makes broken and complete multi-byte
        // sequences both likely. The rest cover 00 to 7F, control characters included.
        for (char& c : name)
            c = static_cast<char>(random() % 3 ? 0x80 + random() % 0x80 : random() % 0x80);
        names.push_back(name);
    }
    for (const Charset& charset : charsets) {
        SCOPED_TRACE(charset.throughIcu->Name());
        // Both objects must stand for the same character set, or differing names would prove
        // nothing.
        ASSERT_EQ(CanonicalName(charset.throughIcu->Name()), charset.compiled->Name());
        // The name must not lead to a compiled-in page, or the comparison below would set the
        // compiled tables against themselves.
        ASSERT_EQ(CompiledPageOf(charset.throughIcu->Name()), nullptr);
        for (const std::string& name : names)
            EXPECT_EQ(ShowFileName(name, charset.compiled),
                      ShowFileName(name, charset.throughIcu.get()))
                << testing::PrintToString(name);
    }
}

// In a process of its own (the test runs again in a new one), where
// nothing has asked ICU yet: every compiled-in page is named, read, written
// and shown without loading libicuuc, whose first use is then UTF-7's.
TEST(CompiledPages, AreServedWithoutLoadingIcu)
{
    // The fast style only forks, so the child would inherit a libicuuc that an earlier test had
    // loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        // A gtest failure recorded in the child would not reach the parent. The child reports by
        // text on stderr and exit status 1 instead.
        auto fail = [](const std::string& aWhat) {
            fprintf(stderr, "%s\n", aWhat.c_str());
            std::exit(1);
        };
        // Plain ASCII with a line end, so the same text can be expected back from each page.
        const std::u16string text = u"Line\r\n";
        for (size_t i = 0; i < kCompiledPageCount; ++i) {
            const TCompiledPage& page = kCompiledPages[i];
            const TEncoding* encoding = TEncoding::GetEncoding(page.canonical);
            (void)encoding->DisplayName();
            if (page.units || encoding == TEncoding::UTF8()) // a locale's character sets
                (void)ShowFileName("name\xE9", encoding);
            if (encoding->GetString(encoding->GetBytes(text)) != text)
                fail(std::string("round trip in ") + page.canonical);
            // Only pages with units are required to have a one-pass converter to UTF-8.
            if (page.units && !MakeOnePassConverter(*encoding, *TEncoding::UTF8()))
                fail(std::string("no one pass from ") + page.canonical);
            // Asked after each page, so the message names the page whose use loaded the library.
            if (IcuUcLoaded())
                fail(std::string("libicuuc loaded by ") + page.canonical);
        }
        // The same again by number, which takes another way in than the canonical names above.
        for (const int codePage : {874, 1250, 1251, 1252, 1253, 1254, 1255, 1256, 1257, 1258, 20127,
                                   20866, 21866, 28591, 28595, 65001, 1200, 1201})
            (void)TEncoding::GetEncoding(codePage)->DisplayName();
        // A real reading, not just a lookup: CF F0 E8 are three Cyrillic letters in this page.
        if (TEncoding::GetEncoding(1251)->GetString("\xCF\xF0\xE8") != u"\u041F\u0440\u0438")
            fail("Windows-1251 read wrong");
        if (IcuUcLoaded())
            fail("libicuuc loaded by the code page numbers");
        // This comes last because it loads the library. It also shows that IcuUcLoaded can answer
        // true, without which the checks above would prove nothing. The encoding runs before the
        // question, and a plus sign is written as "+-" in UTF-7.
        if (TEncoding::UTF7()->GetBytes(u"a+b") != "a+-b" || !IcuUcLoaded())
            fail("UTF-7 without libicuuc");
        // EXPECT_EXIT needs the statement to end the process, so success has to exit as well.
        std::exit(0);
    };
    EXPECT_EXIT(run(), testing::ExitedWithCode(0), "");
}

} // namespace
