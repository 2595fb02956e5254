// Every step of both ways of replacing a file, failed (ENOSPC, EIO) or cut
// short by a kill: the file is old or new, never torn; nothing is left
// behind once the next run has looked; an interrupted rewrite in place is
// finished by that run.
#include "replacetest.h"

#include <cerrno>
#include <cstring>

using namespace replacetest;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

struct TWay {
    const char* name;
    bool hardLinked; // more than one name: rewritten in place
    int target;
    const char* source; // "utf8": Text(); "utf16": Text() converted to UTF-16
};

const TWay kWays[] = {
    {"rename", false, kUnicode, "utf8"},
    {"in place, growing", true, kUnicode, "utf8"},
    {"in place, shrinking", true, kUTF8, "utf16"},
};

// Steps that only a disk in trouble or a kill can reach: a failure there is
// not reported (the new content is in place already), or not a failure at all.
bool FailureIsHarmless(TStep aStep)
{
    // The index only points, a lease is only asked for, and the room a
    // failed rewrite reserved is only given back.
    return aStep == TStep::OldUnlink || aStep == TStep::RecordUnlink ||
           aStep == TStep::IndexWrite || aStep == TStep::Lease || aStep == TStep::Release;
}

// The step after the rename whose failure fails the file all the same: the
// new content is in place, but the rename may not survive a power loss.
bool FailsAfterTheRename(TStep aStep)
{
    return aStep == TStep::FolderSync;
}

// Steps whose failure is the journal's, whose folder the reason must name.
bool IsJournalStep(TStep aStep)
{
    return aStep == TStep::StageWrite || aStep == TStep::KeepOld || aStep == TStep::RecordWrite ||
           aStep == TStep::StageSync || aStep == TStep::RecordLink || aStep == TStep::StateSync;
}

class ReplaceFaults : public ReplaceTest {
protected:
    void SetUp() override
    {
        // Several pieces, so that the writes are many.
        TestControl().SetEngineBufferSize(16 * 1024);
    }
    void TearDown() override { TestControl().SetEngineBufferSize(0); }

    void Prepare(const TWay& aWay)
    {
        fOld = std::string(aWay.source) == "utf8" ? Text(3000) : Converted(Text(3000), kUnicode);
        fNew = Converted(fOld, aWay.target);
        WriteFile(fPath, fOld);
        ::unlink(fLink.c_str());
        if (aWay.hardLinked) {
            ASSERT_EQ(::link(fPath.c_str(), fLink.c_str()), 0);
        }
    }

    std::vector<std::string> Expected(const TWay& aWay) const
    {
        return aWay.hardLinked ? std::vector<std::string>{"a.txt", "b.txt"}
                               : std::vector<std::string>{"a.txt"};
    }

    std::string fPath = fDir / "a.txt";
    std::string fLink = fDir / "b.txt";
    std::string fOld;
    std::string fNew;
};

TEST_F(ReplaceFaults, EveryStepFailsOrIsKilledWithoutTearingTheFile)
{
    for (const TWay& way : kWays) {
        Prepare(way);
        const std::vector<TStep> steps = StepsOf([&] { Convert(fPath, way.target); });
        ASSERT_EQ(ReadFile(fPath), fNew) << way.name;
        // Each way runs its own steps, and only those.
        const bool inPlace = std::find(steps.begin(), steps.end(), TStep::Overwrite) != steps.end();
        EXPECT_EQ(inPlace, way.hardLinked) << way.name;

        for (const TStep step : steps) {
            for (const int fault : {ENOSPC, EIO, 0}) {
                SCOPED_TRACE(std::string(way.name) + ", " + StepName(step) + ", " +
                             (fault ? std::strerror(fault) : "killed"));
                Prepare(way);
                TConversionResult conversion;
                TMoxDoubleInt64Rec& sizes = conversion.Sizes;
                if (fault) {
                    TestControl().SetFaultHook(FailOnce(step, fault));
                    conversion = Convert(fPath, way.target);
                    TestControl().SetFaultHook({});
                    const std::string now = ReadFile(fPath);
                    ASSERT_TRUE(now == fOld || now == fNew) << "torn";
                    EXPECT_EQ(now == fNew, conversion.Failure.empty() || FailsAfterTheRename(step))
                        << conversion.Failure;
                    if (conversion.Failure.empty()) {
                        EXPECT_FALSE(FailsAfterTheRename(step));
                        EXPECT_EQ(sizes.Value2, static_cast<int64_t>(fNew.size()));
                    } else {
                        EXPECT_FALSE(FailureIsHarmless(step));
                        EXPECT_EQ(sizes.Value1, static_cast<int64_t>(fOld.size()));
                        EXPECT_EQ(sizes.Value2, 0);
                        if (IsJournalStep(step)) {
                            EXPECT_NE(
                                conversion.Reason.find("journal of the rewrite in " + fDir.Path()),
                                std::string::npos)
                                << "the journal's problem names it: " << conversion.Reason;
                        }
                    }
                } else {
                    EXPECT_EQ(InChild(KillAt(step), [&] { Convert(fPath, way.target); }),
                              128 + SIGKILL);
                }
                // A kill while the file is overwritten leaves a journal beside
                // it: the next run finishes the rewrite. Without one, the file
                // must be whole already.
                const std::vector<std::string> names = fDir.Names();
                const bool recorded =
                    std::any_of(names.begin(), names.end(), [](const std::string& n) {
                        return n.size() > 8 && n.substr(n.size() - 8) == ".journal";
                    });
                if (!recorded) {
                    const std::string now = ReadFile(fPath);
                    ASSERT_TRUE(now == fOld || now == fNew) << "torn";
                }
                const std::string before = ReadFile(fPath);
                const TRecoveryCounts counts = NextRun(fDir.Path());
                EXPECT_EQ(counts.Finished, recorded ? 1 : 0);
                EXPECT_EQ(counts.Kept + counts.Forgotten, 0);
                EXPECT_EQ(ReadFile(fPath), recorded ? fNew : before);
                if (way.hardLinked) {
                    EXPECT_EQ(ReadFile(fLink), ReadFile(fPath));
                }
                EXPECT_EQ(fDir.Names(), Expected(way)) << "no debris beside the file";
                EXPECT_TRUE(StateNames().empty()) << "no debris in the state folder";
            }
        }
    }
}

