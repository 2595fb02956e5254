// A batch run: the report's lines, its name and where it goes.
#include "batchrun.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace trovane;
using testutil::ReadFile;
using testutil::RunInChild;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

// Runs small batches in a temporary folder and checks the report that RunBatch writes: its text,
// its encoding, its file name and the folder it lands in. The fixture fills the environment the
// runs use, with a clock that moves on one second per reading. The seconds in an expected text
// thus tell which reading it came from: 22 for the start, 23 for the stop, 24 for the file name.
class BatchRun : public testing::Test {
protected:
    BatchRun()
    {
        fEnvironment.Ansi = TEncoding::GetEncoding(cpWindows1252);
        fEnvironment.DateTexts = TDateTexts::FromFormats("%d.%m.%Y", "%H:%M:%S");
        fEnvironment.Now = [this] {
            std::tm t{};
            t.tm_year = 2014 - 1900;
            t.tm_mon = 1;
            t.tm_mday = 25;
            t.tm_hour = 8;
            t.tm_min = 38;
            t.tm_sec = 22 + fTicks++;
            return t;
        };
        fEnvironment.ReportFolders = {fDir / "reports"};
    }

    std::string Report(const TBatchResult& aResult)
    {
        // ASSERT cannot be used in a function that returns a value, so a missing report fails here
        // and then reads as empty text.
        EXPECT_FALSE(aResult.ReportPath.empty()) << aResult.ReportError;
        return aResult.ReportPath.empty() ? "" : ReadFile(aResult.ReportPath);
    }

    TempDir fDir;
    TBatchEnvironment fEnvironment;
    int fTicks = 0;
};

TEST_F(BatchRun, ReportListsTheCheckedEntriesInOrder)
{
    const std::string a = fDir / "a.txt";
    const std::string missing = fDir / "missing.txt";
    WriteFile(a, "x\n");
    const std::vector<TFileEntry> entries = {
        {a, true}, {fDir / "skipped.txt", false}, {missing, true}, {a, true}};
    const TBatchResult result = RunBatch(entries, 4, fEnvironment);

    EXPECT_EQ(result.FilesCount, 3);
    EXPECT_EQ(result.ReportPath, fDir / "reports/zov-report-25.02.2014 08-38-24.txt");
    // The first line for a goes from 2 bytes to 6: a three-byte mark, the x and a two-byte line
    // end. Listed again, the file already has that form and stays at 6.
    EXPECT_EQ(Report(result), "Trovane\r\n"
                              "Destination Encoding is UTF-8\r\n"
                              "Encoding Convertation started at 25.02.2014 08:38:22\r\n"
                              "\r\n"
                              "FileName\tSource File Size\tDestination File Size\r\n"
                              "\r\n" +
                                  a + "\t2\t6\r\n" + missing + "\t0\t0\r\n" + a + "\t6\t6\r\n" +
                                  "\r\n"
                                  "Encoding Convertation stopped at 25.02.2014 08:38:23\r\n"
                                  "Files Count 3\r\n");
    ASSERT_EQ(result.Files.size(), 3u);
    // Index 1 is the missing file, since the unchecked entry gets no result.
    EXPECT_EQ(result.Files[1].Details.Errno, ENOENT);
    struct stat status {};
    ::stat(result.ReportPath.c_str(), &status);
    // The mask can only be read by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "a new file's usual mode";
}

TEST_F(BatchRun, NoEncodingSavesInTheAnsiCodePage)
{
    const std::string a = fDir / "a.txt";
    WriteFile(a, "\xEF\xBB\xBF\xC3\xA9");
    const TBatchResult result = RunBatch({{a, true}}, 9, fEnvironment);
    // The UTF-8 bytes C3 A9 are one character, the single byte E9 in Windows-1252; the mark goes
    // and a line end is added.
    EXPECT_EQ(ReadFile(a), "\xE9\r\n");
    const std::string report = Report(result);
    EXPECT_NE(report.find("\r\nDestination Encoding is \r\n"), std::string::npos);
}

TEST_F(BatchRun, EmptyListStillReports)
{
    const std::string report = Report(RunBatch({}, 0, fEnvironment));
    // With no file lines, the blank line after the headings meets the one before the closing line.
    EXPECT_NE(report.find("Destination File Size\r\n\r\n\r\nEncoding Convertation stopped"),
              std::string::npos);
    EXPECT_EQ(report.substr(report.size() - 15), "Files Count 0\r\n");
}

TEST_F(BatchRun, ReportIsInTheAnsiCodePage)
{
    // A name in the locale's bytes comes back as those bytes.
    const std::string name = fDir / "caf\xE9.txt";
    WriteFile(name, "");
    const std::string report1252 = Report(RunBatch({{name, true}}, 1, fEnvironment));
    EXPECT_EQ(report1252.substr(0, 7), "Trovane");
    EXPECT_NE(report1252.find(name + "\t0\t0\r\n"), std::string::npos);

    fEnvironment.Ansi = TEncoding::GetEncoding(cpUTF8);
    const std::string report65001 = Report(RunBatch({}, 1, fEnvironment));
    EXPECT_EQ(report65001.substr(0, 10), "\xEF\xBB\xBFTrovane");
}

TEST_F(BatchRun, StampThatHoldsASlashStillNamesAFile)
{
    fEnvironment.DateTexts = TDateTexts::FromFormats("%m/%d/%y", "%H:%M:%S");
    const TBatchResult result = RunBatch({}, 4, fEnvironment);
    EXPECT_EQ(result.ReportPath, fDir / "reports/zov-report-02.25.14 08-38-24.txt");
    fEnvironment.DateTexts = TDateTexts::FromFormats("%-d/%-m/%Y", "%H:%M:%S");
    // The run above read the clock three times, so this reading is 25. The date 25/2/2014 gets
    // dots as its third and sixth characters, the latter in place of the 2 that begins the year,
    // and the slash left between them becomes a hyphen.
    EXPECT_EQ(ReportFileName(fEnvironment.Now(), fEnvironment.DateTexts, fEnvironment.Ansi),
              "zov-report-25.2-.014 08-38-25.txt");
}

TEST_F(BatchRun, ReportGoesToTheNextFolderThatTakesIt)
{
    // A folder nobody may write stands first, as /usr/bin would.
    const std::string locked = fDir / "locked";
    ::mkdir(locked.c_str(), 0755);
    ::chmod(fDir.Path().c_str(), 0777);
    fEnvironment.ReportFolders = {locked, fDir / "state/trovane"};
    // Permission bits do not hold root back, so the child runs as nobody; its verdict comes back
    // as the exit status.
    const int status = RunInChild(
        [&] {
            const TBatchResult result = RunBatch({}, 4, fEnvironment);
            return result.ReportPath == fDir / "state/trovane/zov-report-25.02.2014 08-38-24.txt"
                       ? 0
                       : 1;
        },
        true);
    EXPECT_EQ(status, 0);

    // No folder can be made under /proc, so no report is written, yet the run still returns and
    // gives the reason.
    fEnvironment.ReportFolders = {"/proc/no-such-folder"};
    const TBatchResult result = RunBatch({}, 4, fEnvironment);
    EXPECT_TRUE(result.ReportPath.empty());
    EXPECT_FALSE(result.ReportError.empty());
}

} // namespace
