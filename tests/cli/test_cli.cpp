// The real executable on the command line, with no display, as a script
// would run it.
#include "clitest.h"
#include "run/convert.h"
#include "sys/fscalls.h"
#include "inodeflags.h"
#include "run/targets.h"
#include "base/testcontrol.h"
#include "testutil.h"
#include "transcode/transcode.h"
#include "version.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>

#include <filesystem>
#include <sstream>

using testutil::ProgramRun;
using testutil::ReadFile;
using testutil::RunProgram;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

using testutil::CommandLine;

// The names are relative and resolve because Run starts the program in the test's own folder. The
// second file has no final line break, so the test also shows that one is added.
TEST_F(CommandLine, ConvertsTheFilesAndTellsWhereTheReportIs)
{
    WriteFile(fDir / "a.txt", "a\n");
    WriteFile(fDir / "b.txt", "b");
    const ProgramRun run = Run({"a.txt", "b.txt", "-UTF-8"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // The literal is split after the mark because a hex escape takes in all hex digits that
    // follow: written in one piece, "\xBFa" would be one oversized character.
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "\xEF\xBB\xBF"
                                        "a\r\n");
    EXPECT_EQ(ReadFile(fDir / "b.txt"), "\xEF\xBB\xBF"
                                        "b\r\n");
    const std::string report = ReportPath(run);
    // rfind with position 0 can match only at the start, so this is a prefix test. It is an ASSERT
    // because the next line opens the path: a wrong one would only give misleading failures
    // further down.
    ASSERT_EQ(report.rfind(fBin + "/zov-report-", 0), 0u) << report;
    const std::string text = ReadFile(report);
    EXPECT_NE(text.find("Destination Encoding is UTF-8\r\n"), std::string::npos);
    // Each row holds the name, the size before and the size after. "a\n" is 2 bytes and becomes 3
    // of mark, 1 of text and 2 of CR LF, so 6; "b" is 1 byte and ends at 6 as well.
    EXPECT_NE(text.find("a.txt\t2\t6\r\nb.txt\t1\t6\r\n"), std::string::npos);
}

// A small run pays only for the libraries its work needs: never Qt,
// libicui18n only once a character needs a look-alike, and libicuuc (with
// its data) only for what the engine does not do itself: UTF-7, look-alikes,
// pages not compiled in. The C locale's ANSI is Windows-1252, compiled in.
// The loader's own trace tells what was loaded.
TEST_F(CommandLine, LoadsOnlyTheLibrariesItsWorkNeeds)
{
    using namespace std::string_view_literals;
    // Views made from sv literals keep their length, so the UTF-16 texts may hold zero bytes. A
    // plain const char* would end at the first one.
    struct Case {
        std::string_view text;
        const char* target;
        bool lookAlikes;
        bool icu;
        std::string_view after; // the file's bytes after the run
    };
    // The cases come in pairs of need and no need. The euro sign, U+20AC, has its own byte 80 in
    // Windows-1252 and so loads nothing, while é has none in ASCII and becomes "e" through a
    // look-alike. In UTF-7 a literal "+" is written "+-", which is why "a+b" gains a byte.
    const Case cases[] = {
        {"\xEF\xBB\xBFplain\n"sv, "-utf-8", false, false, "\xEF\xBB\xBFplain\r\n"sv},
        {"plain\n"sv, "-utf-8", false, false, "\xEF\xBB\xBFplain\r\n"sv},
        {"caf\xC3\xA9\n"sv, "-unicode", false, false,
         "\xFF\xFE"
         "c\0a\0f\0\xE9\0\r\0\n\0"sv},
        {"\xEF\xBB\xBF\xC3\xA9\n"sv, "-unicodebigendian", false, false, "\xFE\xFF\0\xE9\0\r\0\n"sv},
        {"\xEF\xBB\xBFplain\n"sv, "-ascii", false, false, "plain\r\n"sv},
        {"caf\xC3\xA9\n"sv, "-ansi", false, false, "caf\xE9\r\n"sv},
        {"\xFF\xFE"
         "c\0\xAC\x20\n\0"sv,
         "-ansi", false, false, "c\x80\r\n"sv},
        {"\xEF\xBB\xBF"
         "caf\xC3\xA9\n"sv,
         "-ascii", true, true, "cafe\r\n"sv},
        {"\xEF\xBB\xBF"
         "a+b\n"sv,
         "-utf-7", false, true, "a+-b\r\n"sv},
    };
    for (const Case& c : cases) {
        // PrintToString shows the bytes that cannot be printed as escapes, so the trace names the
        // case legibly even for UTF-16 input.
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + c.target);
        WriteFile(fDir / "a.txt", std::string(c.text));
        // LD_DEBUG=files makes the dynamic loader write its trace to standard error, so here
        // run.err is never expected to be empty; it is only searched for library names.
        const ProgramRun run = Run({"a.txt", c.target}, {"LD_DEBUG=files"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.err.find("libQt"), std::string::npos) << run.err;
        // Comparing the search result with the flag checks both directions: a library loaded
        // without need fails the case just as a needed one that is absent does.
        EXPECT_EQ(run.err.find("libicui18n") != std::string::npos, c.lookAlikes) << run.err;
        EXPECT_EQ(run.err.find("libicuuc") != std::string::npos, c.icu) << run.err;
        // libicuuc depends on libicudata, so the two come and go together and share one flag.
        EXPECT_EQ(run.err.find("libicudata") != std::string::npos, c.icu) << run.err;
        EXPECT_EQ(ReadFile(fDir / "a.txt"), c.after);
    }
}

TEST_F(CommandLine, EncodingArgumentPicksTheTarget)
{
    // The struct carries no lengths although one expected text holds zero bytes; the loop below
    // supplies the length.
    struct Case {
        std::vector<std::string> arguments;
        const char* written; // a.txt afterwards, from "a"
        const char* lineTwo;
    };
    // "03" shows that a number may have a leading zero, and "-ANSI" that case does not matter. "9"
    // is a number outside the list of encodings: the file is still written, but the report has no
    // name to give.
    const Case cases[] = {
        {{"a.txt", "03"}, "\xFE\xFF\0a\0\r\0\n", "Destination Encoding is Unicode Big Endian"},
        {{"a.txt", "9"}, "a\r\n", "Destination Encoding is "},
        {{"a.txt", "-utf-7"}, "a\r\n", "Destination Encoding is UTF-7"},
        {{"a.txt", "-ANSI"}, "a\r\n", "Destination Encoding is ANSI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.back());
        WriteFile(fDir / "a.txt", "a");
        const ProgramRun run = Run(c.arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        // The count is needed because the UTF-16 text begins with FE FF 00, where a plain string
        // would stop. It is 2 bytes of mark and 2 each for "a", CR and LF, so 8; the other targets
        // give "a", CR and LF, so 3.
        const std::string expected(c.written, c.arguments.back() == "03" ? 8 : 3);
        EXPECT_EQ(ReadFile(fDir / "a.txt"), expected);
        // The line end is part of the search, so for "9" the name must really be empty: without it
        // "Destination Encoding is " would match in front of any name.
        EXPECT_NE(ReadFile(ReportPath(run)).find(std::string(c.lineTwo) + "\r\n"),
                  std::string::npos);
    }
}

// A missing file makes the status 1 but does not stop the run: the other file is converted, and
// both have a row in the report. Replaced characters alone leave the status at 0, as the second
// run shows.
TEST_F(CommandLine, FailuresAndLossesAreReported)
{
    WriteFile(fDir / "a.txt", "\xEF\xBB\xBF\xE2\x80\x9Cquoted\xE2\x80\x9D \xD0\x96");
    const ProgramRun run = Run({"a.txt", "missing.txt", "-ascii"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "trovane: a.txt: 3 characters have no equivalent in ASCII and were replaced\n"
              "trovane: missing.txt: no such file or directory\n");
    // The three characters counted are the two curly quotes and the Cyrillic letter. A quote that
    // gets a straight look-alike counts as replaced just like the letter that ends as "?".
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "\"quoted\" ?\r\n");
    EXPECT_NE(ReadFile(ReportPath(run)).find("missing.txt\t0\t0\r\n"), std::string::npos);

    // An unpaired surrogate has no UTF-8 form either.
    WriteFile(fDir / "b.txt", std::string("\xFF\xFE\x00\xD8", 4));
    // The four bytes are the little-endian mark and the lone high surrogate D800. The length is
    // given to the string because its third byte is zero. What comes out is EF BF BD, the
    // replacement character U+FFFD.
    const ProgramRun surrogate = Run({"b.txt", "-utf-8"});
    EXPECT_EQ(surrogate.status, 0);
    EXPECT_EQ(surrogate.err,
              "trovane: b.txt: 1 character has no equivalent in UTF-8 and was replaced\n");
    EXPECT_EQ(ReadFile(fDir / "b.txt"), "\xEF\xBB\xBF\xEF\xBF\xBD\r\n");
}

// A second pass over UTF-7 would not be harmless: the "+" that opens the encoded é would be
// escaped itself. Repeats are therefore recognised by the file behind the name, so the symbolic
// link counts too, and they do not change the status.
TEST_F(CommandLine, AFileNamedTwiceIsConvertedOnceAndSaysSo)
{
    const std::string text = "caf\xC3\xA9\n";
    WriteFile(fDir / "a.txt", text);
    ASSERT_EQ(::symlink("a.txt", (fDir / "b.txt").c_str()), 0);
    const ProgramRun run = Run({"a.txt", "a.txt", "b.txt", "5"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "trovane: a.txt: same file as a.txt: converted once\n"
                       "trovane: b.txt: same file as a.txt: converted once\n");
    // The expected bytes come from the engine itself, so the test depends on the number of
    // conversions and not on how UTF-7 spells é.
    const std::string once = trovane::TranscodeBytes(
        text, trovane::TargetEncoding(trovane::kUTF7Target), trovane::TEncoding::UTF8());
    EXPECT_EQ(ReadFile(fDir / "a.txt"), once);
    const std::string size = std::to_string(once.size());
    // Every argument keeps its row, in the order given. The first starts from 6 bytes, as é takes
    // two in UTF-8; the repeats show the converted size on both sides, since nothing more was done
    // to them. The leading line end ties the first name to the start of a line.
    EXPECT_NE(ReadFile(ReportPath(run))
                  .find("\r\na.txt\t6\t" + size + "\r\na.txt\t" + size + "\t" + size +
                        "\r\nb.txt\t" + size + "\t" + size + "\r\n"),
              std::string::npos);
}

// How a file was read is told only where it was read through to a result:
// not before a failure that has nothing to do with its content.
TEST_F(CommandLine, TheReadingIsToldOnlyForFilesReadThrough)
{
    struct Case {
        const char* name;
        mode_t mode;
        int flag; // an inode flag set on it
        const char* err;
    };
    // A lone E9 is not valid UTF-8, so each of these files would call for the message about the
    // legacy page. Only the one that can be written gets it; the other two show their failure and
    // nothing else.
    const Case cases[] = {
        {"writable", 0644, 0, "trovane: a.txt: read as Windows-1252 (this locale's legacy page)\n"},
        {"read-only", 0444, 0, "trovane: a.txt: read-only file\n"},
        {"immutable", 0644, FS_IMMUTABLE_FL, "trovane: a.txt: operation not permitted\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = fDir / "a.txt";
        ::unlink(path.c_str());
        // The file is made anew each time, after the unlink, because the mode left by the case
        // before could refuse the writing.
        WriteFile(path, "caf\xE9\n");
        ::chmod(path.c_str(), c.mode);
        // An immutable file can be neither written nor unlinked. The guard lives inside the loop
        // so that it ends with each turn, on the continue path too, before the next unlink or the
        // removal of the folder.
        const testutil::UnlockedAtEnd unlocked(path);
        // Where the flag cannot be set, only this case is passed over with a note, and the results
        // of the others stand.
        if (c.flag && !testutil::SetInodeFlags(path, c.flag, c.flag)) {
            std::printf("%s: cannot be set here (root on a file system with flags)\n", c.name);
            continue;
        }
        const ProgramRun run = Run({"a.txt", "-utf-8"}, {"LC_ALL=C.UTF-8"});
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.status, c.mode == 0644 && !c.flag ? 0 : 1);
    }
}

TEST_F(CommandLine, AWordThatIsNoEncodingIsToldAndMeansUTF7)
{
    WriteFile(fDir / "a.txt", "a+b");
    const ProgramRun run = Run({"a.txt", "seven"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "trovane: 'seven' is not an encoding name; writing UTF-7\n");
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "a+-b\r\n");
    // These runs convert the same file over and over; its content no longer matters, only that a
    // known name, in any case, or a number draws no remark.
    for (const char* word : {"-UTF-8", "4", "-unicodeBigEndian", "-utf-7"})
        EXPECT_EQ(Run({"a.txt", word}).err.find("is not an encoding name"), std::string::npos)
            << word;
}

TEST_F(CommandLine, AFileWithoutAMarkIsReadAsTheLocaleSays)
{
    struct Case {
        std::vector<std::string> environment;
        std::string input;
        std::string output; // after -utf-8; the input again when refused
        std::string err;
    };
    const std::string mark = "\xEF\xBB\xBF";
    // Both helpers build the whole line expected on standard error, so that a case need only name
    // the encoding and whether the locale or the detector chose it.
    auto page = [](const char* aPage) {
        return std::string("trovane: a.txt: read as ") + aPage + " (this locale's legacy page)\n";
    };
    auto detected = [](const char* aEncoding) {
        return std::string("trovane: a.txt: read as ") + aEncoding + " (detected)\n";
    };
    // Empty variables count as unset, which is how a case gets past the LC_ALL=C that Run puts
    // first. The byte E1 shows which variable decided: it becomes CE B1, alpha, when a Greek
    // LC_ALL stands before a Russian LANG, and D0 B1, the Cyrillic be, when only LANG is left.
    const Case cases[] = {
        // UTF-8 when it is, in every locale; cron's C locale too.
        {{"LC_ALL=C.UTF-8"}, "caf\xC3\xA9\n", mark + "caf\xC3\xA9\r\n", ""},
        {{"LC_ALL=C"}, "caf\xC3\xA9", mark + "caf\xC3\xA9\r\n", ""},
        {{"LANG=", "LC_ALL=", "LC_CTYPE="}, "caf\xC3\xA9", mark + "caf\xC3\xA9\r\n", ""},
        // A few bytes tell a detector nothing: the language's legacy page.
        {{"LC_ALL=C.UTF-8"}, "caf\xE9\n", mark + "caf\xC3\xA9\r\n", page("Windows-1252")},
        {{"LC_ALL=xx_YY.UTF-8"}, "\xE9", mark + "\xC3\xA9\r\n", page("Windows-1252")},
        {{"LC_ALL=el_GR.UTF-8"}, "\xE1\xE2", mark + "\xCE\xB1\xCE\xB2\r\n", page("Windows-1253")},
        {{"LC_ALL=tr_TR.UTF-8"}, "\xFE\xFD", mark + "\xC5\x9F\xC4\xB1\r\n", page("Windows-1254")},
        {{"LC_ALL=pl_PL.UTF-8"}, "\xB9\xEA", mark + "\xC4\x85\xC4\x99\r\n", page("Windows-1250")},
        {{"LC_ALL=ja_JP.UTF-8"}, "\x82\xA0", mark + "\xE3\x81\x82\r\n", page("Windows-932")},
        {{"LC_ALL=zh_CN.UTF-8"},
         "\xC4\xE3\xBA\xC3",
         mark + "\xE4\xBD\xA0\xE5\xA5\xBD\r\n",
         page("Windows-936")},
        // A legacy locale's own character set is its page.
        {{"LC_ALL=ja_JP.eucJP"}, "\xA4\xA2", mark + "\xE3\x81\x82\r\n", page("EUC-JP")},
        // The variable that names the character set names the language.
        {{"LC_ALL=el_GR.UTF-8", "LANG=ru_RU.UTF-8"},
         "\xE1",
         mark + "\xCE\xB1\r\n",
         page("Windows-1253")},
        {{"LC_ALL=", "LC_CTYPE=", "LANG=ru_RU.UTF-8"},
         "\xE1",
         mark + "\xD0\xB1\r\n",
         page("Windows-1251")},
        // Text in another script than the locale's is read in its own.
        {{"LC_ALL=en_US.UTF-8"},
         "\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0! \xCA\xE0\xEA \xE4\xE5\xEB\xE0?\n",
         mark + "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82, \xD0\xBC\xD0\xB8\xD1\x80! "
                "\xD0\x9A\xD0\xB0\xD0\xBA \xD0\xB4\xD0\xB5\xD0\xBB\xD0\xB0?\r\n",
         detected("Windows-1251")},
    };
    // Bytes that no reading makes into text: refused, left as it was.
    std::string noise;
    // 37 is odd, so i * 37 % 128 runs through all 128 values before it repeats: the bytes go 80,
    // A5, CA, EF, 94 and so on. None is ASCII, and 400 of them give a detector plenty to judge.
    for (int i = 0; i < 400; ++i)
        noise += static_cast<char>(0x80 + i * 37 % 128);
    // The noise is computed, so its case is added to a copy of the table. Its input and output are
    // the same string, which marks it as refused.
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back(
        {{"LC_ALL=C.UTF-8"},
         noise,
         noise,
         "trovane: a.txt: encoding unknown: not converted (--from names its encoding)\n"});
    for (const Case& c : all) {
        // Sixteen bytes are enough to tell the cases apart and keep the 400 bytes of noise out of
        // the trace; substr takes what there is when the input is shorter.
        SCOPED_TRACE(c.environment.front() + " " + testutil::ToHex(c.input.substr(0, 16)));
        WriteFile(fDir / "a.txt", c.input);
        // The case's variables follow Run's own LC_ALL=C in the list, and the expectations rely on
        // the later entry taking effect.
        const ProgramRun run = Run({"a.txt", "-utf-8"}, c.environment);
        EXPECT_EQ(testutil::ToHex(ReadFile(fDir / "a.txt")), testutil::ToHex(c.output));
        EXPECT_EQ(run.err, c.err);
        // A converted file has at least gained the mark, so equal input and output can only mean a
        // refusal.
        const bool refused = c.input == c.output;
        EXPECT_EQ(run.status, refused ? 1 : 0);
        if (refused) {
            EXPECT_NE(ReadFile(ReportPath(run)).find("a.txt\t0\t0\r\n"), std::string::npos);
        }
    }
}

// The number does not fit a 32-bit integer, whose largest value is 2147483647. It is refused
// before any file is touched: status 2, nothing on standard output and no report, unlike an
// unknown word, which means UTF-7.
TEST_F(CommandLine, UnusableNumberConvertsNothing)
{
    WriteFile(fDir / "a.txt", "a");
    const ProgramRun run = Run({"a.txt", "99999999999"});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "trovane: '99999999999' is not a valid integer value.\n");
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "a");
    EXPECT_TRUE(Reports().empty());
}

// A file without an encoding asks for the window. With no display the answer is the usage text and
// status 2, and the file must stay as it was.
TEST_F(CommandLine, WithoutADisplayTheWindowCannotOpen)
{
    WriteFile(fDir / "a.txt", "a");
    const ProgramRun run = Run({"a.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("usage: trovane [OPTION...] FILE... ENCODING"), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "a");
}

TEST_F(CommandLine, ReportFallsBackToTheStateFolder)
{
    // Installed for everyone, as in /usr/bin: its folder is not the user's.
    WriteFile(fDir / "a.txt", "a");
    ::chmod((fDir / "a.txt").c_str(), 0666);
    // The last argument runs the program without privileges. The fixture opened the test's folder
    // to everyone but left bin/ at 0755, so such a user can convert the file and create the state
    // folder, yet cannot put a report beside the program.
    const ProgramRun run = Run({"a.txt", "-unicode"}, {"XDG_STATE_HOME=" + fDir / "state"}, true);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReportPath(run).rfind(fDir / "state/trovane/zov-report-", 0), 0u) << run.out;
    EXPECT_TRUE(Reports().empty());

    // An empty XDG_STATE_HOME counts as unset, and the default below HOME takes over. The folders
    // do not exist beforehand, so the program has to create the whole chain.
    const ProgramRun defaulted =
        Run({"a.txt", "-unicode"}, {"XDG_STATE_HOME=", "HOME=" + fDir / "home"}, true);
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
    // This run keeps its privileges, unlike the one in the test above, so bin/ can be written and
    // only the share/ beside it can send the report elsewhere.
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
    // An empty line contains nothing, so a caller that searches the result fails its own
    // expectation and can print the whole text.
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
            EXPECT_EQ(run.out.rfind("Usage: trovane [OPTION...] FILE... ENCODING\n", 0), 0u)
                << run.out;
            // Each encoding word on one line with its number.
            const char* const words[] = {"-ansi",  "-ascii",        "-unicode", "-unicodebigendian",
                                         "-utf-8", "any other word"};
            for (int number = 0; number < 6; ++number) {
                // The space after the word keeps "-unicode" from matching the line of
                // "-unicodebigendian".
                const std::string line =
                    LineStarting(run.out, std::string("  ") + words[number] + " ");
                // The index in the list is the encoding's number, so for 3 this makes " 3 ". The
                // spaces keep the digit from being found inside a longer number or a name, and the
                // closing zero lets find take the array as a string.
                const char digit[] = {' ', static_cast<char>('0' + number), ' ', '\0'};
                EXPECT_NE(line.find(digit), std::string::npos) << words[number] << " in:\n"
                                                               << run.out;
            }
            for (const char* topic : {"without one is read", "Windows-1252", "XDG_STATE_HOME",
                                      "Exit status:", "Examples:", "--from=NAME", "--check"})
                EXPECT_NE(run.out.find(topic), std::string::npos) << topic;
        }
    }
    EXPECT_TRUE(Reports().empty());

    // Only as the only argument: after a file it is an encoding word.
    WriteFile(fDir / "a.txt", "a");
    // In the place of the encoding "--version" is just an unknown word, so the file is converted
    // to UTF-7 and no version is printed.
    const ProgramRun converted = Run({"a.txt", "--version"});
    EXPECT_EQ(converted.out.find("trovane "), std::string::npos) << converted.out;
    EXPECT_NE(ReadFile(ReportPath(converted)).find("Destination Encoding is UTF-7\r\n"),
              std::string::npos);
}

TEST_F(CommandLine, DisplayThatCannotBeOpenedEndsWithStatusTwo)
{
    // A stale DISPLAY, as left behind in an ssh session: no server answers.
    // A build without the window (the asan preset) has no module to load.
    const std::string said =
        TROVANE_WINDOW_BUILT ? "trovane: cannot open the display for the window (DISPLAY=:12345)\n"
                             : "trovane: cannot load the window: ";
    WriteFile(fDir / "a.txt", "a");
    // Both no arguments at all and a file without an encoding lead to the window, so both must end
    // the same way.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"a.txt"}}) {
        const ProgramRun run = Run(arguments, {"DISPLAY=:12345"});
        EXPECT_EQ(run.status, 2) << run.err;
        // A search and not a comparison, because the message about a window that cannot be loaded
        // goes on with a reason that differs between systems.
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "a");
}

