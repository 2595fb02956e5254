// The encoding of a file without a byte-order mark that is not UTF-8,
// found from a sample of its bytes.
//
// uchardet names the likeliest encoding; its name is taken to the Windows
// page that holds it (ISO-8859-1 text is read in Windows-1252, which reads
// the same letters and more). Then the members of that encoding's group,
// the group's Windows page and the locale's legacy page are each read from
// the sample, and the reading with the fewest implausible marks
// (plausibility.h) comes first; on a tie, uchardet's answer first, its
// group's Windows page next, the locale's page after. Where two readings of
// different Latin groups tie, ICU's detector, whose language models tell
// Western, Central European and Turkish text apart, settles it. Where
// uchardet has no answer, every group's Windows page is weighed so.
//
// What was measured on real translated texts (bench/detect): uchardet alone
// names a reading that gives the right text for about 92 % of the files of
// 2 KB and more whose own locale is not the user's; its known slips are
// Western text named IBM852 or Mac Central European, KOI8-U named KOI8-R,
// Windows-1257 named ISO-8859-13 and Windows-1250 text named ISO-8859-16,
// each of which the weighing above corrects.
//
// Every reading returned is still only a candidate: the caller decodes the
// whole file strictly in it and takes the next one where that fails.
#pragma once

#include "text/reading.h"

#include <string_view>
#include <vector>

namespace trovane {

// The readings to try for a file whose first bytes are aSample (all of it
// when aWhole) and which is neither marked nor UTF-8, likeliest first.
std::vector<TReading> LegacyReadings(std::string_view aSample, bool aWhole,
                                     const TSourcePolicy& aPolicy);

// The ISO-2022 encoding that a 7-bit sample holding ESC is written in, as
// the detector tells it (ISO-2022-JP, -KR, -CN), or null. Such a file is
// well-formed UTF-8 too, but its text is in the escape sequences.
const TEncoding* Iso2022Reading(std::string_view aSample);

} // namespace trovane
