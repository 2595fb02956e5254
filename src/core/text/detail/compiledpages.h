// The converters a plain run meets (UTF-8, UTF-16, the single-byte pages of
// the locales and of detection), with what the engine asks ICU about them:
// their names, their aliases and the tables of the single-byte pages. All
// of it is read from ICU at build time (tools/gen_codepages.cpp), so that
// such a run answers it without loading ICU; any other converter is asked
// of ICU at run time, as before.
#pragma once

#include "text/singlebyte.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace trovane::codecs {

// A character of a single-byte page and its byte (fallbacks included).
struct TCharacterByte {
    char16_t character;
    uint8_t byte;
};

struct TCompiledPage {
    const char* canonical; // ucnv_getName
    const char* iana;      // IanaName's answer
    int windowsCodePage;   // WindowsCodePage's answer
    int ccsid;             // IcuCcsid's answer
    // The single-byte tables, null where ReadSingleByteTables gives none:
    // the unit of each byte (0 where unassigned), the assigned bytes (a bit
    // each, byte b in assigned[b / 8] & (1 << b % 8)) and the characters
    // with a byte, by code point.
    const char16_t* units;
    const uint8_t* assigned;
    const TCharacterByte* characters;
    size_t characterCount;
};

// An alias of a compiled-in page, as ICU compares names (CompareForm).
struct TCompiledAlias {
    const char* compareForm;
    uint16_t page;
};

// The generated data; the aliases sorted by their compare form.
extern const TCompiledPage kCompiledPages[];
extern const size_t kCompiledPageCount;
extern const TCompiledAlias kCompiledAliases[];
extern const size_t kCompiledAliasCount;

// aName as ICU's alias table compares it: lower-case letters and digits
// only, without the zeros that lead a number.
std::string CompareForm(std::string_view aName);

// The compiled-in page that ICU would open for aName, or null (ICU decides).
const TCompiledPage* CompiledPageNamed(std::string_view aName);
// The compiled-in page of ICU's own name aCanonical, or null.
const TCompiledPage* CompiledPageOf(std::string_view aCanonical);

// The tables of aPage, as ReadSingleByteTables reads them from ICU; null
// where it has none.
std::unique_ptr<TSingleByteTables> CompiledSingleByteTables(const TCompiledPage& aPage);

} // namespace trovane::codecs
