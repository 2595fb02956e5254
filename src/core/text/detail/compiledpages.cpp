/*
 * Finds a converter in the generated tables by alias or canonical name, and unpacks a single-byte
 * page's compact data into full lookup tables. The name lookups return null for whatever the
 * tables do not cover, and the ICU codec then asks ICU.
 */
#include "text/detail/compiledpages.h"

#include <algorithm>
#include <cstring>

namespace trovane::codecs {

const TCompiledPage* CompiledPageNamed(std::string_view aName)
{
    // ICU opens a name with options (after a comma) or too long for it in
    // its own way, and an empty one as its default converter.
    constexpr size_t kIcuLongestName = 60;
    if (aName.empty() || aName.size() >= kIcuLongestName ||
        aName.find_first_of(std::string_view(",\0", 2)) != std::string_view::npos)
        return nullptr;
    const std::string form = CompareForm(aName);
    const TCompiledAlias* end = kCompiledAliases + kCompiledAliasCount;
    // The aliases must be in strcmp order. lower_bound gives the first one not below form, so
    // equality still has to be checked.
    const TCompiledAlias* found = std::lower_bound(
        kCompiledAliases, end, form, [](const TCompiledAlias& a, const std::string& f) {
            return std::strcmp(a.compareForm, f.c_str()) < 0;
        });
    if (found == end || form != found->compareForm)
        return nullptr;
    return &kCompiledPages[found->page];
}

const TCompiledPage* CompiledPageOf(std::string_view aCanonical)
{
    for (size_t i = 0; i < kCompiledPageCount; ++i)
        if (aCanonical == kCompiledPages[i].canonical)
            return &kCompiledPages[i];
    return nullptr;
}

std::unique_ptr<TSingleByteTables> CompiledSingleByteTables(const TCompiledPage& aPage)
{
    if (!aPage.units)
        return nullptr;
    auto tables = std::make_unique<TSingleByteTables>();
    for (int b = 0; b < 256; ++b) {
        tables->unit[b] = aPage.units[b];
        // Byte 165 is bit 5 of assigned[20], as 165 / 8 is 20 and 165 % 8 is 5.
        tables->assigned[b] = (aPage.assigned[b / 8] >> (b % 8)) & 1;
    }
    tables->byteOf.assign(0x10000, TSingleByteTables::kNoByte);
    for (size_t i = 0; i < aPage.characterCount; ++i)
        tables->byteOf[aPage.characters[i].character] = aPage.characters[i].byte;
    CompleteSingleByteTables(*tables);
    return tables;
}

} // namespace trovane::codecs
