// The journal of a rewrite in place against other runs and other programs:
// two runs and a recovery interleaved at every step, a writer that opens
// the file during the copy, an appender that holds it open, a folder deeper
// than a path can name at once, the room a failed rewrite reserved.
#include "replace/journal.h"
#include "replace/replaceinplace.h"
#include "replacetest.h"

#include <poll.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

using namespace replacetest;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

class Journal : public ReplaceTest {
protected:
    // a.txt with a second name: rewritten in place.
    void Prepare(const std::string& aText)
    {
        fOld = aText;
        WriteFile(fPath, fOld);
        ::unlink(fLink.c_str());
        ASSERT_EQ(::link(fPath.c_str(), fLink.c_str()), 0);
    }
    // Journals beside the file, and the index's entries.
    bool Pending() const
    {
        for (const std::string& name : fDir.Names())
            if (JournalInode(name))
                return true;
        return !StateNames().empty();
    }

    std::string fPath = fDir / "a.txt";
    std::string fLink = fDir / "b.txt";
    std::string fOld;
};

// A pipe a child tells "here" through; the parent waits for it a while.
struct TPipe {
    TPipe() { EXPECT_EQ(::pipe2(fds, O_CLOEXEC), 0); }
    ~TPipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void Tell() { (void)!::write(fds[1], "x", 1); }
    // Whether the child told within aMilliseconds.
    bool Told(int aMilliseconds)
    {
        pollfd poll{fds[0], POLLIN, 0};
        if (::poll(&poll, 1, aMilliseconds) != 1)
            return false;
        char c;
        return ::read(fds[0], &c, 1) == 1;
    }
    int fds[2];
};

pid_t Fork(const std::function<void()>& aBody)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        aBody();
        ::_exit(0);
    }
    return pid;
}

void Reap(pid_t aPid)
{
    int status = 0;
    ::waitpid(aPid, &status, 0);
}

// A rewrite to UTF-16 killed at any step; then two runs to UTF-8, each
// first finishing what it finds: one held at any step of its own while the
// other runs, then killed. Whatever the steps, the file is always the old
// content, the UTF-16 or the UTF-8 one, unless a journal is there to
// finish it; and once the next run has looked, no journal is left.
TEST_F(Journal, TwoRunsAndARecoveryAtEveryStepLeaveTheFileOldOrNew)
{
    TestControl().SetEngineBufferSize(4096); // several pieces
    // A run that finds the other holding the file gives up soon.
    TestControl().SetLockWaitLimit(std::chrono::milliseconds(200));
    const std::string text = Text(300);
    const std::string utf16 = Converted(text, kUnicode);
    const std::string utf8 = Converted(utf16, kUTF8);
    auto whole = [&](const std::string& aNow) {
        return aNow == text || aNow == utf16 || aNow == utf8;
    };
    auto run = [&](int aTarget) {
        std::ostringstream said;
        RecoverInterruptedRewrites(said);
        Convert(fPath, aTarget);
    };
    // The first run killed before its journal is whole, once it is named,
    // during the copy, and once the file is whole.
    const TStep first[] = {TStep::StageWrite, TStep::RecordWrite, TStep::StateSync,
                           TStep::Overwrite,  TStep::FileSync,    TStep::RecordUnlink};
    Prepare(text);
    ASSERT_EQ(InChild(KillAt(TStep::Overwrite), [&] { Convert(fPath, kUnicode); }), 128 + SIGKILL);
    const std::vector<TStep> second = StepsOf([&] { run(kUTF8); });
    ASSERT_FALSE(second.empty());
    int interleavings = 0;
    for (const TStep killed : first) {
        for (const TStep held : second) {
            SCOPED_TRACE(std::string("first killed at ") + StepName(killed) + ", second held at " +
                         StepName(held));
            Prepare(text);
            ASSERT_EQ(InChild(KillAt(killed), [&] { Convert(fPath, kUnicode); }), 128 + SIGKILL);
            TPipe there;
            const pid_t holder = Fork([&] {
                TestControl().SetFaultHook([&](TStep aStep) {
                    if (aStep == held) {
                        there.Tell();
                        ::pause();
                    }
                    return 0;
                });
                run(kUTF8);
            });
            const bool reached = there.Told(500);
            const pid_t other = Fork([&] { run(kUTF8); });
            Reap(other);
            ::kill(holder, SIGKILL);
            Reap(holder);
            interleavings += reached;
            const std::string now = ReadFile(fPath);
            EXPECT_TRUE(whole(now) || Pending()) << "torn, with nothing to finish it";
            NextRun(fDir.Path());
            EXPECT_TRUE(whole(ReadFile(fPath))) << "torn";
            EXPECT_EQ(ReadFile(fLink), ReadFile(fPath));
            EXPECT_FALSE(Pending()) << "a journal is left once the file is whole";
            EXPECT_EQ(fDir.Names(), (std::vector<std::string>{"a.txt", "b.txt"}));
        }
    }
    EXPECT_GT(interleavings, 0);
    TestControl().SetEngineBufferSize(0);
}

