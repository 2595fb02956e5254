// Converting one file in place: the sizes it reports, and that a file is
// never lost, whatever fails.
#include "run/convert.h"
#include "run/targets.h"
#include "transcode/transcode.h"
#include "policies.h"
#include "testutil.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <functional>
#include <thread>

using namespace trovane;
using testutil::Hex;
using testutil::ReadFile;
using testutil::RunInChild;
using testutil::TempDir;
using testutil::ToHex;
using testutil::WriteFile;

namespace {

// Converts single files in a temporary folder and compares the bytes on disk, the two sizes
// returned and the names left in the folder. The fixture supplies Windows-1252 as the ANSI page
// and wraps the conversion and lstat, and the tests write their expected bytes by hand or get them
// from TranscodeBytes. Where privileges, limits, an alarm or a kill are involved the conversion
// runs in a child process, whose answer comes back as an exit status or is read from the file
// afterwards.
class ConvertFile : public testing::Test {
protected:
    TConversionResult Convert(const std::string& aPath, int aTarget)
    {
        // The ANSI page goes in twice: once so that target 0 can stand for it, once as the page
        // for reading a source.
        return ConvertFileEncoding(aPath, TargetEncoding(aTarget, fAnsi), fAnsi);
    }

    struct stat Stat(const std::string& aPath)
    {
        struct stat status {};
        // lstat looks at a link itself and not at its target, which the symbolic link test depends
        // on.
        EXPECT_EQ(::lstat(aPath.c_str(), &status), 0) << aPath;
        return status;
    }

    // Lets an unprivileged child into the folder.
    void OpenFolderToAll() { ::chmod(fDir.Path().c_str(), 0777); }

    const TEncoding* fAnsi = TEncoding::GetEncoding(cpWindows1252);
    TempDir fDir;
};

// These are the indexes that the command line gives for -ansi, -ascii, -unicode and -UTF-8.
constexpr int kAnsi = 0, kAscii = 1, kUnicode = 2, kUTF8 = 4;

#define EXPECT_SIZES(result, v1, v2)                                                               \
    do {                                                                                           \
        EXPECT_EQ((result).Sizes.Value1, (v1));                                                    \
        EXPECT_EQ((result).Sizes.Value2, (v2));                                                    \
    } while (0)

TEST_F(ConvertFile, ReportsTheSizeBeforeAndAfter)
{
    struct Case {
        const char* input;
        int target;
        const char* output;
    };
    // A last line without an end gets CR LF, but empty input gets no line end: it becomes the bare
    // mark in UTF-8 and stays empty in ANSI.
    const Case cases[] = {
        {"61 62 63", kAnsi, "61 62 63 0D 0A"},
        {"", kUTF8, "EF BB BF"},
        {"", kAnsi, ""},
        {"EF BB BF 61 0D 0A 62 0D 0A", kUTF8, "EF BB BF 61 0D 0A 62 0D 0A"},
        {"EF BB BF 61 0A 62 0A", kUTF8, "EF BB BF 61 0D 0A 62 0D 0A"},
        {"EF BB BF 61", kUnicode, "FF FE 61 00 0D 00 0A 00"},
    };
    const std::string path = fDir / "a.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        WriteFile(path, Hex(c.input));
        const auto result = Convert(path, c.target);
        EXPECT_EQ(ToHex(ReadFile(path)), c.output);
        EXPECT_SIZES(result, static_cast<int64_t>(Hex(c.input).size()),
                     static_cast<int64_t>(Hex(c.output).size()));
    }
    EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"}) << "no temporary file is left";
}

TEST_F(ConvertFile, SecondConversionReadsWhatTheFirstWrote)
{
    const std::string path = fDir / "a.txt";
    WriteFile(path, "x\n");
    // x and CR LF in UTF-16 with its mark take 2 + 3 * 2 = 8 bytes; in UTF-8 with its mark they
    // take 3 + 3 = 6.
    EXPECT_SIZES(Convert(path, kUnicode), 2, 8);
    EXPECT_SIZES(Convert(path, kUTF8), 8, 6);
    EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBFx\r\n");
}

