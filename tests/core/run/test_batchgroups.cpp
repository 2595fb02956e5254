// A batch commits its files by groups (batchgroup.h), staged one after
// another or by several workers at once (orderedpool.h): every step of the
// rename way failed or cut short by a kill at each of its calls, whichever
// file of the group and whichever worker it is for, another program writing
// between two steps, the workers finishing in any order, and Stop within a
// group. Each file is old or new, never torn; a failure fails its own file
// alone; the files are put in place and listed in list order; the way back
// holds every file put in place; nothing is left beside the files once the
// next run has looked.
#include "run/batchrun.h"
#include "replacetest.h"
#include "run/runcontrol.h"
#include "replace/undo.h"

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>

using namespace replacetest;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

const std::vector<std::string> kNames = {"a.txt", "b.txt", "c.txt"};

// Fails (aErrno) or kills (0) at the aNth call of aStep, once, whichever
// thread makes it.
TFaultHook AtCall(TStep aStep, int aNth, int aErrno)
{
    auto calls = std::make_shared<std::atomic<int>>(0);
    return [=](TStep aNow) {
        if (aNow != aStep || ++*calls != aNth)
            return 0;
        if (aErrno == 0)
            ::raise(SIGKILL);
        return aErrno;
    };
}

// The parameter: how many workers stage the files.
class BatchGroups : public ReplaceTest, public testing::WithParamInterface<size_t> {
protected:
    BatchGroups()
    {
        fEnvironment.WriteReport = false;
        fEnvironment.Workers = GetParam();
        for (const std::string& name : kNames) {
            fOld[name] = Text(20 + static_cast<int>(fOld.size()) * 7) + name;
            fNew[name] = Converted(fOld[name], kUnicode);
        }
    }
    // The files as they were; with fLinked, b.txt has a second name, so
    // that it is rewritten in place between the other two.
    void Prepare()
    {
        ::unlink((fDir / "b.link").c_str());
        for (const std::string& name : kNames)
            WriteFile(fDir / name, fOld[name]);
        if (fLinked) {
            ASSERT_EQ(::link((fDir / "b.txt").c_str(), (fDir / "b.link").c_str()), 0);
        }
    }
    TBatchResult Run(TRunControl* aControl = nullptr)
    {
        std::vector<TFileEntry> entries;
        for (const std::string& name : kNames)
            entries.push_back({fDir / name, true});
        return RunBatch(entries, kUnicode, fEnvironment, aControl);
    }
    // Each call of each step in a run without faults, counted.
    // (The second of two runs: the first makes the state folder.)
    std::map<TStep, int> Calls()
    {
        for (int run = 0; run < 2; ++run) {
            Prepare();
            Run();
            if (const std::optional<TUndoableRun> done = LastUndoableRun())
                UndoRun(*done);
        }
        Prepare();
        std::map<TStep, int> calls;
        std::mutex mutex;
        TestControl().SetFaultHook([&](TStep aStep) {
            const std::lock_guard lock(mutex);
            ++calls[aStep];
            return 0;
        });
        Run();
        TestControl().SetFaultHook({});
        // This run's way back goes: only the runs under test may be undone.
        if (const std::optional<TUndoableRun> run = LastUndoableRun())
            UndoRun(*run);
        return calls;
    }
    // Which files are new; every file must be old or new.
    std::vector<bool> NewFiles()
    {
        std::vector<bool> isNew;
        for (const std::string& name : kNames) {
            const std::string now = ReadFile(fDir / name);
            EXPECT_TRUE(now == fOld[name] || now == fNew[name]) << name << " torn";
            isNew.push_back(now == fNew[name]);
        }
        return isNew;
    }
    // Undoes the last run, if any: afterwards every file must be old again.
    void UndoEverything()
    {
        if (const std::optional<TUndoableRun> run = LastUndoableRun())
            UndoRun(*run);
        for (const std::string& name : kNames)
            EXPECT_EQ(ReadFile(fDir / name), fOld[name]) << name << " has no way back";
    }
    void ExpectNoDebris()
    {
        NextRun(fDir.Path());
        std::vector<std::string> names = kNames;
        if (fLinked)
            names.insert(names.begin() + 1, "b.link");
        EXPECT_EQ(fDir.Names(), names) << "no debris beside the files";
    }

    // Whether the files are staged one after another, in list order, so
    // that the nth call of a step made once per file is for the nth file.
    bool InOrder() const { return GetParam() == 1; }

    TBatchEnvironment fEnvironment;
    bool fLinked = false;
    std::map<std::string, std::string> fOld;
    std::map<std::string, std::string> fNew;
};

// Steps whose failure leaves the file converted and says nothing: the new
// content is in place already, or the step is only for the way back.
bool FailureIsHarmless(TStep aStep)
{
    return aStep == TStep::OldUnlink || aStep == TStep::UndoKeep || aStep == TStep::UndoRecord ||
           aStep == TStep::RecordUnlink || aStep == TStep::IndexWrite || aStep == TStep::Lease ||
           aStep == TStep::Release;
}

