// The files of a folder: name order, subfolders or not, name patterns,
// hidden and version-control folders skipped, links to folders never
// followed (so no loop), a folder that cannot be read told and passed by.
#include "sys/folderwalk.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using namespace trovane;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

class FolderWalk : public testing::Test {
protected:
    FolderWalk()
    {
        for (const char* folder : {"sub", "sub/deeper", ".hidden", ".git", "empty"})
            ::mkdir((fDir / folder).c_str(), 0755);
        for (const char* file : {"b.srt", "a.txt", "sub/c.txt", "sub/deeper/d.srt", ".hidden/e.txt",
                                 ".git/config", ".profile"})
            WriteFile(fDir / file, "x");
        EXPECT_EQ(::symlink("sub", (fDir / "link-to-sub").c_str()), 0);
        EXPECT_EQ(::symlink(".", (fDir / "sub/loop").c_str()), 0);
        EXPECT_EQ(::symlink("a.txt", (fDir / "link-to-a").c_str()), 0);
        EXPECT_EQ(::symlink("nowhere", (fDir / "dangling").c_str()), 0);
        EXPECT_EQ(::mkfifo((fDir / "pipe").c_str(), 0600), 0);
    }

    // What the walk found, as names below the folder; and what it told.
    std::vector<std::string> Walk(const TWalkOptions& aOptions,
                                  std::vector<TWalkProblem>* aProblems = nullptr,
                                  size_t aStopAfter = SIZE_MAX)
    {
        std::vector<std::string> found;
        WalkFolder(
            fDir.Path(), aOptions,
            [&](const std::string& aPath) {
                found.push_back(aPath.substr(fDir.Path().size() + 1));
                return found.size() < aStopAfter;
            },
            [&](const TWalkProblem& aProblem) {
                if (aProblems)
                    aProblems->push_back(aProblem);
            });
        return found;
    }

    TempDir fDir;
};

TEST_F(FolderWalk, FindsTheFilesAsAsked)
{
    struct Case {
        const char* name;
        TWalkOptions options;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"everything",
         {},
         {".profile", "a.txt", "b.srt", "link-to-a", "sub/c.txt", "sub/deeper/d.srt"}},
        {"this folder alone", {false, {}}, {".profile", "a.txt", "b.srt", "link-to-a"}},
        {"one pattern", {true, {"*.srt"}}, {"b.srt", "sub/deeper/d.srt"}},
        {"two patterns", {true, {"*.srt", "c.*"}}, {"b.srt", "sub/c.txt", "sub/deeper/d.srt"}},
        {"no match", {true, {"*.csv"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Walk(c.options), c.found);
    }
}

TEST_F(FolderWalk, StopsWhenAsked)
{
    EXPECT_EQ(Walk({}, nullptr, 2), (std::vector<std::string>{".profile", "a.txt"}));
}

// A subfolder that cannot be read is told and the rest is walked; a folder
// named that cannot be read at all is refused. As "nobody", so that the
// permission bites under root too.
TEST_F(FolderWalk, TellsWhatItCannotRead)
{
    ::mkdir((fDir / "sub/closed").c_str(), 0755);
    WriteFile(fDir / "sub/closed/secret.txt", "x");
    ::chmod((fDir / "sub/closed").c_str(), 0);
    ::chmod(fDir.Path().c_str(), 0755);
    const int status = testutil::RunInChild(
        [&] {
            std::vector<TWalkProblem> problems;
            const std::vector<std::string> found = Walk({}, &problems);
            if (found.size() != 6 || problems.size() != 1 ||
                problems[0].Folder != fDir / "sub/closed" ||
                problems[0].Reason != "permission denied")
                return 1;
            problems.clear();
            const bool walked = WalkFolder(
                fDir / "sub/closed", {}, [](const std::string&) { return true; },
                [&](const TWalkProblem& aProblem) { problems.push_back(aProblem); });
            return !walked && problems.size() == 1 ? 0 : 2;
        },
        true);
    EXPECT_EQ(status, 0);
    ::chmod((fDir / "sub/closed").c_str(), 0755);
}

TEST(FolderWalkNames, SkipsHiddenAndVersionControlFolders)
{
    for (const char* name : {".git", ".svn", ".hg", ".cache"})
        EXPECT_TRUE(IsSkippedFolderName(name)) << name;
    for (const char* name : {"src", "git", "a.b"})
        EXPECT_FALSE(IsSkippedFolderName(name)) << name;
}

} // namespace
