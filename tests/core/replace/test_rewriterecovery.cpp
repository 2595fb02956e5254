// Finishing an interrupted rewrite in place: only where the journal's file,
// found by its inode, provably holds an interrupted copy, block by block;
// never dropping a journal whose file is not proven wholly new.
#include "replacetest.h"
#include "replace/journal.h"
#include "replace/rewriterecord.h"

#include <sys/file.h>

#include <cerrno>

using namespace replacetest;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

// The cases' lambdas take a plain RewriteRecovery&, through which a test's derived class cannot
// reach protected members; so the helpers, and fDir with them, are public. A test calls Interrupt
// first, which sets the texts and the journal's path, then damages the file, then lets Said or
// Forget run the recovery and fill fCounts.
class RewriteRecovery : public ReplaceTest {
public: // for the cases' own steps
    using ReplaceTest::fDir;
    // A rewrite of a.txt (two names) into aTarget, killed at its first
    // overwrite: the record is there, the file still old.
    void Interrupt(const std::string& aOld, int aTarget)
    {
        fOld = aOld;
        fNew = Converted(aOld, aTarget);
        // The link from an earlier round is removed below before it is made anew, since link fails
        // on a name that exists. This lets one test call Interrupt once for each case.
        WriteFile(fPath, fOld);
        ::unlink(fLink.c_str());
        ASSERT_EQ(::link(fPath.c_str(), fLink.c_str()), 0);
        // A child ended by a signal is told as 128 plus the signal's number. SIGKILL cannot be
        // caught, so no destructor or handler tidies up, and the journal stays as it would after a
        // real kill.
        ASSERT_EQ(InChild(KillAt(TStep::Overwrite), [&] { Convert(fPath, aTarget); }),
                  128 + SIGKILL);
        ASSERT_EQ(ReadFile(fPath), fOld);
        // The journal is named after the file's inode, so the path is worked out afresh each time:
        // a file made anew in a later round may have another number.
        fJournal = fDir / JournalName(Stat(fPath).st_ino);
        ASSERT_EQ(::access(fJournal.c_str(), F_OK), 0) << "the journal is beside the file";
        // Exactly one entry also requires that the round before left none behind, which
        // ExpectNoJournal checks at its end.
        ASSERT_EQ(StateNames().size(), 1u) << "and the index points at it";
    }
    // Writes aBytes into the file at aOffset, as an interrupted copy or
    // another program would.
    void WriteAt(off_t aOffset, const std::string& aBytes)
    {
        // Opened without O_TRUNC, so the bytes around the piece stay. Writing beyond the end grows
        // the file, and a gap in between reads as zeros.
        TUniqueFd fd(::open(fPath.c_str(), O_WRONLY | O_CLOEXEC));
        ASSERT_EQ(::pwrite(fd.Get(), aBytes.data(), aBytes.size(), aOffset),
                  static_cast<ssize_t>(aBytes.size()));
    }
    std::string Said()
    {
        std::string said;
        // The counts are those of the latest run only, so they are to be checked before the next
        // call of Said or Forget.
        fCounts = NextRun(fDir.Path(), &said);
        return said;
    }
    // What the start of a run says, with the user's word to forget.
    std::string Forget()
    {
        std::ostringstream said;
        fCounts = RecoverInterruptedRewrites(said, TEncoding::Ansi(), true);
        return said.str();
    }
    // Nothing of the rewrite left: no journal, no index entry.
    void ExpectNoJournal()
    {
        EXPECT_EQ(::access(fJournal.c_str(), F_OK), -1);
        EXPECT_TRUE(StateNames().empty());
    }

    std::string fPath = fDir / "a.txt";
    std::string fLink = fDir / "b.txt";
    std::string fOld;
    std::string fNew;
    std::string fJournal;
    TRecoveryCounts fCounts;
};

