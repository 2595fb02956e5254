// The command line: trovane FILE... ENCODING converts the files without
// any window.
#pragma once

#include "batchrun.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace trovane {

// The encoding index that the last argument names, after lower-casing:
// all digits give their value ("03" is 3; outside 0-5 means none), the
// words "-ansi", "-ascii", "-unicode", "-unicodebigendian" and "-utf-8"
// their target, anything else UTF-7 (5). Throws EConvertError for digits
// above 2147483647 and for the empty text; aIndexSoFar is then 0.
int EncodingIndexForArgument(std::u16string_view aArgument, int& aIndexSoFar);

// The line to tell on standard error when the encoding argument (as given,
// in the locale's character set) is neither one of the five words nor a
// number, so that it silently means UTF-7; empty when it is one of them.
std::string EncodingArgumentNote(const std::string& aArgument);

enum TExitStatus {
    ExitConverted = 0,   // every file converted, the report written
    ExitFailed = 1,      // a file was not converted, or no report
    ExitBadArgument = 2, // the encoding argument is an unusable number
};

// Converts aFiles into aEncodingIndex in one batch run. Writes one line to
// aErr per file that failed ("trovane: NAME: REASON"), that was read in a
// legacy code page because it was not UTF-8, or that lost characters to its
// target, and then the report's path to aOut.
TExitStatus RunCommandLine(const std::vector<std::string>& aFiles, int aEncodingIndex,
                           const TBatchEnvironment& aEnvironment, std::ostream& aOut,
                           std::ostream& aErr);

} // namespace trovane
