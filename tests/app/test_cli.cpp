// The real executable on the command line, with no display, as a script
// would run it.
#include "testutil.h"
#include "version.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

using testutil::ProgramRun;
using testutil::ReadFile;
using testutil::RunProgram;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

class CommandLine : public testing::Test {
protected:
    CommandLine()
    {
        // A copy of its own, so that its reports land beside it, here.
        ::mkdir(fBin.c_str(), 0755);
        std::filesystem::copy_file(TROVANE_EXECUTABLE, fProgram);
        ::chmod(fDir.Path().c_str(), 0777);
    }

    ProgramRun Run(const std::vector<std::string>& aArguments,
                   const std::vector<std::string>& aEnvironment = {}, bool aUnprivileged = false)
    {
        std::vector<std::string> environment{"LC_ALL=C"};
        environment.insert(environment.end(), aEnvironment.begin(), aEnvironment.end());
        return RunProgram(fProgram, aArguments, fDir.Path(), environment, aUnprivileged);
    }

    // The last line of standard output: where the report went.
    static std::string ReportPath(const ProgramRun& aRun)
    {
        std::string out = aRun.out;
        if (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out.substr(out.rfind('\n') + 1);
    }

    std::vector<std::string> Reports() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fBin))
            if (entry.path().filename() != "trovane")
                names.push_back(entry.path().filename());
        return names;
    }

    TempDir fDir;
    std::string fBin = fDir / "bin";
    std::string fProgram = fBin + "/trovane";
};

