/*
 * Helpers for UTF-16 text (case, replacement, numbers, conversion to and from bytes) and the date
 * and time texts built on them. A TDateTexts pairs two strftime formats with a shared locale
 * handle and the character set its output is decoded from. Format does the formatting for both the
 * date and the time. The day, month and year parts are cut from the finished short date by
 * position, and the stamps are joined from those parts.
 */
#include "text/strng.h"

#include "base/errors.h"
#include "base/l10n.h"

#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <clocale>
#include <langinfo.h>
#include <locale.h>

namespace trovane {

// True for an empty text too, so StrToInt tests for that itself. Digits of other scripts do not
// count.
bool IsDigits(std::u16string_view aText)
{
    for (char16_t c : aText)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

TText LowerStr(std::u16string_view aText)
{
    // Plain ASCII, as the words of a command line are, needs no tables.
    TText lower(aText);
    bool ascii = true;
    for (char16_t& c : lower) {
        ascii = ascii && c < 0x80;
        if (c >= u'A' && c <= u'Z')
            c = static_cast<char16_t>(c + (u'a' - u'A'));
    }
    // With any other character in the text the loop's work is dropped, and ICU starts again from
    // aText.
    if (ascii)
        return lower;
    // ICU's C function with the root locale (""), which spares building
    // ICU's locale objects.
    const int32_t length = static_cast<int32_t>(aText.size());
    // Lower case can be longer than the original: U+0130 becomes i and U+0307, two units for one.
    // The first try then overflows and reports the length needed, and the second try has that
    // room. A result that just fills the buffer only draws a warning about the missing terminator,
    // which is no failure.
    for (int32_t capacity = length;;) {
        lower.resize(static_cast<size_t>(capacity));
        UErrorCode status = U_ZERO_ERROR;
        const int32_t needed =
            u_strToLower(lower.data(), capacity, aText.data(), length, "", &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            capacity = needed;
            continue;
        }
        if (U_FAILURE(status))
            return TText(aText);
        lower.resize(static_cast<size_t>(needed));
        return lower;
    }
}

TText ReplaceAll(std::u16string_view aText, std::u16string_view aOld, std::u16string_view aNew)
{
    // An empty aOld would be found at the same place again and again, and the loop below would not
    // end.
    if (aOld.empty())
        return TText(aText);
    TText result;
    size_t at = 0;
    // The search goes on in aText behind the match, so text put in by aNew is not searched again:
    // replacing "a" by "aa" ends, and "aaa" with "aa" replaced by "b" gives "ba".
    for (size_t found; (found = aText.find(aOld, at)) != std::u16string_view::npos;
         at = found + aOld.size()) {
        result += aText.substr(at, found - at);
        result += aNew;
    }
    result += aText.substr(at);
    return result;
}

int StrToInt(std::u16string_view aText)
{
    long long value = 0;
    bool valid = !aText.empty() && IsDigits(aText);
    for (char16_t c : aText) {
        if (!valid)
            break;
        value = value * 10 + (c - u'0');
        // Checked after each digit, so value stays below 21474836480 and cannot overflow, however
        // long the text is. Signs and spaces have already failed IsDigits, so the result runs from
        // 0 to 2147483647.
        valid = value <= 2147483647LL;
    }
    if (!valid)
        throw EConvertError(
            Printf(_("'%s' is not a valid integer value."), ToLocal(aText).c_str()));
    return static_cast<int>(value);
}

TText FromLocal(std::string_view aBytes)
{
    // Bytes that are not valid are substituted, so ToLocal need not give the same bytes back.
    return TEncoding::Ansi()->GetString(aBytes, TInvalidBytes::Substitute);
}

std::string ToLocal(std::u16string_view aText)
{
    return TEncoding::Ansi()->GetBytes(aText);
}

std::string ToUtf8(std::u16string_view aText)
{
    // By hand, as ICU's UnicodeString::toUTF8String writes it (an unpaired
    // surrogate as U+FFFD), so that it needs no ICU.
    std::string bytes;
    bytes.reserve(aText.size());
    for (size_t i = 0; i < aText.size(); ++i) {
        uint32_t c = aText[i];
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600, written below as F0 9F 98 80. The
        // increment of i consumes the trail unit; a lead at the very end falls through to the
        // surrogate case.
        if (U16_IS_LEAD(c) && i + 1 < aText.size() && U16_IS_TRAIL(aText[i + 1]))
            c = 0x10000 + ((c - 0xD800) << 10) + (aText[++i] - 0xDC00u);
        else if (U16_IS_SURROGATE(c))
            c = 0xFFFD;
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | (c >> 6));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | (c >> 12));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (c >> 18));
            bytes += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

// ---------------------------------------------------------------------------

struct TDateTexts::TLocale {
    // Owned here and freed with the last TDateTexts that shares this object. A copy of the struct
    // itself would free the handle twice.
    locale_t handle = locale_t(nullptr);
    const TEncoding* charset = nullptr;
    ~TLocale()
    {
        if (handle)
            freelocale(handle);
    }
};

TDateTexts TDateTexts::User()
{
    // Built at the first call and kept, so a later change of the locale's environment variables is
    // not seen.
    static const TDateTexts user = [] {
        TDateTexts texts;
        texts.fLocale = std::make_shared<TLocale>();
        // Only what strftime's %x and %X and the character set come from:
        // loading every category of a locale costs more than a small run.
        texts.fLocale->handle = newlocale(LC_TIME_MASK | LC_CTYPE_MASK, "", locale_t(nullptr));
        // newlocale gives null for a locale that is not installed; the "C" locale stands in, as
        // the calls below need a handle.
        if (!texts.fLocale->handle)
            texts.fLocale->handle = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
        try {
            texts.fLocale->charset =
                TEncoding::GetEncoding(std::string(nl_langinfo_l(CODESET, texts.fLocale->handle)));
        } catch (const EEncodingError&) {
            texts.fLocale->charset = TEncoding::GetEncoding(cpWindows1252);
        }
        return texts;
    }();
    return user;
}

TDateTexts TDateTexts::FromFormats(std::string aShortDate, std::string aLongTime)
{
    TDateTexts texts;
    texts.fLocale = std::make_shared<TLocale>();
    // The "C" locale whatever the user's is, so the same formats give the same texts everywhere.
    // Literal text in the formats is taken as UTF-8.
    texts.fLocale->handle = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    texts.fLocale->charset = TEncoding::GetEncoding(cpUTF8);
    texts.fShortDate = std::move(aShortDate);
    texts.fLongTime = std::move(aLongTime);
    return texts;
}

TText TDateTexts::Format(const std::string& aFormat, const std::tm& aTime) const
{
    char buffer[256];
    // strftime_l returns 0 when the result does not fit, leaving the buffer's contents undefined;
    // taking exactly size bytes then gives an empty text.
    const size_t size = strftime_l(buffer, sizeof buffer, aFormat.c_str(), &aTime, fLocale->handle);
    return fLocale->charset->GetString(std::string_view(buffer, size), TInvalidBytes::Substitute);
}

TText TDateTexts::ShortDate(const std::tm& aTime) const
{
    return Format(fShortDate, aTime);
}

TText TDateTexts::LongTime(const std::tm& aTime) const
{
    return Format(fLongTime, aTime);
}

TText TDateTexts::DateTime(const std::tm& aTime) const
{
    // Exactly midnight is shown as a date alone; one second later the time appears.
    if (aTime.tm_hour == 0 && aTime.tm_min == 0 && aTime.tm_sec == 0)
        return ShortDate(aTime);
    return ShortDate(aTime) + u" " + LongTime(aTime);
}

namespace {

// Characters aFirst to aLast (1-based) of aText, cut short at its end.
TText Characters(const TText& aText, size_t aFirst, size_t aLast)
{
    // substr throws when it starts beyond the end, so a short date too brief for the part gives an
    // empty one.
    if (aText.size() < aFirst)
        return {};
    // For 09.03.2024, characters 7 to 10 are substr(6, 4), "2024".
    return aText.substr(aFirst - 1, aLast - aFirst + 1);
}

} // namespace

TText DayPart(const std::tm& aTime, const TDateTexts& aTexts)
{
    // The parts are taken by position, which fits a short date laid out like 09.03.2024: day at 1,
    // month at 4, year at 7.
    return Characters(aTexts.ShortDate(aTime), 1, 2);
}

TText MonthPart(const std::tm& aTime, const TDateTexts& aTexts)
{
    return Characters(aTexts.ShortDate(aTime), 4, 5);
}

TText YearPart(const std::tm& aTime, const TDateTexts& aTexts)
{
    return Characters(aTexts.ShortDate(aTime), 7, 10);
}

TText DateStamp(const std::tm& aTime, const TDateTexts& aTexts)
{
    // The dots are put in here, whatever separators the short date has: 09/03/2024 becomes
    // 09.03.2024.
    return DayPart(aTime, aTexts) + u"." + MonthPart(aTime, aTexts) + u"." +
           YearPart(aTime, aTexts);
}

TText DateTimeStamp(const std::tm& aTime, const TDateTexts& aTexts)
{
    // Only colons are replaced, 14:05:09 becoming 14-05-09; anything else in the locale's long
    // time stays.
    return DateStamp(aTime, aTexts) + u" " + ReplaceAll(aTexts.LongTime(aTime), u":", u"-");
}

} // namespace trovane
