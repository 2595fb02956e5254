/*
 * Splits text into lines, joins lines with a given break, and does both at once for text arriving
 * in pieces. The streaming form carries two flags from call to call, so pieces must be fed in
 * order and Finish called after the last, which also readies the object for another text.
 */
#include "transcode/textlines.h"

#include "transcode/detail/linescan.h"

#include <algorithm>

namespace trovane {

std::vector<TText> SplitLines(std::u16string_view aText)
{
    std::vector<TText> lines;
    size_t i = 0;
    while (i < aText.size()) {
        size_t end = i;
        while (end < aText.size() && aText[end] != u'\r' && aText[end] != u'\n')
            ++end;
        lines.emplace_back(aText.substr(i, end - i));
        i = end;
        // CR and LF are each optional here, in that order, so "a\n\rb" gives "a", "" and "b".
        if (i < aText.size() && aText[i] == u'\r')
            ++i;
        if (i < aText.size() && aText[i] == u'\n')
            ++i;
    }
    return lines;
}

TText JoinLines(const std::vector<TText>& aLines, std::u16string_view aLineBreak)
{
    size_t size = 0;
    for (const TText& line : aLines)
        size += line.size() + aLineBreak.size();
    TText text;
    text.reserve(size);
    for (const TText& line : aLines) {
        text += line;
        text += aLineBreak;
    }
    return text;
}

void TLineBreakNormalizer::Feed(const char16_t* aData, size_t aSize, TText& aOut)
{
    if (fLineEnds == TLineEnds::Keep) {
        aOut.append(aData, aSize);
        return;
    }
    const bool crlf = fLineEnds == TLineEnds::CRLF;
    // At most one extra unit per input unit (a lone CR or LF grows to two).
    const char16_t* in = aData;
    const char16_t* end = aData + aSize;
    if (in == end)
        return; // an empty piece changes nothing, a pending CR included
    if (fSkipLF && *in == u'\n')
        ++in; // the LF of a CR LF that straddled two pieces
    fSkipLF = false;
    const size_t start = aOut.size();
    // An upper bound, trimmed by the last resize; aOut must not reallocate in between, since out
    // points into it.
    aOut.resize(start + 2 * aSize);
    char16_t* out = aOut.data() + start;
    while (in < end) {
        // Copy the run of ordinary characters.
        const char16_t* run = in;
        in = lines::FindLineEnd(in, end);
        if (in != run) {
            const size_t count = static_cast<size_t>(in - run);
            std::copy(run, in, out);
            out += count;
            fOpenLine = true;
        }
        if (in == end)
            break;
        if (crlf)
            *out++ = u'\r';
        *out++ = u'\n';
        fOpenLine = false;
        if (*in++ == u'\r') {
            // The break is already written, so "a\r" then "\nb" gives "a\r\n", then "b".
            if (in == end)
                fSkipLF = true;
            else if (*in == u'\n')
                ++in;
        }
    }
    aOut.resize(static_cast<size_t>(out - aOut.data()));
}

void TLineBreakNormalizer::Finish(TText& aOut)
{
    // With Keep, Feed returns before setting fOpenLine, so nothing is added here.
    if (fOpenLine)
        aOut += fLineEnds == TLineEnds::CRLF ? u"\r\n" : u"\n";
    fOpenLine = false;
    fSkipLF = false;
}

} // namespace trovane
