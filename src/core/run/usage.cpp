/*
 * Builds the program's help, version and short usage as strings, and answers a lone request for
 * the first two. AnswerInfoArgument compares the only argument with four spellings and writes the
 * matching text to the stream it is given. The help is put together from translated paragraphs
 * with the option table laid out between them, so an option added to the table shows up without a
 * change here. Nothing is kept between calls.
 */
#include "run/usage.h"

#include "base/l10n.h"
#include "run/options.h"
#include "version.h"

#include <algorithm>
#include <ostream>
#include <string_view>

namespace trovane {

std::string HelpText()
{
    // Each paragraph a text of its own for the translators; the options'
    // help comes from their table.
    std::string text = _("Usage: trovane [OPTION...] FILE... ENCODING\n"
                         "  or:  trovane [FILE]\n"
                         "  or:  trovane --help | --version | --list-encodings\n");
    text += _("Rewrite each FILE in place in the target ENCODING, with the target's\n"
              "byte-order mark and CR LF after every line (--no-mark and --line-ends change\n"
              "that), and write a conversion report.\n"
              "With no argument or one, the window opens instead (it needs a display).\n");
    // Blank lines between paragraphs stay outside the translated texts, so that a translation need
    // not carry them.
    text += "\n";
    text += _("Options, before the files (\"--\" ends them):\n");
    // The options' own lines, their help in a column of its own.
    constexpr size_t kColumn = 22;
    // Each option becomes "  SHORT, NAME=VALUE", without the parts that are empty, then its help
    // from the help column on.
    for (const TOptionSpec& option : CommandLineOptions()) {
        std::string line = "  ";
        if (!option.Short.empty()) {
            line += option.Short;
            line += ", ";
        }
        line += option.Name;
        if (!option.ValueName.empty()) {
            line += '=';
            line += option.ValueName;
        }
        // Pads to the help column but keeps at least one space before the help. With Name "--from"
        // and ValueName "NAME" the line has 13 characters and grows to 22; one that already has 22
        // grows to 23, and its help starts one place further right.
        line.resize(std::max(kColumn, line.size() + 1), ' ');
        // data() hands over a plain C string, so Help must view a whole NUL-terminated text, never
        // a slice of one. The translation is looked up under the full text, line breaks included.
        std::string_view help = _(option.Help.data());
        // Help may have several lines, and a translation may break elsewhere than the original.
        // The first goes after the option's name, the next ones after 22 spaces: "one\ntwo" puts
        // "one" beside the option here and leaves "two" for the append after the loop.
        for (size_t end = help.find('\n'); end != std::string_view::npos; end = help.find('\n')) {
            text += line + std::string(help.substr(0, end)) + "\n";
            line = std::string(kColumn, ' ');
            help.remove_prefix(end + 1);
        }
        text += line + std::string(help) + "\n";
    }
    text += "\n";
    // The words and numbers repeat kTargets in run/targets.h by hand: a target added, renamed or
    // moved there has to be changed here and in UsageText too.
    text += _("ENCODING, the last argument, in any case:\n"
              "  -ansi              0  the locale's character set (UTF-8 with its mark in a\n"
              "                        UTF-8 locale, Windows-1252 in the C and POSIX locales)\n"
              "  -ascii             1  ASCII\n"
              "  -unicode           2  UTF-16 little endian, mark FF FE\n"
              "  -unicodebigendian  3  UTF-16 big endian, mark FE FF\n"
              "  -utf-8             4  UTF-8, mark EF BB BF\n"
              "  any other word     5  UTF-7 (standard error says so)\n"
              "A word that names an existing file, an encoding ICU knows (utf8, latin1 ...)\n"
              "or a target word with a slip in it (-utf8, --utf-8) is refused, and nothing\n"
              "is converted. A number outside 0-5 writes in the locale's character set; a\n"
              "number with a sign is refused. Characters the target lacks become look-alikes\n"
              "or \"?\"; standard error tells how many.\n");
    text += "\n";
    text += _("Reading: a byte-order mark (EF BB BF, FF FE 00 00, 00 00 FE FF, FF FE, FE FF)\n"
              "tells a file's encoding. A file without one is read as UTF-8 when it is\n"
              "well-formed UTF-8, in the encoding --from names, or else in the encoding\n"
              "detected from its text, and where that is not sure in the legacy code page\n"
              "of the locale's language (LC_ALL, LC_CTYPE or LANG; Windows-1252 for C and\n"
              "POSIX). Standard error names every reading that is neither a mark nor UTF-8\n"
              "(\"NAME: read as Windows-1251 (detected)\"). A file that cannot be read without\n"
              "losing a character, and a file that is not text (a program, a picture, an\n"
              "archive), are refused and left unchanged; a file that already holds exactly\n"
              "what the target writes is left as it is.\n");
    text += "\n";
    text += _("Report: zov-report-DATE TIME.txt names each file with its size before and\n"
              "after; its path is the last line on standard output. It is written beside\n"
              "the program, or in $XDG_STATE_HOME/trovane (~/.local/state/trovane) for an\n"
              "installed copy (in a bin folder with share beside it) or when the program's\n"
              "folder cannot be written.\n");
    text += "\n";
    text += _("Exit status:\n"
              "  0  every file converted (or already in the target) and the report written;\n"
              "     with --check, every file ok or already; with --undo, every file back\n"
              "  1  a file not converted or refused (not text, not readable without losing a\n"
              "     character); with --check, a file that would lose characters or cannot\n"
              "     be converted; with --undo, a file left or no run to undo\n"
              "  2  the command line: an unknown option, --from or --line-ends value, an\n"
              "     encoding argument refused, an option without files and an encoding,\n"
              "     --no-mark with a UTF-16 target; or the window without a display\n"
              "  3  the files done, but the report could not be written, or standard\n"
              "     output or standard error failed\n");
    text += "\n";
    text += _("Examples:\n");
    // Commands are typed the same in every language, so these lines are not handed to the
    // translators.
    text += "  trovane notes.txt readme.txt -utf-8\n"
            "  trovane --check subtitles/*.srt -utf-8\n"
            "  trovane --from=cp1251 subtitles/*.srt -utf-8\n"
            "  trovane --no-mark --line-ends=lf --quiet --no-report notes.txt -utf-8\n"
            "  trovane --undo\n";
    text += "\n";
    text += _("See trovane(1) for more.\n");
    return text;
}

std::string VersionText()
{
    return std::string("trovane ") + kVersion + "\n";
}

std::string UsageText()
{
    // Names the target words and the range 0-5 once more, apart from HelpText, and points there
    // for the rest.
    return _("usage: trovane [OPTION...] FILE... ENCODING\n"
             "  ENCODING: -ansi, -ascii, -unicode, -unicodebigendian, -utf-8,\n"
             "            a number 0-5, or anything else for UTF-7\n"
             "  trovane --help tells more\n");
}

bool AnswerInfoArgument(const std::vector<std::string>& aArguments, std::ostream& aOut)
{
    // Checked before front(), which needs an element. "--help" together with a file name is
    // therefore not answered here, and nothing is written.
    if (aArguments.size() != 1)
        return false;
    const std::string& argument = aArguments.front();
    if (argument == "--help" || argument == "-h")
        aOut << HelpText();
    else if (argument == "--version" || argument == "-V")
        aOut << VersionText();
    else
        return false;
    // Reached only after one of the two texts went to aOut; the caller has nothing else to answer
    // then.
    return true;
}

} // namespace trovane
