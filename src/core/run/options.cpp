/*
 * Turns the leading arguments of a command line into settings, and leaves the rest as operands.
 * One table gives each option's name, whether it takes a value and its help text; the parser looks
 * names up there and then acts on them in a chain of comparisons. Parsing stops at the first
 * argument that is not an option, so options must come before the files. A bad option ends parsing
 * with a message in Error and no operands, so Error has to be looked at before anything else in
 * the result.
 */
#include "run/options.h"

#include "base/errors.h"
#include "base/l10n.h"
#include "text/reading.h"

namespace trovane {

namespace {

// A non-empty value name is what makes the parser demand a value. Each entry also needs its branch
// in ParseCommandLine: without one the option would be accepted and set nothing but AnyOption. N_
// only marks the help text for translation, so whoever shows it has to translate it.
constexpr TOptionSpec kOptions[] = {
    {"--from", "", "NAME",
     N_("read files without a byte-order mark in NAME (any name\n"
        "or alias ICU knows, or a Windows code page number);\n"
        "\"auto\", the default, detects it")},
    {"--check", "", "",
     N_("write nothing: tell for each file how it would be read\n"
        "and what the target would make of it; with --undo, what\n"
        "undoing would do")},
    {"--no-mark", "", "",
     N_("write no byte-order mark (UTF-8, and -ansi where that is\n"
        "UTF-8); the UTF-16 targets need theirs")},
    {"--line-ends", "", "WHICH",
     N_("crlf (the default): CR LF after every line; lf: LF after\n"
        "every line; keep: every line end as it is")},
    {"--quiet", "", "", N_("tell only what failed or was lost on standard error")},
    {"--no-report", "", "", N_("write no report (and print no path)")},
    {"--recursive", "-r", "",
     N_("convert the files of each FILE that is a folder, and of\n"
        "its subfolders (hidden ones and links to folders left out)")},
    {"--include", "", "GLOB",
     N_("with --recursive, only the files whose names match GLOB\n"
        "(\"*.srt\"); may be given more than once")},
    {"--undo", "", "",
     N_("put back the files of the last run not yet undone, each\n"
        "where it still holds what the run wrote, and exit")},
    {"--list-encodings", "", "", N_("list the names --from takes and exit")},
    {"--forget-interrupted", "", "",
     N_("remove the journals of interrupted rewrites that cannot be\n"
        "finished (their file moved away, removed or changed since)\n"
        "and exit")},
    {"--help", "-h", "", N_("show this help and exit")},
    {"--version", "-V", "", N_("show the version and exit")},
};

// Compares long names only; the short forms in the table are not matched here, and
// ParseCommandLine tests for them itself.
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
    // These two short forms count only as the sole argument. Beside others, "-h" ends the options
    // and becomes an operand, as any word with a single dash does except "-r".
    if (aArguments.size() == 1 && (aArguments[0] == "-h" || aArguments[0] == "-V")) {
        line.Help = aArguments[0] == "-h";
        line.Version = !line.Help;
        line.AnyOption = true;
        return line;
    }
    size_t i = 0;
    for (; i < aArguments.size(); ++i) {
        const std::string& argument = aArguments[i];
        if (argument == "--") {
            line.AnyOption = true;
            // Steps over the "--" itself, so that what follows is all operands, even names that
            // begin with dashes.
            ++i;
            break;
        }
        if (argument == "-r") {
            line.Recursive = line.AnyOption = true;
            continue;
        }
        // Encoding words such as "-ansi" have a single dash and so end the options here.
        if (argument.size() < 3 || argument.compare(0, 2, "--") != 0)
            break;
        // Only the first equals sign splits: "--include=a=b" gives the value "a=b". Without one,
        // find returns npos and substr takes the whole argument as the name.
        const size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const TOptionSpec* option = FindOption(name);
        if (!option) {
            line.Error = Printf(_("unknown option '%s'"), name.c_str());
            return line;
        }
        line.AnyOption = true;
        std::string value;
        if (!option->ValueName.empty()) {
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
            } else if (i + 1 < aArguments.size()) {
                // The next argument is taken whatever it looks like: in "--from --check" the value
                // is "--check". Moving i on keeps the loop from reading it again as an option.
                value = aArguments[++i];
            } else {
                line.Error = Printf(_("option '%s' needs a value"), name.c_str());
                return line;
            }
        } else if (equals != std::string::npos) {
            line.Error = Printf(_("option '%s' takes no value"), name.c_str());
            return line;
        }
        if (name == "--from") {
            try {
                // An unknown name throws; it becomes an ordinary parse error here. Given twice,
                // the last --from counts.
                line.From = StatedEncoding(value);
            } catch (const EEncodingError& error) {
                line.Error = Printf(_("%s for --from (trovane --list-encodings lists them)"),
                                    error.Reason().c_str());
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
                line.Error = Printf(_("'%s' is not a line end for --line-ends (crlf, lf, keep)"),
                                    value.c_str());
                return line;
            }
        } else if (name == "--quiet") {
            line.Quiet = true;
        } else if (name == "--no-report") {
            line.NoReport = true;
        } else if (name == "--recursive") {
            line.Recursive = true;
        } else if (name == "--include") {
            line.Include.push_back(value);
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
    // Here i is the first argument not consumed: for "--from X -r a.txt -ansi" it is 3, leaving
    // "a.txt" and "-ansi". If options used up everything, i equals the size and the list is empty.
    line.Operands.assign(aArguments.begin() + static_cast<std::ptrdiff_t>(i), aArguments.end());
    // Tested only after the loop, because --recursive may come after --include.
    if (!line.Include.empty() && !line.Recursive)
        line.Error = _("--include chooses among the files of folders: it needs --recursive");
    return line;
}

} // namespace trovane
