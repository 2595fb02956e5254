/*
 * Turns the command line into a TCommandLine, with kOptions as the one list of what is accepted.
 * ParseCommandLine reads long options from the front, looks each up with FindOption and leaves the
 * rest as operands. Bad input is described in Error and ends the parsing at once with the operands
 * still empty, so callers must look at Error first.
 */
#include "options.h"

#include "errors.h"
#include "reading.h"

namespace trovane {

namespace {

// An entry whose value name is not empty takes a value, and the parser goes by that. A new entry
// also needs its branch in ParseCommandLine, or it would be accepted and do nothing but set
// AnyOption.
constexpr TOptionSpec kOptions[] = {
    {"--from", "", "NAME",
     "read files without a byte-order mark in NAME (any name\n"
     "or alias ICU knows, or a Windows code page number);\n"
     "\"auto\", the default, detects it"},
    {"--check", "", "",
     "write nothing: tell for each file how it would be read\n"
     "and what the target would make of it; with --undo, what\n"
     "undoing would do"},
    {"--no-mark", "", "",
     "write no byte-order mark (UTF-8, and -ansi where that is\n"
     "UTF-8); the UTF-16 targets need theirs"},
    {"--line-ends", "", "WHICH",
     "crlf (the default): CR LF after every line; lf: LF after\n"
     "every line; keep: every line end as it is"},
    {"--quiet", "", "", "tell only what failed or was lost on standard error"},
    {"--no-report", "", "", "write no report (and print no path)"},
    {"--undo", "", "",
     "put back the files of the last run not yet undone, each\n"
     "where it still holds what the run wrote, and exit"},
    {"--list-encodings", "", "", "list the names --from takes and exit"},
    {"--forget-interrupted", "", "",
     "remove the journals of interrupted rewrites that cannot be\n"
     "finished (their file moved away, removed or changed since)\n"
     "and exit"},
    {"--help", "-h", "", "show this help and exit"},
    {"--version", "-V", "", "show the version and exit"},
};

// Compares long names only; -h and -V are met by ParseCommandLine before its loop.
const TOptionSpec* FindOption(std::string_view aName)
{
    for (const TOptionSpec& option : kOptions)
        if (option.Name == aName)
            return &option;
    return nullptr;
}

} // namespace

std::span<const TOptionSpec> CommandLineOptions()
{
    return kOptions;
}

TCommandLine ParseCommandLine(const std::vector<std::string>& aArguments)
{
    TCommandLine line;
    // The short forms count only as the sole argument. Elsewhere an argument with one dash, such
    // as -ansi, ends the options and becomes an operand.
    if (aArguments.size() == 1 && (aArguments[0] == "-h" || aArguments[0] == "-V")) {
        line.Help = aArguments[0] == "-h";
        line.Version = !line.Help;
        line.AnyOption = true;
        return line;
    }
    size_t i = 0;
    for (; i < aArguments.size(); ++i) {
        const std::string& argument = aArguments[i];
        // What follows "--" is left as operands, even where it starts with two dashes itself.
        if (argument == "--") {
            line.AnyOption = true;
            ++i;
            break;
        }
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0)
            break;
        // "--from=1251" gives the name "--from" and the value "1251"; without an equals sign, find
        // returns npos and the whole argument is the name.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const TOptionSpec* option = FindOption(name);
        if (!option) {
            line.Error = "unknown option '" + name + "'";
            return line;
        }
        line.AnyOption = true;
        std::string value;
        if (!option->ValueName.empty()) {
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < aArguments.size()) {
                // The next argument is the value, whatever it looks like; moving i past it keeps
                // it from being read as an option.
                value = aArguments[++i];
            } else {
                line.Error = "option '" + name + "' needs a value";
                return line;
            }
        } else if (equals != std::string::npos) {
            line.Error = "option '" + name + "' takes no value";
            return line;
        }
        // A repeated option replaces the earlier value, so the last --from wins, and a last "auto"
        // takes an earlier name back.
        if (name == "--from") {
            try {
                line.From = StatedEncoding(value);
            } catch (const EEncodingError& error) {
                line.Error = error.Reason() + " for --from (trovane --list-encodings lists them)";
                return line;
            }
        } else if (name == "--no-mark") {
            line.Form.Mark = false;
        } else if (name == "--line-ends") {
            if (value == "crlf") {
                line.Form.LineEnds = TLineEnds::CRLF;
            } else if (value == "lf") {
                line.Form.LineEnds = TLineEnds::LF;
            } else if (value == "keep") {
                line.Form.LineEnds = TLineEnds::Keep;
            } else {
                line.Error = "'" + value + "' is not a line end for --line-ends (crlf, lf, keep)";
                return line;
            }
        } else if (name == "--quiet") {
            line.Quiet = true;
        } else if (name == "--no-report") {
            line.NoReport = true;
        } else if (name == "--check") {
            line.Check = true;
        } else if (name == "--list-encodings") {
            line.ListEncodings = true;
        } else if (name == "--undo") {
            line.Undo = true;
        } else if (name == "--forget-interrupted") {
            line.ForgetInterrupted = true;
        } else if (name == "--help") {
            line.Help = true;
        } else if (name == "--version") {
            line.Version = true;
        }
    }
    // i stands at the first argument not read as an option, or past the last one, which gives no
    // operands.
    line.Operands.assign(aArguments.begin() + static_cast<std::ptrdiff_t>(i), aArguments.end());
    return line;
}

} // namespace trovane