TEST_F(ConvertFile, TellsHowManyCharactersWereReplaced)
{
    const std::string path = fDir / "a.txt";
    WriteFile(path, "\xEF\xBB\xBF\xC4\x80 \xE2\x80\x9Cok\xE2\x80\x9D \xD0\x96");
    const TConversionResult conversion = Convert(path, kAscii);
    EXPECT_EQ(ReadFile(path), "A \"ok\" ?\r\n");
    // One A with a macron, two curly quotes and one Cyrillic letter: a near match counts as
    // replaced just like the question mark.
    EXPECT_EQ(conversion.Replaced, 4);
    EXPECT_TRUE(conversion.Failure.empty());
}

TEST_F(ConvertFile, WhatCannotBeReadIsNotTouched)
{
    const std::string folder = fDir / "folder";
    ::mkdir(folder.c_str(), 0755);
    const std::string fifo = fDir / "fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
    struct Case {
        std::string path;
        int errnoValue;
    };
    const Case cases[] = {{fDir / "missing.txt", ENOENT}, {folder, EISDIR}, {fifo, EINVAL}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A FIFO must not hang the conversion: run it where an alarm ends it.
        const int status = RunInChild([&] {
            // Opening a FIFO for reading can wait for a writer without end; the alarm's signal
            // then ends the child, and the status is not 0.
            alarm(5);
            const TMoxDoubleInt64Rec sizes = Convert(c.path, kUTF8).Sizes;
            return sizes.Value1 == 0 && sizes.Value2 == 0 ? 0 : 1;
        });
        EXPECT_EQ(status, 0);
        // Run again here once the child has shown that it returns, because an exit status cannot
        // carry the errno and the message.
        const TConversionResult conversion = Convert(c.path, kUTF8);
        EXPECT_SIZES(conversion, 0, 0);
        EXPECT_EQ(conversion.Errno, c.errnoValue);
        EXPECT_FALSE(conversion.Failure.empty());
    }
    EXPECT_EQ(fDir.Names(), (std::vector<std::string>{"fifo", "folder"})) << "nothing created";
}

TEST_F(ConvertFile, IllFormedUTF8IsLeftAsItWas)
{
    const std::string path = fDir / "a.txt";
    // C3 needs a byte from 80 to BF after it and gets a bracket. The mark has fixed the file as
    // UTF-8, so the ANSI page is not used instead, unlike for the file without a mark in the next
    // test.
    const std::string bytes = "\xEF\xBB\xBF"
                              "fine\n"
                              "\xC3(\n";
    WriteFile(path, bytes);
    const TConversionResult conversion = Convert(path, kUnicode);
    EXPECT_SIZES(conversion, 0, 0);
    EXPECT_EQ(ReadFile(path), bytes);
    EXPECT_FALSE(conversion.Failure.empty());
    EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
}

TEST_F(ConvertFile, NotUTF8AtTheVeryEndMakesTheWholeFileTheLegacyPage)
{
    // Megabytes of well-formed UTF-8 are written out before the one stray
    // byte at the end shows that the file is Windows-1252 throughout.
    const std::string path = fDir / "long.txt";
    std::string source;
    while (source.size() < 3 * 1024 * 1024)
        source += "caf\xC3\xA9 na\xC3\xAFve\n";
    source += "\xE9";
    WriteFile(path, source);
    const TConversionResult conversion =
        ConvertFileEncoding(path, TEncoding::UTF8(), testutil::WithoutDetection(TEncoding::UTF8()));

    const std::string expected = TranscodeBytes(source, TEncoding::UTF8(), fAnsi);
    const std::string written = ReadFile(path);
    // The first accented letter, C3 A9, is read as two Windows-1252 characters, and each of them
    // takes two bytes in UTF-8: C3 83 and C2 A9.
    EXPECT_EQ(ToHex(written.substr(0, 12)), "EF BB BF 63 61 66 C3 83 C2 A9 20 6E");
    EXPECT_EQ(ToHex(written.substr(written.size() - 4)), "C3 A9 0D 0A");
    // EXPECT_EQ would print both strings of several megabytes on failure.
    EXPECT_TRUE(written == expected) << "the whole file read as Windows-1252";
    EXPECT_SIZES(conversion, static_cast<int64_t>(source.size()),
                 static_cast<int64_t>(expected.size()));
    EXPECT_EQ(conversion.Reading.Encoding->CodePage(), 1252);
    EXPECT_EQ(conversion.Reading.Why, TReadingWhy::LocalePage);
    EXPECT_EQ(conversion.Failure, "");
    EXPECT_EQ(fDir.Names(), std::vector<std::string>{"long.txt"});
}