// Steps of making the temporary whose failure sends the file in place,
// where it is converted all the same.
bool FailureSendsInPlace(TStep aStep)
{
    return aStep == TStep::TempCreate || aStep == TStep::TempFlags || aStep == TStep::TempOwner ||
           aStep == TStep::TempAcl || aStep == TStep::TempXattr || aStep == TStep::TempMode;
}

TEST_P(BatchGroups, EveryCallOfEveryStepFailsItsOwnFileAlone)
{
    for (const bool linked : {false, true}) {
        fLinked = linked;
        const std::map<TStep, int> calls = Calls();
        ASSERT_EQ(calls.at(TStep::TempSync), linked ? 2 : 3);
        ASSERT_EQ(calls.at(TStep::FolderSync), 1) << "one folder, one group: one flush";
        for (const auto& [step, count] : calls) {
            for (int nth = 1; nth <= count; ++nth) {
                for (const int fault : {EIO, ENOSPC}) {
                    SCOPED_TRACE(std::string(linked ? "b in place, " : "") + StepName(step) + " #" +
                                 std::to_string(nth) + ", " + std::strerror(fault));
                    Prepare();
                    TestControl().SetFaultHook(AtCall(step, nth, fault));
                    const TBatchResult result = Run();
                    TestControl().SetFaultHook({});
                    ASSERT_EQ(result.Files.size(), kNames.size());
                    const std::vector<bool> isNew = NewFiles();
                    std::vector<size_t> failed;
                    for (size_t i = 0; i < kNames.size(); ++i) {
                        const TConversionResult& conversion = result.Files[i].Conversion;
                        EXPECT_EQ(result.Files[i].FileName, fDir / kNames[i]) << "list order";
                        if (conversion.Failed())
                            failed.push_back(i);
                        // A failed file is as it was, except where its folder's
                        // flush failed after the rename.
                        EXPECT_EQ(isNew[i], !conversion.Failed() || step == TStep::FolderSync)
                            << kNames[i] << ": " << conversion.Failure;
                        EXPECT_EQ(conversion.Sizes.Value2,
                                  isNew[i] ? static_cast<int64_t>(fNew[kNames[i]].size()) : 0);
                    }
                    if (step == TStep::FolderSync) {
                        EXPECT_EQ(failed.size(), linked ? 2u : 3u) << "each file renamed there";
                    } else if (FailureIsHarmless(step) || FailureSendsInPlace(step)) {
                        EXPECT_TRUE(failed.empty());
                    } else {
                        ASSERT_LE(failed.size(), 1u) << "one file alone";
                        // A step of the rename way made once per file fails
                        // the file it is made for.
                        if (!linked && count == static_cast<int>(kNames.size())) {
                            ASSERT_EQ(failed.size(), 1u);
                            if (InOrder()) {
                                EXPECT_EQ(failed[0], static_cast<size_t>(nth - 1));
                            }
                        }
                    }
                    ExpectNoDebris();
                    // What was replaced and says it has a way back, has one.
                    for (size_t i = 0; i < kNames.size(); ++i) {
                        const TConversionResult& conversion = result.Files[i].Conversion;
                        if (isNew[i] && !conversion.NotKept.empty())
                            WriteFile(fDir / kNames[i], fOld[kNames[i]]);
                    }
                    UndoEverything();
                }
            }
        }
    }
}

// A kill at any call of any step: each file old or new, the new ones first
// in list order, every new one with its way back, and no debris once the
// next run has looked.
TEST_P(BatchGroups, AKillAtEveryCallLeavesAPrefixConvertedAndNoDebris)
{
    for (const bool linked : {false, true}) {
        fLinked = linked;
        const std::map<TStep, int> calls = Calls();
        for (const auto& [step, count] : calls) {
            for (int nth = 1; nth <= count; ++nth) {
                SCOPED_TRACE(std::string(linked ? "b in place, " : "") + StepName(step) + " #" +
                             std::to_string(nth));
                Prepare();
                // A later call of a step of the state folder's own (its index)
                // may not come in a run after a kill: the run then completes.
                const int status = InChild(AtCall(step, nth, 0), [&] { Run(); });
                if (nth == 1) {
                    ASSERT_EQ(status, 128 + SIGKILL);
                } else {
                    ASSERT_TRUE(status == 128 + SIGKILL || status == 0) << status;
                }
                // A rewrite in place cut short is finished by the next run.
                ExpectNoDebris();
                const std::vector<bool> isNew = NewFiles();
                for (size_t i = 1; i < isNew.size(); ++i) {
                    EXPECT_FALSE(isNew[i] && !isNew[i - 1]) << "put in place in list order";
                }
                if (linked) {
                    EXPECT_EQ(ReadFile(fDir / "b.link"), ReadFile(fDir / "b.txt"));
                }
                UndoEverything();
            }
        }
    }
}

