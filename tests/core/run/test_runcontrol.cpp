// Following and stopping a batch run: what is told, and what a stop leaves.
#include "run/batchrun.h"
#include "base/testcontrol.h"
#include "testutil.h"
#include "transcode/transcode.h"

#include <gtest/gtest.h>

using namespace trovane;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

class RunControl : public testing::Test {
protected:
    RunControl() : fSavedBufferSize(EngineBufferSize())
    {
        TestControl().SetEngineBufferSize(1000); // many pieces in a small file
        fEnvironment.Ansi = TEncoding::GetEncoding(cpWindows1252);
        fEnvironment.DateTexts = TDateTexts::FromFormats("%d.%m.%Y", "%H:%M:%S");
        fEnvironment.ReportFolders = {fDir / "reports"};
        // One file after another: what is told comes in one order.
        fEnvironment.Workers = 1;
        WriteFile(fDir / "a.txt", "first\n");
        WriteFile(fDir / "big.txt", std::string(4500, 'x') + "\n");
        WriteFile(fDir / "c.txt", "third\n");
        fEntries = {{fDir / "a.txt", true},
                    {fDir / "skipped.txt", false},
                    {fDir / "big.txt", true},
                    {fDir / "c.txt", true}};
    }
    ~RunControl() override { TestControl().SetEngineBufferSize(fSavedBufferSize); }

    size_t fSavedBufferSize;
    TempDir fDir;
    TBatchEnvironment fEnvironment;
    std::vector<TFileEntry> fEntries;
};

TEST_F(RunControl, TellsEachFileAndEachPiece)
{
    TRunControl control;
    std::vector<TRunProgress> told;
    control.OnProgress = [&told](const TRunProgress& aProgress) { told.push_back(aProgress); };
    const TBatchResult result = RunBatch(fEntries, 4, fEnvironment, &control);

    EXPECT_FALSE(result.Stopped);
    EXPECT_EQ(result.Files.size(), 3u);
    // a.txt: its start and one piece and the end; big.txt: its start, five
    // pieces and the end; c.txt as a.txt.
    ASSERT_EQ(told.size(), 3u + 7u + 3u);
    for (const TRunProgress& progress : told)
        EXPECT_EQ(progress.FilesCount, 3);
    EXPECT_EQ(told[0].FileName, fDir / "a.txt");
    EXPECT_EQ(told[0].FilesDone, 0);
    EXPECT_EQ(told[0].FileBytesRead, 0);
    EXPECT_EQ(told[0].FileSize, 6);
    EXPECT_EQ(told[2].FileBytesRead, 6);
    const std::vector<int64_t> bigRead = {0, 1000, 2000, 3000, 4000, 4501, 4501};
    for (size_t i = 0; i < bigRead.size(); ++i) {
        EXPECT_EQ(told[3 + i].FileName, fDir / "big.txt");
        EXPECT_EQ(told[3 + i].FilesDone, 1);
        EXPECT_EQ(told[3 + i].FileSize, 4501);
        EXPECT_EQ(told[3 + i].FileBytesRead, bigRead[i]) << i;
    }
    EXPECT_EQ(told.back().FileName, fDir / "c.txt");
    EXPECT_EQ(told.back().FilesDone, 2);
    EXPECT_EQ(ReadFile(fDir / "c.txt"), "\xEF\xBB\xBFthird\r\n");
}

// A stop asked for after each of the reports the run makes: every file is
// either converted and listed, or byte for byte as it was and not listed,
// and nothing is left beside the files.
TEST_F(RunControl, StopLeavesTheCurrentFileAsItWas)
{
    const std::string big = ReadFile(fDir / "big.txt");
    for (int stopAt = 0; stopAt < 13; ++stopAt) {
        SCOPED_TRACE(stopAt);
        TempDir dir;
        std::vector<TFileEntry> entries;
        for (const char* name : {"a.txt", "big.txt", "c.txt"}) {
            WriteFile(dir / name, ReadFile(fDir / name));
            entries.push_back({dir / name, true});
        }
        TRunControl control;
        int reports = 0;
        control.OnProgress = [&](const TRunProgress&) {
            if (reports++ == stopAt)
                control.RequestStop();
        };
        fEnvironment.ReportFolders = {dir / "reports"};
        const TBatchResult result = RunBatch(entries, 2, fEnvironment, &control);

        EXPECT_TRUE(result.Stopped);
        EXPECT_TRUE(control.Stopped());
        // Reports 0-2 are a.txt's (its start, its one piece, its end), 3-9
        // big.txt's, 10-12 c.txt's: a stop after any of them leaves that file.
        const size_t expectedDone = stopAt < 3 ? 0 : stopAt < 10 ? 1 : 2;
        ASSERT_EQ(result.Files.size(), expectedDone);
        const std::vector<std::string> names = {"a.txt", "big.txt", "c.txt"};
        for (size_t i = 0; i < names.size(); ++i) {
            const std::string now = ReadFile(dir / names[i]);
            const std::string before = ReadFile(fDir / names[i]);
            if (i < expectedDone) {
                EXPECT_EQ(result.Files[i].FileName, dir / names[i]);
                EXPECT_TRUE(!result.Files[i].Conversion.Failed());
                EXPECT_NE(now, before);
            } else {
                EXPECT_EQ(now, before) << names[i];
            }
        }
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.txt", "big.txt", "c.txt", "reports"}));
        // The report lists what was converted, and only that.
        const std::string report = ReadFile(result.ReportPath);
        EXPECT_EQ(report.find("big.txt") != std::string::npos, expectedDone >= 2);
        EXPECT_EQ(report.find("a.txt") != std::string::npos, expectedDone >= 1);
        EXPECT_NE(report.find("Files Count " + std::to_string(expectedDone) + "\r\n"),
                  std::string::npos);
    }
    EXPECT_EQ(ReadFile(fDir / "big.txt"), big);
}

TEST_F(RunControl, StopAskedBeforeTheRunConvertsNothing)
{
    TRunControl control;
    control.RequestStop();
    const TBatchResult result = RunBatch(fEntries, 4, fEnvironment, &control);
    EXPECT_TRUE(result.Stopped);
    EXPECT_TRUE(result.Files.empty());
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "first\n");
    EXPECT_FALSE(result.ReportPath.empty()) << result.ReportError;
}

} // namespace
