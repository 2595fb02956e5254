// The way back: a run's files put back exactly as they were (content,
// mode, owner, ACL, attributes, links), only where they still hold what the
// run wrote; once; within the budget; and no fault while the old content is
// kept leaves undo data that points at other content.
#include "run/batchrun.h"
#include "fileacl.h"
#include "replacetest.h"
#include "replace/undo.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

using namespace replacetest;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

class Undo : public ReplaceTest {
protected:
    Undo()
    {
        fEnvironment.Ansi = TEncoding::GetEncoding(cpWindows1252);
        fEnvironment.ReportFolders = {fDir / "reports"};
    }
    ~Undo() override { TestControl().SetUndoBudget(0); }

    TBatchResult Run(const std::vector<std::string>& aNames, int aTarget = kUnicode)
    {
        std::vector<TFileEntry> entries;
        for (const std::string& name : aNames)
            entries.push_back({fDir / name, true});
        return RunBatch(entries, aTarget, fEnvironment);
    }
    // Undoes the last run; its outcome per file, by name.
    std::map<std::string, TUndoneFile> UndoLast(bool aCheckOnly = false)
    {
        std::map<std::string, TUndoneFile> files;
        const std::optional<TUndoableRun> run = LastUndoableRun();
        if (!run)
            return files;
        for (const TUndoneFile& file : UndoRun(*run, aCheckOnly).Files)
            files[file.Path.substr(file.Path.rfind('/') + 1)] = file;
        return files;
    }
    std::string UndoFolder() const { return StateFolder() + "/undo"; }

    TBatchEnvironment fEnvironment;
};

using TWhat = TUndoneFile::TWhat;

// Both ways of replacing, and what each keeps of a file.
TEST_F(Undo, PutsBackEveryFileExactlyAsItWas)
{
    const std::string text = Text();
    WriteFile(fDir / "renamed.txt", text);
    WriteFile(fDir / "linked.txt", text);
    ASSERT_EQ(::link((fDir / "linked.txt").c_str(), (fDir / "link.txt").c_str()), 0);
    for (const char* name : {"renamed.txt", "linked.txt"}) {
        const std::string path = fDir / name;
        ::chmod(path.c_str(), 0640);
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        testutil::SetAcl(path, "u::rw-,u:65534:r--,g::r--,m::r--,o::---");
        ::setxattr(path.c_str(), "user.origin", "kept", 4, 0);
    }
    const ino_t linked = Stat(fDir / "linked.txt").st_ino;
    const std::string aclBefore = testutil::AclText(fDir / "renamed.txt");
    const TBatchResult result = Run({"renamed.txt", "linked.txt"});
    ASSERT_TRUE(result.Files[0].Conversion.NotKept.empty()) << result.Files[0].Conversion.NotKept;
    ASSERT_NE(ReadFile(fDir / "renamed.txt"), text);
    ASSERT_TRUE(UndoableRun(result.UndoRunId)) << "the run tells its way back";

    const auto undone = UndoLast();
    ASSERT_EQ(undone.size(), 2u);
    for (const char* name : {"renamed.txt", "linked.txt"}) {
        SCOPED_TRACE(name);
        const std::string path = fDir / name;
        EXPECT_EQ(undone.at(name).What, TWhat::Restored) << undone.at(name).Why;
        EXPECT_TRUE(ReadFile(path) == text);
        const struct stat status = Stat(path);
        EXPECT_EQ(status.st_mode & 07777, 0640u);
        EXPECT_EQ(status.st_uid, 65534u);
        EXPECT_EQ(status.st_gid, 65534u);
        EXPECT_EQ(testutil::AclText(path), aclBefore);
        char value[16] = {};
        EXPECT_EQ(::getxattr(path.c_str(), "user.origin", value, sizeof value), 4);
        EXPECT_STREQ(value, "kept");
    }
    EXPECT_EQ(Stat(fDir / "linked.txt").st_ino, linked);
    EXPECT_EQ(Stat(fDir / "link.txt").st_ino, linked) << "its links kept";
    EXPECT_EQ((std::vector<std::string>{"link.txt", "linked.txt", "renamed.txt", "reports"}),
              fDir.Names())
        << "nothing left beside the files";
}

