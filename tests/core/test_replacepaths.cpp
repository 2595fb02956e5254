// Which way a file is replaced and what it keeps: ACLs and extended
// attributes, read-only files, names that cannot be renamed over, state
// folders that cannot be used, stale temporaries, starting again.
#include "filereader.h"
#include "filewriter.h"
#include "replacetest.h"
#include "statefolder.h"

#include <acl/libacl.h>
#include <sys/acl.h>
#include <sys/file.h>
#include <sys/xattr.h>

#include <cerrno>

using namespace replacetest;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

// Converts files that are awkward to replace and checks both the outcome and the way it was
// reached. The inode tells the two ways apart: a new one means that a new file was renamed over
// the name, the same one that the old file was rewritten in place. Fault hooks make chosen steps
// fail with a given errno, and listings of the working folder and the state folder show whether
// temporaries were left behind. Steps that depend on permissions run in a child process as nobody,
// because root would pass them.
struct TAcl {
    explicit TAcl(acl_t aAcl) : acl(aAcl) {}
    ~TAcl()
    {
        // Null after a failed library call, when there is nothing to free.
        if (acl)
            acl_free(acl);
    }
    acl_t acl;
};

std::string AclText(const std::string& aPath, acl_type_t aType = ACL_TYPE_ACCESS)
{
    TAcl acl(acl_get_file(aPath.c_str(), aType));
    if (!acl.acl)
        return "error";
    // Numeric ids keep the text the same whatever names the machine gives its users.
    char* text = acl_to_any_text(acl.acl, nullptr, ',', TEXT_NUMERIC_IDS);
    std::string result = text ? text : "";
    // The library allocated the text, so it goes back through acl_free, after the copy into
    // result.
    acl_free(text);
    return result;
}

// False when the file system keeps no ACLs.
bool SetAcl(const std::string& aPath, const char* aText, acl_type_t aType = ACL_TYPE_ACCESS)
{
    TAcl acl(acl_from_text(aText));
    return acl.acl && acl_set_file(aPath.c_str(), aType, acl.acl) == 0;
}

class ReplacePaths : public ReplaceTest {
protected:
    const std::string fText = Text();
    // Must stay below fText: members are initialised in the order they are declared.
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
    // The length is 6, without the closing zero, which is also what getxattr must return below.
    if (::setxattr(fPath.c_str(), "user.origin", "scan 7", 6, 0) != 0)
        GTEST_SKIP() << "this file system keeps no user attributes";
    const std::string acl = AclText(fPath);
    ASSERT_EQ(Stat(fPath).st_mode & 07777, 0640u);
    // The folder's default ACL is for new files, not for this one.
    ASSERT_TRUE(SetAcl(fDir.Path(), "u::rwx,u:65534:rwx,g::rwx,m::rwx,o::rwx", ACL_TYPE_DEFAULT));
    // Taken before the conversion; the old file still holds its inode while the new one is made,
    // so the two numbers must differ after a rename.
    const ino_t inode = Stat(fPath).st_ino;

    const TConversionResult conversion = Convert(fPath, kUnicode);
    EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
    EXPECT_EQ(ReadFile(fPath), fNew);
    EXPECT_NE(Stat(fPath).st_ino, inode) << "replaced by rename";
    EXPECT_EQ(AclText(fPath), acl);
    EXPECT_EQ(Stat(fPath).st_mode & 07777, 0640u) << "the group not widened";
    // Zeroed and longer than the attribute, so the six bytes read back end in a zero and compare
    // as a string.
    char value[16] = {};
    EXPECT_EQ(::getxattr(fPath.c_str(), "user.origin", value, sizeof value), 6);
    EXPECT_STREQ(value, "scan 7");

