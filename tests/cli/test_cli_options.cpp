// What a script meets: the encoding argument refused where it surely means
// something else than UTF-7, exit statuses that each mean one thing,
// --quiet, --no-report, names that read back to one name, and --help, the
// manual page and the completion listing the options the parser knows.
#include "clitest.h"
#include "run/options.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

using testutil::ProgramRun;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

class Options : public testutil::CommandLine {};

// Each command line is refused with status 2 and its reason on the first
// line of standard error; nothing is converted and no report written.
TEST_F(Options, AnEncodingThatSurelyMeansAnotherIsRefused)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string firstLine; // after "trovane: "; empty: checked below
    };
    const std::string targets =
        "the targets are -ansi, -ascii, -unicode, -unicodebigendian, -utf-8 or a number 0-5";
    const Case cases[] = {
        // The encoding left out: the last file taken for it.
        {{"a.txt", "b.txt"},
         "'b.txt' names a file, not an encoding: was the encoding left out? (" +
             targets.substr(16) + ")"},
        {{"-utf-8", "a.txt"}, ""},
        // An encoding's name, a target's by another name.
        {{"a.txt", "utf8"}, "'utf8' is not an encoding word: did you mean -utf-8?"},
        {{"a.txt", "-utf8"}, "'-utf8' is not an encoding word: did you mean -utf-8?"},
        {{"a.txt", "--utf-8"}, "'--utf-8' is not an encoding word: did you mean -utf-8?"},
        {{"a.txt", "-utf-16"}, "'-utf-16' is not an encoding word: did you mean -unicode?"},
        {{"a.txt", "UTF-16BE"},
         "'UTF-16BE' is not an encoding word: did you mean -unicodebigendian?"},
        {{"a.txt", "ascii"}, "'ascii' is not an encoding word: did you mean -ascii?"},
        // One that is not a target.
        {{"a.txt", "latin1"}, "'latin1' names ISO-8859-1, which is not a target: " + targets},
        {{"a.txt", "cp1251"}, "'cp1251' names Windows-1251, which is not a target: " + targets},
        // A word misspelt, a signed number.
        {{"a.txt", "-unicod"}, "'-unicod' is not an encoding word: did you mean -unicode?"},
        {{"a.txt", "-unicode-big-endian"},
         "'-unicode-big-endian' is not an encoding word: did you mean -unicodebigendian?"},
        {{"a.txt", "-1"}, "'-1' is not a target: " + targets},
        // Options that cannot be.
        {{"--no-mark", "a.txt", "-unicode"},
         "--no-mark: Unicode needs its byte-order mark, which tells its byte order"},
        {{"--line-ends=cr", "a.txt", "-utf-8"},
         "'cr' is not a line end for --line-ends (crlf, lf, keep)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        WriteFile(fDir / "a.txt", "a");
        WriteFile(fDir / "b.txt", "b");
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.status, 2);
        const std::string first = run.err.substr(0, run.err.find('\n'));
        if (!c.firstLine.empty())
            EXPECT_EQ(first, "trovane: " + c.firstLine);
        else
            EXPECT_EQ(first.rfind("trovane: 'a.txt' names a file", 0), 0u) << first;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(ReadFile(fDir / "a.txt"), "a");
        EXPECT_EQ(ReadFile(fDir / "b.txt"), "b");
        EXPECT_TRUE(Reports().empty());
    }
}

// 0 all done; 1 a file failed or was refused; 2 the command line; 3 the
// files done, the report lost.
TEST_F(Options, EachExitStatusMeansOneThing)
{
    struct Case {
        std::vector<std::string> arguments;
        int status;
    };
    const Case cases[] = {
        {{"a.txt", "-utf-8"}, 0},
        {{"a.txt", "missing.txt", "-utf-8"}, 1},
        {{"a.txt", "binary.bin", "-utf-8"}, 1},
        {{"--nonsense", "a.txt", "-utf-8"}, 2},
        {{"--no-report", "a.txt", "-utf-8"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " " + c.arguments[1]);
        WriteFile(fDir / "a.txt", "a");
        WriteFile(fDir / "binary.bin", std::string("\x7F"
                                                   "ELF\0\0",
                                                   6));
        EXPECT_EQ(Run(c.arguments).status, c.status);
    }

    // No folder takes the report: the program's may not be written by the
    // user, and the state folder's place is a file.
    WriteFile(fDir / "a.txt", "a");
    ::chmod((fDir / "a.txt").c_str(), 0666);
    WriteFile(fDir / "state", "");
    const ProgramRun lost = Run({"a.txt", "-utf-8"}, {"XDG_STATE_HOME=" + fDir / "state"}, true);
    EXPECT_EQ(lost.status, 3) << lost.err;
    EXPECT_NE(lost.err.find("trovane: cannot write the report: "), std::string::npos) << lost.err;
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "\xEF\xBB\xBF"
                                        "a\r\n")
        << "converted all the same";
}

