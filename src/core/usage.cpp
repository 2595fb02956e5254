/*
 * Builds the fixed texts the program prints about itself and answers a command line that asks for
 * one of them. The text functions take no input and return a whole string ending in a line break,
 * so a caller adds none. AnswerInfoArgument picks the long help or the version and writes it to
 * the stream it is given; the short usage text is not among its answers. The encoding lists in the
 * help and in the usage text are written out separately and must be changed together.
 */
#include "usage.h"

#include "version.h"

#include <ostream>

namespace trovane {

std::string HelpText()
{
    // The compiler joins the adjacent literals into one, so each needs its own \n; without it two
    // printed lines would run together.
    return "Usage: trovane FILE... ENCODING\n"
           "  or:  trovane [FILE]\n"
           "  or:  trovane --help | --version\n"
           "Rewrite each FILE in place in the target ENCODING, with the target's\n"
           "byte-order mark and CR LF after every line, and write a conversion report.\n"
           "With no argument or one, the window opens instead (it needs a display).\n"
           "\n"
           "ENCODING, the last argument, in any case:\n"
           "  -ansi              0  the locale's character set (UTF-8 in a UTF-8 locale,\n"
           "                        Windows-1252 in the C and POSIX locales)\n"
           "  -ascii             1  ASCII\n"
           "  -unicode           2  UTF-16 little endian, mark FF FE\n"
           "  -unicodebigendian  3  UTF-16 big endian, mark FE FF\n"
           "  -utf-8             4  UTF-8, mark EF BB BF\n"
           "  any other word     5  UTF-7 (standard error says so)\n"
           "A number outside 0-5 writes in the locale's character set. Characters the\n"
           "target lacks become look-alikes or \"?\"; standard error tells how many.\n"
           "\n"
           "Reading: a byte-order mark (EF BB BF, FF FE, FE FF) tells a file's encoding.\n"
           "In a UTF-8 locale, a file without one is read as UTF-8 when it is well-formed\n"
           "UTF-8, otherwise in the Windows code page of the locale's language, and\n"
           "standard error says so (\"NAME: not UTF-8, read as Windows-1252\"): 1252 for\n"
           "English, Western European and every language not listed here, 1250 Central\n"
           "European, 1251 Cyrillic, 1253 Greek, 1254 Turkish, 1255 Hebrew, 1256 Arabic,\n"
           "1257 Baltic, 1258 Vietnamese, 874 Thai, 932 Japanese, 936 Simplified Chinese,\n"
           "949 Korean, 950 Traditional Chinese. Outside UTF-8 locales it is read in the\n"
           "locale's own character set (Windows-1252 in the C and POSIX locales). The\n"
           "locale comes from LC_ALL, LC_CTYPE or LANG. A file that cannot be read so,\n"
           "without losing a character, is refused and left unchanged.\n"
           "\n"
           "Report: zov-report-DATE TIME.txt names each file with its size before and\n"
           "after; its path is the last line on standard output. It is written beside\n"
           "the program, or in $XDG_STATE_HOME/trovane (~/.local/state/trovane) for an\n"
           "installed copy (in a bin folder with share beside it) or when the program's\n"
           "folder cannot be written.\n"
           "\n"
           "Exit status:\n"
           "  0  every file converted and the report written\n"
           "  1  a file not converted, no report, a failed write to standard output or\n"
           "     standard error, or a display that cannot be opened for the window\n"
           "  2  an encoding number above 2147483647 or empty, or no display at all\n"
           "     for the window\n"
           "\n"
           "As the only argument:\n"
           "  -h, --help     show this help and exit\n"
           "  -V, --version  show the version and exit\n"
           "\n"
           "Example:\n"
           "  trovane notes.txt readme.txt -utf-8\n"
           "\n"
           "See trovane(1) for more.\n";
}

std::string VersionText()
{
    return std::string("trovane ") + kVersion + "\n";
}

std::string UsageText()
{
    return "usage: trovane FILE... ENCODING\n"
           "  ENCODING: -ansi, -ascii, -unicode, -unicodebigendian, -utf-8,\n"
           "            a number 0-5, or anything else for UTF-7\n"
           "  trovane --help tells more\n";
}

// Returns true when the sole argument is exactly one of the four spellings, after writing the
// answer to aOut. Otherwise returns false with aOut untouched, so that the caller can go on with
// the arguments.
bool AnswerInfoArgument(const std::vector<std::string>& aArguments, std::ostream& aOut)
{
    // In "--help -utf-8" the first word is therefore no request for help. An empty list ends here
    // too, so front() below has an element.
    if (aArguments.size() != 1)
        return false;
    const std::string& argument = aArguments.front();
    // Compared as typed, case included: -V gives the version, -v does not.
    if (argument == "--help" || argument == "-h")
        aOut << HelpText();
    else if (argument == "--version" || argument == "-V")
        aOut << VersionText();
    else
        return false;
    // Says that an answer was sent to aOut, not that it arrived; the stream's state is not looked
    // at here.
    return true;
}

} // namespace trovane
