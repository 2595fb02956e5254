// A batch run: the report's lines, its name and where it goes.
#include "run/batchrun.h"
#include "run/commandline.h"
#include "sys/fscalls.h"
#include "text/shownames.h"
#include "base/testcontrol.h"
#include "testutil.h"
#include "transcode/transcode.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <sstream>

using namespace trovane;
using testutil::ReadFile;
using testutil::RunInChild;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

// Runs lists of files through RunBatch, CheckBatch and RunCommandLine in a temporary folder and
// compares the bytes on disk, the outcome of each entry and the text of the report. The fixture
// supplies the environment: a Windows-1252 ANSI page, fixed date formats, a clock that moves one
// second per reading, and a reports folder that does not exist at first. Tests change that
// environment before a run, and some put a fault hook on the folder flush and clear it afterwards.
// The ShowFileName test covers how a name is made to fit one report line.
class BatchRun : public testing::Test {
protected:
    BatchRun()
    {
        fEnvironment.Ansi = TEncoding::GetEncoding(cpWindows1252);
        fEnvironment.DateTexts = TDateTexts::FromFormats("%d.%m.%Y", "%H:%M:%S");
        // The first call gives 25.02.2014 08:38:22 and each later one a second more; tm counts
        // years from 1900 and months from 0. Nothing carries seconds into minutes here, so 38
        // readings go from 22 to 59 before tm_sec leaves its normal range.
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
        EXPECT_FALSE(aResult.ReportPath.empty()) << aResult.ReportError;
        return aResult.ReportPath.empty() ? "" : ReadFile(aResult.ReportPath);
    }

    TempDir fDir;
    TBatchEnvironment fEnvironment;
    // The clock reads this through the fixture, so setting it back to 0 makes the next run start
    // at 08:38:22 again and ask for the same report name.
    int fTicks = 0;
};

TEST_F(BatchRun, EachFolderIsFlushedOnceBeforeTheReport)
{
    ::mkdir((fDir / "one").c_str(), 0755);
    ::mkdir((fDir / "two").c_str(), 0755);
    std::vector<TFileEntry> entries;
    // Folder one comes back after folder two, so flushing at each change of folder would count 3
    // (one, two, one) and not the expected 2.
    for (const char* name : {"one/a.txt", "one/b.txt", "two/c.txt", "one/d.txt"}) {
        WriteFile(fDir / name, "x\n");
        entries.push_back({fDir / name, true});
    }
    int folderSyncs = 0;
    bool reportBeforeSync = false;
    // The hook answers a step with an errno to fail it, or with 0 to let it go on. It holds
    // references to the locals above, so it has to be cleared before they go out of scope.
    TestControl().SetFaultHook([&](TStep aStep) {
        if (aStep == TStep::FolderSync) {
            ++folderSyncs;
            // Nothing has made the reports folder yet, so its presence during a flush means that a
            // report was begun too early. The |= keeps that finding through later flushes.
            reportBeforeSync |= std::filesystem::exists(fDir / "reports");
        }
        return 0;
    });
    const TBatchResult result = RunBatch(entries, 4, fEnvironment);
    TestControl().SetFaultHook({});
    EXPECT_EQ(folderSyncs, 2) << "one flush for each folder, not one for each file";
    EXPECT_FALSE(reportBeforeSync) << "the report tells of renames that are durable";
    EXPECT_EQ(ReadFile(fDir / "one/d.txt"), "\xEF\xBB\xBFx\r\n");
    EXPECT_FALSE(result.ReportPath.empty());
}

