// File names as people see them, one to a line: in the report, on standard
// error, in the window. A name is bytes; those the locale's character set
// cannot show, and control characters, are shown as escapes (\n, \r, \t,
// \xE9, and \\ for the backslash), so that a name can neither forge a line
// nor hide what it is.
#pragma once

#include "text/textcodec.h"

#include <string>
#include <string_view>

namespace trovane {

// aName decoded in aCharset, with escapes for control characters (C0, DEL,
// C1, the line and paragraph separators, the bidirectional controls) and
// for bytes that are not valid in aCharset. Each byte of such a character
// becomes \xHH (upper case), except LF, CR and TAB: \n, \r, \t; a
// backslash is doubled, so that every name shown reads back to one name.
TText ShowFileName(std::string_view aName, const TEncoding* aCharset = TEncoding::Ansi());

// The same, encoded in aCharset again, for a terminal.
std::string ShowFileNameBytes(std::string_view aName,
                              const TEncoding* aCharset = TEncoding::Ansi());

} // namespace trovane
