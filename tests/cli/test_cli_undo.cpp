// Undoing the last run from the command line: what --undo and --undo --check
// print, their exit status, and the file converted without a way back.
#include "clitest.h"

#include <gtest/gtest.h>

using testutil::ProgramRun;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

class Undo : public testutil::CommandLine {};

const std::string kAccented = "caf\xC3\xA9 cr\xC3\xA8me\n";
const std::string kPlain = "plain text\n";

// A lossy run put back: checked first (nothing written), then undone, each
// file named on standard output; a second undo finds no run.
TEST_F(Undo, PutsTheLastRunBackOnce)
{
    WriteFile(fDir / "accents.txt", kAccented);
    WriteFile(fDir / "plain.txt", kPlain);
    ASSERT_EQ(Run({"accents.txt", "plain.txt", "-ascii"}).status, 0);
    const std::string converted = ReadFile(fDir / "accents.txt");
    ASSERT_NE(converted, kAccented);

    const ProgramRun check = Run({"--undo", "--check"});
    EXPECT_EQ(check.status, 0) << check.err;
    EXPECT_EQ(check.out, fDir / "accents.txt" + "\twould restore\n" + fDir / "plain.txt" +
                             "\twould restore\n");
    EXPECT_NE(check.err.find("to ASCII (2 files): would restore 2, would leave 0\n"),
              std::string::npos)
        << check.err;
    EXPECT_EQ(ReadFile(fDir / "accents.txt"), converted) << "a check writes nothing";

    const ProgramRun undo = Run({"--undo"});
    EXPECT_EQ(undo.status, 0) << undo.err;
    EXPECT_EQ(undo.out,
              fDir / "accents.txt" + "\trestored\n" + fDir / "plain.txt" + "\trestored\n");
    EXPECT_NE(undo.err.find("restored 2, left 0\n"), std::string::npos) << undo.err;
    EXPECT_EQ(ReadFile(fDir / "accents.txt"), kAccented);
    EXPECT_EQ(ReadFile(fDir / "plain.txt"), kPlain);

    const ProgramRun again = Run({"--undo"});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "trovane: no run to undo\n");
}

// A file changed since the run is named and left; the exit status says not
// all came back.
TEST_F(Undo, NamesWhatItLeaves)
{
    WriteFile(fDir / "a.txt", kAccented);
    WriteFile(fDir / "b.txt", kAccented);
    ASSERT_EQ(Run({"a.txt", "b.txt", "-utf-8"}).status, 0);
    WriteFile(fDir / "b.txt", "edited\n");
    const ProgramRun undo = Run({"--undo"});
    EXPECT_EQ(undo.status, 1);
    EXPECT_EQ(undo.out,
              fDir / "a.txt" + "\trestored\n" + fDir / "b.txt" + "\tleft: changed since the run\n");
    EXPECT_NE(undo.err.find("restored 1, left 1\n"), std::string::npos) << undo.err;
    EXPECT_EQ(ReadFile(fDir / "a.txt"), kAccented);
    EXPECT_EQ(ReadFile(fDir / "b.txt"), "edited\n");
}

// With no state folder to keep old contents in, files are still converted,
// and each one says it has no way back.
TEST_F(Undo, SaysWhatIsConvertedWithoutAWayBack)
{
    WriteFile(fDir / "a.txt", kAccented);
    WriteFile(fDir / "state-file", "");
    const ProgramRun run = Run({"a.txt", "-utf-8"}, {"XDG_STATE_HOME=" + fDir / "state-file"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("trovane: a.txt: converted without a way back: "), std::string::npos)
        << run.err;
    EXPECT_EQ(ReadFile(fDir / "a.txt"), "\xEF\xBB\xBF"
                                        "caf\xC3\xA9 cr\xC3\xA8me\r\n");
}

TEST_F(Undo, TakesNoFile)
{
    const ProgramRun run = Run({"--undo", "a.txt"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("--undo takes no file"), std::string::npos) << run.err;
}

} // namespace
