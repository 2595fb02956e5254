// The file replaced is the file read: swaps of links and folders between
// the read and the commit, another program's save meanwhile, two runs on
// one file, a lock held by another program.
#include "replace/filereader.h"
#include "replace/filewriter.h"
#include "replacetest.h"

#include <sys/file.h>

#include <cerrno>
#include <chrono>

using namespace replacetest;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

// At the commit's first step, aChange runs once.
TFaultHook AtCommit(std::function<void()> aChange, TStep aStep = TStep::LockExclusive)
{
    // std::function copies its target freely, so the flag is shared: a copy of the hook that fires
    // marks the change as done for the other copies too.
    auto done = std::make_shared<bool>(false);
    return [aChange = std::move(aChange), aStep, done](TStep aNow) {
        // The flag goes up before aChange is called, so the change cannot start itself again if it
        // reaches the same step. A retry of the step finds the flag set and passes.
        if (aNow == aStep && !*done) {
            *done = true;
            aChange();
        }
        // Returned whether or not the change ran. The tests that expect a finished conversion rest
        // on zero letting the step go ahead.
        return 0;
    };
}

// The tests share one pattern: make a file, hang a change on a step of the commit, convert, then
// look at what each name leads to. Most run it for a file with one name and for one with two,
// since the two are replaced in different ways: by a rename, or by overwriting the file itself.
class ReplaceRaces : public ReplaceTest {
protected:
    // a.txt, with a second name when aInPlace.
    std::string MakeFile(const std::string& aFolder, bool aInPlace, const std::string& aText)
    {
        const std::string path = aFolder + "/a.txt";
        WriteFile(path, aText);
        if (aInPlace) {
            // A hard link, not a symbolic one: both names then lead to one inode, and a rename
            // over a.txt would leave a-link.txt with the old content. This is what calls for the
            // rewrite in place.
            EXPECT_EQ(::link(path.c_str(), (aFolder + "/a-link.txt").c_str()), 0);
        }
        return path;
    }

    const std::string fText = Text();
    // Built from fText, so it must stay declared after it: members are initialised in the order of
    // their declaration.
    const std::string fNew = Converted(fText, kUnicode);
    const std::string fSecret = "secret\n";
};

TEST_F(ReplaceRaces, ALinkSwappedAfterTheReadChangesNothingButTheFileRead)
{
    // att/L leads to a.txt when read; then it is made to lead to the secret.
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "rename");
        testutil::TempDir att;
        const std::string file = MakeFile(att.Path(), inPlace, fText);
        const std::string secret = att / "secret.txt";
        WriteFile(secret, fSecret);
        const std::string link = att / "L";
        // The target is relative, so it is looked up in the link's own folder, whatever the
        // working folder of the test is.
        ASSERT_EQ(::symlink("a.txt", link.c_str()), 0);
        // The hook holds this round's locals by reference, so it is valid only within the round;
        // the next round sets its own before it converts.
        TestControl().SetFaultHook(AtCommit([&] {
            ::unlink(link.c_str());
            ASSERT_EQ(::symlink("secret.txt", link.c_str()), 0);
        }));
        const TConversionResult conversion = Convert(link, kUnicode);
        EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
        EXPECT_EQ(ReadFile(file), fNew) << "the file that was read is the one converted";
        EXPECT_EQ(ReadFile(secret), fSecret);
        // The name given to Convert is still a link, so the new content was not renamed over it.
        // The check needs a Stat that looks at the link itself and does not follow it.
        EXPECT_TRUE(S_ISLNK(Stat(link).st_mode));
    }
}

