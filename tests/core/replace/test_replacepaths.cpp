// Which way a file is replaced and what it keeps: ACLs and extended
// attributes, read-only files, names that cannot be renamed over, state
// folders that cannot be used, stale temporaries, starting again.
#include "fileacl.h"
#include "replace/filereader.h"
#include "replace/filewriter.h"
#include "inodeflags.h"
#include "replacetest.h"

#include <filesystem>
#include "sys/statefolder.h"

#include <sys/file.h>
#include <sys/xattr.h>

#include <cerrno>

using namespace replacetest;
using testutil::AclText;
using testutil::ReadFile;
using testutil::SetAcl;
using testutil::WriteFile;

namespace {

// Converts a small file under set conditions and checks from outside which way it was replaced: a
// changed inode number means a new file was renamed over the name, the same number means the old
// file was rewritten where it is. Most tests follow one path: prepare the file, note its inode,
// set a fault hook for one step, convert, clear the hook, then compare content, inode and the
// folder's names. Hooks that return an errno stand for file systems and mounts that cannot be set
// up here. Tests that need root or special file system support skip without it.
class ReplacePaths : public ReplaceTest {
protected:
    const std::string fText = Text();
    // Members are initialised in the order they are declared, so fText has to stay above fNew,
    // which is converted from it.
    const std::string fNew = Converted(fText, kUnicode);
    const std::string fPath = fDir / "a.txt";
};

TEST_F(ReplacePaths, AclAndExtendedAttributesAreKeptExactly)
{
    WriteFile(fPath, fText);
    // Nobody may write through the named entry, but the mask keeps the
    // group to reading: the mode shows 0640.
    if (!SetAcl(fPath, "u::rw-,u:65534:rw-,g::r--,m::r--,o::---"))
        GTEST_SKIP() << "this file system keeps no ACLs";
    // The value is stored as 6 bytes without a terminating zero. The zeroed 16-byte buffer read
    // into below supplies that zero, so the string comparison there is well defined.
    if (::setxattr(fPath.c_str(), "user.origin", "scan 7", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    const std::string acl = AclText(fPath);
    ASSERT_EQ(Stat(fPath).st_mode & 07777, 0640u);
    // The folder's default ACL is for new files, not for this one.
    ASSERT_TRUE(SetAcl(fDir.Path(), "u::rwx,u:65534:rwx,g::rwx,m::rwx,o::rwx", ACL_TYPE_DEFAULT));
    // Taken after the ACLs are set and before the conversion. The check for a different number
    // below proves the rename way ran; a rewrite in place would keep the ACL and attribute without
    // copying anything.
    const ino_t inode = Stat(fPath).st_ino;

    const TConversionResult conversion = Convert(fPath, kUnicode);
    EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
    EXPECT_EQ(ReadFile(fPath), fNew);
    EXPECT_NE(Stat(fPath).st_ino, inode) << "replaced by rename";
    EXPECT_EQ(AclText(fPath), acl);
    EXPECT_EQ(Stat(fPath).st_mode & 07777, 0640u) << "the group not widened";
    char value[16] = {};
    EXPECT_EQ(::getxattr(fPath.c_str(), "user.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "scan 7");

    // A file without an ACL gets none from the folder's default.
    const std::string plain = fDir / "plain.txt";
    // Created while the folder already has its default ACL, so this file starts with inherited
    // entries. The chmod and SetAcl after it bring it down to the three base entries, which match
    // mode 0604: rw- is 6, --- is 0, r-- is 4.
    WriteFile(plain, fText);
    ::chmod(plain.c_str(), 0604);
    SetAcl(plain, "u::rw-,g::---,o::r--");
    Convert(plain, kUnicode);
    EXPECT_EQ(ReadFile(plain), fNew);
    EXPECT_EQ(AclText(plain), "user::rw-,group::---,other::r--");
    EXPECT_EQ(Stat(plain).st_mode & 07777, 0604u);
}

TEST_F(ReplacePaths, WhatCannotBeCopiedIsKeptByRewritingInPlace)
{
    // The ACL or an attribute cannot be given to a new file: the old one is
    // rewritten, keeping everything, and its inode.
    for (const TStep step : {TStep::TempFlags, TStep::TempAcl, TStep::TempXattr, TStep::TempMode}) {
        SCOPED_TRACE(StepName(step));
        WriteFile(fPath, fText);
        const ino_t inode = Stat(fPath).st_ino;
        // The step fails each time it is reached, not just once, so trying it again cannot
        // succeed; the conversion has to change to the other way.
        TestControl().SetFaultHook([step](TStep aNow) { return aNow == step ? EPERM : 0; });
        const TConversionResult conversion = Convert(fPath, kUnicode);
        TestControl().SetFaultHook({});
        EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
        EXPECT_EQ(ReadFile(fPath), fNew);
        // The same inode shows the old file itself was rewritten, and the single name below shows
        // that the temporary file given up on did not stay behind.
        EXPECT_EQ(Stat(fPath).st_ino, inode);
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
    }
}

TEST_F(ReplacePaths, InodeFlagsAreKeptExactly)
{
    using testutil::InodeFlags;
    using testutil::SetInodeFlags;
    // Every flag the cases below use; the file system's own (extents ...)
    // are left alone.
    constexpr int kUsed = FS_NODUMP_FL | FS_NOATIME_FL | FS_SYNC_FL | FS_COMPR_FL | FS_NOTAIL_FL |
                          FS_SECRM_FL | FS_UNRM_FL;
    WriteFile(fPath, fText);
    if (!InodeFlags(fPath) || !SetInodeFlags(fPath, FS_NODUMP_FL, kUsed))
        GTEST_SKIP() << "this file system keeps no inode flags (FS_IOC_GETFLAGS, SETFLAGS)";
    struct Case {
        const char* name;
        int file;         // the old file's flags
        int folder;       // its folder's, which a new file there inherits
        int tempFlagsErr; // the step TempFlags fails with this
        bool inPlace;
    };
    // A new file may start with too few flags or too many. In the fourth case the folder hands it
    // nodump while the old file has only noatime: the replacement must gain one flag and lose the
    // other.
    const Case cases[] = {
        {"nodump, noatime", FS_NODUMP_FL | FS_NOATIME_FL, 0, 0, false},
        {"sync, compress, notail, secure deletion, undelete",
         FS_SYNC_FL | FS_COMPR_FL | FS_NOTAIL_FL | FS_SECRM_FL | FS_UNRM_FL, 0, 0, false},
        {"none, where the folder gives new files nodump", 0, FS_NODUMP_FL, 0, false},
        {"noatime, where the folder gives new files nodump", FS_NOATIME_FL, FS_NODUMP_FL, 0, false},
        {"nodump, and a new file may not take it", FS_NODUMP_FL, 0, EPERM, true},
    };
    int ran = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(fPath, fText);
        // A file system may take some flags and refuse others, so a refusal skips this case only.
        // Both masks cover every used flag, which also clears what an earlier case left on the
        // file or the folder.
        if (!SetInodeFlags(fPath, c.file, kUsed) || !SetInodeFlags(fDir.Path(), c.folder, kUsed)) {
            std::printf("%s: not kept by this file system, not tried\n", c.name);
            continue;
        }
        ++ran;
        const ino_t inode = Stat(fPath).st_ino;
        TestControl().SetFaultHook(
            [&c](TStep aStep) { return aStep == TStep::TempFlags ? c.tempFlagsErr : 0; });
        const TConversionResult conversion = Convert(fPath, kUnicode);
        TestControl().SetFaultHook({});
        // The folder's flags go before the checks, so that files made there later do not inherit
        // them.
        SetInodeFlags(fDir.Path(), 0, kUsed);
        EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
        EXPECT_EQ(ReadFile(fPath), fNew);
        EXPECT_EQ(Stat(fPath).st_ino == inode, c.inPlace);
        // Flags that cannot be read become -1, which masked gives all seven used flags. No case
        // expects all seven, so a failed read cannot pass for a match.
        EXPECT_EQ(InodeFlags(fPath).value_or(-1) & kUsed, c.file);
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
    }
    // Without this, a run in which each case was passed over would count as a success that checked
    // nothing.
    if (ran == 0)
        GTEST_SKIP() << "this file system keeps none of these flags";
}

TEST_F(ReplacePaths, ImmutableAndAppendOnlyFilesStayAsTheyAre)
{
    for (const int flag : {FS_IMMUTABLE_FL, FS_APPEND_FL}) {
        SCOPED_TRACE(flag == FS_IMMUTABLE_FL ? "immutable" : "append-only");
        WriteFile(fPath, fText);
        // Made before the flag is set, so its destructor runs on every way out of this pass, the
        // skip's return included. The next pass writes the same path, which a file still immutable
        // would refuse.
        const testutil::UnlockedAtEnd unlocked(fPath);
        if (!testutil::SetInodeFlags(fPath, flag, flag))
            GTEST_SKIP() << "cannot set the flag here (root on a file system with flags)";
        const ino_t inode = Stat(fPath).st_ino;
        const TConversionResult conversion = Convert(fPath, kUnicode);
        EXPECT_EQ(conversion.Reason, "operation not permitted");
        EXPECT_EQ(conversion.Errno, EPERM);
        EXPECT_EQ(ReadFile(fPath), fText);
        EXPECT_EQ(Stat(fPath).st_ino, inode);
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
        EXPECT_TRUE(StateNames().empty());
    }
}

TEST_F(ReplacePaths, NamesThatCannotBeRenamedOverAreRewrittenInPlace)
{
    struct Case {
        const char* name;
        int exchange; // the swap fails with this
        int rename;   // and then the rename with this (0: works)
        bool inPlace;
    };
    // The swap is tried first. EBUSY and EXDEV from it lead straight to the rewrite in place: the
    // rename is left able to work in those rows, so an unchanged inode shows it was not used.
    // EINVAL only rules out the swap, and the plain rename then decides.
    const Case cases[] = {
        {"bind mount", EBUSY, 0, true},
        {"another file system", EXDEV, 0, true},
        {"no swap on this file system", EINVAL, 0, false},
        {"no swap, then a bind mount", EINVAL, EBUSY, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile(fPath, fText);
        const ino_t inode = Stat(fPath).st_ino;
        TestControl().SetFaultHook([&](TStep aNow) {
            return aNow == TStep::Exchange ? c.exchange : aNow == TStep::Rename ? c.rename : 0;
        });
        const TConversionResult conversion = Convert(fPath, kUnicode);
        const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
        TestControl().SetFaultHook({});
        EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
        EXPECT_EQ(sizes.Value2, static_cast<int64_t>(fNew.size()));
        EXPECT_EQ(ReadFile(fPath), fNew);
        EXPECT_EQ(Stat(fPath).st_ino == inode, c.inPlace);
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
        EXPECT_TRUE(StateNames().empty());
    }
}

TEST_F(ReplacePaths, AReadOnlyFileStaysAsItIsEvenForRoot)
{
    // Root may open a 0444 file for writing, so the open alone would not stop the conversion; the
    // refusal has to come from the mode. The old size is still reported, with 0 as the new one.
    WriteFile(fPath, fText);
    ::chmod(fPath.c_str(), 0444);
    const TConversionResult conversion = Convert(fPath, kUnicode);
    const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
    EXPECT_EQ(sizes.Value1, static_cast<int64_t>(fText.size()));
    EXPECT_EQ(sizes.Value2, 0);
    EXPECT_EQ(conversion.Reason, "read-only file");
    EXPECT_EQ(ReadFile(fPath), fText);
    EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
}

// A file with two names in a folder that may not be written: its journal
// goes to the state folder, but only one on the file's own file system,
// which a power loss keeps as it keeps the file; else it is refused.
TEST_F(ReplacePaths, AJournalGoesBesideTheFileOrInTheStateFolderOnItsFileSystem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become nobody";
    struct stat shm {};
    struct stat here {};
    // Device numbers tell the file systems apart. Were they equal, the second case below would
    // offer a usable state folder and could not be refused.
    if (::stat("/dev/shm", &shm) != 0 || ::stat(fDir.Path().c_str(), &here) != 0 ||
        shm.st_dev == here.st_dev)
        GTEST_SKIP() << "needs /dev/shm on another file system than the tests' folders";
    ::chmod(fDir.Path().c_str(), 0755); // root's: nobody may not write in it
    ::chmod(fStateHome.Path().c_str(), 0777);
    char elsewhere[] = "/dev/shm/trovane-test-XXXXXX";
    ASSERT_NE(::mkdtemp(elsewhere), nullptr);
    ::chmod(elsewhere, 0777);
    struct Case {
        std::string xdg;
        std::string tmp;
        const char* reason; // empty: rewritten in place
    };
    // The second case points both variables at the other file system. With only XDG_STATE_HOME
    // moved, the place under TMPDIR could still take the journal.
    const Case cases[] = {
        {fStateHome.Path(), fTmp.Path(), ""},
        {elsewhere, elsewhere,
         "cannot keep a journal of the rewrite: its folder may not be written, and the state "
         "folder "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg);
        // Mode 0666 lets nobody write the file itself, while the folder's 0755 forbids new names
        // in it. The second link calls for a rewrite in place, so only the journal's place is in
        // question.
        WriteFile(fPath, fText);
        ::chmod(fPath.c_str(), 0666);
        ::unlink((fDir / "b.txt").c_str());
        ASSERT_EQ(::link(fPath.c_str(), (fDir / "b.txt").c_str()), 0);
        const ino_t inode = Stat(fPath).st_ino;
        // The child reports through its exit status, as an expectation failing there would be
        // recorded in that process only. The variables it sets do not reach the parent either.
        const int status = testutil::RunInChild(
            [&] {
                ::setenv("XDG_STATE_HOME", c.xdg.c_str(), 1);
                ::setenv("TMPDIR", c.tmp.c_str(), 1);
                const TConversionResult conversion = Convert(fPath, kUnicode);
                std::fprintf(stderr, "%s\n", conversion.Reason.c_str());
                // An empty reason is a prefix of any text, so the first half alone would accept a
                // failure in the first case. The second half requires a failure exactly where a
                // reason is given.
                return conversion.Reason.rfind(c.reason, 0) == 0 &&
                               (*c.reason != 0) == conversion.Failed()
                           ? 0
                           : 1;
            },
            true);
        EXPECT_EQ(status, 0) << "expected: " << c.reason;
        EXPECT_EQ(ReadFile(fPath), *c.reason ? fText : fNew);
        EXPECT_EQ(Stat(fPath).st_ino, inode);
        EXPECT_EQ(fDir.Names(), (std::vector<std::string>{"a.txt", "b.txt"}));
    }
    std::filesystem::remove_all(elsewhere);
}

TEST_F(ReplacePaths, StatePlacesFollowTheVariables)
{
    const std::string own = "trovane-" + std::to_string(::geteuid());
    struct Case {
        const char* xdg;
        const char* home;
        std::string tmp;
        std::vector<std::string> labels;
    };
    // The expected order counts: the lasting place first, then the temporary one. An absolute
    // XDG_STATE_HOME wins over HOME; a relative one is ignored, and with HOME unset too only the
    // temporary place is left. An empty or nonexistent TMPDIR gives way to /tmp.
    const Case cases[] = {
        {"/s", "/h", fTmp.Path(), {"$XDG_STATE_HOME/trovane", "$TMPDIR/" + own}},
        {nullptr, "/h", fTmp.Path(), {"$HOME/.local/state/trovane", "$TMPDIR/" + own}},
        {"relative", nullptr, "", {"/tmp/" + own}},
        {nullptr, nullptr, "/no/such/folder", {"/tmp/" + own}},
    };
    for (const Case& c : cases) {
        // A null entry means the variable is unset, which differs from set but empty; setenv must
        // not be given a null value.
        c.xdg ? ::setenv("XDG_STATE_HOME", c.xdg, 1) : ::unsetenv("XDG_STATE_HOME");
        c.home ? ::setenv("HOME", c.home, 1) : ::unsetenv("HOME");
        ::setenv("TMPDIR", c.tmp.c_str(), 1);
        std::vector<std::string> labels;
        for (const TStatePlace& place : StatePlaces())
            labels.push_back(place.Label);
        EXPECT_EQ(labels, c.labels) << (c.xdg ? c.xdg : "-") << " " << c.tmp;
    }
}

TEST_F(ReplacePaths, StaleTemporariesGoLiveOnesStay)
{
    WriteFile(fPath, "a\n");
    // Four names, of which just this one may go. The next is locked, the third is a symbolic link
    // although its name fits, and the last has capitals where the others have small letters or
    // digits.
    const std::string stale = fDir / ".trovane-abcdefghij.tmp";
    const std::string live = fDir / ".trovane-0123456789.tmp";
    const std::string link = fDir / ".trovane-zzzzzzzzzz.tmp";
    const std::string notOurs = fDir / ".trovane-ABCDEFGHIJ.tmp";
    for (const std::string& name : {stale, live, notOurs})
        WriteFile(name, "left\n");
    ASSERT_EQ(::symlink("a.txt", link.c_str()), 0);
    // Held by a live process (here, this one through another descriptor).
    TUniqueFd holder(::open(live.c_str(), O_RDONLY | O_CLOEXEC));
    // flock belongs to the open file, not to the process, so a lock tried through another open of
    // the same file conflicts even within this process. The holder has to live until the names are
    // checked.
    ASSERT_EQ(::flock(holder.Get(), LOCK_EX), 0);

    ForgetCleanedFolders();
    Convert(fPath, kUnicode);
    EXPECT_EQ(fDir.Names(),
              (std::vector<std::string>{".trovane-0123456789.tmp", ".trovane-ABCDEFGHIJ.tmp",
                                        ".trovane-zzzzzzzzzz.tmp", "a.txt"}));
    // Two bytes of byte order mark, then a, CR and LF at two bytes each, make 8. The length is
    // given because the text contains zero bytes, and the literal is split because the a would
    // otherwise be read as a digit of the hex escape.
    EXPECT_EQ(ReadFile(fPath), std::string("\xFF\xFE"
                                           "a\0\r\0\n\0",
                                           8));
}

TEST_F(ReplacePaths, ReaderRewindsAndWriterStartsAgain)
{
    for (const bool inPlace : {false, true}) {
        SCOPED_TRACE(inPlace ? "in place" : "rename");
        WriteFile(fPath, fText);
        ::unlink((fDir / "b.txt").c_str());
        if (inPlace) {
            ASSERT_EQ(::link(fPath.c_str(), (fDir / "b.txt").c_str()), 0);
        }
        {
            auto opened = TOpenedFile::Open(fPath, TOpenFor::Replacing);
            ASSERT_TRUE(opened);
            TFileReader reader(std::move(*opened));
            std::string first(100, '\0');
            ASSERT_EQ(reader.Read(first.data(), first.size()), 100u);
            reader.Rewind();
            // One byte more than the text, so the buffer is never full when the content is right.
            // The last Read then still asks for a byte, and its 0 means the end of the file rather
            // than a request for nothing.
            std::string all(fText.size() + 1, '\0');
            size_t got = 0;
            while (const size_t n = reader.Read(all.data() + got, all.size() - got))
                got += n;
            all.resize(got);
            EXPECT_EQ(all, fText);

            // The writer works on the file the reader holds open, so the reader is declared first
            // and is destroyed after it. The enclosing block ends both before the content is
            // checked.
            auto made = TSafeFileWriter::Open(reader.File());
            ASSERT_TRUE(made);
            TSafeFileWriter& writer = **made;
            // Far longer than what replaces it: if Discard left any of these 50000 bytes, the
            // final content would have a tail of j.
            writer.Write(std::string(50000, 'j'));
            writer.Discard();
            writer.Write("fresh\r\n");
            EXPECT_FALSE(writer.Commit().has_value());
            // Counts only what was written since Discard: five letters, CR and LF.
            EXPECT_EQ(writer.Size(), 7);
        }
        EXPECT_EQ(ReadFile(fPath), "fresh\r\n");
        EXPECT_TRUE(StateNames().empty());
    }
}

} // namespace
