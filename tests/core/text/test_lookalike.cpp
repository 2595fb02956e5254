// Look-alikes come from libicui18n, loaded at the first one: where it cannot
// be loaded, a file that needs one fails with a message that says why, and
// the rest of the engine goes on without it.
#include "base/errors.h"
#include "text/detail/lookalike.h"
#include "base/testcontrol.h"
#include "testutil.h"
#include "transcode/transcode.h"

#include <gtest/gtest.h>

using namespace trovane;
using testutil::Hex;
using testutil::ToHex;

namespace {

constexpr const char* kMissing = "libicui18n-not-here.so.0";

TEST(LatinAscii, TransliteratesWithTheLoadedLibrary)
{
    const codecs::TLatinAscii latinAscii;
    EXPECT_EQ(latinAscii.Transliterate(u"\u201CCaf\u00E9\u201D \u00C6\u2014\u0151"),
              u"\"Cafe\" AE-o");
    // Twice as long as the text: more than the room first given.
    std::u16string doubled;
    for (int i = 0; i < 40; ++i)
        doubled += u"AE";
    EXPECT_EQ(latinAscii.Transliterate(std::u16string(40, u'\u00C6')), doubled);
}

TEST(LatinAscii, ALibraryThatCannotBeLoadedIsNamed)
{
    try {
        codecs::TLatinAscii latinAscii(kMissing);
        FAIL() << "loaded " << kMissing;
    } catch (const EEncodingError& error) {
        EXPECT_NE(std::string(error.what()).find(std::string("Cannot load ") + kMissing),
                  std::string::npos)
            << error.what();
    }
}

// Both ways a look-alike is asked for: the one-pass loop of a single-byte
// target, and ICU's encoder of a multi-byte code page.
TEST(LatinAscii, WithoutTheLibraryOnlyAFileThatNeedsALookAlikeFails)
{
    struct Case {
        const char* name;
        int target;
    };
    for (const Case& c : {Case{"ASCII", 20127}, Case{"Shift-JIS", 932}}) {
        SCOPED_TRACE(c.name);
        const int status = testutil::RunInChild([&c] {
            TestControl().SetLatinAsciiLibrary(kMissing);
            const TEncoding* target = TEncoding::GetEncoding(c.target);
            const TEncoding* source = TEncoding::GetEncoding(cpWindows1252);
            // Nothing to replace: no look-alike is asked for.
            if (ToHex(TranscodeBytes(Hex("EF BB BF 41 0A"), target, source)) != "41 0D 0A")
                return 1;
            // U+1E09, a letter no other test replaces: no encoding has kept
            // its look-alike from before.
            for (int attempt = 0; attempt < 2; ++attempt) {
                try {
                    TranscodeBytes(Hex("EF BB BF 41 E1 B8 89 0A"), target, source);
                    return 2;
                } catch (const EEncodingError& error) {
                    if (std::string(error.what()).find(kMissing) == std::string::npos)
                        return 3;
                }
            }
            return 0;
        });
        EXPECT_EQ(status, 0);
    }
}

} // namespace