TEST_F(ConvertFile, PermissionsDecideAsForAnyUser)
{
    OpenFolderToAll();
    const std::string unreadable = fDir / "unreadable.txt";
    const std::string readOnly = fDir / "readonly.txt";
    const std::string illFormed = fDir / "illformed.txt";
    WriteFile(unreadable, "secret\n");
    WriteFile(readOnly, "keep me\n");
    WriteFile(illFormed, "\xEF\xBB\xBF\xFF\n");
    ::chmod(unreadable.c_str(), 0000);
    ::chmod(readOnly.c_str(), 0444);
    ::chmod(illFormed.c_str(), 0444);
    const int status = RunInChild(
        [&] {
            // Each failed check adds its own decimal digit, so 110 means the second and third; the
            // highest sum, 111, still fits an exit status.
            int failures = 0;
            const TMoxDoubleInt64Rec r1 = Convert(unreadable, kUnicode).Sizes;
            failures += !(r1.Value1 == 0 && r1.Value2 == 0);
            const TMoxDoubleInt64Rec r2 = Convert(readOnly, kUnicode).Sizes;
            // The read-only file could be read, so its 8 bytes are reported and just the written
            // size is 0; the ill-formed one below gives 0 and 0 because reading it already fails.
            failures += !(r2.Value1 == 8 && r2.Value2 == 0) * 10;
            const TMoxDoubleInt64Rec r3 = Convert(illFormed, kUnicode).Sizes;
            failures += !(r3.Value1 == 0 && r3.Value2 == 0) * 100;
            return failures;
        },
        true);
    EXPECT_EQ(status, 0) << "1: unreadable, 10: read-only, 100: read-only and ill-formed";
    EXPECT_EQ(ReadFile(unreadable), "secret\n");
    EXPECT_EQ(ReadFile(readOnly), "keep me\n");
    EXPECT_EQ(fDir.Names(),
              (std::vector<std::string>{"illformed.txt", "readonly.txt", "unreadable.txt"}));
}

TEST_F(ConvertFile, KeepsModeOwnerAndIdentityWhereItMust)
{
    const std::string path = fDir / "a.txt";
    WriteFile(path, "a\n");
    ::chmod(path.c_str(), 0640);
    // Giving a file to another owner takes root, so the owner is checked only then.
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    EXPECT_SIZES(Convert(path, kUTF8), 2, 6);
    const struct stat after = Stat(path);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    if (root) {
        EXPECT_EQ(after.st_uid, 65534u);
        EXPECT_EQ(after.st_gid, 65534u);
    }

    // Hard links: both names see the new content, which keeps the inode.
    const std::string link = fDir / "b.txt";
    ASSERT_EQ(::link(path.c_str(), link.c_str()), 0);
    // Replacing the file under one name would leave b.txt with the old content, so a file with a
    // second name is rewritten in place and its inode must stay the same.
    const ino_t inode = Stat(path).st_ino;
    EXPECT_SIZES(Convert(path, kUnicode), 6, 8);
    // The length is given because the text holds zero bytes, and the literal is split because the
    // letter a after \xFE would be read as another hex digit.
    EXPECT_EQ(ReadFile(link), std::string("\xFF\xFE"
                                          "a\0\r\0\n\0",
                                          8));
    EXPECT_EQ(Stat(path).st_ino, inode);
    EXPECT_EQ(Stat(path).st_mode & 07777, 0640u);
}

TEST_F(ConvertFile, ASymbolicLinkStaysALink)
{
    const std::string target = fDir / "target.txt";
    const std::string link = fDir / "link.txt";
    WriteFile(target, "abc");
    ASSERT_EQ(::symlink("target.txt", link.c_str()), 0);
    // 3 bytes of mark, 3 letters and CR LF make 8.
    EXPECT_SIZES(Convert(link, kUTF8), 3, 8);
    EXPECT_TRUE(S_ISLNK(Stat(link).st_mode));
    EXPECT_EQ(ReadFile(target), "\xEF\xBB\xBF"
                                "abc\r\n");
}

TEST_F(ConvertFile, NameThatIsNotUTF8)
{
    const std::string path = fDir / "caf\xE9 \xFF.txt";
    WriteFile(path, "x");
    EXPECT_SIZES(Convert(path, kAnsi), 1, 3);
    EXPECT_EQ(ReadFile(path), "x\r\n");
}