    // A file without an ACL gets none from the folder's default.
    const std::string plain = fDir / "plain.txt";
    // Created after the folder got its default ACL, so it inherits the entry for 65534; SetAcl
    // below cuts it back to the three basic entries. A replacement made in this folder would
    // inherit that entry too, and must lose it.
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
    for (const TStep step : {TStep::TempAcl, TStep::TempXattr, TStep::TempMode}) {
        SCOPED_TRACE(StepName(step));
        WriteFile(fPath, fText);
        const ino_t inode = Stat(fPath).st_ino;
        // Only the step under test gets an error; 0 lets the others go ahead.
        SetFaultHook([step](TStep aNow) { return aNow == step ? EPERM : 0; });
        const TConversionResult conversion = Convert(fPath, kUnicode);
        // Cleared before the checks, so that no later conversion meets the fault.
        SetFaultHook({});
        EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
        EXPECT_EQ(ReadFile(fPath), fNew);
        EXPECT_EQ(Stat(fPath).st_ino, inode);
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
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
    // In the first two rows the rename would work, yet the inode must stay: EBUSY or EXDEV from
    // the swap leads straight to rewriting. EINVAL only means that swapping is not supported, so a
    // plain rename is tried first, and the file is rewritten when that fails as well.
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
        // The hook refers to c, so it must be cleared within the same round.
        SetFaultHook([&](TStep aNow) {
            return aNow == TStep::Exchange ? c.exchange : aNow == TStep::Rename ? c.rename : 0;
        });
        const TConversionResult conversion = Convert(fPath, kUnicode);
        const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
        SetFaultHook({});
        EXPECT_TRUE(conversion.Failure.empty()) << conversion.Failure;
        EXPECT_EQ(sizes.Value2, static_cast<int64_t>(fNew.size()));
        EXPECT_EQ(ReadFile(fPath), fNew);
        EXPECT_EQ(Stat(fPath).st_ino == inode, c.inPlace);
        EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
        // Nothing staged for the rewriting may stay behind once it has succeeded.
        EXPECT_TRUE(StateNames().empty());
    }
}

TEST_F(ReplacePaths, AReadOnlyFileStaysAsItIsEvenForRoot)
{
    WriteFile(fPath, fText);
    ::chmod(fPath.c_str(), 0444);
    // Mode 0444 does not stop root from writing, so the refusal has to come from a look at the
    // mode and not from a failed open.
    const TConversionResult conversion = Convert(fPath, kUnicode);
    const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
    EXPECT_EQ(sizes.Value1, static_cast<int64_t>(fText.size()));
    EXPECT_EQ(sizes.Value2, 0);
    EXPECT_EQ(conversion.Reason, "read-only file");
    EXPECT_EQ(ReadFile(fPath), fText);
    EXPECT_EQ(fDir.Names(), std::vector<std::string>{"a.txt"});
}