// Only a file that still holds what the run wrote is put back; the rest is
// named and left as it is. A run is undone once.
TEST_F(Undo, LeavesWhatChangedSinceAndIsDoneOnce)
{
    for (const char* name : {"kept.txt", "edited.txt", "removed.txt", "back.txt"})
        WriteFile(fDir / name, Text(100) + name);
    const std::string back = ReadFile(fDir / "back.txt");
    Run({"kept.txt", "edited.txt", "removed.txt", "back.txt"});
    WriteFile(fDir / "edited.txt", "edited since\n");
    ::unlink((fDir / "removed.txt").c_str());
    WriteFile(fDir / "back.txt", back); // put back by hand

    const auto check = UndoLast(true);
    EXPECT_EQ(check.at("kept.txt").What, TWhat::Restored);
    EXPECT_NE(ReadFile(fDir / "kept.txt"), Text(100) + "kept.txt") << "a check writes nothing";

    const auto undone = UndoLast();
    EXPECT_EQ(undone.at("kept.txt").What, TWhat::Restored);
    EXPECT_EQ(undone.at("edited.txt").What, TWhat::Changed);
    EXPECT_EQ(undone.at("edited.txt").Why, "changed since the run");
    EXPECT_EQ(undone.at("removed.txt").What, TWhat::Gone);
    EXPECT_EQ(undone.at("back.txt").What, TWhat::AsItWas);
    EXPECT_EQ(ReadFile(fDir / "kept.txt"), Text(100) + "kept.txt");
    EXPECT_EQ(ReadFile(fDir / "edited.txt"), "edited since\n");
    EXPECT_TRUE(UndoLast().empty()) << "undone once";
}

// The names a list holds lead to the run's files however they were given:
// the path, a relative name, a symbolic link to the file or to its folder,
// another hard link; a name of no file of the run leads nowhere.
TEST_F(Undo, ListedNamesFindTheirFilesOfTheRun)
{
    WriteFile(fDir / "a.txt", Text(100));
    WriteFile(fDir / "b.txt", Text(100));
    WriteFile(fDir / "other.txt", Text(100));
    ASSERT_EQ(::mkdir((fDir / "sub").c_str(), 0700), 0);
    WriteFile(fDir / "sub/c.txt", Text(100));
    const TBatchResult result = Run({"a.txt", "b.txt", "sub/c.txt"});
    const std::optional<TUndoableRun> run = UndoableRun(result.UndoRunId);
    ASSERT_TRUE(run);
    ASSERT_EQ(::symlink((fDir / "a.txt").c_str(), (fDir / "to-a").c_str()), 0);
    ASSERT_EQ(::symlink((fDir / "sub").c_str(), (fDir / "to-sub").c_str()), 0);
    ASSERT_EQ(::link((fDir / "b.txt").c_str(), (fDir / "b-link").c_str()), 0);
    struct Here {
        explicit Here(const std::string& aFolder) { EXPECT_EQ(::chdir(aFolder.c_str()), 0); }
        ~Here() { EXPECT_EQ(::chdir("/"), 0); }
    } here(fDir.Path());
    const std::vector<std::string> names = {fDir / "sub/c.txt",    "a.txt",  fDir / "to-a",
                                            fDir / "to-sub/c.txt", "b-link", "other.txt",
                                            "missing.txt"};
    const std::vector<long> entries = EntriesNamed(*run, names);
    ASSERT_EQ(entries.size(), names.size());
    const auto named = [&](size_t aName) {
        return entries[aName] < 0 ? std::string("none")
                                  : run->Entries[static_cast<size_t>(entries[aName])].Path;
    };
    EXPECT_EQ(named(0), fDir / "sub/c.txt");
    EXPECT_EQ(named(1), fDir / "a.txt");
    EXPECT_EQ(named(2), fDir / "a.txt");
    EXPECT_EQ(named(3), fDir / "sub/c.txt");
    EXPECT_EQ(named(4), fDir / "b.txt");
    EXPECT_EQ(named(5), "none");
    EXPECT_EQ(named(6), "none");
}

