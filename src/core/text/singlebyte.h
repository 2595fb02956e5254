// The tables of a single-byte code page (Windows-1252, KOI8-R, US-ASCII...)
// for the one-pass conversion, read from ICU's own converter (at build time
// for the pages compiled in, see compiledpages.h) so that
// every byte and every character maps exactly as ICU maps it: a byte ICU
// leaves unassigned stays unassigned (the text is refused), a character ICU
// cannot write stays unwritable (it goes to the look-alike replacement).
//
// ICU converts one character per call through its callback machinery; for
// text that is mostly ASCII a table lookup per byte is an order of
// magnitude cheaper, which is what the one-pass conversion needs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace trovane::codecs {

struct TSingleByteTables {
    // Bytes to UTF-16: the code unit of each byte; unassigned bytes have
    // assigned[b] false (their unit is meaningless).
    char16_t unit[256] = {};
    bool assigned[256] = {};
    // The same characters as UTF-8, for writing them without a branch:
    // utf8[b] holds up to three bytes, utf8Length[b] how many (0: unassigned).
    uint8_t utf8[256][4] = {};
    uint8_t utf8Length[256] = {};

    // BMP code points to bytes: the byte, or kNoByte where ICU has no byte
    // for the character (without a replacement).
    static constexpr uint16_t kNoByte = 0xFFFF;
    std::vector<uint16_t> byteOf; // 65536 entries

    // 00-7F are ASCII both ways, so ASCII runs can be copied as they are.
    bool asciiSame = false;
    // CR and LF can be written (both have a byte of their own).
    bool writesLineEnds = false;
};

// The fields that follow from unit, assigned and byteOf: the UTF-8 forms
// of the bytes, asciiSame and writesLineEnds.
void CompleteSingleByteTables(TSingleByteTables& aTables);

// The tables of ICU's converter aIcuName, or null when it is not a plain
// single-byte converter whose every mapping a table can hold (multi-byte,
// stateful, with mappings of character sequences or beyond the BMP).
std::unique_ptr<TSingleByteTables> ReadSingleByteTables(const std::string& aIcuName);

} // namespace trovane::codecs