TEST_F(ReplaceRaces, ANameThatLeadsElsewhereAtTheCommitIsLeftAlone)
{
    // The file's own name becomes a link to the secret, or another file.
    for (const bool inPlace : {false, true}) {
        for (const bool toLink : {true, false}) {
            SCOPED_TRACE(std::string(inPlace ? "in place" : "rename") +
                         (toLink ? ", link" : ", file"));
            testutil::TempDir att;
            const std::string file = MakeFile(att.Path(), inPlace, fText);
            const std::string secret = att / "secret.txt";
            WriteFile(secret, fSecret);
            // The replacement is prepared under another name and renamed over a.txt, so the name
            // is never missing: the commit meets a name that exists but leads to something else.
            TestControl().SetFaultHook(AtCommit([&] {
                const std::string swap = att / "swap";
                if (toLink)
                    ASSERT_EQ(::symlink("secret.txt", swap.c_str()), 0);
                else
                    WriteFile(swap, "theirs\n");
                ASSERT_EQ(::rename(swap.c_str(), file.c_str()), 0);
            }));
            const TConversionResult conversion = Convert(file, kUnicode);
            const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
            EXPECT_EQ(conversion.Reason, "changed while converting");
            // Value1 counts what was read and Value2 what was written. The refusal comes after the
            // whole file was read, so the first is the full size and the second is zero.
            EXPECT_EQ(sizes.Value1, static_cast<int64_t>(fText.size()));
            EXPECT_EQ(sizes.Value2, 0);
            EXPECT_EQ(ReadFile(secret), fSecret);
            // ReadFile follows the link, so in the link case a.txt shows the secret's text: the
            // swapped link is still there, and nothing was written through it.
            EXPECT_EQ(ReadFile(file), toLink ? fSecret : "theirs\n");
            if (inPlace) {
                // The second name still leads to the inode that was read. Its old text shows that
                // the name was checked before the first block was overwritten, not after.
                EXPECT_EQ(ReadFile(att / "a-link.txt"), fText);
            }
            TestControl().SetFaultHook({});
            // Finished counts interrupted rewrites that a later run completes. Zero means that the
            // refused commit left no journal behind that would write the new text after all.
            EXPECT_EQ(NextRun(att.Path()).Finished, 0);
            // a.txt and secret.txt make two, a-link.txt the third when in place. The name swap is
            // gone, since it was renamed over a.txt.
            EXPECT_EQ(att.Names().size(), inPlace ? 3u : 2u) << "no debris";
        }
    }
}

TEST_F(ReplaceRaces, AFolderSwappedForALinkElsewhereIsNotFollowed)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "rename");
        testutil::TempDir root;
        const std::string folder = root / "d";
        const std::string elsewhere = root / "elsewhere";
        ::mkdir(folder.c_str(), 0755);
        ::mkdir(elsewhere.c_str(), 0755);
        MakeFile(folder, inPlace, fText);
        WriteFile(elsewhere + "/a.txt", fSecret);
        // After this, the path given to Convert leads to elsewhere/a.txt, while the file that was
        // read sits in d.old. A commit that looked the path up afresh would overwrite the secret.
        TestControl().SetFaultHook(AtCommit([&] {
            ASSERT_EQ(::rename(folder.c_str(), (root / "d.old").c_str()), 0);
            ASSERT_EQ(::symlink("elsewhere", folder.c_str()), 0);
        }));
        const TConversionResult conversion = Convert(folder + "/a.txt", kUnicode);
        EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
        EXPECT_EQ(ReadFile(elsewhere + "/a.txt"), fSecret);
        EXPECT_EQ(ReadFile(root / "d.old/a.txt"), fNew) << "the file read, where it went";
    }
}