// Another program writes a file of the group between two steps of the
// commit: that file keeps its write and fails, the others are converted.
TEST_P(BatchGroups, AFileChangedWhileItsGroupCommitsKeepsTheOtherWrite)
{
    for (const TStep step : {TStep::TempSync, TStep::LockExclusive, TStep::UndoRecord,
                             TStep::Exchange, TStep::UndoKeep}) {
        SCOPED_TRACE(StepName(step));
        Prepare();
        const std::string theirs = fOld["b.txt"] + "theirs";
        int calls = 0;
        // After the staging of all three: the commit's calls of the step.
        const int from = Calls().at(step) - 2;
        Prepare();
        TestControl().SetFaultHook([&](TStep aNow) {
            if (aNow == step && ++calls == from)
                WriteFile(fDir / "b.txt", theirs);
            return 0;
        });
        const TBatchResult result = Run();
        TestControl().SetFaultHook({});
        ASSERT_EQ(result.Files.size(), kNames.size());
        EXPECT_EQ(ReadFile(fDir / "b.txt"), theirs);
        EXPECT_EQ(result.Files[1].Conversion.Reason, "changed while converting");
        EXPECT_EQ(ReadFile(fDir / "a.txt"), fNew["a.txt"]);
        EXPECT_EQ(ReadFile(fDir / "c.txt"), fNew["c.txt"]);
        ExpectNoDebris();
    }
}

// A stop before any file of a run in groups of two: the files staged before
// it are put in place and listed, the one it stops and those after are
// untouched, and no temporary is left. With several workers, the files
// taken before the stop are a prefix of the list.
TEST_P(BatchGroups, StopWithinAGroupLeavesTheRestUntouched)
{
    fEnvironment.GroupFiles = 2;
    for (size_t stopAt = 0; stopAt <= kNames.size(); ++stopAt) {
        SCOPED_TRACE(stopAt);
        Prepare();
        TRunControl control;
        size_t started = 0;
        control.OnProgress = [&](const TRunProgress& aProgress) {
            if (aProgress.FileBytesRead == 0 && started++ == stopAt)
                control.RequestStop();
        };
        const TBatchResult result = Run(&control);
        const size_t listed = result.Files.size();
        if (InOrder()) {
            EXPECT_EQ(result.Stopped, stopAt < kNames.size());
            EXPECT_EQ(listed, stopAt);
        } else {
            EXPECT_EQ(result.Stopped, listed < kNames.size());
        }
        const std::vector<bool> isNew = NewFiles();
        for (size_t i = 0; i < kNames.size(); ++i) {
            EXPECT_EQ(isNew[i], i < listed) << kNames[i];
            if (i < listed) {
                EXPECT_EQ(result.Files[i].FileName, fDir / kNames[i]);
                EXPECT_FALSE(result.Files[i].Conversion.Failed());
            }
        }
        EXPECT_EQ(fDir.Names(), kNames) << "no temporary left";
    }
}

// The workers finish in another order than the list's: the first file to
// begin waits until the others have written theirs. The files are still put
// in place and listed in list order.
TEST_P(BatchGroups, AnyOrderOfFinishingListsInListOrder)
{
    if (InOrder())
        GTEST_SKIP() << "one worker finishes in list order";
    fEnvironment.Workers = kNames.size();
    const testutil::TempDir reports;
    fEnvironment.WriteReport = true;
    fEnvironment.ReportFolders = {reports.Path()};
    Prepare();
    std::mutex mutex;
    std::condition_variable written;
    int begun = 0;
    int writes = 0;
    bool waited = false;
    TestControl().SetFaultHook([&](TStep aStep) {
        std::unique_lock lock(mutex);
        if (aStep == TStep::TempCreate && begun++ == 0)
            waited = written.wait_for(lock, std::chrono::seconds(20), [&] {
                return writes >= static_cast<int>(kNames.size()) - 1;
            });
        if (aStep == TStep::TempWrite) {
            ++writes;
            written.notify_all();
        }
        return 0;
    });
    const TBatchResult result = Run();
    TestControl().SetFaultHook({});
    EXPECT_TRUE(waited) << "the others finished first";
    ASSERT_EQ(result.Files.size(), kNames.size());
    for (size_t i = 0; i < kNames.size(); ++i) {
        EXPECT_EQ(result.Files[i].FileName, fDir / kNames[i]);
        EXPECT_FALSE(result.Files[i].Conversion.Failed());
        EXPECT_EQ(ReadFile(fDir / kNames[i]), fNew[kNames[i]]);
    }
    const std::string report = ReadFile(result.ReportPath);
    EXPECT_LT(report.find("a.txt\t"), report.find("b.txt\t"));
    EXPECT_LT(report.find("b.txt\t"), report.find("c.txt\t"));
    ExpectNoDebris();
}

INSTANTIATE_TEST_SUITE_P(Workers, BatchGroups, testing::Values(1, 3),
                         [](const testing::TestParamInfo<size_t>& aInfo) {
                             return aInfo.param == 1 ? std::string("OneAfterAnother")
                                                     : std::to_string(aInfo.param) + "Workers";
                         });

} // namespace
