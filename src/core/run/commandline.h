// The command line: trovane FILE... ENCODING converts the files without
// any window.
#pragma once

#include "run/batchrun.h"
#include "transcode/outputform.h"

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace trovane {

// The encoding index that the last argument names, after lower-casing:
// all digits give their value ("03" is 3; outside 0-5 means none), the
// words "-ansi", "-ascii", "-unicode", "-unicodebigendian" and "-utf-8"
// their target, anything else UTF-7 (5). Digits above 2147483647 and the
// empty text name none: Error says why, and Index is 0 (ANSI).
struct TEncodingIndex {
    int Index = 0;
    std::string Error;
};
TEncodingIndex EncodingIndexForArgument(std::u16string_view aArgument);

// What the command line makes of its last argument, the encoding, as given
// in the locale's character set. A word that surely means something else
// than UTF-7 is refused: a file's name (the encoding left out), a signed
// number, an encoding's name ("utf8", "latin1", "cp1251": the target it
// means suggested where there is one), or one of the words misspelt
// ("-utf8", "utf-8", "--ascii", "-unicod"). Any other word means UTF-7, and
// is told.
struct TEncodingArgumentCheck {
    std::string Refusal; // why it is refused ("'-utf8' ... did you mean -utf-8?")
    std::string Note;    // the line telling that it means UTF-7
};
TEncodingArgumentCheck CheckEncodingArgument(const std::string& aArgument,
                                             const TEncoding* aAnsi = TEncoding::Ansi());

// Why --no-mark cannot go with the target at aEncodingIndex (a UTF-16
// target, whose mark tells its byte order); empty where it can.
std::string NoMarkRefusal(int aEncodingIndex, const TEncoding* aAnsi = TEncoding::Ansi());

enum TExitStatus {
    ExitConverted = 0,   // every file converted, the report written
    ExitFailed = 1,      // a file was not converted, or no report
    ExitBadArgument = 2, // an unusable command line; nothing done
    ExitOutputLost = 3,  // the files done, but the report or output lost
};

// Converts aFiles into aEncodingIndex in one batch run, each file without a
// mark read in aFrom (null: detected). Writes to aErr one line per reading
// that is told (neither a mark nor UTF-8), per file that failed or was
// refused ("trovane: NAME: REASON"), per file already in the target and
// per file that lost characters to its target, and then the report's path
// to aOut.
TExitStatus RunCommandLine(const std::vector<std::string>& aFiles, int aEncodingIndex,
                           const TBatchEnvironment& aEnvironment, std::ostream& aOut,
                           std::ostream& aErr, const TEncoding* aFrom = nullptr,
                           bool aQuiet = false);

// trovane --check: writes nothing, and prints to aOut one line per file,
// tab-separated: the name, how it would be read ("-" where it would not
// be), and what the target would make of it: "ok", "already", "lossy N",
// "binary" or "unreadable: REASON". ExitConverted when every file is ok or
// already, ExitFailed otherwise.
TExitStatus RunCheck(const std::vector<std::string>& aFiles, int aEncodingIndex,
                     const TBatchEnvironment& aEnvironment, std::ostream& aOut, std::ostream& aErr,
                     const TEncoding* aFrom = nullptr);

// trovane --undo: puts back the files of the last run not yet undone (see
// undo.h), and prints to aOut one line per file, tab-separated: its name
// and "restored", "as it was" or "left: WHY"; with aCheckOnly what it would
// do ("would restore"). A line on aErr sums it up. ExitConverted when every
// file was put back, ExitFailed otherwise or where no run can be undone.
TExitStatus RunUndo(bool aCheckOnly, std::ostream& aOut, std::ostream& aErr,
                    const TEncoding* aCharset = TEncoding::Ansi());

// "already UTF-8 with its mark", "already ASCII": what a file already in the
// target at aEncodingIndex is, for messages; a form other than the default
// is told too ("already UTF-8 without a mark, with LF line ends").
std::string AlreadyText(int aEncodingIndex, const TEncoding* aAnsi, const TOutputForm& aForm = {});

} // namespace trovane