TEST_F(ReplaceRaces, AnotherProgramsSaveMeanwhileIsKept)
{
    struct Case {
        const char* name;
        bool inPlace;
        TStep when;
        bool overTheFile; // written into the file rather than renamed over it
    };
    // The second case strikes at a later step than the first, when the exclusive lock has been
    // asked for already. A lock on a file does not stop a rename over its name, so a check made
    // only at the lock would miss this save.
    const Case cases[] = {
        {"rename, saved before the commit", false, TStep::LockExclusive, false},
        {"rename, saved just before the swap", false, TStep::Exchange, false},
        {"rename, written into the file", false, TStep::LockExclusive, true},
        {"in place, saved before the commit", true, TStep::LockExclusive, false},
        {"in place, written into the file", true, TStep::LockExclusive, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testutil::TempDir folder;
        const std::string file = MakeFile(folder.Path(), c.inPlace, fText);
        TestControl().SetFaultHook(AtCommit(
            [&] {
                if (c.overTheFile) {
                    WriteFile(file, "theirs\n"); // same inode, new content
                } else {
                    // Here the name gets a new inode and the one that was read loses it, so the
                    // change shows in what the name leads to. In the branch above, only the file's
                    // content or times can tell.
                    WriteFile(folder / "theirs.tmp", "theirs\n");
                    ASSERT_EQ(::rename((folder / "theirs.tmp").c_str(), file.c_str()), 0);
                }
            },
            c.when));
        const TConversionResult conversion = Convert(file, kUnicode);
        TestControl().SetFaultHook({});
        EXPECT_EQ(conversion.Reason, "changed while converting");
        EXPECT_EQ(ReadFile(file), "theirs\n");
        NextRun(folder.Path());
        // What remains is a.txt, and a-link.txt when in place: neither a temporary file nor a
        // journal is left beside them.
        EXPECT_EQ(folder.Names().size(), c.inPlace ? 2u : 1u) << "no debris";
        EXPECT_TRUE(StateNames().empty());
    }
}

// A pipe between two processes: one tells, the other waits to be told.
struct TSignalPipe {
    // To be made before the fork, so that both processes inherit the same two ends. A byte told
    // before the other side waits stays in the pipe, so the order of Tell and Wait does not
    // matter.
    TSignalPipe() { EXPECT_EQ(::pipe(fds), 0); }
    ~TSignalPipe()
    {
        ::close(fds[0]);
        ::close(fds[1]);
    }
    void Tell() { EXPECT_EQ(::write(fds[1], "x", 1), 1); }
    void Wait()
    {
        char c;
        EXPECT_EQ(::read(fds[0], &c, 1), 1);
    }
    int fds[2];
};

TEST_F(ReplaceRaces, TwoRunsThroughTwoNamesOneWaitsThenConvertsTheOthersOutput)
{
    // The first run holds the file from before it reads it until it has
    // overwritten it; the second, started then, waits, and reads what the
    // first wrote.
    const std::string file = MakeFile(fDir.Path(), true, fText);
    const std::string other = fDir / "a-link.txt";
    TSignalPipe started;
    // The child leaves by _exit, so it neither runs on into the rest of the test nor runs the
    // destructors of objects that the parent still uses, such as the temporary folder.
    const pid_t first = ::fork();
    if (first == 0) {
        // Overwrite comes after the read and with the file locked, so the parent starts its own
        // conversion while the child surely holds the file. The sleep keeps it held long enough
        // for the parent to run into the lock.
        TestControl().SetFaultHook(AtCommit(
            [&] {
                started.Tell();
                ::usleep(300 * 1000);
            },
            TStep::Overwrite));
        Convert(file, kUnicode);
        ::_exit(0);
    }
    started.Wait();
    const TConversionResult conversion = Convert(other, kUTF8);
    int status = 0;
    ::waitpid(first, &status, 0);
    EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
    // The expected text is converted twice, first to kUnicode and then to kUTF8, as the second run
    // read the first one's output. Comparing inside EXPECT_TRUE keeps a failure from printing both
    // texts.
    EXPECT_TRUE(ReadFile(file) == Converted(fNew, kUTF8));
}

// By rename, two runs may both read the file (each under a shared lock);
// in place, the second waits before it reads (the test above).
TEST_F(ReplaceRaces, TwoRunsThatBothReadTheFileOneWinsTheOtherRefuses)
{
    const std::string file = MakeFile(fDir.Path(), false, fText);
    const std::string other = fDir / "a-link.txt";
    ASSERT_EQ(::symlink("a.txt", other.c_str()), 0);
    TSignalPipe firstRead;
    TSignalPipe secondRead;
    TSignalPipe result;
    const pid_t first = ::fork();
    if (first == 0) {
        // The child stops at its commit with the file read, and goes on only when the parent has
        // reached its own commit. So both have read the old text before either replaces it.
        TestControl().SetFaultHook(AtCommit([&] {
            firstRead.Tell();
            secondRead.Wait();
        }));
        // The outcome travels as the exit code: 0 converted, 1 refused because the file changed, 2
        // another failure.
        const TConversionResult conversion = Convert(file, kUnicode);
        ::_exit(conversion.Failure.empty()                        ? 0
                : conversion.Reason == "changed while converting" ? 1
                                                                  : 2);
    }
    firstRead.Wait();
    TestControl().SetFaultHook(AtCommit([&] { secondRead.Tell(); }));
    const TConversionResult conversion = Convert(other, kUTF8);
    int status = 0;
    ::waitpid(first, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const int firstOutcome = WEXITSTATUS(status);
    const bool secondWon = conversion.Failure.empty();
    ASSERT_NE(firstOutcome, 2);
    // The two must differ: 0 with a refused second run gives true and false, 1 with a winning
    // second run gives false and true. Both winning or both losing makes them equal. Code 2 is
    // ruled out above, or it would pass for a plain loss.
    EXPECT_NE(firstOutcome == 0, secondWon) << "exactly one of them converts";
    if (!secondWon) {
        EXPECT_EQ(conversion.Reason, "changed while converting");
    }
    // Each run has its own target, so the content tells whose output stands: kUTF8 from the
    // parent, kUnicode from the child.
    EXPECT_EQ(ReadFile(file), secondWon ? Converted(fText, kUTF8) : fNew);
}

TEST_F(ReplaceRaces, ALockHeldByAnotherProgramIsWaitedForNotForEver)
{
    TestControl().SetLockWaitLimit(std::chrono::milliseconds(300));
    for (const int held : {LOCK_EX, LOCK_SH}) {
        for (const bool inPlace : {false, true}) {
            SCOPED_TRACE(std::string(held == LOCK_EX ? "exclusive" : "shared") +
                         (inPlace ? ", in place" : ", rename"));
            testutil::TempDir folder;
            const std::string file = MakeFile(folder.Path(), inPlace, fText);
            // flock locks belong to the open file, not to the process, so a second open of the
            // same path conflicts with Convert just as another program's would.
            TUniqueFd other(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
            ASSERT_EQ(::flock(other.Get(), held), 0);
            const auto start = std::chrono::steady_clock::now();
            const TConversionResult conversion = Convert(file, kUnicode);
            const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
            // Both bounds are the same 300 ms: a refusal that came sooner would mean the lock was
            // not waited for. Only the lower bound is checked, as a busy machine may take longer.
            EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
            EXPECT_EQ(conversion.Reason, "locked by another program");
            // Shared: it may be read, not replaced; not even read where it
            // would be rewritten in place, which locks it exclusively first.
            EXPECT_EQ(sizes.Value1,
                      held == LOCK_SH && !inPlace ? static_cast<int64_t>(fText.size()) : 0);
            EXPECT_EQ(sizes.Value2, 0);
            EXPECT_EQ(ReadFile(file), fText);
            // Closing the descriptor lets go of the lock, so the next run can clean up without
            // meeting it.
            other.Reset();
            NextRun(folder.Path());
            EXPECT_EQ(folder.Names().size(), inPlace ? 2u : 1u);
        }
    }
}

// Another program's lock or write between the read and the commit is an
// outcome the writer tells as a value, the file left as that program left
// it; not a throw.
TEST_F(ReplaceRaces, TheCommitTellsALockOrAChangeAsAValue)
{
    TestControl().SetLockWaitLimit(std::chrono::milliseconds(50));
    for (const bool inPlace : {false, true}) {
        // Rewritten in place, the file is locked exclusively from the start.
        for (const bool locked :
             inPlace ? std::vector<bool>{false} : std::vector<bool>{false, true}) {
            SCOPED_TRACE(std::string(locked ? "locked" : "changed") +
                         (inPlace ? ", in place" : ", rename"));
            testutil::TempDir folder;
            const std::string file = MakeFile(folder.Path(), inPlace, fText);
            {
                // The block ends the writer, the reader and the other descriptor before the file
                // and the folder are looked at, so what the destructors clean up is gone by then.
                auto opened = TOpenedFile::Open(file, TOpenFor::Replacing);
                ASSERT_TRUE(opened);
                TFileReader reader(std::move(*opened));
                std::string all(fText.size(), '\0');
                ASSERT_EQ(reader.Read(all.data(), all.size()), fText.size());
                auto made = TSafeFileWriter::Open(reader.File());
                ASSERT_TRUE(made);
                // The first star opens the expected value, the second the unique_ptr in it; made
                // keeps owning the writer.
                TSafeFileWriter& writer = **made;
                writer.Write(fNew);
                // With O_APPEND the six bytes land behind the old text, whatever this descriptor's
                // own position, which gives the fText + "theirs" expected below. flock is
                // advisory, so the write succeeds even while the file is locked for a rewrite in
                // place.
                TUniqueFd other(::open(file.c_str(), O_RDWR | O_APPEND | O_CLOEXEC));
                if (locked) {
                    // A shared lock can stand beside the reader's shared one, but not beside the
                    // exclusive one the commit needs.
                    ASSERT_EQ(::flock(other.Get(), LOCK_SH), 0);
                } else {
                    ASSERT_EQ(::write(other.Get(), "theirs", 6), 6);
                }
                std::optional<TFailure> refused;
                // An empty result means committed. A refusal comes back as a TFailure, so a caller
                // that drops the result would take a refused commit for a done one.
                ASSERT_NO_THROW(refused = writer.Commit());
                ASSERT_TRUE(refused.has_value());
                EXPECT_EQ(refused->ShortReason(),
                          locked ? "locked by another program" : "changed while converting");
            }
            EXPECT_EQ(ReadFile(file), locked ? fText : fText + "theirs");
            NextRun(folder.Path());
            EXPECT_EQ(folder.Names().size(), inPlace ? 2u : 1u) << "no debris";
        }
    }
}

// Before anything is written: a file another program holds locked, or one
// no one may write, is told as a value; the read-only one may still be read
// through, the locked one is let be at once.
TEST_F(ReplaceRaces, TheWriterTellsWhyItCannotBeHadAsAValue)
{
    TestControl().SetLockWaitLimit(std::chrono::milliseconds(50));
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "read-only");
        testutil::TempDir folder;
        const std::string file = MakeFile(folder.Path(), false, fText);
        if (!locked) {
            ASSERT_EQ(::chmod(file.c_str(), 0444), 0);
        }
        auto opened = TOpenedFile::Open(file, TOpenFor::Replacing);
        ASSERT_TRUE(opened);
        TUniqueFd other(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
        if (locked) {
            // Taken after the file was opened for replacing and without LOCK_NB, so it would hang
            // here if opening a file with one name already kept a lock on it.
            ASSERT_EQ(::flock(other.Get(), LOCK_EX), 0);
        }
        // The optional lets the result be made inside ASSERT_NO_THROW and still be used after it.
        std::optional<TExpected<std::unique_ptr<TSafeFileWriter>, TSafeFileWriter::TRefusal>> tried;
        ASSERT_NO_THROW(tried.emplace(TSafeFileWriter::Open(**opened)));
        auto& made = *tried;
        ASSERT_FALSE(made);
        EXPECT_EQ(made.Failure().Failure.ShortReason(),
                  locked ? "locked by another program" : "read-only file");
        // MayRead tells a caller whether reading without replacing still makes sense: true for the
        // read-only file, false for the locked one.
        EXPECT_EQ(made.Failure().MayRead, !locked);
        EXPECT_EQ(ReadFile(file), fText);
    }
}

} // namespace
