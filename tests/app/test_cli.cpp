// The real executable on the command line, with no display, as a script
// would run it.
#include "convert.h"
#include "fscalls.h"
#include "testutil.h"
#include "transcode.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>

using testutil::ProgramRun;
using testutil::ReadFile;
using testutil::RunProgram;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

// Gives each test a new temporary folder as the working folder of its runs, with a copy of the
// program in bin/. A test writes its input there, calls Run and then reads the files and the
// report back.
class CommandLine : public testing::Test {
protected:
    CommandLine()
    {
        // A copy of its own, so that its reports land beside it, here.
        ::mkdir(fBin.c_str(), 0755);
        // bin/ is made with mode 0755 while the outer folder is opened to 0777, so an unprivileged
        // run can write its files there but no report beside the program.
        std::filesystem::copy_file(TROVANE_EXECUTABLE, fProgram);
        ::chmod(fDir.Path().c_str(), 0777);
    }

    // Arguments can be bare names, for the program runs in fDir. LC_ALL=C keeps its messages in
    // English, whatever language the tester uses.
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
        // Where there is one line only, rfind gives npos, and npos + 1 wraps round to 0, so the
        // whole text is returned.
        return out.substr(out.rfind('\n') + 1);
    }

    // Takes everything in bin/ but the program itself, so an empty list proves that no report was
    // written there.
    std::vector<std::string> Reports() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fBin))
            if (entry.path().filename() != "trovane")
                names.push_back(entry.path().filename());
        return names;
    }

    // These three are initialised in this order: fBin is built from fDir, and fProgram from fBin.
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
    // The literal is split because \xBF followed by a would be read as one longer hex escape. The
    // mark takes 3 bytes, the letter 1 and CR LF 2, so 2 bytes become 6; b.txt has no line end,
    // gains one and goes from 1 to 6.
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
        // The big-endian text holds zero bytes, so its length must be given: 2 for the mark and 2
        // each for a, CR and LF make 8. The other cases are 3 plain bytes.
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
    // The curly quotes become straight ones and U+0416 becomes a question mark; all three count as
    // replaced.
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

    // An empty XDG_STATE_HOME counts as unset, and the folder is then .local/state under HOME.
    const ProgramRun defaulted =
        Run({"a.txt", "-unicode"}, {"XDG_STATE_HOME=", "HOME=" + fDir / "home"}, true);
    EXPECT_EQ(defaulted.status, 0) << defaulted.err;
    EXPECT_EQ(ReportPath(defaulted).rfind(fDir / "home/.local/state/trovane/", 0), 0u)
        << defaulted.out;
}

TEST_F(CommandLine, AFileOverTheSizeLimitFailsAloneAndTheRunGoesOn)
{
    // ulimit -f: the system would end the process with SIGXFSZ.
    const std::string big(1 << 20, 'x');
    WriteFile(fDir / "big.txt", big);
    WriteFile(fDir / "small.txt", "a");
    // The shell's $0 is the program and $@ the rest, so the names need no quoting; exec puts the
    // program in the shell's place, with the limit kept.
    const ProgramRun run =
        RunProgram("/bin/sh", {"-c", "ulimit -f 256 && exec \"$0\" \"$@\"", fProgram, "big.txt",
                               "small.txt", "-unicode"},
                   fDir.Path(), {"LC_ALL=C"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "trovane: big.txt: file too large\n");
    EXPECT_EQ(ReadFile(fDir / "big.txt"), big);
    EXPECT_EQ(ReadFile(fDir / "small.txt"), std::string("\xFF\xFE" "a\0\r\0\n\0", 8));
    EXPECT_NE(ReadFile(ReportPath(run)).find("big.txt\t1048576\t0\r\nsmall.txt\t1\t8\r\n"),
              std::string::npos);
    EXPECT_EQ(std::filesystem::directory_iterator(fDir.Path())
                  ->path()
                  .filename()
                  .string()
                  .find(".trovane"),
              std::string::npos);
}

TEST_F(CommandLine, AnInterruptedRewriteIsFinishedBeforeAnythingElse)
{
    // A rewrite in place (the file has two names) killed before the cut.
    const std::string state = fDir / "state";
    const std::string text = "\xEF\xBB\xBF" + std::string(20000, 'y') + "\n";
    WriteFile(fDir / "a.txt", text);
    ASSERT_EQ(::link((fDir / "a.txt").c_str(), (fDir / "b.txt").c_str()), 0);
    // The hook, the environment and the kill stay within a child process. SIGKILL cannot be
    // caught, so the child gets no chance to clean up after itself.
    const int killed = testutil::RunInChild([&] {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        trovane::SetFaultHook([](trovane::TStep aStep) {
            if (aStep == trovane::TStep::Truncate)
                ::raise(SIGKILL);
            return 0;
        });
        trovane::ConvertFileEncoding(fDir / "a.txt", trovane::TEncoding::Unicode());
        return 0;
    });
    ASSERT_EQ(killed, 128 + SIGKILL);
    // Any run, on any file.
    const ProgramRun run = Run({"a\nb.txt", "-utf-8"}, {"XDG_STATE_HOME=" + state});
    // The line break in the name is printed as \n, so each message stays on one line. The recovery
    // is told before the run's own files.
    EXPECT_EQ(run.err, "trovane: " + fDir.Path() + "/a.txt: interrupted rewrite finished\n"
                       "trovane: a\\nb.txt: no such file or directory\n");
    // b.txt is the same file under its other name. It holds the whole Unicode text of the killed
    // rewrite, not the -utf-8 asked for in this run, which named another file.
    EXPECT_EQ(ReadFile(fDir / "b.txt"), trovane::TranscodeBytes(text, trovane::TEncoding::Unicode(),
                                                                trovane::TEncoding::UTF8()));
    EXPECT_TRUE(std::filesystem::is_empty(state + "/trovane"));
}

} // namespace
