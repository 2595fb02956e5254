/*
 * Holds the fixed table of encodings sorted by script and answers lookups in both directions: from
 * a group to its members, and from an encoding to its group. The first direction reads constant
 * arrays and needs no lock. The second goes through a map from converter names to groups, built
 * from the same table at the first question and shared under a mutex. Detection uses both, to find
 * an answer's group and then the other members worth weighing.
 */
#include "text/encodinggroups.h"

#include "base/errors.h"
#include "text/textcodec.h"

#include <mutex>
#include <unordered_map>

// The group names are the window's texts (the "Read As" menu): marked for
// lupdate, which reads them from here, and translated by the window.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(aContext, aText) aText
#endif

namespace trovane {

namespace {

// Order matters in these lists: LegacyReadings takes the first member as the group's main reading,
// and among equally plausible members of a single-byte group it prefers the earlier one.
constexpr TGroupMember kWestern[] = {
    {"windows-1252", "Windows-1252"}, {"ISO-8859-1", "ISO-8859-1"}, {"ISO-8859-15", "ISO-8859-15"},
    {"macintosh", "Mac Roman"},       {"IBM850", "DOS 850"},
};
constexpr TGroupMember kCentralEuropean[] = {
    {"windows-1250", "Windows-1250"},
    {"ISO-8859-2", "ISO-8859-2"},
    {"IBM852", "DOS 852"},
    {"x-mac-ce", "Mac Central European"},
};
constexpr TGroupMember kCyrillic[] = {
    {"windows-1251", "Windows-1251"},
    {"KOI8-R", "KOI8-R"},
    {"KOI8-U", "KOI8-U"},
    {"IBM866", "DOS 866"},
    {"ISO-8859-5", "ISO-8859-5"},
    {"x-mac-cyrillic", "Mac Cyrillic"},
};
constexpr TGroupMember kGreek[] = {{"windows-1253", "Windows-1253"}, {"ISO-8859-7", "ISO-8859-7"}};
constexpr TGroupMember kTurkish[] = {{"windows-1254", "Windows-1254"},
                                     {"ISO-8859-9", "ISO-8859-9"}};
constexpr TGroupMember kHebrew[] = {{"windows-1255", "Windows-1255"}, {"ISO-8859-8", "ISO-8859-8"}};
constexpr TGroupMember kArabic[] = {{"windows-1256", "Windows-1256"}, {"ISO-8859-6", "ISO-8859-6"}};
constexpr TGroupMember kBaltic[] = {
    {"windows-1257", "Windows-1257"}, {"ISO-8859-13", "ISO-8859-13"}, {"ISO-8859-4", "ISO-8859-4"}};
constexpr TGroupMember kVietnamese[] = {{"windows-1258", "Windows-1258"}};
constexpr TGroupMember kThai[] = {{"windows-874", "Windows-874 (TIS-620)"}};
constexpr TGroupMember kJapanese[] = {
    {"Shift_JIS", "Shift_JIS"}, {"EUC-JP", "EUC-JP"}, {"ISO-2022-JP", "ISO-2022-JP"}};
constexpr TGroupMember kChineseSimplified[] = {{"GB18030", "GB18030"}, {"GBK", "GBK"}};
constexpr TGroupMember kChineseTraditional[] = {{"Big5", "Big5"}, {"Big5-HKSCS", "Big5-HKSCS"}};
constexpr TGroupMember kKorean[] = {{"windows-949", "EUC-KR (UHC)"},
                                    {"ISO-2022-KR", "ISO-2022-KR"}};
constexpr TGroupMember kUnicode[] = {
    {"UTF-8", "UTF-8"},        {"UTF-16LE", "UTF-16 LE"}, {"UTF-16BE", "UTF-16 BE"},
    {"UTF-32LE", "UTF-32 LE"}, {"UTF-32BE", "UTF-32 BE"}, {"UTF-7", "UTF-7"},
};

// The closing flag is SingleByte: where it is true, LegacyReadings weighs all the group's members,
// otherwise just the first beside the detector's own answer. The order of rows counts too. Where
// uchardet has no answer, the groups' first members get rising preference values, 1.01 for
// Western, 1.02 for Central European and so on, and the lower value wins a tie in plausibility.
constexpr TEncodingGroup kGroups[] = {
    {TScriptGroup::Western, QT_TRANSLATE_NOOP("TMainForm", "Western"), kWestern, true},
    {TScriptGroup::CentralEuropean, QT_TRANSLATE_NOOP("TMainForm", "Central European"),
     kCentralEuropean, true},
    {TScriptGroup::Cyrillic, QT_TRANSLATE_NOOP("TMainForm", "Cyrillic"), kCyrillic, true},
    {TScriptGroup::Greek, QT_TRANSLATE_NOOP("TMainForm", "Greek"), kGreek, true},
    {TScriptGroup::Turkish, QT_TRANSLATE_NOOP("TMainForm", "Turkish"), kTurkish, true},
    {TScriptGroup::Hebrew, QT_TRANSLATE_NOOP("TMainForm", "Hebrew"), kHebrew, true},
    {TScriptGroup::Arabic, QT_TRANSLATE_NOOP("TMainForm", "Arabic"), kArabic, true},
    {TScriptGroup::Baltic, QT_TRANSLATE_NOOP("TMainForm", "Baltic"), kBaltic, true},
    {TScriptGroup::Vietnamese, QT_TRANSLATE_NOOP("TMainForm", "Vietnamese"), kVietnamese, true},
    {TScriptGroup::Thai, QT_TRANSLATE_NOOP("TMainForm", "Thai"), kThai, true},
    {TScriptGroup::Japanese, QT_TRANSLATE_NOOP("TMainForm", "Japanese"), kJapanese, false},
    {TScriptGroup::ChineseSimplified, QT_TRANSLATE_NOOP("TMainForm", "Chinese Simplified"),
     kChineseSimplified, false},
    {TScriptGroup::ChineseTraditional, QT_TRANSLATE_NOOP("TMainForm", "Chinese Traditional"),
     kChineseTraditional, false},
    {TScriptGroup::Korean, QT_TRANSLATE_NOOP("TMainForm", "Korean"), kKorean, false},
    {TScriptGroup::Unicode, QT_TRANSLATE_NOOP("TMainForm", "Unicode"), kUnicode, false},
};

} // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it and
// pointers to its rows.
std::span<const TEncodingGroup> EncodingGroups()
{
    return kGroups;
}

// Null for a group without a row, such as TScriptGroup::None, which LegacyReadings passes when it
// has no reading to start from.
const TEncodingGroup* FindGroup(TScriptGroup aGroup)
{
    for (const TEncodingGroup& group : kGroups)
        if (group.Group == aGroup)
            return &group;
    return nullptr;
}

TScriptGroup GroupOf(const TEncoding& aEncoding)
{
    // By ICU's converter name, which every alias of a member leads to.
    static std::mutex mutex;
    // Allocated and never deleted, so the map is still there for a call made while other statics
    // are being destroyed.
    static auto* groups = new std::unordered_map<std::string, TScriptGroup>;
    std::lock_guard<std::mutex> lock(mutex);
    // The lock is held while the map is built, so GetEncoding must not lead back into GroupOf: the
    // mutex is not recursive.
    if (groups->empty()) {
        for (const TEncodingGroup& group : kGroups)
            for (const TGroupMember& member : group.Members) {
                try {
                    // The key is the opened converter's name, not the member's spelling in the
                    // table. emplace keeps an existing entry, so where two members open the same
                    // converter, the group of the earlier row stands.
                    groups->emplace(TEncoding::GetEncoding(std::string(member.IcuName))->Name(),
                                    group.Group);
                } catch (const EEncodingError&) {
                    // a member this ICU lacks belongs to no encoding we make
                }
            }
    }
    // An encoding outside the table gets None, which callers must expect.
    const auto found = groups->find(aEncoding.Name());
    return found == groups->end() ? TScriptGroup::None : found->second;
}

} // namespace trovane