TEST_F(RewriteRecovery, AnyMixOfOldAndNewBlocksIsFinished)
{
    // What a kill leaves (new blocks, then old) and what a power loss may
    // leave (any blocks new), growing and shrinking.
    const std::string utf8 = Text(3000);
    const std::string utf16 = Converted(utf8, kUnicode);
    struct Case {
        const char* name;
        // Given the fixture when it runs, not when the table is built: fNew, fOld and the paths
        // hold this case's values only after Interrupt.
        std::function<void(RewriteRecovery&)> damage;
        const std::string* old;
        int target;
    };
    const Case cases[] = {
        {"nothing written yet", [](RewriteRecovery&) {}, &utf8, kUnicode},
        {"the first blocks new",
         [](RewriteRecovery& t) { t.WriteAt(0, t.fNew.substr(0, 3 * kRewriteBlock)); }, &utf8,
         kUnicode},
        {"a block in the middle new",
         [](RewriteRecovery& t) {
             t.WriteAt(5 * kRewriteBlock, t.fNew.substr(5 * kRewriteBlock, kRewriteBlock));
         },
         &utf8, kUnicode},
        {"grown, with room reserved but not written",
         [](RewriteRecovery& t) {
             // Whole blocks of the old length become new, then zeros fill up to two blocks past
             // that. Were a block 4096 bytes and the old text 10000, bytes 0 to 8191 would be new,
             // 8192 to 9999 old, and zeros would run from 10000 to 16383. So one block is old text
             // ending in zeros, and the next is zeros alone.
             t.WriteAt(0, t.fNew.substr(0, t.fOld.size() / kRewriteBlock * kRewriteBlock));
             const size_t end = (t.fOld.size() / kRewriteBlock + 2) * kRewriteBlock;
             t.WriteAt(static_cast<off_t>(t.fOld.size()), std::string(end - t.fOld.size(), '\0'));
         },
         &utf8, kUnicode},
        {"shrunk, all new but not yet cut", [](RewriteRecovery& t) { t.WriteAt(0, t.fNew); },
         &utf16, kUTF8},
        {"shrunk and cut, complete",
         [](RewriteRecovery& t) {
             // The new text is the shorter one, so without the cut that follows here, the tail of
             // the old text would stay behind it, as in the case before.
             t.WriteAt(0, t.fNew);
             ASSERT_EQ(::truncate(t.fPath.c_str(), static_cast<off_t>(t.fNew.size())), 0);
         },
         &utf16, kUTF8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interrupt(*c.old, c.target);
        c.damage(*this);
        // Also said where the file was already complete: the journal was still there, and the run
        // that proves the file wholly new is the one that drops it.
        EXPECT_EQ(Said(), "trovane: " + fPath + ": interrupted rewrite finished\n");
        EXPECT_EQ(fCounts.Finished, 1);
        EXPECT_EQ(ReadFile(fPath), fNew);
        // Read through the second name as well: had the file been finished by a rename, b.txt
        // would still show the old or mixed content.
        EXPECT_EQ(ReadFile(fLink), fNew);
        ExpectNoJournal();
    }
}

TEST_F(RewriteRecovery, AFileThatChangedSinceIsNeverWrittenOverNorItsJournalDropped)
{
    const std::string utf8 = Text(3000);
    const std::string changed = "changed since an interrupted rewrite; left as it is, and the "
                                "rewrite's contents are kept in ";
    const std::string lost = "an interrupted rewrite is pending, but its file cannot be found "
                             "(moved to another folder, or removed); its contents are kept in ";
    struct Case {
        const char* name;
        std::function<void(RewriteRecovery&)> change;
        // A reference to one of the two strings above, which outlive the table.
        const std::string& said;
    };
    // The first two leave a block that is neither the old nor the new one, the third a length that
    // neither text nor a half-done copy has, the last no file at all. In each, finishing would
    // destroy or invent something.
    const Case cases[] = {
        {"one byte of the old content changed", [](RewriteRecovery& t) { t.WriteAt(9000, "#"); },
         changed},
        {"new blocks, then a foreign one",
         [](RewriteRecovery& t) {
             // The first block alone would pass as an interrupted copy. The foreign bytes at the
             // start of the second must still stop the whole rewrite, not just that block.
             t.WriteAt(0, t.fNew.substr(0, kRewriteBlock));
             t.WriteAt(kRewriteBlock, "other program");
         },
         changed},
        {"grown past both sizes",
         [](RewriteRecovery& t) { t.WriteAt(static_cast<off_t>(t.fNew.size()), "tail"); }, changed},
        {"both names removed",
         [](RewriteRecovery& t) {
             ::unlink(t.fPath.c_str());
             ::unlink(t.fLink.c_str());
         },
         lost},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Interrupt(utf8, kUnicode);
        c.change(*this);
        const bool exists = ::access(fPath.c_str(), F_OK) == 0;
        // Kept as it is after the change and before the first run, to compare with after the two
        // runs and again after forgetting.
        const std::string before = exists ? ReadFile(fPath) : "";
        // Said on every run, and kept, until the user says otherwise.
        for (int run = 0; run < 2; ++run) {
            EXPECT_EQ(Said(), "trovane: " + fPath + ": " + c.said + fJournal +
                                  "; trovane --forget-interrupted removes it\n");
            EXPECT_EQ(fCounts.Kept, 1);
            EXPECT_EQ(::access(fJournal.c_str(), F_OK), 0) << "the only copy is never dropped";
        }
        if (exists) {
            EXPECT_EQ(ReadFile(fPath), before);
        }
        EXPECT_NE(Forget().find(": interrupted rewrite forgotten: "), std::string::npos);
        EXPECT_EQ(fCounts.Forgotten, 1);
        ExpectNoJournal();
        // Forgetting drops the journal and its index entry, but does not touch the file: it stays
        // as the other program left it.
        if (exists) {
            EXPECT_EQ(ReadFile(fPath), before);
        }
        ::unlink(fLink.c_str());
    }
}

// The file is found by its inode in the journal's folder, whatever its
// name now, whatever number its disk has.
TEST_F(RewriteRecovery, TheFileIsFoundByItsInodeWhateverItsNameOrDevice)
{
    const std::string utf8 = Text(3000);
    struct Case {
        const char* name;
        std::function<void(RewriteRecovery&)> change;
        std::string finished; // the name it is finished under
    };
    const Case cases[] = {
        {"renamed in its folder, its other name removed",
         [](RewriteRecovery& t) {
             // The inode stays the same under the new name, and the journal is named after the
             // inode, so the two still belong together.
             ASSERT_EQ(::rename(t.fPath.c_str(), (t.fDir / "renamed.txt").c_str()), 0);
             ::unlink(t.fLink.c_str());
         },
         fDir / "renamed.txt"},
        {"one of its links removed", [](RewriteRecovery& t) { ::unlink(t.fPath.c_str()); }, fLink},
        {"its disk plugged in again under another device number",
         [](RewriteRecovery& t) {
             // The record says the device it was on then.
             TUniqueFd journal(::open(t.fJournal.c_str(), O_RDWR | O_CLOEXEC));
             TRewriteRecord record;
             ASSERT_TRUE(ReadRecord(journal.Get(), record));
             // Another number than the real one is all that matters; the inode is left as it is.
             record.Device += 7;
             const std::string bytes = record.Serialize();
             // The record is the last thing in the journal, from RecordOffset to the end. Cutting
             // there first leaves no bytes of the old record behind the new one, while the
             // contents before it stay untouched.
             ASSERT_EQ(::ftruncate(journal.Get(), static_cast<off_t>(record.RecordOffset())), 0);
             ASSERT_EQ(::pwrite(journal.Get(), bytes.data(), bytes.size(),
                                static_cast<off_t>(record.RecordOffset())),
                       static_cast<ssize_t>(bytes.size()));
         },
         fPath},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ::unlink((fDir / "renamed.txt").c_str());
        Interrupt(utf8, kUnicode);
        c.change(*this);
        // The message names the path the file was found under, not the one written down when the
        // rewrite began.
        EXPECT_EQ(Said(), "trovane: " + c.finished + ": interrupted rewrite finished\n");
        EXPECT_EQ(ReadFile(c.finished), fNew);
        ExpectNoJournal();
    }
}

TEST_F(RewriteRecovery, ARewriteStillGoingOnIsLeftAlone)
{
    // A run stopped in the middle of its copy, alive, holding its record.
    const std::string utf8 = Text(3000);
    // Set by hand, since Interrupt, which would do it, kills its run, and this one must stay
    // alive.
    fNew = Converted(utf8, kUnicode);
    WriteFile(fPath, utf8);
    ASSERT_EQ(::link(fPath.c_str(), fLink.c_str()), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    // Empties the stdio buffers before the fork, or the child would get a copy of pending output
    // and might print it a second time.
    std::fflush(nullptr);
    const pid_t running = ::fork();
    if (running == 0) {
        TestControl().SetFaultHook([&](TStep aStep) {
            if (aStep == TStep::Overwrite) {
                (void)!::write(ready[1], "x", 1);
                ::pause();
            }
            return 0;
        });
        Convert(fPath, kUnicode);
        ::_exit(0);
    }
    char c;
    // Blocks until the child is at its first overwrite, with its journal written and its locks
    // held. Without it, the run below might come before there is anything to find.
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    EXPECT_EQ(Said(), "");
    // A rewrite in progress counts as none of the three, not even as kept, so a user is not told
    // of something that needs no attention.
    EXPECT_EQ(fCounts.Finished + fCounts.Forgotten + fCounts.Kept, 0);
    EXPECT_EQ(StateNames().size(), 1u);

    ::kill(running, SIGKILL);
    // Waiting until the child is gone makes sure that its locks are freed before the next run;
    // only then does the same journal count as interrupted.
    int status = 0;
    ::waitpid(running, &status, 0);
    EXPECT_EQ(Said(), "trovane: " + fPath + ": interrupted rewrite finished\n");
    EXPECT_EQ(ReadFile(fPath), fNew);
    ::close(ready[0]);
    ::close(ready[1]);
}

TEST_F(RewriteRecovery, AFileLockedByAnotherProgramIsLeftAtOnceForALaterRun)
{
    Interrupt(Text(3000), kUnicode);
    // Waited for, this would hold the run for a minute.
    TestControl().SetLockWaitLimit(std::chrono::seconds(60));
    TUniqueFd other(::open(fPath.c_str(), O_RDONLY | O_CLOEXEC));
    // A shared lock is enough to stand in the way, since finishing writes into the file and needs
    // it exclusively.
    ASSERT_EQ(::flock(other.Get(), LOCK_SH), 0);
    EXPECT_EQ(Said(),
              "trovane: " + fPath +
                  ": cannot finish an interrupted rewrite yet: locked by another program\n");
    EXPECT_EQ(fCounts.Kept, 1);
    EXPECT_EQ(ReadFile(fPath), fOld);
    // The first try changed neither the file nor the journal, so once the lock is gone the next
    // run finishes it as if for the first time.
    other.Reset();
    EXPECT_EQ(Said(), "trovane: " + fPath + ": interrupted rewrite finished\n");
    EXPECT_EQ(ReadFile(fPath), fNew);
}

TEST_F(RewriteRecovery, ADamagedJournalIsKeptAndNothingWritten)
{
    Interrupt(Text(3000), kUnicode);
    std::string bytes = ReadFile(fJournal);
    // One flipped bit keeps the journal's length, so only a check of the record's content can find
    // the damage.
    bytes[bytes.size() - 40] ^= 1; // inside the record, before the trailer
    WriteFile(fJournal, bytes);
    // The message names the journal instead of a.txt, unlike the others, as the file's path would
    // have to come from the damaged record.
    EXPECT_EQ(Said(), "trovane: " + fJournal +
                          ": damaged journal of an interrupted rewrite kept; trovane "
                          "--forget-interrupted removes it\n");
    EXPECT_EQ(ReadFile(fPath), fOld);
    EXPECT_EQ(::access(fJournal.c_str(), F_OK), 0);
    // Forgetting must work without a readable record too, or a damaged journal could not be got
    // rid of this way.
    Forget();
    ExpectNoJournal();
    EXPECT_EQ(ReadFile(fPath), fOld);
}

TEST(RewriteRecord, BlockHashesDoNotDependOnThePieces)
{
    std::string bytes;
    // Three full blocks and a short one: 3 * 4096 + 100 = 12388 bytes.
    for (int i = 0; i < 3 * 4096 + 100; ++i)
        bytes += static_cast<char>(i * 7);
    TBlockHasher whole;
    whole.Feed(bytes.data(), bytes.size());
    TBlockHasher pieces;
    // Pieces of 1000 do not line up with the blocks: the fifth, bytes 4000 to 4999, crosses the
    // boundary at 4096, so the hasher must carry a started block over from one Feed to the next.
    // The last piece has 388 bytes.
    for (size_t at = 0; at < bytes.size(); at += 1000)
        pieces.Feed(bytes.data() + at, std::min<size_t>(1000, bytes.size() - at));
    const std::vector<uint64_t> hashes = whole.Finish();
    EXPECT_EQ(hashes.size(), 4u);
    EXPECT_EQ(pieces.Finish(), hashes);
    // The short last block is hashed over its 100 bytes alone, not filled up to 4096. It is added
    // by Finish, since no later Feed completes it.
    EXPECT_EQ(hashes[3], BlockHash(bytes.data() + 3 * 4096, 100));
}

} // namespace