// A rename is durable once its folder is flushed: a flush that fails fails
// the file, whose new content is in place; a file system that cannot flush
// a folder at all fails nothing.
TEST_F(ReplaceFaults, AFolderFlushThatFailsFailsTheFile)
{
    struct Case {
        int fault;
        const char* reason; // empty: converted
    };
    const Case cases[] = {
        {EIO, "cannot flush its folder: input/output error"},
        {ENOSPC, "cannot flush its folder: no space left on device"},
        {EINVAL, ""},
        {EROFS, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::strerror(c.fault));
        Prepare(kWays[0]);
        TestControl().SetFaultHook(
            [&c](TStep aStep) { return aStep == TStep::FolderSync ? c.fault : 0; });
        const TConversionResult conversion = Convert(fPath, kUnicode);
        TestControl().SetFaultHook({});
        EXPECT_EQ(conversion.Reason, c.reason);
        EXPECT_EQ(conversion.Errno, *c.reason ? c.fault : 0);
        EXPECT_EQ(ReadFile(fPath), fNew);
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
    }
}

// Where the copy over the file keeps failing, the run says so and keeps the
// journal; the next run finishes the rewrite.
TEST_F(ReplaceFaults, ACopyThatKeepsFailingIsFinishedByTheNextRun)
{
    // Big enough for several pieces of copy: the first goes through, then
    // the disk fails for good.
    fOld = Text(40000);
    fNew = Converted(fOld, kUnicode);
    WriteFile(fPath, fOld);
    ASSERT_EQ(::link(fPath.c_str(), fLink.c_str()), 0);
    int calls = 0;
    TestControl().SetFaultHook(
        [&](TStep aStep) { return aStep == TStep::Overwrite && ++calls > 1 ? EIO : 0; });
    const TConversionResult conversion = Convert(fPath, kUnicode);
    TestControl().SetFaultHook({});
    EXPECT_EQ(conversion.Reason,
              "input/output error; the next run of trovane finishes the rewrite");
    EXPECT_EQ(fDir.Names().size(), 3u) << "the journal stays beside the file";
    std::string said;
    EXPECT_EQ(NextRun(fDir.Path(), &said).Finished, 1);
    EXPECT_EQ(said, "trovane: " + fPath + ": interrupted rewrite finished\n");
    EXPECT_EQ(ReadFile(fPath), fNew);
    EXPECT_EQ(fDir.Names(), (std::vector<std::string>{"a.txt", "b.txt"}));
    EXPECT_TRUE(StateNames().empty());
}

// Ctrl-C, SIGTERM or SIGHUP during the copy: it is finished first, and the
// signal then ends the process as it would have.
TEST_F(ReplaceFaults, SignalsWaitForTheCopyToEnd)
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        Prepare(kWays[1]);
        const int status = InChild(
            [signal](TStep aStep) {
                if (aStep == TStep::Overwrite)
                    ::kill(::getpid(), signal);
                return 0;
            },
            [&] { Convert(fPath, kUnicode); });
        EXPECT_EQ(status, 128 + signal);
        EXPECT_EQ(ReadFile(fPath), fNew);
        EXPECT_TRUE(StateNames().empty()) << "the record went before the signal was acted on";
    }
}

} // namespace