TEST_F(CommandLine, ConvertsTheFilesAndTellsWhereTheReportIs)
{
    WriteFile(fDir / "a.txt", "a\n");
    WriteFile(fDir / "b.txt", "b");
    const ProgramRun run = Run({"a.txt", "b.txt", "-UTF-8"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "\xEF\xBB\xBF" "a\r\n");
    EXPECT_EQ(ReadFile(fDir / "b.txt"), "\xEF\xBB\xBF" "b\r\n");
    const std::string report = ReportPath(run);
    ASSERT_EQ(report.rfind(fBin + "/zov-report-", 0), 0u) << report;
    const std::string text = ReadFile(report);
    EXPECT_NE(text.find("Destination Encoding is UTF-8\r\n"), std::string::npos);
    EXPECT_NE(text.find("a.txt\t2\t6\r\nb.txt\t1\t6\r\n"), std::string::npos);
}

TEST_F(CommandLine, EncodingArgumentPicksTheTarget)
{
    struct Case {
        std::vector<std::string> arguments;
        const char* written;   // a.txt afterwards, from "a"
        const char* lineTwo;
    };
    const Case cases[] = {
        {{"a.txt", "03"}, "\xFE\xFF\0a\0\r\0\n", "Destination Encoding is Unicode Big Endian"},
        {{"a.txt", "9"}, "a\r\n", "Destination Encoding is "},
        {{"a.txt", "-utf-16"}, "a\r\n", "Destination Encoding is UTF-7"},
        {{"a.txt", "-ANSI"}, "a\r\n", "Destination Encoding is ANSI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        WriteFile(fDir / "a.txt", "a");
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        const std::string expected(c.written, c.arguments.back() == "03" ? 8 : 3);
        EXPECT_EQ(ReadFile(fDir / "a.txt"), expected);
        EXPECT_NE(ReadFile(ReportPath(run)).find(std::string(c.lineTwo) + "\r\n"),
                  std::string::npos);
    }
}

TEST_F(CommandLine, FailuresAndLossesAreReported)
{
    WriteFile(fDir / "a.txt", "\xEF\xBB\xBF\xE2\x80\x9Cquoted\xE2\x80\x9D \xD0\x96");
    const ProgramRun run = Run({"a.txt", "missing.txt", "-ascii"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "trovane: a.txt: 3 characters have no equivalent in ASCII and were replaced\n"
              "trovane: missing.txt: no such file or directory\n");
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "\"quoted\" ?\r\n");
    EXPECT_NE(ReadFile(ReportPath(run)).find("missing.txt\t0\t0\r\n"), std::string::npos);

    // The encoding word first is taken as a file, the file as the encoding.
    const ProgramRun swapped = Run({"-utf-8", "a.txt"});
    EXPECT_EQ(swapped.status, 1);
    EXPECT_EQ(swapped.err, "trovane: -utf-8: no such file or directory\n");
}

TEST_F(CommandLine, UnusableNumberConvertsNothing)
{
    WriteFile(fDir / "a.txt", "a");
    const ProgramRun run = Run({"a.txt", "99999999999"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "trovane: ''99999999999'' is not a valid integer value.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "a");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(CommandLine, WithoutADisplayTheWindowCannotOpen)
{
    WriteFile(fDir / "a.txt", "a");
    const ProgramRun run = Run({"a.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: trovane FILE... ENCODING"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "a");
}

TEST_F(CommandLine, ReportFallsBackToTheStateFolder)
{
    // Installed for everyone, as in /usr/bin: its folder is not the user's.
    WriteFile(fDir / "a.txt", "a");
    ::chmod((fDir / "a.txt").c_str(), 0666);
    const ProgramRun run =
        Run({"a.txt", "-unicode"}, {"XDG_STATE_HOME=" + fDir / "state"}, true);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReportPath(run).rfind(fDir / "state/trovane/zov-report-", 0), 0u) << run.out;
    EXPECT_TRUE(Reports().empty());

    const ProgramRun defaulted = Run({"a.txt", "-unicode"}, {"XDG_STATE_HOME=", "HOME=" + fDir / "home"}, true);
    EXPECT_EQ(defaulted.status, 0) << defaulted.err;
    EXPECT_EQ(ReportPath(defaulted).rfind(fDir / "home/.local/state/trovane/", 0), 0u)
        << defaulted.out;
}

TEST_F(CommandLine, ReportOfAnInstalledCopyGoesToTheStateFolder)
{
    // bin/ with share/ beside it, as under /usr or ~/.local: not a place
    // for reports, even where it may be written.
    ::mkdir((fDir / "share").c_str(), 0755);
    WriteFile(fDir / "a.txt", "a");
    const ProgramRun run = Run({"a.txt", "-utf-8"}, {"XDG_STATE_HOME=" + fDir / "state"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReportPath(run).rfind(fDir / "state/trovane/zov-report-", 0), 0u) << run.out;
    EXPECT_TRUE(Reports().empty());
}

// The line of aText that begins with aStart, or empty.
std::string LineStarting(const std::string& aText, const std::string& aStart)
{
    std::istringstream lines(aText);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(aStart, 0) == 0)
            return line;
    return {};
}

TEST_F(CommandLine, HelpAndVersionAnswerWithoutTheDisplay)
{
    // A display that does not answer proves that neither touches it.
    for (const std::vector<std::string>& environment :
         {std::vector<std::string>{}, std::vector<std::string>{"DISPLAY=:12345"}}) {
        SCOPED_TRACE(environment.empty() ? "no display" : environment.front());
        for (const char* option : {"--version", "-V"}) {
            const ProgramRun run = Run({option}, environment);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.out, std::string("trovane ") + trovane::kVersion + "\n");
            EXPECT_EQ(run.err, "");
        }
        for (const char* option : {"--help", "-h"}) {
            const ProgramRun run = Run({option}, environment);
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(run.out.rfind("Usage: trovane FILE... ENCODING\n", 0), 0u) << run.out;
            // Each encoding word on one line with its number.
            const char* const words[] = {"-ansi", "-ascii", "-unicode", "-unicodebigendian",
                                         "-utf-8", "any other word"};
            for (int number = 0; number < 6; ++number) {
                const std::string line = LineStarting(run.out, std::string("  ") + words[number] + " ");
                const char digit[] = {' ', static_cast<char>('0' + number), ' ', '\0'};
                EXPECT_NE(line.find(digit), std::string::npos) << words[number] << " in:\n" << run.out;
            }
            for (const char* topic : {"without one is read", "Windows-1252", "XDG_STATE_HOME",
                                      "Exit status:", "Example:"})
                EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
        }
    }
    EXPECT_TRUE(Reports().empty());

    // Only as the only argument: after a file it is an encoding word.
    WriteFile(fDir / "a.txt", "a");
    const ProgramRun converted = Run({"a.txt", "--version"});
    EXPECT_EQ(converted.out.find("trovane "), std::string::npos) << converted.out;
    EXPECT_NE(ReadFile(ReportPath(converted)).find("Destination Encoding is UTF-7\r\n"),
              std::string::npos);
}

TEST_F(CommandLine, DisplayThatCannotBeOpenedEndsWithStatusOne)
{
    // A stale DISPLAY, as left behind in an ssh session: no server answers.
    WriteFile(fDir / "a.txt", "a");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"a.txt"}}) {
        const ProgramRun run = Run(arguments, {"DISPLAY=:12345"});
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_NE(run.err.find("trovane: cannot open the display for the window (DISPLAY=:12345)\n"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "a");
}

TEST_F(CommandLine, LostOutputMakesTheStatusOne)
{
    struct Case {
        const char* redirection; // for the shell
        std::vector<std::string> arguments;
        bool toldOnStderr;
    };
    // "a.txt" holds curly quotes, which ASCII lacks: a line on stderr.
    const Case cases[] = {
        {">/dev/full", {"a.txt", "-utf-8"}, true},
        {">&-", {"a.txt", "-utf-8"}, true},
        {">/dev/full", {"--version"}, true},
        {">/dev/full", {"--help"}, true},
        {"2>/dev/full", {"a.txt", "-ascii"}, false},
        {"2>&-", {"a.txt", "-ascii"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.redirection << ' ' << c.arguments.front());
        WriteFile(fDir / "a.txt", "\xEF\xBB\xBF\xE2\x80\x9Cq\xE2\x80\x9D");
        std::vector<std::string> arguments{"-c", std::string("exec \"$0\" \"$@\" ") + c.redirection,
                                           fProgram};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRun run = RunProgram("/bin/sh", arguments, fDir.Path(), {"LC_ALL=C"});
        EXPECT_EQ(run.status, 1);
        if (c.toldOnStderr) {
            EXPECT_EQ(run.err.rfind("trovane: cannot write to standard output", 0), 0u) << run.err;
        }
        if (c.arguments.size() == 2) {
            // Converted all the same, and nothing meant for stdout went
            // into a file.
            const std::string converted = c.arguments.back() == "-ascii" ? "\"q\"\r\n"
                                                                         : "\xEF\xBB\xBF\xE2\x80\x9Cq\xE2\x80\x9D\r\n";
            EXPECT_EQ(ReadFile(fDir / "a.txt"), converted);
        }
    }
}

} // namespace
