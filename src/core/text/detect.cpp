#include "text/detect.h"

#include "text/detectors.h"
#include "text/encodinggroups.h"
#include "base/errors.h"
#include "text/plausibility.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace trovane {

namespace {

// The encoding an ICU name opens, or null where ICU lacks it.
const TEncoding* Encoding(std::string_view aName)
{
    try {
        return TEncoding::GetEncoding(std::string(aName));
    } catch (const EEncodingError&) {
        return nullptr;
    }
}

std::string Upper(std::string aText)
{
    // ASCII only: the locale's case rules (a Turkish one leaves i and I as
    // they are) have no say in an encoding's name.
    for (char& c : aText)
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    return aText;
}

// What uchardet's answer is read in: the Windows page that holds the same
// letters and more, where there is one; null for answers that name no
// legacy encoding (ASCII, UTF-8, the UTF-16 and UTF-32 forms without a mark,
// which are never read without one) and for those ICU lacks.
const TEncoding* ReadingOfAnswer(const std::string& aAnswer)
{
    struct TWider {
        std::string_view answer;
        std::string_view reading;
    };
    static constexpr TWider kWider[] = {
        {"ISO-8859-1", "windows-1252"},
        {"ISO-8859-9", "windows-1254"},
        {"ISO-8859-13", "windows-1257"},
        {"TIS-620", "windows-874"},
        {"ISO-8859-11", "windows-874"},
        {"EUC-KR", "windows-949"},
        {"UHC", "windows-949"},
        {"GB2312", "GB18030"},
        {"GBK", "GB18030"},
        {"ISO-8859-16", "windows-1250"},
        {"MAC-CENTRALEUROPE", "x-mac-ce"},
        {"MAC-CYRILLIC", "x-mac-cyrillic"},
    };
    const std::string answer = Upper(aAnswer);
    if (answer.empty() || answer == "ASCII" || answer.rfind("UTF-", 0) == 0 ||
        answer.rfind("X-ISO-10646", 0) == 0)
        return nullptr;
    for (const TWider& wider : kWider)
        if (answer == wider.answer)
            return Encoding(wider.reading);
    return Encoding(aAnswer);
}

// Answers uchardet gives for Western text about as often as for the text
// they name: Western readings are weighed first where it gives them.
bool IsUnsureAnswer(const std::string& aAnswer)
{
    const std::string answer = Upper(aAnswer);
    return answer == "IBM852" || answer == "MAC-CENTRALEUROPE";
}

// The Windows pages of every single-byte group, and the commonest
// multi-byte encodings: what is weighed where uchardet has no answer.
std::vector<const TEncoding*> EveryGroupsReading()
{
    std::vector<const TEncoding*> readings;
    for (const TEncodingGroup& group : EncodingGroups())
        if (group.Group != TScriptGroup::Unicode)
            if (const TEncoding* encoding = Encoding(group.Members.front().IcuName))
                readings.push_back(encoding);
    for (std::string_view other : {"KOI8-R", "IBM866", "ISO-8859-2", "ISO-8859-7", "EUC-JP"})
        if (const TEncoding* encoding = Encoding(other))
            readings.push_back(encoding);
    return readings;
}

// The share of implausible marks in the non-ASCII characters of the best
// reading above which no reading is trusted: one in kImplausibleShare.
constexpr int64_t kImplausibleShare = 20;

// Fewer bytes beyond ASCII than this in a sample tell a detector nothing.
constexpr std::ptrdiff_t kLittleEvidence = 4;

int64_t NonAscii(const TText& aText)
{
    return std::count_if(aText.begin(), aText.end(), [](char16_t aUnit) { return aUnit >= 0x80; });
}

struct TCandidate {
    const TEncoding* Encoding;
    double Preference; // lower first, among readings equally plausible
    TReadingWhy Why;
    int64_t Implausible = 0;
    TText Text; // the sample read so
};

// aSample in aEncoding, strictly; a character cut by the end of a sample
// that is not the whole file is left out. Null where it cannot be read.
std::optional<TText> ReadSample(std::string_view aSample, bool aWhole, const TEncoding& aEncoding)
{
    const size_t cut = aWhole ? 0 : std::min<size_t>(3, aSample.size());
    for (size_t drop = 0; drop <= cut; ++drop) {
        try {
            return aEncoding.GetString(aSample.substr(0, aSample.size() - drop));
        } catch (const EEncodingError&) {
        }
    }
    return std::nullopt;
}

// ICU's detector's confidence in each group, the best of its answers there.
int IcuConfidence(const std::vector<TIcuGuess>& aGuesses, TScriptGroup aGroup)
{
    int best = -1;
    for (const TIcuGuess& guess : aGuesses)
        if (const TEncoding* encoding = Encoding(guess.Name))
            if (GroupOf(*encoding) == aGroup)
                best = std::max(best, guess.Confidence);
    return best;
}

bool IsLatinGroup(TScriptGroup aGroup)
{
    return aGroup == TScriptGroup::Western || aGroup == TScriptGroup::CentralEuropean ||
           aGroup == TScriptGroup::Turkish || aGroup == TScriptGroup::Baltic;
}

// Where the likeliest reading ties with one of another Latin group that
// reads other text, ICU's detector settles it, if it knows both groups.
void SettleLatinTie(std::string_view aSample, std::vector<TCandidate>& aCandidates)
{
    if (aCandidates.size() < 2)
        return;
    const TCandidate& top = aCandidates.front();
    const TScriptGroup topGroup = GroupOf(*top.Encoding);
    for (size_t i = 1; i < aCandidates.size(); ++i) {
        const TCandidate& other = aCandidates[i];
        if (other.Implausible != top.Implausible)
            return;
        const TScriptGroup otherGroup = GroupOf(*other.Encoding);
        if (otherGroup == topGroup || other.Text == top.Text)
            continue;
        if (!IsLatinGroup(topGroup) || !IsLatinGroup(otherGroup))
            return;
        const std::vector<TIcuGuess> guesses = IcuDetectorGuesses(aSample);
        const int topConfidence = IcuConfidence(guesses, topGroup);
        const int otherConfidence = IcuConfidence(guesses, otherGroup);
        if (topConfidence >= 0 && otherConfidence > topConfidence)
            std::rotate(aCandidates.begin(), aCandidates.begin() + static_cast<ptrdiff_t>(i),
                        aCandidates.begin() + static_cast<ptrdiff_t>(i) + 1);
        return;
    }
}

} // namespace

