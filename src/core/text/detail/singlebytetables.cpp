/*
 * Fills in what follows from a page's finished unit, assigned and byteOf tables: each byte's UTF-8
 * form and two flags, so those three must be complete before the call.
 */
#include "text/singlebyte.h"

namespace trovane::codecs {

void CompleteSingleByteTables(TSingleByteTables& aTables)
{
    for (int b = 0; b < 256; ++b) {
        const char16_t c = aTables.unit[b];
        uint8_t* utf8 = aTables.utf8[b];
        // Length 0 marks a byte with no character; its utf8 bytes are left untouched.
        if (!aTables.assigned[b]) {
            aTables.utf8Length[b] = 0;
        } else if (c < 0x80) {
            utf8[0] = static_cast<uint8_t>(c);
            aTables.utf8Length[b] = 1;
        } else if (c < 0x800) {
            // U+00E9 gives 0xC3 0xA9 here.
            utf8[0] = static_cast<uint8_t>(0xC0 | (c >> 6));
            utf8[1] = static_cast<uint8_t>(0x80 | (c & 0x3F));
            aTables.utf8Length[b] = 2;
        } else {
            // U+20AC gives 0xE2 0x82 0xAC; one char16_t needs no fourth byte.
            utf8[0] = static_cast<uint8_t>(0xE0 | (c >> 12));
            utf8[1] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
            utf8[2] = static_cast<uint8_t>(0x80 | (c & 0x3F));
            aTables.utf8Length[b] = 3;
        }
    }
    // A single unassigned or remapped byte below 0x80, in either direction, clears the flag.
    aTables.asciiSame = true;
    for (int b = 0; b < 0x80; ++b)
        aTables.asciiSame = aTables.asciiSame && aTables.assigned[b] && aTables.unit[b] == b &&
                            aTables.byteOf[static_cast<size_t>(b)] == b;
    aTables.writesLineEnds = aTables.byteOf[u'\r'] != TSingleByteTables::kNoByte &&
                             aTables.byteOf[u'\n'] != TSingleByteTables::kNoByte;
}

} // namespace trovane::codecs
