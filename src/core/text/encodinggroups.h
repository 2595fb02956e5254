// The encodings people meet, grouped by the script they write: what the
// detection of a file's encoding weighs against each other, and what the
// window offers under "Read As".
//
// Within a group the encodings differ in a few letters and signs, so a
// detector that has told the script right may still pick the wrong member;
// the members of a single-byte group are therefore tried against each other
// on the text itself (see detect.h).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace trovane {

class TEncoding;

enum class TScriptGroup {
    None,
    Western,
    CentralEuropean,
    Cyrillic,
    Greek,
    Turkish,
    Hebrew,
    Arabic,
    Baltic,
    Vietnamese,
    Thai,
    Japanese,
    ChineseSimplified,
    ChineseTraditional,
    Korean,
    Unicode,
};

struct TGroupMember {
    std::string_view IcuName;    // as ICU opens it: "windows-1251"
    std::string_view CommonName; // what people call it: "Windows-1251"
};

struct TEncodingGroup {
    TScriptGroup Group;
    std::string_view Name; // "Central European"
    std::span<const TGroupMember> Members;
    // Whether every member is a single-byte code page.
    bool SingleByte;
};

// The groups in the order the window lists them; the first member of a
// group of code pages is its Windows page, the commonest.
std::span<const TEncodingGroup> EncodingGroups();

// The group aEncoding belongs to (by ICU's converter), or None.
TScriptGroup GroupOf(const TEncoding& aEncoding);
const TEncodingGroup* FindGroup(TScriptGroup aGroup);

} // namespace trovane