// Where a new file cannot take the old one's place, the complete new
// content is written into the old file itself, which keeps its identity.
TEST_F(ConvertFile, RewrittenInPlaceWhereANewFileCannotTakeItsPlace)
{
    const bool root = ::geteuid() == 0;
    OpenFolderToAll();
    struct Case {
        const char* name;
        std::function<std::string()> prepare; // makes a.txt, returns its path
    };
    const Case cases[] = {
        {"folder that may not be written",
         [&] {
             const std::string folder = fDir / "locked";
             ::mkdir(folder.c_str(), 0755);
             WriteFile(folder + "/a.txt", "a\n");
             ::chmod((folder + "/a.txt").c_str(), 0666);
             // A child that is not root cannot write to root's folder of mode 0755; without root
             // the child owns the folder, so the write permission itself has to go.
             if (!root)
                 ::chmod(folder.c_str(), 0555);
             return folder + "/a.txt";
         }},
        {"group a new file could not have",
         [&] {
             // Owned by nobody in root's group: nobody may write it, yet a
             // new file of nobody's could not be given that group.
             const std::string path = fDir / "a.txt";
             WriteFile(path, "a\n");
             if (root && ::chown(path.c_str(), 65534, 0) != 0)
                 ADD_FAILURE() << "chown";
             ::chmod(path.c_str(), 0664);
             return path;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.prepare();
        const struct stat before = Stat(path);
        const int status = RunInChild(
            [&] {
                const TMoxDoubleInt64Rec result = Convert(path, kUTF8).Sizes;
                return result.Value1 == 2 && result.Value2 == 6 ? 0 : 1;
            },
            true);
        EXPECT_EQ(status, 0);
        EXPECT_EQ(ReadFile(path), "\xEF\xBB\xBF"
                                  "a\r\n");
        // The same inode shows that the old file was written to; a new file put in its place would
        // have another.
        EXPECT_EQ(Stat(path).st_ino, before.st_ino);
        EXPECT_EQ(Stat(path).st_gid, before.st_gid);
    }
    ::chmod((fDir / "locked").c_str(), 0755);
    EXPECT_EQ(fDir.Names(), (std::vector<std::string>{"a.txt", "locked"}));
}

TEST_F(ConvertFile, AFailedWriteLeavesTheOriginalComplete)
{
    // A file size limit makes the write fail halfway, as a full disk would.
    const std::string path = fDir / "big.txt";
    const std::string original(200 * 1024, 'x');
    WriteFile(path, original);
    const int status = RunInChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        // UTF-16 needs about 400 KiB for 200 KiB of x, well past the 64 KiB limit. With SIGXFSZ
        // ignored the write returns EFBIG instead of ending the child, and the limit stays with
        // the child.
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const TConversionResult conversion = Convert(path, kUnicode);
        const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
        return sizes.Value1 == 200 * 1024 && sizes.Value2 == 0 && conversion.Errno == EFBIG ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ReadFile(path), original);
    EXPECT_EQ(fDir.Names(), std::vector<std::string>{"big.txt"});
}

TEST_F(ConvertFile, AKilledConversionLeavesTheOldFileOrTheNewOne)
{
    const std::string path = fDir / "big.txt";
    std::string original;
    for (int i = 0; i < 300000; ++i)
        original += "line " + std::to_string(i) + " \xE9t\xE9\n";
    WriteFile(path, original);
    // One of the two contents allowed after the kill, the other being original; a mix or a cut-off
    // file matches neither.
    const std::string converted = TranscodeBytes(original, TEncoding::Unicode(), fAnsi);
    for (int delayMs : {0, 5, 20}) {
        // An earlier round may have finished its conversion, so the source is written again.
        WriteFile(path, original);
        std::fflush(nullptr);
        const pid_t child = fork();
        if (child == 0) {
            Convert(path, kUnicode);
            // _exit leaves without running the destructors and exit handlers of the test program,
            // which are the parent's to run.
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(child, SIGKILL);
        // The child has to be gone before the file is read, or it could still change it.
        int ignored = 0;
        ::waitpid(child, &ignored, 0);
        const std::string now = ReadFile(path);
        EXPECT_TRUE(now == original || now == converted) << "after " << delayMs << " ms";
        // A killed process cannot clean up, so an unfinished file must not have a name in the
        // folder at this point.
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"big.txt"});
    }
}

} // namespace