TEST_F(CommandLine, LostOutputMakesTheStatusThree)
{
    // Output can be lost in two ways: /dev/full accepts the open and fails each write, while ">&-"
    // leaves the descriptor closed. In the second, the next file opened could receive the number
    // of standard output, and text meant for the terminal would end up in it.
    struct Case {
        const char* redirection; // for the shell
        std::vector<std::string> arguments;
        bool toldOnStderr;
    };
    // "a.txt" holds curly quotes, which ASCII lacks: a line on stderr.
    const Case cases[] = {
        {">/dev/full", {"a.txt", "-utf-8"}, true},   {">&-", {"a.txt", "-utf-8"}, true},
        {">/dev/full", {"--version"}, true},         {">/dev/full", {"--help"}, true},
        {"2>/dev/full", {"a.txt", "-ascii"}, false}, {"2>&-", {"a.txt", "-ascii"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.redirection << ' ' << c.arguments.front());
        WriteFile(fDir / "a.txt", "\xEF\xBB\xBF\xE2\x80\x9Cq\xE2\x80\x9D");
        // The shell takes the first argument after the script as $0, here the program, and the
        // rest as "$@". With exec the program replaces the shell, so the status is its own.
        std::vector<std::string> arguments{"-c", std::string("exec \"$0\" \"$@\" ") + c.redirection,
                                           fProgram};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRun run = RunProgram("/bin/sh", arguments, fDir.Path(), {"LC_ALL=C"});
        EXPECT_EQ(run.status, 3);
        if (c.toldOnStderr) {
            EXPECT_EQ(run.err.rfind("trovane: cannot write to standard output", 0), 0u) << run.err;
        }
        // Only the conversions have two arguments; "--version" and "--help" stand alone and touch
        // no file.
        if (c.arguments.size() == 2) {
            // Converted all the same, and nothing meant for stdout went
            // into a file.
            const std::string converted = c.arguments.back() == "-ascii"
                                              ? "\"q\"\r\n"
                                              : "\xEF\xBB\xBF\xE2\x80\x9Cq\xE2\x80\x9D\r\n";
            EXPECT_EQ(ReadFile(fDir / "a.txt"), converted);
        }
    }
}

TEST_F(CommandLine, AFileOverTheSizeLimitFailsAloneAndTheRunGoesOn)
{
    // ulimit -f: the system would end the process with SIGXFSZ.
    const std::string big(1 << 20, 'x');
    // Written before the limit applies, since that holds only inside the shell started below.
    WriteFile(fDir / "big.txt", big);
    WriteFile(fDir / "small.txt", "a");
    // Depending on the shell the unit is 512 or 1024 bytes, so the limit is 128 or 256 KiB. The
    // big file needs 2 * 1048576 bytes for its text alone in UTF-16 and must fail; the small one
    // needs 8, and the report fits as well.
    const ProgramRun run = RunProgram(
        "/bin/sh",
        {"-c", "ulimit -f 256 && exec \"$0\" \"$@\"", fProgram, "big.txt", "small.txt", "-unicode"},
        fDir.Path(), {"LC_ALL=C"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "trovane: big.txt: file too large\n");
    // The failed write must not cost the original: all 1048576 bytes are still there.
    EXPECT_EQ(ReadFile(fDir / "big.txt"), big);
    EXPECT_EQ(ReadFile(fDir / "small.txt"), std::string("\xFF\xFE"
                                                        "a\0\r\0\n\0",
                                                        8));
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
    // The second name forces the rewrite in place: putting a new file under the first name would
    // leave b.txt with the old content.
    ASSERT_EQ(::link((fDir / "a.txt").c_str(), (fDir / "b.txt").c_str()), 0);
    // The kill has to hit a child, or it would end the test program itself. The variable set
    // inside stays in the child too, which is why the later run is given the same state folder
    // again.
    const int killed = testutil::RunInChild([&] {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        trovane::TestControl().SetFaultHook([](trovane::TStep aStep) {
            if (aStep == trovane::TStep::Truncate)
                ::raise(SIGKILL);
            return 0;
        });
        trovane::ConvertFileEncoding(fDir / "a.txt", trovane::TEncoding::Unicode());
        return 0;
    });
    // The status 137, 128 plus 9 for SIGKILL, proves that the step was reached. Had the child
    // ended normally there would be nothing to finish, and the checks below would mean nothing.
    ASSERT_EQ(killed, 128 + SIGKILL);
    // Any run, on any file.
    const ProgramRun run = Run({"a\nb.txt", "-utf-8"}, {"XDG_STATE_HOME=" + state});
    EXPECT_EQ(run.err, "trovane: " + fDir.Path() +
                           "/a.txt: interrupted rewrite finished\n"
                           "trovane: a\\nb.txt: no such file or directory\n");
    // Read through the other name, so this also shows that both names still share one file.
    EXPECT_EQ(ReadFile(fDir / "b.txt"), trovane::TranscodeBytes(text, trovane::TEncoding::Unicode(),
                                                                trovane::TEncoding::UTF8()));
    // A finished journal is removed. The report does not disturb this check, because it goes
    // beside the program.
    EXPECT_TRUE(std::filesystem::is_empty(state + "/trovane"));
}

} // namespace

namespace {

// A journal whose file cannot be found stays, told on every run, until the
// user says to forget it.
TEST_F(CommandLine, AJournalThatCannotBeFinishedIsToldUntilForgotten)
{
    const std::string state = fDir / "state";
    WriteFile(fDir / "a.txt", "\xEF\xBB\xBF" + std::string(20000, 'y') + "\n");
    ASSERT_EQ(::link((fDir / "a.txt").c_str(), (fDir / "b.txt").c_str()), 0);
    const int killed = testutil::RunInChild([&] {
        ::setenv("XDG_STATE_HOME", state.c_str(), 1);
        trovane::TestControl().SetFaultHook([](trovane::TStep aStep) {
            // Killed at the overwriting this time, not at the cut. Both names are removed
            // afterwards, so the journal has no file left to be applied to.
            if (aStep == trovane::TStep::Overwrite)
                ::raise(SIGKILL);
            return 0;
        });
        trovane::ConvertFileEncoding(fDir / "a.txt", trovane::TEncoding::Unicode());
        return 0;
    });
    ASSERT_EQ(killed, 128 + SIGKILL);
    ::unlink((fDir / "a.txt").c_str());
    ::unlink((fDir / "b.txt").c_str());
    WriteFile(fDir / "c.txt", "c\n");
    // Two runs show that telling about the journal does not use it up. The status stays 0, since
    // the pending rewrite is no failure of the file being converted.
    for (int run = 0; run < 2; ++run) {
        const ProgramRun other = Run({"c.txt", "-utf-8"}, {"XDG_STATE_HOME=" + state});
        EXPECT_EQ(other.status, 0);
        EXPECT_NE(other.err.find("a.txt: an interrupted rewrite is pending, but its file cannot "
                                 "be found"),
                  std::string::npos)
            << other.err;
        EXPECT_NE(other.err.find("trovane --forget-interrupted removes it\n"), std::string::npos);
    }
    const ProgramRun forget = Run({"--forget-interrupted"}, {"XDG_STATE_HOME=" + state});
    EXPECT_EQ(forget.status, 0) << forget.err;
    EXPECT_NE(forget.err.find("a.txt: interrupted rewrite forgotten: "), std::string::npos)
        << forget.err;
    // The whole of standard error is compared, so any remaining word about the journal would fail
    // here. The runs above already left c.txt in UTF-8 with its mark, which explains the one line
    // expected.
    EXPECT_EQ(Run({"c.txt", "-utf-8"}, {"XDG_STATE_HOME=" + state}).err,
              "trovane: c.txt: already UTF-8 with its mark: left as it was\n");
    for (const std::string& name : fDir.Names())
        EXPECT_EQ(name.find(".journal"), std::string::npos) << name;
}

} // namespace