// A restore that fails leaves the file as it was and the run undoable, so
// that it can be tried again; what was put back stays put back.
TEST_F(Undo, AFailedRestoreCanBeTriedAgain)
{
    const std::string first = Text(100) + "first";
    const std::string second = Text(100) + "second";
    WriteFile(fDir / "first.txt", first);
    WriteFile(fDir / "second.txt", second);
    Run({"first.txt", "second.txt"});
    const std::string converted = ReadFile(fDir / "second.txt");
    int reads = 0;
    TestControl().SetFaultHook(
        [&](TStep aStep) { return aStep == TStep::UndoRead && ++reads == 2 ? EIO : 0; });
    const auto failed = UndoLast();
    TestControl().SetFaultHook({});
    EXPECT_EQ(failed.at("first.txt").What, TWhat::Restored);
    EXPECT_EQ(failed.at("second.txt").What, TWhat::Failed);
    EXPECT_TRUE(ReadFile(fDir / "second.txt") == converted);

    const auto again = UndoLast();
    EXPECT_EQ(again.at("first.txt").What, TWhat::AsItWas);
    EXPECT_EQ(again.at("second.txt").What, TWhat::Restored) << again.at("second.txt").Why;
    EXPECT_TRUE(ReadFile(fDir / "first.txt") == first);
    EXPECT_TRUE(ReadFile(fDir / "second.txt") == second);
    EXPECT_TRUE(UndoLast().empty());
}

// A file whose old content does not fit in the budget is converted without
// a way back, which is said; a run that converts nothing keeps nothing.
TEST_F(Undo, KeepsWithinTheBudgetAndNothingForNothing)
{
    TestControl().SetUndoBudget(64 * 1024);
    WriteFile(fDir / "small.txt", Text(100));
    WriteFile(fDir / "large.txt", Text(6000));
    const TBatchResult result = Run({"small.txt", "large.txt"});
    EXPECT_EQ(result.Files[0].Conversion.NotKept, "");
    EXPECT_EQ(result.Files[1].Conversion.NotKept.rfind("its old content does not fit in the space "
                                                       "kept for undoing runs",
                                                       0),
              0u)
        << result.Files[1].Conversion.NotKept;
    EXPECT_FALSE(result.Files[1].Conversion.Failed());
    const auto undone = UndoLast();
    EXPECT_EQ(undone.at("small.txt").What, TWhat::Restored);
    EXPECT_EQ(undone.at("large.txt").What, TWhat::NothingKept);

    // All refused: nothing kept, no run to undo.
    const long runs = std::filesystem::exists(UndoFolder())
                          ? std::distance(std::filesystem::directory_iterator(UndoFolder()),
                                          std::filesystem::directory_iterator())
                          : 0;
    WriteFile(fDir / "binary.bin", std::string("a\0b", 3));
    EXPECT_EQ(Run({"binary.bin", "missing.txt"}).UndoRunId, "");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(UndoFolder()),
                            std::filesystem::directory_iterator()),
              runs);
}

// A run killed between keeping a file and recording it leaves the file
// linked in its folder; letting that run go later changes the file's status
// time, which must not make the run that lets it go take the file for
// changed while converting.
TEST_F(Undo, LettingAnOldRunGoLeavesTheFilesOfTheNewOneAsRead)
{
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        WriteFile(fDir / name, Text(100) + name);
    // As many runs as are kept: the next lets the oldest go.
    for (int i = 0; i < 10; ++i) {
        WriteFile(fDir / "other.txt", Text(10));
        ASSERT_FALSE(Run({"other.txt"}).UndoRunId.empty());
    }
    std::vector<std::string> runs;
    for (const auto& entry : std::filesystem::directory_iterator(UndoFolder()))
        runs.push_back(entry.path().filename());
    std::sort(runs.begin(), runs.end());
    ASSERT_EQ(::link((fDir / "c.txt").c_str(), (UndoFolder() + "/" + runs[0] + "/orphan").c_str()),
              0);
    ::usleep(20000); // past the status clock's tick: the unlink shows
    const TBatchResult result = Run({"a.txt", "b.txt", "c.txt"});
    for (const TFileOutcome& file : result.Files)
        EXPECT_FALSE(file.Conversion.Failed()) << file.FileName << ": " << file.Conversion.Failure;
    EXPECT_FALSE(std::filesystem::exists(UndoFolder() + "/" + runs[0])) << "let go";
}

