// The string list: lines in, lines out, in a file's encoding.
#include "errors.h"
#include "stringlist.h"
#include "testutil.h"

#include <gtest/gtest.h>

using namespace trovane;
using testutil::Hex;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::ToHex;
using testutil::WriteFile;

namespace {

// Checks how a string list turns text into lines and back, and which encoding a save uses. A load
// stores the encoding it found in the list, and a later save without an encoding argument uses
// that one; before any load, the default given to the constructor serves.
class StringList : public testing::Test {
protected:
    const TEncoding* f1252 = TEncoding::GetEncoding(cpWindows1252);
    TempDir fDir;
    std::string fPath = fDir / "list.txt";
};

TEST_F(StringList, TextAndAddMakeTheLines)
{
    TStringList list(f1252);
    // The last break ends a line and does not open a third one.
    list.SetText(u"X\r\n\r\n");
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list[1], u"");
    // Add stores its text as one entry, break included, so the count rises by one only.
    EXPECT_EQ(list.Add(u"a\r\nb\xE9"), 2);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Text(), u"X\r\n\r\na\r\nb\xE9\r\n");
    // With no encoding of its own the list saves in its default, no mark.
    list.SaveToFile(fPath);
    EXPECT_EQ(ReadFile(fPath), "X\r\n\r\na\r\nb\xE9\r\n");
    TStringList utf8(TEncoding::GetEncoding(cpUTF8));
    utf8.Add(u"\xE9");
    utf8.SaveToFile(fPath);
    EXPECT_EQ(ToHex(ReadFile(fPath)), "EF BB BF C3 A9 0D 0A");
}

TEST_F(StringList, LoadRemembersTheEncodingItFound)
{
    // The lone 0A separates two lines; saving writes 0D 0A after each, the last one too.
    WriteFile(fPath, Hex("FE FF 00 41 00 0A 00 42"));
    TStringList list(f1252);
    list.LoadFromFile(fPath);
    EXPECT_EQ(list.Encoding, TEncoding::BigEndianUnicode());
    EXPECT_EQ(list.Count(), 2);
    list.SaveToFile(fPath);
    EXPECT_EQ(ToHex(ReadFile(fPath)), "FE FF 00 41 00 0D 00 0A 00 42 00 0D 00 0A");
    // An explicit null means the list's default, not the encoding remembered from the load.
    list.SaveToFile(fPath, nullptr);
    EXPECT_EQ(ReadFile(fPath), "A\r\nB\r\n");
    list.SaveToFile(fPath, TEncoding::UTF7());
    EXPECT_EQ(ReadFile(fPath), "A\r\nB\r\n");
}

TEST_F(StringList, AFailedLoadKeepsTheLines)
{
    TStringList list(f1252);
    list.Add(u"kept");
    // FF can never occur in UTF-8, so decoding fails after the mark and one good letter.
    WriteFile(fPath, Hex("EF BB BF 61 FF"));
    EXPECT_THROW(list.LoadFromFile(fPath), EEncodingError);
    EXPECT_THROW(list.LoadFromFile(fDir / "missing"), EFOpenError);
    EXPECT_THROW(list.LoadFromFile(fDir.Path()), EFOpenError);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list[0], u"kept");
    EXPECT_THROW(list.SaveToFile(fDir / "no-folder/list.txt"), EFCreateError);
}

} // namespace
