// The options of the command line, one table that the parser, --help and
// the man page's test share. Options come before the files; "--" ends them.
// A call that passes none is read exactly as before: FILE... ENCODING.
#pragma once

#include "transcode/outputform.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace trovane {

class TEncoding;

struct TOptionSpec {
    std::string_view Name;      // "--from"
    std::string_view Short;     // "-h", or empty
    std::string_view ValueName; // "NAME" where it takes a value, else empty
    std::string_view Help;      // one line for --help
};

std::span<const TOptionSpec> CommandLineOptions();

// A command line, read.
struct TCommandLine {
    const TEncoding* From = nullptr;  // --from: null to detect
    TOutputForm Form;                 // --no-mark, --line-ends
    bool Quiet = false;               // --quiet
    bool NoReport = false;            // --no-report
    bool Recursive = false;           // --recursive, -r
    std::vector<std::string> Include; // --include, each GLOB
    bool Check = false;               // --check
    bool ListEncodings = false;       // --list-encodings
    bool ForgetInterrupted = false;   // --forget-interrupted
    bool Undo = false;                // --undo
    bool Help = false;                // --help, -h
    bool Version = false;             // --version, -V
    bool AnyOption = false;           // an option was given
    // FILE... ENCODING: every argument after the options.
    std::vector<std::string> Operands;
    // Why the command line cannot be used ("unknown option '--utf8'");
    // empty when it can.
    std::string Error;
};

// Reads aArguments (without the program's name). -h and -V are options
// only as the only argument, as before; every other option begins with
// "--" and comes before the first operand.
TCommandLine ParseCommandLine(const std::vector<std::string>& aArguments);

} // namespace trovane