TEST_F(ReplacePaths, StateFolderProblemsNameTheFolderAndItsVariable)
{
    // A file with two names must be staged; as nobody, neither the state
    // folder (under root's 0700 folder) nor $TMPDIR (root's, 0755) takes it.
    ::chmod(fDir.Path().c_str(), 0777);
    WriteFile(fPath, fText);
    ::chmod(fPath.c_str(), 0666);
    // Renaming over one of two names would part them, so the content has to be written into the
    // shared inode.
    ASSERT_EQ(::link(fPath.c_str(), (fDir / "b.txt").c_str()), 0);
    ::chmod(fStateHome.Path().c_str(), 0700);
    ::chmod(fTmp.Path().c_str(), 0755);
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to become nobody";
    // Built here, outside the child; 65534 is the user id of nobody, which the child has when it
    // names its folder under $TMPDIR.
    const std::string expected = "cannot stage the new content: " + StateFolder() +
                                 " ($XDG_STATE_HOME/trovane): permission denied; " + fTmp.Path() +
                                 "/trovane-65534 ($TMPDIR/trovane-65534): permission denied";
    const int status = testutil::RunInChild(
        [&] {
            const TConversionResult conversion = Convert(fPath, kUnicode);
            const TMoxDoubleInt64Rec& sizes = conversion.Sizes;
            // The parent sees only the exit status, so the child prints the reason it got; the
            // parent adds the expected one on failure.
            std::fprintf(stderr, "%s\n", conversion.Reason.c_str());
            return conversion.Reason == expected &&
                           sizes.Value1 == static_cast<int64_t>(fText.size()) && sizes.Value2 == 0
                       ? 0
                       : 1;
        },
        true);
    EXPECT_EQ(status, 0) << "expected: " << expected;
    EXPECT_EQ(ReadFile(fPath), fText);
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
    // A label shows the variable a place came from, not its value. A relative XDG_STATE_HOME does
    // not count, and without HOME there is then no state place at all. An empty TMPDIR, or one
    // that names no folder, gives way to /tmp.
    const Case cases[] = {
        {"/s", "/h", fTmp.Path(), {"$XDG_STATE_HOME/trovane", "$TMPDIR/" + own}},
        {nullptr, "/h", fTmp.Path(), {"$HOME/.local/state/trovane", "$TMPDIR/" + own}},
        {"relative", nullptr, "", {"/tmp/" + own}},
        {nullptr, nullptr, "/no/such/folder", {"/tmp/" + own}},
    };
    for (const Case& c : cases) {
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
    const std::string stale = fDir / ".trovane-abcdefghij.tmp";
    const std::string live = fDir / ".trovane-0123456789.tmp";
    const std::string link = fDir / ".trovane-zzzzzzzzzz.tmp";
    const std::string notOurs = fDir / ".trovane-ABCDEFGHIJ.tmp";
    for (const std::string& name : {stale, live, notOurs})
        WriteFile(name, "left\n");
    // The name fits the pattern of a temporary, but it is a link and has to stay.
    ASSERT_EQ(::symlink("a.txt", link.c_str()), 0);
    // Held by a live process (here, this one through another descriptor).
    TUniqueFd holder(::open(live.c_str(), O_RDONLY | O_CLOEXEC));
    // A flock belongs to the open file, not to the process, so the sweep's own descriptor finds
    // this lock taken even though both are in one process.
    ASSERT_EQ(::flock(holder.Get(), LOCK_EX), 0);

    ForgetCleanedFolders();
    Convert(fPath, kUnicode);
    // Only the stale one goes: the others are locked, a link, or named in capitals.
    EXPECT_EQ(fDir.Names(),
              (std::vector<std::string>{".trovane-0123456789.tmp", ".trovane-ABCDEFGHIJ.tmp",
                                        ".trovane-zzzzzzzzzz.tmp", "a.txt"}));
    // The length is given because the text holds zeros: 2 bytes of mark and 3 characters of 2
    // bytes make 8. The literal is split after FE, or the a would be read as another hex digit.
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
            // The second name forces the writer to keep the inode; the unlink above removes it
            // again for a round without it.
            ASSERT_EQ(::link(fPath.c_str(), (fDir / "b.txt").c_str()), 0);
        }
        {
            // The inner block ends the reader and the writer before the file and the state folder
            // are looked at.
            TFileReader reader(fPath, TOpenFor::Replacing);
            std::string first(100, '\0');
            ASSERT_EQ(reader.Read(first.data(), first.size()), 100u);
            reader.Rewind();
            // One byte more than expected, so the last read still has room and its 0 means the end
            // of the file, not a full buffer.
            std::string all(fText.size() + 1, '\0');
            size_t got = 0;
            while (const size_t n = reader.Read(all.data() + got, all.size() - got))
                got += n;
            all.resize(got);
            EXPECT_EQ(all, fText);

            TSafeFileWriter writer(reader.File());
            // Far longer than the final text, so anything that Discard left would show in the size
            // or the content.
            writer.Write(std::string(50000, 'j'));
            writer.Discard();
            writer.Write("fresh\r\n");
            writer.Commit();
            EXPECT_EQ(writer.Size(), 7);
        }
        EXPECT_EQ(ReadFile(fPath), "fresh\r\n");
        EXPECT_TRUE(StateNames().empty());
    }
}

} // namespace