// With a lease on the file, another program that opens it during the copy
// waits until the copy is done: its write comes after, whole.
TEST_F(Journal, AWriterThatOpensTheFileDuringTheCopyWaitsForIt)
{
    Prepare(Text(3000));
    const std::string converted = Converted(fOld, kUnicode);
    pid_t writer = -1;
    TPipe opening;
    TestControl().SetFaultHook([&](TStep aStep) {
        if (aStep == TStep::Overwrite && writer < 0) {
            writer = Fork([&] {
                opening.Tell();
                TUniqueFd fd(::open(fPath.c_str(), O_WRONLY | O_CLOEXEC));
                (void)!::pwrite(fd.Get(), "OTHER", 5, 0);
            });
            EXPECT_TRUE(opening.Told(3000));
            ::usleep(100 * 1000); // the writer is in its open by now
        }
        return 0;
    });
    const TConversionResult conversion = Convert(fPath, kUnicode);
    TestControl().SetFaultHook({});
    Reap(writer);
    EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
    const std::string now = ReadFile(fPath);
    EXPECT_EQ(now.substr(0, 5), "OTHER") << "written after the copy, not under it";
    EXPECT_TRUE(now.substr(5) == converted.substr(5));
    EXPECT_FALSE(Pending());
}

// A file another program holds open (a log being appended to) is not
// rewritten in place: its writes would mix with the copy.
TEST_F(Journal, AFileHeldOpenByAnotherProgramIsNotRewrittenInPlace)
{
    Prepare(Text(300));
    TPipe opened;
    TPipe done;
    const pid_t appender = Fork([&] {
        TUniqueFd fd(::open(fPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
        opened.Tell();
        char c;
        (void)!::read(done.fds[0], &c, 1);
    });
    ASSERT_TRUE(opened.Told(3000));
    const TConversionResult conversion = Convert(fPath, kUnicode);
    done.Tell();
    Reap(appender);
    EXPECT_EQ(conversion.Reason, kOpenElsewhereReason);
    EXPECT_EQ(ReadFile(fPath), fOld);
    EXPECT_FALSE(Pending());
}

// Where no lease can be had, another program's write between two chunks of
// the copy is noticed: the file holds a mix, which is said, and the journal
// with both contents stays.
TEST_F(Journal, AWriteDuringTheCopyWithoutALeaseIsReportedNotTakenForDone)
{
    TestControl().SetEngineBufferSize(4096);
    Prepare(Text(40000)); // several chunks of copy
    int reads = 0;
    TestControl().SetFaultHook([&](TStep aStep) {
        if (aStep == TStep::Lease)
            return EACCES; // not the owner, say
        // Between the first chunk of the copy and the second.
        if (aStep == TStep::StageRead && ++reads == 2) {
            TUniqueFd fd(::open(fPath.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
            (void)!::write(fd.Get(), "appended\n", 9);
        }
        return 0;
    });
    const TConversionResult conversion = Convert(fPath, kUnicode);
    TestControl().SetFaultHook({});
    TestControl().SetEngineBufferSize(0);
    EXPECT_EQ(conversion.Reason.rfind("another program wrote to it during the rewrite: it now "
                                      "holds a mix; the old and new contents are kept in " +
                                          fDir.Path() + "/.trovane-",
                                      0),
              0u)
        << conversion.Reason;
    EXPECT_TRUE(Pending());
    std::string said;
    NextRun(fDir.Path(), &said);
    EXPECT_NE(said.find("changed since an interrupted rewrite"), std::string::npos) << said;
    EXPECT_TRUE(Pending()) << "the only copy of the old content stays";
}

// Room reserved in the file for the new content goes back when the rewrite
// fails before its copy.
TEST_F(Journal, RoomReservedForARewriteThatFailsIsGivenBack)
{
    Prepare(Text(3000));
    const blkcnt_t before = Stat(fPath).st_blocks;
    for (const TStep step : {TStep::KeepOld, TStep::RecordWrite, TStep::StageSync,
                             TStep::RecordLink, TStep::StateSync}) {
        SCOPED_TRACE(StepName(step));
        TestControl().SetFaultHook(FailOnce(step, ENOSPC));
        const TConversionResult conversion = Convert(fPath, kUnicode);
        TestControl().SetFaultHook({});
        EXPECT_FALSE(conversion.Failure.empty());
        EXPECT_EQ(ReadFile(fPath), fOld);
        EXPECT_EQ(Stat(fPath).st_blocks, before);
        EXPECT_FALSE(Pending());
    }
}

// A folder deeper than a path the system takes at once: the journal is
// found and finished through the index all the same.
TEST_F(Journal, AFolderBeyondPathMaxIsFinishedThroughTheIndex)
{
    // Made a name at a time, longer as a whole than PATH_MAX: too long for
    // any call that takes a path.
    const std::string part(200, 'd');
    {
        int at = ::open(fDir.Path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        for (size_t length = fDir.Path().size(); length <= PATH_MAX; length += part.size() + 1) {
            ASSERT_EQ(::mkdirat(at, part.c_str(), 0755), 0);
            const int next = ::openat(at, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            ::close(at);
            at = next;
        }
        const int here = ::openat(at, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_EQ(::fchdir(here), 0);
        ::close(here);
        ::close(at);
    }
    const std::string old = Text(300);
    WriteFile("a.txt", old);
    ASSERT_EQ(::link("a.txt", "b.txt"), 0);
    ASSERT_EQ(InChild(KillAt(TStep::Overwrite), [&] { Convert("a.txt", kUnicode); }),
              128 + SIGKILL);
    std::ostringstream err;
    const TRecoveryCounts counts = RecoverInterruptedRewrites(err);
    EXPECT_EQ(counts.Finished, 1) << err.str();
    EXPECT_EQ(ReadFile("a.txt"), Converted(old, kUnicode));
    EXPECT_TRUE(StateNames().empty());
    ASSERT_EQ(::chdir(fDir.Path().c_str()), 0);
}

} // namespace