// The kept contents are the user's alone.
TEST_F(Undo, KeepsNothingOthersCanRead)
{
    WriteFile(fDir / "a.txt", Text(100));
    ::chmod((fDir / "a.txt").c_str(), 0644);
    Run({"a.txt"});
    const std::optional<TUndoableRun> run = LastUndoableRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(Stat(StateFolder()).st_mode & 0777, 0700u);
    EXPECT_EQ(Stat(UndoFolder()).st_mode & 0777, 0700u);
    EXPECT_EQ(Stat(run->Path).st_mode & 0777, 0700u);
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become nobody";
    const std::string kept = run->Path + "/" + run->Entries.front().Kept;
    EXPECT_EQ(
        testutil::RunInChild([&] { return ::open(kept.c_str(), O_RDONLY) < 0 ? 0 : 1; }, true), 0)
        << "another user reads no kept copy";
}

// A rewrite in place that a kill interrupted, finished by the next run, is
// undone as any other.
TEST_F(Undo, ARewriteFinishedByTheNextRunIsUndoneAsAnyOther)
{
    const std::string text = Text(3000);
    WriteFile(fDir / "a.txt", text);
    ASSERT_EQ(::link((fDir / "a.txt").c_str(), (fDir / "b.txt").c_str()), 0);
    ASSERT_EQ(InChild(KillAt(TStep::Overwrite), [&] { Run({"a.txt"}); }), 128 + SIGKILL);
    NextRun(fDir.Path());
    ASSERT_TRUE(ReadFile(fDir / "a.txt") == Converted(text, kUnicode));
    const auto undone = UndoLast();
    EXPECT_EQ(undone.at("a.txt").What, TWhat::Restored) << undone.at("a.txt").Why;
    EXPECT_TRUE(ReadFile(fDir / "b.txt") == text);
}

// Any step of keeping the old content failed or killed: the file is old or
// new, and the way back either puts exactly the old content back or says it
// cannot; never another content.
TEST_F(Undo, AFaultWhileKeepingNeverLeavesAWayBackToOtherContent)
{
    const std::string text = Text(300);
    for (const bool linked : {false, true}) {
        for (const TStep step : {TStep::UndoKeep, TStep::UndoRecord}) {
            for (const int fault : {ENOSPC, EIO, 0}) {
                SCOPED_TRACE(std::string(linked ? "in place, " : "rename, ") + StepName(step) +
                             ", " + (fault ? std::strerror(fault) : "killed"));
                WriteFile(fDir / "a.txt", text);
                ::unlink((fDir / "b.txt").c_str());
                if (linked) {
                    ASSERT_EQ(::link((fDir / "a.txt").c_str(), (fDir / "b.txt").c_str()), 0);
                }
                if (fault) {
                    TestControl().SetFaultHook(FailOnce(step, fault));
                    const TBatchResult result = Run({"a.txt"});
                    TestControl().SetFaultHook({});
                    EXPECT_FALSE(result.Files[0].Conversion.Failed())
                        << "the way back failing fails no conversion";
                } else {
                    InChild(KillAt(step), [&] { Run({"a.txt"}); });
                    NextRun(fDir.Path());
                }
                const std::string now = ReadFile(fDir / "a.txt");
                const std::string converted = Converted(text, kUnicode);
                ASSERT_TRUE(now == text || now == converted) << "torn";
                const auto undone = UndoLast();
                if (undone.count("a.txt")) {
                    const TUndoneFile& file = undone.at("a.txt");
                    EXPECT_TRUE(file.What == TWhat::Restored || file.What == TWhat::AsItWas ||
                                file.What == TWhat::NothingKept)
                        << file.Why;
                }
                EXPECT_TRUE(ReadFile(fDir / "a.txt") == text ||
                            ReadFile(fDir / "a.txt") == converted);
                if (undone.count("a.txt") && undone.at("a.txt").What == TWhat::Restored) {
                    EXPECT_TRUE(ReadFile(fDir / "a.txt") == text);
                }
            }
        }
    }
}

} // namespace
