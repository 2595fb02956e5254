// The line rules shared by every text: CR LF, a lone LF and a lone CR each
// end one line (LF CR ends two), and every line is written back followed by
// CR LF (or LF, as the output form asks), the last one included.
#pragma once

#include "transcode/outputform.h"
#include "text/textcodec.h"

#include <string_view>
#include <vector>

namespace trovane {

// Splits a text into its lines. A break at the very end adds no empty line;
// the empty text has no lines.
std::vector<TText> SplitLines(std::u16string_view aText);

// Every line followed by aLineBreak; no lines give the empty text.
TText JoinLines(const std::vector<TText>& aLines, std::u16string_view aLineBreak = u"\r\n");

// SplitLines followed by JoinLines with CR LF (or LF), done piece by piece
// on a stream of code units without holding the lines. TLineEnds::Keep
// passes the text through as it is.
class TLineBreakNormalizer {
public:
    explicit TLineBreakNormalizer(TLineEnds aLineEnds = TLineEnds::CRLF) : fLineEnds(aLineEnds) {}

    // Appends the normalised form of the next piece to aOut.
    void Feed(const char16_t* aData, size_t aSize, TText& aOut);
    // Ends the text: a last line without a break gains its line end.
    void Finish(TText& aOut);

private:
    TLineEnds fLineEnds;
    bool fSkipLF = false;   // the last unit seen was a CR
    bool fOpenLine = false; // characters have come since the last break
};

} // namespace trovane
