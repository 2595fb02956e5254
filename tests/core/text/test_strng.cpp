// Text and date helpers.
#include "base/FilesUnit.h"
#include "base/errors.h"
#include "text/strng.h"

#include <gtest/gtest.h>

using namespace trovane;

namespace {

// Checks the text helpers (digit tests, number parsing, lower-casing, replacing), the date texts
// and stamps, and path joining against fixed results. The date tests build a broken-down time here
// and pair it with a TDateTexts made from strftime-style formats, so the user's locale has no say
// in them. The stamps are cut from the formatted text by position, which is why one test uses
// formats shorter than the positions expect.
std::tm Moment(int aYear, int aMonth, int aDay, int aHour, int aMinute, int aSecond)
{
    std::tm t{};
    t.tm_year = aYear - 1900;
    t.tm_mon = aMonth - 1;
    t.tm_mday = aDay;
    t.tm_hour = aHour;
    t.tm_min = aMinute;
    t.tm_sec = aSecond;
    return t;
}

TEST(Strng, DigitsAndNumbers)
{
    // Empty text passes here, so StrToInt has to refuse it by itself, as the loop below checks.
    EXPECT_TRUE(IsDigits(u""));
    EXPECT_TRUE(IsDigits(u"0123456789"));
    EXPECT_FALSE(IsDigits(u"12a"));
    EXPECT_FALSE(IsDigits(u"-1"));
    EXPECT_FALSE(IsDigits(u"\u0663")); // an Arabic-Indic three is no digit here
    EXPECT_EQ(StrToInt(u"03"), 3);
    EXPECT_EQ(StrToInt(u"2147483647"), 2147483647);
    for (const char16_t* bad : {u"", u"2147483648", u"99999999999", u"1x"}) {
        try {
            StrToInt(bad);
            ADD_FAILURE() << "no failure";
        } catch (const EConvertError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "'" + ToUtf8(bad) + "' is not a valid integer value.");
        }
    }
}

TEST(Strng, LowerAndReplace)
{
    EXPECT_EQ(LowerStr(u"-UTF-8"), u"-utf-8");
    EXPECT_EQ(LowerStr(u"-ASCII"), u"-ascii"); // no dotless i, whatever the locale
    EXPECT_EQ(LowerStr(u"\u00C9T\u00C9"), u"\u00E9t\u00E9");
    // Longer than the text: the dotted capital I keeps its dot as a mark.
    EXPECT_EQ(LowerStr(u"\u0130X"), u"i\u0307x");
    EXPECT_EQ(ReplaceAll(u"08:38:22", u":", u"-"), u"08-38-22");
    // The search goes on after each match without overlapping: the first two letters become b and
    // the third is left over.
    EXPECT_EQ(ReplaceAll(u"aaa", u"aa", u"b"), u"ba");
    EXPECT_EQ(ReplaceAll(u"abc", u"", u"x"), u"abc");
}

TEST(Strng, StampsCutAndJoinTheLocaleTexts)
{
    const std::tm t = Moment(2014, 2, 25, 8, 38, 22);
    const TDateTexts european = TDateTexts::FromFormats("%d.%m.%Y", "%H:%M:%S");
    EXPECT_EQ(DayPart(t, european), u"25");
    EXPECT_EQ(MonthPart(t, european), u"02");
    EXPECT_EQ(YearPart(t, european), u"2014");
    EXPECT_EQ(DateTimeStamp(t, european), u"25.02.2014 08-38-22");
    EXPECT_EQ(european.DateTime(t), u"25.02.2014 08:38:22");
    // Exactly midnight drops the time; one second later it is back.
    EXPECT_EQ(european.DateTime(Moment(2014, 2, 25, 0, 0, 0)), u"25.02.2014");
    EXPECT_EQ(european.DateTime(Moment(2014, 2, 25, 0, 0, 1)), u"25.02.2014 00:00:01");

    // Pieces reach past a short text: cut short, possibly to nothing.
    const TDateTexts shortDate = TDateTexts::FromFormats("%-d/%-m/%y", "%-I:%M:%S %p");
    // The date text is 25/2/14. Characters 0-1 give 25, 3-4 give 2/ and those from 6 on give 4.
    EXPECT_EQ(DateStamp(t, shortDate), u"25.2/.4");
    EXPECT_EQ(DateStamp(Moment(2014, 2, 5, 8, 0, 0), shortDate), u"5/./1.");
    EXPECT_EQ(DateTimeStamp(t, shortDate), u"25.2/.4 8-38-22 AM");
}

TEST(Strng, JoinPath)
{
    EXPECT_EQ(JoinPath({"/usr", "bin/"}), "/usr/bin/");
    EXPECT_EQ(JoinPathFile({"/tmp"}, "zov-report.txt"), "/tmp/zov-report.txt");
    // A root that already ends in a slash gets no second one.
    EXPECT_EQ(JoinPathFile({"/"}, "a"), "/a");
}

} // namespace
