// How a file without a mark that is not UTF-8 is read: the names --from
// takes, and the decisions of the detection where its detectors are known
// to slip, where there is too little to go on, and where nothing fits.
#include "text/detect.h"
#include "text/detectors.h"
#include "base/errors.h"
#include "icuoracle.h"
#include "base/lazylibrary.h"
#include "policies.h"
#include "transcode/transcode.h"
#include "base/testcontrol.h"

#include <gtest/gtest.h>

using namespace trovane;

namespace {

std::string In(const char* aEncoding, const std::u16string& aText)
{
    return oracle::Encode(aEncoding, aText).value();
}

TSourcePolicy Locale(const char* aLocale)
{
    return SourcePolicyFor(TEncoding::UTF8(), aLocale);
}

TEST(StatedEncoding, AnyNameOrAliasOrWindowsNumber)
{
    const struct {
        const char* name;
        const char* shown; // EncodingShownName; "" for auto
    } cases[] = {
        {"windows-1251", "Windows-1251"},
        {"cp1251", "Windows-1251"},
        {"1251", "Windows-1251"},
        {"CP1251", "Windows-1251"},
        {"koi8-r", "KOI8-R"},
        {"cp866", "IBM866"},
        {"shift_jis", "Windows-932"},
        {"932", "Windows-932"},
        {"euc-kr", "EUC-KR"},
        {"big5", "Windows-950"},
        {"gb18030", "GB18030"},
        {"iso-8859-5", "ISO-8859-5"},
        {"latin1", "ISO-8859-1"},
        {"macintosh", "macintosh"},
        {"utf-16le", "UTF-16 LE"},
        {"UTF-32BE", "UTF-32 BE"},
        {"auto", ""},
        {"AUTO", ""},
    };
    for (const auto& c : cases) {
        const TEncoding* stated = StatedEncoding(c.name);
        EXPECT_EQ(stated ? EncodingShownName(*stated) : "", c.shown) << c.name;
    }
    for (const char* unknown : {"", "no-such", "99999", "utf8x"}) {
        try {
            StatedEncoding(unknown);
            ADD_FAILURE() << unknown;
        } catch (const EEncodingError& error) {
            EXPECT_EQ(error.Reason(), "unknown encoding '" + std::string(unknown) + "'");
        }
    }
}

// The slips of the detectors that the weighing of a group's members mends,
// and the locale's part.
TEST(Detection, WeighsTheMembersOfAGroup)
{
    const struct {
        const char* encoding;
        std::u16string text;
        const char* locale;
        const char* expected; // ShownName of the first reading; null: any that reads the text
        TReadingWhy why;
    } cases[] = {
        // KOI8-R would read Ukrainian's own letters as box drawing.
        {"KOI8-U", u"Ґанок і їжак: єнот їсть ґрушу, і вже вечір. Їхні діти їдуть додому.",
         "C.UTF-8", "KOI8-U", TReadingWhy::Detected},
        // ISO-8859-13 would read Windows-1257's quotes as control characters.
        {"windows-1257", u"„Ačiū“, – tarė jis. Šiandien žiūrėsime į ežerą ir ąžuolą „Čiurlionį“.",
         "en_US.UTF-8", "Windows-1257", TReadingWhy::Detected},
        // A Western text is read in the Western page, its quotes too.
        {"windows-1252", u"L’été à la plage, c’est « très » agréable ; où est le café ?", "C.UTF-8",
         "Windows-1252", TReadingWhy::Detected},
        // Text of another script than the locale's is read in its own.
        {"windows-1251", u"Привет, мир! Как дела? Всё хорошо, спасибо.", "en_US.UTF-8",
         "Windows-1251", TReadingWhy::Detected},
        {"windows-1253", u"Καλημέρα κόσμε, τι κάνεις σήμερα;", "ru_RU.UTF-8", nullptr,
         TReadingWhy::Detected},
        // Three letters tell a detector nothing: the locale's page reads them.
        {"windows-1250", u"ąęś", "pl_PL.UTF-8", "Windows-1250", TReadingWhy::LocalePage},
        {"windows-1253", u"αβ", "el_GR.UTF-8", "Windows-1253", TReadingWhy::LocalePage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        const std::string bytes = In(c.encoding, c.text);
        const std::vector<TReading> readings = LegacyReadings(bytes, true, Locale(c.locale));
        ASSERT_FALSE(readings.empty());
        EXPECT_TRUE(readings.front().Encoding->GetString(bytes) == c.text);
        if (c.expected) {
            EXPECT_EQ(EncodingShownName(*readings.front().Encoding), c.expected);
        }
        EXPECT_EQ(readings.front().Why, c.why);
    }
}

TEST(Detection, TrustsNoReadingOfNoise)
{
    std::string noise;
    for (int i = 0; i < 400; ++i)
        noise += static_cast<char>(0x80 + i * 37 % 128);
    EXPECT_TRUE(LegacyReadings(noise, true, Locale("en_US.UTF-8")).empty());
    try {
        TranscodeBytes(noise, TEncoding::UTF8(), Locale("en_US.UTF-8"));
        ADD_FAILURE();
    } catch (const EEncodingError& error) {
        EXPECT_EQ(error.Reason(), "encoding unknown");
    }
}

// Without the detectors the locale's page reads what is not UTF-8; without
// uchardet the text itself still tells its script.
TEST(Detection, WorksWithoutItsLibraries)
{
    const std::string russian = In("windows-1251", u"Привет, мир! Как дела? Всё хорошо.");
    TSourcePolicy policy = Locale("en_US.UTF-8");
    policy.Detect = false;
    std::vector<TReading> readings = LegacyReadings(russian, true, policy);
    ASSERT_EQ(readings.size(), 1u);
    EXPECT_EQ(readings.front().Encoding->CodePage(), 1252);
    EXPECT_EQ(readings.front().Why, TReadingWhy::LocalePage);

    TestControl().SetDetectorLibraries("libno-such-uchardet.so", "libno-such-icu.so");
    readings = LegacyReadings(russian, true, Locale("en_US.UTF-8"));
    TestControl().SetDetectorLibraries("libuchardet.so.0", kIcuI18nLibrary);
    ASSERT_FALSE(readings.empty());
    EXPECT_EQ(readings.front().Encoding->CodePage(), 1251);
}

// Well-formed UTF-8 in the sample and another encoding after it: the
// detection looks where the text stops being UTF-8.
TEST(Detection, LooksWhereATextStopsBeingUTF8)
{
    const std::string text = std::string(2 * kSampleSize, 'a') + "\n" +
                             In("windows-1251", u"Привет, мир! Как дела? Всё хорошо.\n");
    TTranscodeResult result;
    const TBytes out = TranscodeBytes(text, TEncoding::UTF8(), Locale("en_US.UTF-8"), 0, &result);
    EXPECT_EQ(EncodingShownName(*result.Reading.Encoding), "Windows-1251");
    EXPECT_EQ(result.Reading.Why, TReadingWhy::Detected);
    EXPECT_NE(out.find(oracle::Encode("UTF-8", u"Привет").value()), std::string::npos);
}

// ISO-2022-JP is 7-bit, and so well-formed UTF-8 too: its escapes tell it.
TEST(Detection, ReadsIso2022ByItsEscapes)
{
    const std::string text = In("ISO-2022-JP", u"こんにちは、世界。今日はいい天気ですね。\n");
    TTranscodeResult result;
    const TBytes out = TranscodeBytes(text, TEncoding::UTF8(), Locale("C.UTF-8"), 0, &result);
    EXPECT_EQ(result.Reading.Why, TReadingWhy::Detected);
    EXPECT_EQ(out,
              "\xEF\xBB\xBF" +
                  oracle::Encode("UTF-8", u"こんにちは、世界。今日はいい天気ですね。\r\n").value());
    // Escapes of colour are no ISO-2022.
    TranscodeBytes("\x1B[1mbold\x1B[0m\n", TEncoding::UTF8(), Locale("C.UTF-8"), 0, &result);
    EXPECT_EQ(result.Reading.Why, TReadingWhy::UTF8);
}

} // namespace
