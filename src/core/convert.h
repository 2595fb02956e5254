// The conversion of one file, in place, into a target encoding.
#pragma once

#include "textcodec.h"

#include <cstdint>
#include <string>

namespace trovane {

class TFolderSyncs;
class TRunControl;

struct TMoxDoubleInt64Rec {
    int64_t Value1 = 0; // size after reading, before rewriting
    int64_t Value2 = 0; // size after rewriting
};

// What one conversion did, for the command line, the window and the report.
struct TConversionResult {
    // The sizes it reached; 0 where it did not get that far.
    TMoxDoubleInt64Rec Sizes;
    int64_t Replaced = 0; // characters the target lacked, replaced
    // The legacy code page a file without a mark was read in because it was
    // not valid UTF-8; 0 when that did not happen.
    int ReadCodePage = 0;
    std::string Failure; // why it failed; empty on success
    std::string Reason;  // the same in a few words, e.g. "permission denied"
    int Errno = 0;       // the system's error number behind Failure, if any

    bool Failed() const { return !Failure.empty(); }
};

// What a caller may lend a conversion.
struct TConvertOptions {
    // Told the progress after every piece; a stop asked of it abandons the
    // file before anything is put in its place.
    TRunControl* Control = nullptr;
    // Takes over the flush of the folder after a rename (a batch run
    // flushes each folder once); without it the folder is flushed at once.
    TFolderSyncs* FolderSyncs = nullptr;
};

// Reads aFileName (its encoding told by its byte-order mark, by aNoMark
// without one) and writes it back in aEncoding with that encoding's mark and
// CR LF after every line. Never throws: a step that fails ends the
// conversion, the sizes it did not reach stay 0, and the file is left as it
// was.
TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TNoMarkReading& aNoMark,
                                      const TConvertOptions& aOptions = {});

// The same with aDefault as "ANSI": aEncoding null means aDefault, and a
// file without a mark is read as the locale reads it with that "ANSI"
// (NoMarkReadingFor).
TConversionResult ConvertFileEncoding(const std::string& aFileName, const TEncoding* aEncoding,
                                      const TEncoding* aDefault = TEncoding::Ansi(),
                                      const TConvertOptions& aOptions = {});

} // namespace trovane