// --no-mark and --line-ends shape what is written, and what counts as
// already in the target.
TEST_F(Options, MarkAndLineEndsAsAsked)
{
    struct Case {
        std::vector<std::string> options;
        std::string target, source, written;
    };
    const std::string utf16 = std::string("\xFF\xFE"
                                          "a\0\r\0\n\0b\0\n\0c\0\r\0",
                                          16);
    const Case cases[] = {
        {{"--no-mark", "--line-ends=lf"},
         "-utf-8",
         "\xEF\xBB\xBF"
         "caf\xC3\xA9\r\nx",
         "caf\xC3\xA9\nx\n"},
        {{"--line-ends=keep"}, "-unicode", "a\r\nb\nc\r", utf16},
        {{"--line-ends", "lf"}, "-ascii", "a\r\nb\rc", "a\nb\nc\n"},
        {{"--no-mark"}, "-utf-8", "a\nb", "a\r\nb\r\n"},
        {{"--no-mark", "--line-ends=keep"},
         "-utf-7",
         "\xEF\xBB\xBF"
         "a\nb",
         "a\nb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front() + " " + c.target);
        WriteFile(fDir / "f.txt", c.source);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"f.txt", c.target});
        const ProgramRun run = Run(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(ReadFile(fDir / "f.txt"), c.written);
    }

    WriteFile(fDir / "f.txt", "caf\xC3\xA9\nx\n");
    const ProgramRun already = Run({"--no-mark", "--line-ends=lf", "f.txt", "-utf-8"});
    EXPECT_EQ(already.status, 0);
    EXPECT_EQ(already.err, "trovane: f.txt: already UTF-8 without a mark, with LF line ends: "
                           "left as it was\n");
}

// --quiet tells what failed or was lost and nothing else; --no-report
// writes no report and prints no path.
TEST_F(Options, QuietAndNoReport)
{
    WriteFile(fDir / "done.txt", "\xEF\xBB\xBF"
                                 "done\r\n");  // already UTF-8
    WriteFile(fDir / "read.txt", "caf\xE9\n"); // read as Windows-1252
    WriteFile(fDir / "lossy.txt", "\xEF\xBB\xBF\xE2\x80\x9Cq\xE2\x80\x9D");
    const ProgramRun loud = Run({"done.txt", "read.txt", "seven"});
    WriteFile(fDir / "done.txt", "\xEF\xBB\xBF"
                                 "done\r\n");
    WriteFile(fDir / "read.txt", "caf\xE9\n");
    // Quiet keeps what was lost and what failed, and drops how each was read.
    const ProgramRun quiet = Run(
        {"--quiet", "--no-report", "done.txt", "read.txt", "lossy.txt", "missing.txt", "-ascii"});
    EXPECT_NE(loud.err, "");
    EXPECT_EQ(quiet.err,
              "trovane: read.txt: 1 character has no equivalent in ASCII and was replaced\n"
              "trovane: lossy.txt: 2 characters have no equivalent in ASCII and were replaced\n"
              "trovane: missing.txt: no such file or directory\n");
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.status, 1);
    EXPECT_EQ(Reports().size(), 1u) << "only the loud run's";
}

// A name holding a backslash reads back as itself; one holding a line feed
// cannot pass for it.
TEST_F(Options, ShownNamesReadBackToOneName)
{
    WriteFile(fDir / "a\\nb", "x");
    const ProgramRun run = Run({"--check", "a\\nb", "a\nb", "-utf-8"});
    EXPECT_EQ(run.out.substr(0, run.out.find('\t')), "a\\\\nb");
    EXPECT_NE(run.out.find("\na\\nb\t"), std::string::npos) << run.out;
}