// A rename is durable only once its folder is flushed: a flush that fails
// fails each file renamed into that folder, and no other, with its sizes as
// they were measured.
TEST_F(BatchRun, AFolderFlushThatFailsFailsTheFilesRenamedIntoIt)
{
    struct Case {
        const char* name;
        int folders; // files 0.txt, 1.txt ... one in each folder, then the rest in f0
        int files;
        int fault;          // the flush fails with this
        bool onlyTheFirst;  // only the first flush fails, else each one
        int failedExpected; // -1: the files of exactly one folder
    };
    // With 2 folders and 5 files, files 0, 2, 3 and 4 lie in f0 and file 1 in f1, so one failed
    // flush costs either 4 files or 1. EINVAL and EROFS are expected to fail none.
    const Case cases[] = {
        {"every flush fails", 2, 5, EIO, false, 5},
        {"the first flush fails", 2, 5, EIO, true, -1},
        {"cannot flush folders here", 2, 5, EINVAL, false, 0},
        {"read-only file system", 2, 5, EROFS, false, 0},
        // More folders than a run holds open: the first are flushed while
        // it goes on.
        {"flushed early", 70, 70, EIO, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        std::vector<TFileEntry> entries;
        // Runs parallel to entries, and later to result.Files, so the folder of an outcome is
        // found by index alone.
        std::vector<std::string> folderOf;
        for (int i = 0; i < c.files; ++i) {
            const std::string folder = dir.Path() + "/f" + std::to_string(i < c.folders ? i : 0);
            ::mkdir(folder.c_str(), 0755);
            const std::string name = folder + "/" + std::to_string(i) + ".txt";
            WriteFile(name, "x\n");
            entries.push_back({name, true});
            folderOf.push_back(folder);
        }
        // Already in the target: never renamed, so never failed by a flush.
        const std::string already = dir / "f0/already.txt";
        WriteFile(already, "\xEF\xBB\xBFx\r\n");
        entries.push_back({already, true});
        folderOf.push_back(dir / "f0");

        int flushes = 0;
        TestControl().SetFaultHook([&](TStep aStep) {
            // Other steps return before the counter is touched, so it counts flushes alone, and
            // then just when onlyTheFirst is set. The first flush compares 0 > 0 and gets the
            // fault; the second compares 1 > 0 and goes through.
            if (aStep != TStep::FolderSync || (c.onlyTheFirst && flushes++ > 0))
                return 0;
            return c.fault;
        });
        const TBatchResult result = RunBatch(entries, 4, fEnvironment);
        TestControl().SetFaultHook({});

        ASSERT_EQ(result.Files.size(), entries.size());
        std::set<std::string> failedFolders;
        int failed = 0;
        for (size_t i = 0; i < result.Files.size(); ++i) {
            const TConversionResult& conversion = result.Files[i].Conversion;
            // A file gets its name before its folder is flushed, so even an outcome that failed
            // leaves the new content on disk.
            EXPECT_EQ(ReadFile(entries[i].FileName), "\xEF\xBB\xBFx\r\n")
                << "converted all the same";
            const int64_t before = entries[i].FileName == already ? 6 : 2;
            EXPECT_EQ(conversion.Sizes.Value1, before) << entries[i].FileName;
            EXPECT_EQ(conversion.Sizes.Value2, 6) << entries[i].FileName;
            if (!conversion.Failed())
                continue;
            ++failed;
            failedFolders.insert(folderOf[i]);
            EXPECT_NE(entries[i].FileName, already);
            EXPECT_EQ(conversion.Reason,
                      std::string("cannot flush its folder: ") + "input/output error");
            EXPECT_EQ(conversion.Errno, c.fault);
        }
        if (c.failedExpected >= 0) {
            EXPECT_EQ(failed, c.failedExpected);
        } else {
            // Whichever folder was flushed first: all its renamed files, and
            // only those.
            ASSERT_EQ(failedFolders.size(), 1u);
            const std::string& folder = *failedFolders.begin();
            int renamedThere = 0;
            // If f0 was flushed first this counts 4, files 0, 2, 3 and 4 without already.txt; if
            // f1 was, it counts 1.
            for (size_t i = 0; i < entries.size(); ++i)
                renamedThere += folderOf[i] == folder && entries[i].FileName != already;
            EXPECT_EQ(failed, renamedThere);
        }
        // The report holds the sizes, whatever failed.
        const std::string report = Report(result);
        EXPECT_NE(report.find(entries[0].FileName + "\t2\t6\r\n"), std::string::npos) << report;
    }
}

TEST_F(BatchRun, AFolderFlushThatFailsFailsTheCommandLine)
{
    const std::string a = fDir / "a.txt";
    WriteFile(a, "x\n");
    TestControl().SetFaultHook([](TStep aStep) { return aStep == TStep::FolderSync ? EIO : 0; });
    std::ostringstream out;
    std::ostringstream err;
    const TExitStatus status = RunCommandLine({a}, 4, fEnvironment, out, err);
    TestControl().SetFaultHook({});
    EXPECT_EQ(status, ExitFailed);
    EXPECT_EQ(err.str(), "trovane: " + a + ": cannot flush its folder: input/output error\n");
    // Out holds the path of the report and a newline; the last character is cut off so that the
    // rest can be opened as a file name.
    EXPECT_NE(ReadFile(out.str().substr(0, out.str().size() - 1)).find(a + "\t2\t6\r\n"),
              std::string::npos);
}

// A file named twice in a run (the same name, a hard link, a symbolic
// link) is converted once: UTF-7 again would write "+-" for every "+".
TEST_F(BatchRun, AFileNamedTwiceIsConvertedOnce)
{
    // Both the accented letter and the plus sign need an escape in UTF-7, and each escape begins
    // with a plus of its own, so a second pass would change the result again.
    const std::string text = "caf\xC3\xA9 + 1\n";
    const std::string once = TranscodeBytes(text, TargetEncoding(kUTF7Target), TEncoding::UTF8());
    ASSERT_NE(TranscodeBytes(once, TargetEncoding(kUTF7Target), TEncoding::UTF8()), once);
    const std::string a = fDir / "a.txt";
    const std::string hard = fDir / "hard.txt";
    const std::string soft = fDir / "soft.txt";
    struct Case {
        const char* name;
        std::vector<std::string> entries;
        const char* link; // "hard", "soft" or none
    };
    // Whichever name comes first is the one converted, and the later ones give it in SameAs; with
    // the symbolic link first that is soft.txt, though the bytes lie in a.txt.
    const Case cases[] = {
        {"the same name twice", {a, a}, ""},
        {"and a third time", {a, a, a}, ""},
        {"a hard link", {a, hard}, "hard"},
        {"a symbolic link", {a, soft}, "soft"},
        {"the symbolic link first", {soft, a}, "soft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink(hard.c_str());
        ::unlink(soft.c_str());
        // The last case left UTF-7 here, so the source is put back before a link is made to it.
        WriteFile(a, text);
        if (std::string(c.link) == "hard") {
            ASSERT_EQ(::link(a.c_str(), hard.c_str()), 0);
        } else if (std::string(c.link) == "soft") {
            ASSERT_EQ(::symlink("a.txt", soft.c_str()), 0);
        }
        std::vector<TFileEntry> entries;
        for (const std::string& name : c.entries)
            entries.push_back({name, true});
        const TBatchResult result = RunBatch(entries, kUTF7Target, fEnvironment);

        EXPECT_EQ(ReadFile(a), once);
        ASSERT_EQ(result.Files.size(), c.entries.size());
        const std::string first = c.entries.front();
        // The first name shows 10 bytes, the size of text, and the converted size. Later names
        // find the work done, so they show the converted size on both sides.
        std::string lines = first + "\t" + std::to_string(text.size()) + "\t" +
                            std::to_string(once.size()) + "\r\n";
        EXPECT_EQ(result.Files[0].Conversion.SameAs, "");
        for (size_t i = 1; i < c.entries.size(); ++i) {
            const TConversionResult& conversion = result.Files[i].Conversion;
            EXPECT_EQ(conversion.SameAs, first);
            EXPECT_TRUE(conversion.Already);
            EXPECT_FALSE(conversion.Failed()) << conversion.Failure;
            lines += c.entries[i] + "\t" + std::to_string(once.size()) + "\t" +
                     std::to_string(once.size()) + "\r\n";
        }
        EXPECT_NE(Report(result).find("\r\n\r\n" + lines + "\r\n"), std::string::npos)
            << Report(result);

        // A check reads it once too, and tells the same of each name.
        WriteFile(a, text);
        // A check measures without writing, so the later names repeat the size the first would get
        // and Already stays false, while after a run it was true.
        const std::vector<TFileOutcome> checked = CheckBatch(entries, kUTF7Target, fEnvironment);
        ASSERT_EQ(checked.size(), c.entries.size());
        for (size_t i = 1; i < checked.size(); ++i) {
            EXPECT_EQ(checked[i].Conversion.SameAs, first);
            EXPECT_EQ(checked[i].Conversion.Sizes.Value2, checked[0].Conversion.Sizes.Value2);
            EXPECT_FALSE(checked[i].Conversion.Already);
        }
        EXPECT_EQ(ReadFile(a), text);
    }
    // Two files with the same content are two files.
    const std::string b = fDir / "b.txt";
    WriteFile(a, text);
    WriteFile(b, text);
    // Sameness goes by the file itself and not by its bytes, so b.txt is converted too and its
    // SameAs stays empty.
    const TBatchResult two = RunBatch({{a, true}, {b, true}}, kUTF7Target, fEnvironment);
    EXPECT_EQ(ReadFile(b), once);
    EXPECT_EQ(two.Files[1].Conversion.SameAs, "");
}

// The environment's output form reaches every file of a run and of a check:
// a file already in that form is found so and left alone.
TEST_F(BatchRun, EveryFileIsWrittenInTheEnvironmentsForm)
{
    fEnvironment.Form = {false, TLineEnds::LF};
    const std::string a = fDir / "a.txt";
    const std::string b = fDir / "b.txt";
    WriteFile(a, "\xEF\xBB\xBFone\r\ntwo");
    WriteFile(b, "three\n");
    const std::vector<TFileEntry> entries = {{a, true}, {b, true}};

    // The check has to come before the run: afterwards a.txt would be in the wanted form and
    // Already would be true for both.
    const std::vector<TFileOutcome> checked = CheckBatch(entries, kUTF8Target, fEnvironment);
    ASSERT_EQ(checked.size(), 2u);
    EXPECT_FALSE(checked[0].Conversion.Already);
    EXPECT_EQ(checked[0].Conversion.Sizes.Value2, 8) << "one LF two LF";
    EXPECT_TRUE(checked[1].Conversion.Already);
    EXPECT_EQ(ReadFile(a), "\xEF\xBB\xBFone\r\ntwo");

    const TBatchResult result = RunBatch(entries, kUTF8Target, fEnvironment);
    ASSERT_EQ(result.Files.size(), 2u);
    EXPECT_EQ(ReadFile(a), "one\ntwo\n");
    EXPECT_EQ(ReadFile(b), "three\n");
    EXPECT_FALSE(result.Files[0].Conversion.Already);
    EXPECT_TRUE(result.Files[1].Conversion.Already);
}

TEST_F(BatchRun, ReportListsTheCheckedEntriesInOrder)
{
    const std::string a = fDir / "a.txt";
    const std::string missing = fDir / "missing.txt";
    WriteFile(a, "x\n");
    // The unchecked entry gets no outcome and no line, the missing file gets a line with 0 and 0,
    // and the second a.txt shows 6 and 6 after the first turned 2 bytes into 6. Hence Files Count
    // 3.
    const std::vector<TFileEntry> entries = {
        {a, true}, {fDir / "skipped.txt", false}, {missing, true}, {a, true}};
    const TBatchResult result = RunBatch(entries, 4, fEnvironment);

    // A run reads the clock three times: 22 for the start, 23 for the stop and 24 for the name,
    // which is why the name is later than both times inside.
    EXPECT_EQ(result.ReportPath, fDir / "reports/zov-report-25.02.2014 08-38-24.txt");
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
    EXPECT_EQ(result.Files[1].Conversion.Errno, ENOENT);
    struct stat status {};
    ::stat(result.ReportPath.c_str(), &status);
    // The mask can be read here only by setting it, so it is set to 0 and put back at once.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(status.st_mode & 0777, 0666 & ~mask) << "a new file's usual mode";
}

TEST_F(BatchRun, NoEncodingSavesInTheAnsiCodePage)
{
    const std::string a = fDir / "a.txt";
    WriteFile(a, "\xEF\xBB\xBF\xC3\xA9");
    // Index 9 names no encoding in the list, so the ANSI page takes over: the mark goes, C3 A9
    // becomes the single byte E9, and CR LF is added. The report leaves the encoding's name blank.
    const TBatchResult result = RunBatch({{a, true}}, 9, fEnvironment);
    EXPECT_EQ(ReadFile(a), "\xE9\r\n");
    const std::string report = Report(result);
    EXPECT_NE(report.find("\r\nDestination Encoding is \r\n"), std::string::npos);
}

TEST_F(BatchRun, EmptyListStillReports)
{
    const std::string report = Report(RunBatch({}, 0, fEnvironment));
    // Three CR LF pairs follow one another: the end of the header row, then the blank lines that
    // stand before and after an empty list.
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
    // Before the change the stamp is 25/2/2014 08:38:25. Counting from 0, positions 2 and 5 get a
    // dot whatever stood there, so the first 2 of 2014 is lost, and the slash at 4 becomes a
    // hyphen. The 25 seconds are the fourth reading of the clock.
    EXPECT_EQ(ReportFileName(fEnvironment.Now(), fEnvironment.DateTexts, fEnvironment.Ansi),
              "zov-report-25.2-.014 08-38-25.txt");
}

TEST_F(BatchRun, ReportGoesToTheNextFolderThatTakesIt)
{
    // A folder nobody may write stands first, as /usr/bin would.
    const std::string locked = fDir / "locked";
    ::mkdir(locked.c_str(), 0755);
    ::chmod(fDir.Path().c_str(), 0777);
    // Neither state nor trovane exists, so the run has to make both levels once it gives up on
    // locked.
    fEnvironment.ReportFolders = {locked, fDir / "state/trovane"};
    // Root could write to locked whatever its mode, so the run is made in a child without
    // privileges. A failed expectation in the child would not reach this process, so the answer
    // comes back as the exit status.
    const int status = RunInChild(
        [&] {
            const TBatchResult result = RunBatch({}, 4, fEnvironment);
            return result.ReportPath == fDir / "state/trovane/zov-report-25.02.2014 08-38-24.txt"
                       ? 0
                       : 1;
        },
        true);
    EXPECT_EQ(status, 0);

    // A folder that cannot be made says why: not "no such file".
    fEnvironment.ReportFolders = {locked + "/reports"};
    // The name ends in 24 seconds again: the first child moved its own copy of fTicks, and the
    // count here is still 0.
    const int told = RunInChild(
        [&] {
            const std::string error = RunBatch({}, 4, fEnvironment).ReportError;
            return error ==
                           locked + "/reports/zov-report-25.02.2014 08-38-24.txt: permission denied"
                       ? 0
                       : 1;
        },
        true);
    EXPECT_EQ(told, 0);

    fEnvironment.ReportFolders = {"/proc/no-such-folder"};
    const TBatchResult result = RunBatch({}, 4, fEnvironment);
    EXPECT_TRUE(result.ReportPath.empty());
    EXPECT_FALSE(result.ReportError.empty());
}

TEST_F(BatchRun, AReportNeverReplacesAnotherNorFollowsALink)
{
    // The same second twice, then a link planted at the third name.
    const std::string folder = fDir / "reports";
    fTicks = 0;
    const TBatchResult first = RunBatch({}, 4, fEnvironment);
    fTicks = 0;
    const TBatchResult second = RunBatch({}, 4, fEnvironment);
    const std::string elsewhere = fDir / "elsewhere.txt";
    WriteFile(elsewhere, "keep\n");
    ::chmod(elsewhere.c_str(), 0600);
    // The link can be made only after a run has created the reports folder. Its name is the one
    // the third run tries after the plain name and (2), and it leads to a file that must keep its
    // content.
    ASSERT_EQ(
        ::symlink(elsewhere.c_str(), (folder + "/zov-report-25.02.2014 08-38-24 (3).txt").c_str()),
        0);
    fTicks = 0;
    const TBatchResult third = RunBatch({}, 4, fEnvironment);

    EXPECT_EQ(first.ReportPath, folder + "/zov-report-25.02.2014 08-38-24.txt");
    EXPECT_EQ(second.ReportPath, folder + "/zov-report-25.02.2014 08-38-24 (2).txt");
    // A link counts as a taken name just as a file does, so the number moves on to 4.
    EXPECT_EQ(third.ReportPath, folder + "/zov-report-25.02.2014 08-38-24 (4).txt");
    EXPECT_EQ(ReadFile(elsewhere), "keep\n");
    for (const TBatchResult* result : {&first, &second, &third})
        EXPECT_EQ(Report(*result).substr(0, 7), "Trovane");
}

TEST_F(BatchRun, NamesThatCouldForgeLinesAreShownWithEscapes)
{
    // Written raw, this name would end its line and add a second one that looks like a file called
    // fake with sizes 0 and 0.
    const std::string forged = fDir / "a\r\nfake\t0\t0";
    const std::string odd = fDir / "caf\x81";
    const TBatchResult result = RunBatch({{forged, true}, {odd, true}}, 4, fEnvironment);
    const std::string report = Report(result);
    EXPECT_NE(report.find(fDir / "a\\r\\nfake\\t0\\t0\t0\t0\r\n"), std::string::npos) << report;
    EXPECT_NE(report.find(fDir / "caf\\x81\t0\t0\r\n"), std::string::npos) << report;
}

TEST(ShowFileName, EscapesWhatCannotBeShownOnOneLine)
{
    const TEncoding* utf8 = TEncoding::GetEncoding(cpUTF8);
    const TEncoding* cp1252 = TEncoding::GetEncoding(cpWindows1252);
    struct Case {
        const char* name;
        const TEncoding* charset;
        const char16_t* shown;
    };
    // Escapes are made byte by byte. A lone E9 is not UTF-8 but is a letter in Windows-1252; C2 85
    // and E2 80 AE are well formed yet stand for a control character and a right-to-left override;
    // F0 9F is the first half of a 4-byte sequence, which is shown as itself when complete.
    const Case cases[] = {
        {"plain name.txt", utf8, u"plain name.txt"},
        {"a\nb\rc\td", utf8, u"a\\nb\\rc\\td"},
        {"caf\xC3\xA9", utf8, u"caf\u00E9"},
        {"caf\xE9", utf8, u"caf\\xE9"},
        {"caf\xE9", cp1252, u"caf\u00E9"},
        {"\x1B[31mred", utf8, u"\\x1B[31mred"},
        {"\x7F\xC2\x85", utf8, u"\\x7F\\xC2\\x85"},
        {"evil\xE2\x80\xAEtxt.exe", utf8, u"evil\\xE2\\x80\\xAEtxt.exe"},
        {"cut \xF0\x9F", utf8, u"cut \\xF0\\x9F"},
        {"\xF0\x9F\x98\x80", utf8, u"\U0001F600"},
        {"\x81", cp1252, u"\\x81"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShowFileName(c.name, c.charset), c.shown) << c.name;
    // The byte form goes back into the charset, so the letter is E9 again while the line feed
    // stays a backslash and n.
    EXPECT_EQ(ShowFileNameBytes("caf\xE9\n", cp1252), "caf\xE9\\n");
}

} // namespace