std::vector<TReading> LegacyReadings(std::string_view aSample, bool aWhole,
                                     const TSourcePolicy& aPolicy)
{
    const TEncoding* page = aPolicy.LocalePage.Get();
    if (!aPolicy.Detect)
        return {{page, TReadingWhy::LocalePage}};

    std::vector<TCandidate> candidates;
    auto add = [&](const TEncoding* aEncoding, double aPreference,
                   TReadingWhy aWhy = TReadingWhy::Detected) {
        if (!aEncoding)
            return;
        for (TCandidate& candidate : candidates)
            if (candidate.Encoding == aEncoding) {
                candidate.Preference = std::min(candidate.Preference, aPreference);
                return;
            }
        candidates.push_back({aEncoding, aPreference, aWhy, 0, {}});
    };

    const std::string answer = UchardetGuess(aSample);
    const TEncoding* reading = ReadingOfAnswer(answer);
    const TScriptGroup group = reading ? GroupOf(*reading) : TScriptGroup::None;
    if (!reading) {
        // No answer: the text itself tells which script it is in.
        add(page, 0, TReadingWhy::LocalePage);
        double preference = 1;
        for (const TEncoding* encoding : EveryGroupsReading())
            add(encoding, preference += 0.01);
    } else if (IsUnsureAnswer(answer)) {
        double preference = 0.2;
        for (const TGroupMember& member : FindGroup(TScriptGroup::Western)->Members)
            add(Encoding(member.IcuName), preference += 0.01);
        add(reading, 3);
    } else {
        add(reading, 0);
        if (const TEncoding* named = Encoding(answer); named && named != reading)
            add(named, 0.1);
    }
    if (const TEncodingGroup* members = FindGroup(group)) {
        add(Encoding(members->Members.front().IcuName), 0.5);
        if (members->SingleByte) {
            double preference = 2;
            for (const TGroupMember& member : members->Members)
                add(Encoding(member.IcuName), preference += 0.01);
        }
    }
    // A few bytes beyond ASCII are no evidence for a detector: there the
    // locale's page comes first among the readings as plausible as the best.
    const bool littleEvidence = std::count_if(aSample.begin(), aSample.end(), [](char c) {
                                    return static_cast<unsigned char>(c) >= 0x80;
                                }) < kLittleEvidence;
    add(page, littleEvidence ? -1 : 1,
        group == GroupOf(*page) ? TReadingWhy::Detected : TReadingWhy::LocalePage);

    if (littleEvidence)
        for (TCandidate& candidate : candidates)
            if (candidate.Encoding == page)
                candidate.Why = TReadingWhy::LocalePage;

    std::vector<TCandidate> readable;
    for (TCandidate& candidate : candidates) {
        std::optional<TText> text = ReadSample(aSample, aWhole, *candidate.Encoding);
        if (!text)
            continue;
        candidate.Implausible = Implausibility(*text);
        candidate.Text = std::move(*text);
        readable.push_back(std::move(candidate));
    }
    std::stable_sort(readable.begin(), readable.end(),
                     [](const TCandidate& aOne, const TCandidate& aOther) {
                         if (aOne.Implausible != aOther.Implausible)
                             return aOne.Implausible < aOther.Implausible;
                         return aOne.Preference < aOther.Preference;
                     });
    SettleLatinTie(aSample, readable);
    // Where the locale's page reads the same text as the likeliest reading,
    // it is the one to name: nothing was detected that it did not know.
    for (size_t i = 1; i < readable.size(); ++i)
        if (readable[i].Encoding == page &&
            readable[i].Implausible == readable.front().Implausible &&
            readable[i].Text == readable.front().Text) {
            std::rotate(readable.begin(), readable.begin() + static_cast<ptrdiff_t>(i),
                        readable.begin() + static_cast<ptrdiff_t>(i) + 1);
            readable.front().Why = TReadingWhy::LocalePage;
            break;
        }
    // A text that even its likeliest reading makes implausible in more than
    // one of its non-ASCII characters in twenty is in no encoding known here:
    // better refused than read as other text.
    if (!readable.empty() &&
        readable.front().Implausible * kImplausibleShare > NonAscii(readable.front().Text))
        return {};

    // Only readings as plausible as the best are tried on the whole file:
    // where the best fails there, a worse one would read other text.
    std::vector<TReading> readings;
    for (const TCandidate& candidate : readable)
        if (candidate.Implausible == readable.front().Implausible)
            readings.push_back({candidate.Encoding, candidate.Why});
    return readings;
}

const TEncoding* Iso2022Reading(std::string_view aSample)
{
    if (aSample.find('\x1B') == std::string_view::npos)
        return nullptr;
    const std::string answer = Upper(UchardetGuess(aSample));
    if (answer.rfind("ISO-2022-", 0) != 0)
        return nullptr;
    return Encoding(answer);
}

} // namespace trovane