// --help and the manual page, rendered, show the options of the parser's
// table and no other; the completion offers each.
TEST_F(Options, HelpManPageAndCompletionListTheParsersOptions)
{
    std::set<std::string> table;
    for (const trovane::TOptionSpec& option : trovane::CommandLineOptions()) {
        table.emplace(option.Name);
        if (!option.Short.empty())
            table.emplace(option.Short);
    }
    // The options named at the start of aText's lines indented by aIndent.
    const auto listed = [](const std::string& aText, const std::string& aIndent) {
        const std::regex name(R"((?:^|[ ,])(--?[A-Za-z][A-Za-z-]*))");
        std::set<std::string> names;
        std::istringstream lines(aText);
        for (std::string line; std::getline(lines, line);) {
            const size_t at = aIndent.size();
            if (line.size() < at + 2 || line.compare(0, at, aIndent) != 0 || line[at] != '-' ||
                line[at + 1] == ' ')
                continue;
            // The tag alone: up to its help, after two spaces or from a
            // capital on.
            std::string tag = line.substr(at, line.find("  ", at) - at);
            if (const std::regex help(" [A-Z]"); std::regex_search(tag, help))
                tag.erase(static_cast<size_t>(
                    std::sregex_iterator(tag.begin(), tag.end(), help)->position()));
            for (std::sregex_iterator it(tag.begin(), tag.end(), name), end; it != end; ++it)
                names.insert((*it)[1]);
        }
        return names;
    };

    const ProgramRun help = Run({"--help"});
    ASSERT_EQ(help.status, 0);
    const std::string options = help.out.substr(help.out.find("Options,"));
    EXPECT_EQ(listed(options.substr(0, options.find("\n\n")), "  "), table);

    const ProgramRun page = testutil::RunProgram(
        "/bin/sh", {"-c", "LC_ALL=C.UTF-8 groff -man -Tutf8 -P-cbou \"$0\"", TROVANE_MAN_PAGE},
        fDir.Path(), {});
    if (page.status == 127)
        GTEST_SKIP() << "groff is not installed";
    ASSERT_EQ(page.status, 0) << page.err;
    const size_t start = page.out.find("\nOPTIONS\n");
    ASSERT_NE(start, std::string::npos);
    const std::string section = page.out.substr(start, page.out.find("\nENCODINGS\n") - start);
    EXPECT_EQ(listed(section, "       "), table);

    const std::string completion = ReadFile(std::string(TROVANE_SOURCE_DIR) + "/data/trovane.bash");
    for (const trovane::TOptionSpec& option : trovane::CommandLineOptions()) {
        std::string pattern(" ");
        pattern.append(option.Name).append(option.ValueName.empty() ? "[ ;]" : "= ");
        const std::regex offered(pattern);
        EXPECT_TRUE(std::regex_search(completion, offered)) << option.Name;
    }
}

// --recursive converts the files of the folders named, as --include picks
// them; hidden folders are left out; files named are taken as they are; a
// folder that cannot be read is told and makes the status 1.
TEST_F(Options, RecursiveWalksTheFoldersNamed)
{
    for (const char* folder : {"films", "films/old", "films/.git", "other"})
        ::mkdir((fDir / folder).c_str(), 0777);
    for (const char* file : {"films/a.srt", "films/b.txt", "films/old/c.srt", "films/.git/d.srt",
                             "other/e.txt", "named.txt"})
        WriteFile(fDir / file, "x\n");
    const std::string converted = "\xEF\xBB\xBFx\r\n";

    const ProgramRun run =
        Run({"-r", "--include=*.srt", "--no-report", "films", "named.txt", "-utf-8"});
    EXPECT_EQ(run.status, 0) << run.err;
    for (const char* file : {"films/a.srt", "films/old/c.srt", "named.txt"})
        EXPECT_EQ(ReadFile(fDir / file), converted) << file;
    for (const char* file : {"films/b.txt", "films/.git/d.srt", "other/e.txt"})
        EXPECT_EQ(ReadFile(fDir / file), "x\n") << file;

    // Without --recursive a folder is refused, and --include alone too.
    EXPECT_EQ(Run({"--no-report", "other", "-utf-8"}).status, 1);
    EXPECT_EQ(Run({"--include=*.txt", "other", "-utf-8"}).status, 2);
    EXPECT_EQ(ReadFile(fDir / "other/e.txt"), "x\n");

    // A subfolder the user may not read, as "nobody", who may write the
    // rest.
    ::mkdir((fDir / "other/closed").c_str(), 0700);
    ::chmod((fDir / "other").c_str(), 0777);
    ::chmod((fDir / "other/e.txt").c_str(), 0666);
    const ProgramRun closed = Run({"--recursive", "--no-report", "other", "-utf-8"}, {}, true);
    EXPECT_EQ(closed.status, 1);
    EXPECT_NE(closed.err.find("trovane: other/closed: cannot read the folder: permission denied\n"),
              std::string::npos)
        << closed.err;
    EXPECT_EQ(ReadFile(fDir / "other/e.txt"), converted) << "the rest converted";
}

} // namespace
