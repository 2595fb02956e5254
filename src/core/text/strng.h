// Text and date helpers.
#pragma once

#include "text/textcodec.h"

#include <ctime>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace trovane {

// True when every character is one of "0" to "9" (the empty text too).
bool IsDigits(std::u16string_view aText);
// Lower case, by Unicode's rules for no particular language (so that "I"
// is always "i").
TText LowerStr(std::u16string_view aText);
// aText with every occurrence of aOld replaced by aNew.
TText ReplaceAll(std::u16string_view aText, std::u16string_view aOld, std::u16string_view aNew);
// The decimal value of a text of digits; EConvertError
// "'<text>' is not a valid integer value." when it is empty, not all
// digits, or above 2147483647.
int StrToInt(std::u16string_view aText);

// Text for people and file names from bytes in the locale's character set,
// and back. Bytes not valid there become U+FFFD.
TText FromLocal(std::string_view aBytes);
std::string ToLocal(std::u16string_view aText);
// UTF-16 to UTF-8, for texts of our own.
std::string ToUtf8(std::u16string_view aText);

// The date and time texts of a locale: its short date (%x) and long time
// (%X).
class TDateTexts {
public:
    // The user's locale (LC_ALL, LC_TIME, LANG).
    static TDateTexts User();
    // Fixed strftime formats in the C locale, for tests.
    static TDateTexts FromFormats(std::string aShortDate, std::string aLongTime);

    TText ShortDate(const std::tm& aTime) const;
    TText LongTime(const std::tm& aTime) const;
    // Short date, a blank, long time; the time left out at 00:00:00.
    TText DateTime(const std::tm& aTime) const;

private:
    struct TLocale;
    TText Format(const std::string& aFormat, const std::tm& aTime) const;

    std::shared_ptr<TLocale> fLocale;
    std::string fShortDate = "%x";
    std::string fLongTime = "%X";
};

// Characters 1-2, 4-5 and 7-10 of the short date (cut short where the text
// ends).
TText DayPart(const std::tm& aTime, const TDateTexts& aTexts = TDateTexts::User());
TText MonthPart(const std::tm& aTime, const TDateTexts& aTexts = TDateTexts::User());
TText YearPart(const std::tm& aTime, const TDateTexts& aTexts = TDateTexts::User());
// Day, month and year parts joined by full stops.
TText DateStamp(const std::tm& aTime, const TDateTexts& aTexts = TDateTexts::User());
// DateStamp, a blank, the long time with every ":" made "-".
TText DateTimeStamp(const std::tm& aTime, const TDateTexts& aTexts = TDateTexts::User());

} // namespace trovane
