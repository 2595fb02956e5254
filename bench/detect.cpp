// How well files without a mark are read: real translated texts
// (tests/oracle/realtexts.h) in the legacy encodings of their languages, at
// three sizes, read as the engine reads them in three locales: C.UTF-8,
// en_US.UTF-8 and the text's own language's. Each is read right (the text
// it holds), refused (left unchanged, told), or misread (other text).
//
//   build/bench/detect [SAMPLES] [--misread]
//
// prints the shares per encoding and size, then the totals per locale for
// the texts of 2 KB and more (the goal: at least 95 % right, at most 1 %
// misread, in each) and for all of them. --misread lists each misread text
// with the reading it got.
#include "icuoracle.h"
#include "realtexts.h"

#include "transcode/binaryguard.h"
#include "base/errors.h"
#include "text/reading.h"
#include "transcode/transcode.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace trovane;

namespace {

enum TVerdict { Right, Refused, Misread, Verdicts };

struct TTally {
    int count[Verdicts] = {};
    int Total() const { return count[Right] + count[Refused] + count[Misread]; }
    void Add(const TTally& aOther)
    {
        for (int i = 0; i < Verdicts; ++i)
            count[i] += aOther.count[i];
    }
};

std::u16string WithCRLF(const std::u16string& aText)
{
    std::u16string out;
    for (const char16_t c : aText) {
        if (c == u'\n')
            out += u'\r';
        out += c;
    }
    return out;
}

const char* const kLocaleCases[] = {"C.UTF-8", "en_US.UTF-8", "own"};
constexpr int kLocales = 3;
const size_t kSizes[] = {200, 2000, 50000};

} // namespace

int main(int argc, char** argv)
{
    int samples = 4;
    bool listMisread = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--misread")
            listMisread = true;
        else
            samples = std::atoi(argv[i]);
    }
    const std::vector<realtexts::TText> texts = realtexts::Texts(kSizes, samples);
    const TEncoding* utf8 = TEncoding::UTF8();

    // [encoding][size][locale]
    std::map<std::string, std::map<size_t, TTally[kLocales]>> tallies;
    TTally large[kLocales], all[kLocales];
    for (const realtexts::TText& text : texts) {
        const std::optional<std::u16string> truth =
            oracle::Decode(text.of.encoding.c_str(), text.bytes);
        if (!truth)
            continue;
        const std::optional<std::string> expected = oracle::Encode("UTF-8", WithCRLF(*truth));
        for (int l = 0; l < kLocales; ++l) {
            const std::string locale = l == 2 ? text.of.locale : kLocaleCases[l];
            TVerdict verdict;
            std::string reading;
            try {
                TTranscodeResult result;
                const TBytes out =
                    TranscodeBytes(text.bytes, utf8, SourcePolicyFor(utf8, locale), 0, &result);
                verdict = expected && out == "\xEF\xBB\xBF" + *expected ? Right : Misread;
                reading = ReadingText(result.Reading);
            } catch (const Exception& error) {
                verdict = Refused;
                reading = error.Reason();
            }
            tallies[text.of.encoding][text.size][l].count[verdict]++;
            all[l].count[verdict]++;
            if (text.size >= 2000)
                large[l].count[verdict]++;
            if (listMisread && verdict != Right)
                std::printf("%-8s %s %s %zu/%d in %s: %s\n",
                            verdict == Misread ? "misread" : "refused", text.of.language.c_str(),
                            text.of.encoding.c_str(), text.size, text.sample, locale.c_str(),
                            reading.c_str());
        }
    }

    auto share = [](const TTally& aTally, TVerdict aVerdict) {
        return aTally.Total() ? 100.0 * aTally.count[aVerdict] / aTally.Total() : 0.0;
    };
    std::printf("%-16s %6s  %-22s %-22s %-22s\n", "encoding", "size", "C.UTF-8 right/ref/mis",
                "en_US right/ref/mis", "own right/ref/mis");
    for (const auto& [encoding, bySize] : tallies)
        for (const auto& [size, byLocale] : bySize) {
            std::printf("%-16s %6zu ", encoding.c_str(), size);
            for (int l = 0; l < kLocales; ++l)
                std::printf(" %5.1f %5.1f %5.1f (%2d) ", share(byLocale[l], Right),
                            share(byLocale[l], Refused), share(byLocale[l], Misread),
                            byLocale[l].Total());
            std::printf("\n");
        }
    std::printf("\n%-26s %8s %8s %8s %6s\n", "locale", "right %", "refused", "misread", "texts");
    for (int l = 0; l < kLocales; ++l) {
        std::printf("%-26s %8.1f %8.1f %8.1f %6d\n",
                    (std::string(kLocaleCases[l]) + ", 2 KB and more").c_str(),
                    share(large[l], Right), share(large[l], Refused), share(large[l], Misread),
                    large[l].Total());
        std::printf("%-26s %8.1f %8.1f %8.1f %6d\n",
                    (std::string(kLocaleCases[l]) + ", all").c_str(), share(all[l], Right),
                    share(all[l], Refused), share(all[l], Misread), all[l].Total());
    }
    return 0;
}
