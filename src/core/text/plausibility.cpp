#include "text/plausibility.h"

#include <unicode/uchar.h>
#include <unicode/utf16.h>

#include <algorithm>
#include <string>

namespace trovane {

namespace {

enum class TScript : uint8_t { None, Latin, Greek, Cyrillic, Hebrew, Arabic, Thai, Other };

TScript ScriptOf(UChar32 aChar)
{
    if (aChar < 0x250 || (aChar >= 0x1E00 && aChar < 0x1F00))
        return TScript::Latin;
    if (aChar >= 0x370 && aChar < 0x400)
        return TScript::Greek;
    if (aChar >= 0x400 && aChar < 0x530)
        return TScript::Cyrillic;
    if (aChar >= 0x590 && aChar < 0x600)
        return TScript::Hebrew;
    if (aChar >= 0x600 && aChar < 0x700)
        return TScript::Arabic;
    if (aChar >= 0xE00 && aChar < 0xE80)
        return TScript::Thai;
    return TScript::Other;
}

// The ordinal indicators are letters to Unicode, but are written after
// numbers, never inside words.
bool IsLetter(UChar32 aChar)
{
    return u_isalpha(aChar) && aChar != 0xAA && aChar != 0xBA;
}

bool IsBoxDrawing(UChar32 aChar)
{
    return aChar >= 0x2500 && aChar < 0x25A0;
}

// Signs that a code page holds but hardly anyone writes: where a reading
// gives them, another reading usually gives a letter.
bool IsRareSign(UChar32 aChar)
{
    constexpr std::u16string_view kRare = u"¤¦¨¸¯´˘˙˛˝ˇ¬‡ƒ‰¶";
    return aChar < 0x10000 && kRare.find(static_cast<char16_t>(aChar)) != std::u16string_view::npos;
}

// A sign that does not belong between two letters of a word.
bool IsOddInsideWord(UChar32 aChar)
{
    if (aChar < 0x80)
        return false; // apostrophes, hyphens, dots and digits are written so
    switch (u_charType(aChar)) {
    case U_MATH_SYMBOL:
    case U_CURRENCY_SYMBOL:
    case U_MODIFIER_SYMBOL:
    case U_OTHER_SYMBOL:
    case U_OTHER_PUNCTUATION:
    case U_OTHER_NUMBER: return true;
    default: return !IsLetter(aChar) && (aChar == 0xAA || aChar == 0xBA || IsBoxDrawing(aChar));
    }
}

class TWord {
public:
    void Add(UChar32 aChar)
    {
        const TScript script = ScriptOf(aChar);
        if (fLength == 0)
            fScript = script;
        else if (script != fScript)
            fMixed = true;
        fAllAccentedLatin =
            (fLength == 0 || fAllAccentedLatin) && script == TScript::Latin && aChar >= 0x80;
        ++fLength;
    }
    // The marks of the word that ends here.
    int64_t End()
    {
        int64_t marks = 0;
        if ((fLength >= 3 && fMixed) || (fLength >= 4 && fAllAccentedLatin))
            marks = 1;
        *this = TWord();
        return marks;
    }
    bool Empty() const { return fLength == 0; }

private:
    size_t fLength = 0;
    TScript fScript = TScript::None;
    bool fMixed = false;
    bool fAllAccentedLatin = false;
};

// The character at aText[aAt], aAt moved past it; an unpaired surrogate
// stands for itself.
UChar32 NextChar(std::u16string_view aText, size_t& aAt)
{
    const char16_t unit = aText[aAt++];
    if (U16_IS_LEAD(unit) && aAt < aText.size() && U16_IS_TRAIL(aText[aAt]))
        return 0x10000 + ((static_cast<UChar32>(unit) - 0xD800) << 10) +
               (static_cast<UChar32>(aText[aAt++]) - 0xDC00);
    return unit;
}

} // namespace

int64_t Implausibility(std::u16string_view aText)
{
    int64_t marks = 0;
    TWord word;
    UChar32 previous = 0;
    const size_t length = aText.size();
    size_t i = 0;
    while (i < length) {
        const UChar32 c = NextChar(aText, i);
        if (c >= 0x80 && c < 0xA0)
            marks += 5; // a C1 control: the text of another code page
        if (IsRareSign(c))
            ++marks;
        if (IsLetter(c)) {
            // A capital after a small letter inside a word, where either is
            // not ASCII (camelCase names are the same in every reading).
            if (!word.Empty() && (c >= 0x80 || previous >= 0x80) && u_isULowercase(previous) &&
                u_isUUppercase(c))
                ++marks;
            word.Add(c);
        } else {
            UChar32 next = 0;
            if (i < length) {
                size_t at = i;
                next = NextChar(aText, at);
            }
            if (!word.Empty() && IsLetter(next) && IsOddInsideWord(c))
                ++marks;
            else if (IsBoxDrawing(c) && (!word.Empty() || IsLetter(next)))
                ++marks;
            marks += word.End();
        }
        previous = c;
    }
    return marks + word.End();
}

} // namespace trovane
