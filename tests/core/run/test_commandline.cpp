// The command line's encoding argument.
#include "run/commandline.h"
#include "base/errors.h"

#include <gtest/gtest.h>

using namespace trovane;

// Checks how one command-line argument becomes an encoding index: by name, by decimal number, or
// by the default.
TEST(CommandLine, EncodingArgument)
{
    struct Case {
        const char16_t* argument;
        int index;
    };
    // Text that is neither a known name nor a number gives 5, the same as -utf-16.
    const Case cases[] = {
        {u"-ansi", 0},
        {u"-ascii", 1},
        {u"-unicode", 2},
        {u"-UnicodeBigEndian", 3},
        {u"-UTF-8", 4},
        {u"-utf-16", 5},
        {u"a.txt", 5},
        {u"-utf8", 5},
        {u"3", 3},
        {u"03", 3},
        {u"9", 9},
        {u"0", 0},
        {u"2147483647", 2147483647},
    };
    for (const Case& c : cases) {
        const TEncodingIndex named = EncodingIndexForArgument(c.argument);
        EXPECT_EQ(named.Index, c.index) << ToUtf8(c.argument);
        EXPECT_EQ(named.Error, "");
    }
    // 2147483648 is one more than a 32-bit int holds; the empty string is refused too.
    for (const char16_t* bad : {u"99999999999", u"2147483648", u""}) {
        const TEncodingIndex named = EncodingIndexForArgument(bad);
        EXPECT_NE(named.Error, "");
        EXPECT_EQ(named.Index, 0) << "the choice falls back to ANSI";
    }
}
