// Splitting text into lines and joining it back.
#include "transcode/textlines.h"

#include <gtest/gtest.h>

using namespace trovane;

// A break ends a line and does not separate two: "a\nb\n" has two lines, "\n" has one empty line,
// and only the empty text has none.
TEST(SplitLines, BreaksAndTheirCount)
{
    struct Case {
        std::u16string text;
        std::vector<std::u16string> lines;
    };
    // CR LF is one break but LF CR is two, so "a\n\rb" gives "a", "" and "b". Form feed, U+2028,
    // U+0085 and NUL stay inside their line.
    const Case cases[] = {
        {u"", {}},
        {u"a", {u"a"}},
        {u"a\r\nb", {u"a", u"b"}},
        {u"a\nb\n", {u"a", u"b"}},
        {u"a\rb\r", {u"a", u"b"}},
        {u"a\n\rb", {u"a", u"", u"b"}},
        {u"a\r\n\r\n", {u"a", u""}},
        {u"X\r\n\r\n", {u"X", u""}},
        {u"\r\n", {u""}},
        {u"\n", {u""}},
        {u"\r\r", {u"", u""}},
        {u"a\fb\u2028c\u0085", {u"a\fb\u2028c\u0085"}},
        {std::u16string(u"a\0b\nc", 5), {std::u16string(u"a\0b", 3), u"c"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitLines(c.text), c.lines);
        // The streamed normaliser agrees with split and join, with CR LF or
        // LF; with the line ends kept it gives the text back.
        for (TLineEnds lineEnds : {TLineEnds::CRLF, TLineEnds::LF, TLineEnds::Keep}) {
            TLineBreakNormalizer normalizer(lineEnds);
            std::u16string streamed;
            // One unit per call splits each CR LF between two calls, so the normaliser must
            // remember the CR.
            for (char16_t unit : c.text)
                normalizer.Feed(&unit, 1, streamed);
            normalizer.Finish(streamed);
            EXPECT_EQ(streamed, lineEnds == TLineEnds::Keep ? c.text
                                : lineEnds == TLineEnds::LF ? JoinLines(c.lines, u"\n")
                                                            : JoinLines(c.lines));
        }
    }
}

TEST(JoinLines, EveryLineEndsWithTheBreak)
{
    // No lines give no text, while one empty line gives one break. A break already inside a line
    // is copied through.
    EXPECT_EQ(JoinLines({}), u"");
    EXPECT_EQ(JoinLines({u""}), u"\r\n");
    EXPECT_EQ(JoinLines({u"a", u"b\r\nc"}), u"a\r\nb\r\nc\r\n");
}
