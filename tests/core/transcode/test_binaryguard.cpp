// Files that are not text: told by their signature, or by a control
// character no text holds, looked for in the units of their reading;
// refused before anything is written, even where the control character
// comes after the sample the reading was decided from.
#include "transcode/binaryguard.h"
#include "run/convert.h"
#include "base/errors.h"
#include "policies.h"
#include "testutil.h"
#include "transcode/transcode.h"

#include <gtest/gtest.h>

#include <random>

using namespace trovane;
using testutil::ReadFile;
using testutil::TempDir;
using testutil::WriteFile;

namespace {

TEST(BinaryGuard, KnowsTheCommonSignaturesAndNotTextThatLooksLikeThem)
{
    using namespace std::string_literals;
    const struct {
        std::string head;
        const char* kind; // "" for text
    } cases[] = {
        {"\x89PNG\r\n\x1A\n..."s, "PNG image"},
        {"\xFF\xD8\xFF\xE0"s, "JPEG image"},
        {"GIF89a"s, "GIF image"},
        {"%PDF-1.7\n"s, "PDF document"},
        {"PK\x03\x04"s, "ZIP archive"},
        {"\x1F\x8B\x08"s, "gzip archive"},
        {"\xFD"
         "7zXZ\0"s,
         "xz archive"},
        {"\x28\xB5\x2F\xFD"s, "zstd archive"},
        {"BZh91AY&SY"s, "bzip2 archive"},
        {"\x7F"
         "ELF\x02\x01"s,
         "ELF executable"},
        {"SQLite format 3\0"s, "SQLite database"},
        {std::string(257, ' ') + "ustar\0"s, "tar archive"},
        {"RIFF\x24\0\0\0WAVEfmt "s, "WAVE audio"},
        {"\0\0\0\x18"
         "ftypmp42"s,
         "MP4 or QuickTime media"},
        {"ID3\x04\0"s, "MP3 audio"},
        // Text that begins as a signature almost does.
        {"ID3 tags hold the title\n"s, ""},
        {"BZh, said the bee\n"s, ""},
        {"%!PS-Adobe-3.0\n"s, ""},
        {"GIF is a picture format\n"s, ""},
        {"RIFF raff\n"s, ""},
        {""s, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(BinarySignature(c.head), c.kind) << testutil::ToHex(c.head);
}

TEST(BinaryGuard, TellsTheFirstControlCharacterAndWhere)
{
    using namespace std::string_literals;
    using Form = TBinaryGuard::TForm;
    const struct {
        Form form;
        std::vector<std::string> pieces;
        const char* reason; // "" for text
    } cases[] = {
        {Form::Bytes, {"ab\0c"s}, "binary file (NUL byte at offset 2)"},
        {Form::Bytes, {"abc"s, "d\x01"s}, "binary file (control byte 0x01 at offset 4)"},
        {Form::Bytes, {"\x1F"s}, "binary file (control byte 0x1F at offset 0)"},
        {Form::Bytes,
         {std::string(40, 'a') + "\x0E"},
         "binary file (control byte 0x0E at offset 40)"},
        // The controls of text: TAB, LF, VT, FF, CR, BS, ESC and SUB.
        {Form::Bytes, {"\t\n\v\f\r\b\x1B[0m\x1A"s, "\xFF\x80"s}, ""},
        {Form::UTF16LE, {"a\0b\0"s}, ""},
        {Form::UTF16LE, {"a\0\0\0"s}, "binary file (NUL character at offset 2)"},
        {Form::UTF16LE, {"a\0\x07"s, "\0"s}, "binary file (control character U+0007 at offset 2)"},
        {Form::UTF16BE, {"\0a\0"s, "\x02"s}, "binary file (control character U+0002 at offset 2)"},
        {Form::UTF16BE, {"\x01\0"s}, ""}, // U+0100
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testutil::ToHex(c.pieces.front()));
        TBinaryGuard guard(c.form);
        std::string reason;
        try {
            for (const std::string& piece : c.pieces)
                guard.Bytes(piece.data(), piece.size());
        } catch (const EBinaryFile& error) {
            reason = error.Reason();
        }
        EXPECT_EQ(reason, c.reason);
    }
    TBinaryGuard text(Form::Text);
    EXPECT_NO_THROW(text.Text(u"a\tb\x1B", 4));
    EXPECT_THROW(text.Text(u"a\x10", 2), EBinaryFile);
}

// The 16-byte path and the byte-by-byte one find the same first control.
TEST(BinaryGuard, FirstControlFoundWhereverItStands)
{
    std::mt19937 random(17);
    const char allowed[] = "\t\n\v\f\r\b\x1A\x1B abc\x80\xFF";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes(random() % 70, 'x');
        for (char& c : bytes)
            c = allowed[random() % (sizeof allowed - 1)];
        size_t expected = bytes.size();
        if (random() % 2 && !bytes.empty()) {
            expected = random() % bytes.size();
            const char controls[] = {0, 1, 7, 0x0E, 0x19, 0x1C, 0x1F};
            bytes[expected] = controls[random() % sizeof controls];
        }
        ASSERT_EQ(FirstBinaryControl(bytes.data(), bytes.size()), expected) << round;
    }
    // UTF-16 units, in either byte order.
    for (int round = 0; round < 2000; ++round) {
        const bool big = round % 2;
        std::vector<uint16_t> units(random() % 40);
        for (uint16_t& unit : units)
            unit = static_cast<uint16_t>(allowed[random() % (sizeof allowed - 1)] & 0xFF) |
                   static_cast<uint16_t>(random() % 3 == 0 ? random() % 256 << 8 : 0);
        size_t expected = units.size();
        if (random() % 2 && !units.empty()) {
            expected = random() % units.size();
            const uint16_t controls[] = {0, 1, 7, 0x0E, 0x19, 0x1C, 0x1F};
            units[expected] = controls[random() % std::size(controls)];
        }
        std::string bytes;
        for (const uint16_t unit : units) {
            const char first = static_cast<char>(big ? unit >> 8 : unit & 0xFF);
            const char second = static_cast<char>(big ? unit & 0xFF : unit >> 8);
            bytes += first;
            bytes += second;
        }
        ASSERT_EQ(
            FirstBinaryControl16(reinterpret_cast<const uint8_t*>(bytes.data()), units.size(), big),
            expected)
            << round;
    }
}

// The reading decides where the controls are: NUL bytes are half of UTF-16,
// and in Shift_JIS a control is a byte of its own; no stated encoding makes
// a binary file text.
TEST(BinaryGuard, LooksInTheUnitsOfTheReading)
{
    using namespace std::string_literals;
    const TEncoding* utf8 = TEncoding::UTF8();
    const TEncoding* sjis = TEncoding::GetEncoding("Shift_JIS"s);
    EXPECT_NO_THROW(TranscodeBytes("\xFF\xFE"
                                   "a\0b\0"s,
                                   utf8, utf8));
    EXPECT_NO_THROW(TranscodeBytes("a\0b\0"s, utf8, testutil::ReadIn(TEncoding::Unicode())));
    EXPECT_THROW(TranscodeBytes("\xFF\xFE"
                                "a\0\0\0"s,
                                utf8, utf8),
                 EBinaryFile);
    EXPECT_THROW(TranscodeBytes("\x82\xA0\x01"s, utf8, testutil::ReadIn(sjis)), EBinaryFile);
    EXPECT_THROW(TranscodeBytes("\x89PNG\r\n\x1A\n"s, utf8, testutil::ReadIn(sjis)), EBinaryFile);
    EXPECT_THROW(TranscodeBytes("a\0"s, utf8, testutil::WithoutDetection(utf8)), EBinaryFile);
}

// A control character far beyond the sample the reading is decided from
// still refuses the file, and nothing of it is written.
TEST(BinaryGuard, AControlAfterTheSampleRefusesTheFileUnchanged)
{
    TempDir dir;
    for (const std::string& tail : {std::string(1, '\0'), std::string("\x05")}) {
        const std::string bytes = std::string(3 * kSampleSize, 'a') + tail + "\n";
        WriteFile(dir / "a.txt", bytes);
        const TConversionResult result = ConvertFileEncoding(dir / "a.txt", TEncoding::UTF8());
        EXPECT_EQ(result.Refusal, TRefusal::Binary);
        EXPECT_EQ(result.Sizes.Value1, static_cast<int64_t>(bytes.size()));
        EXPECT_EQ(result.Sizes.Value2, 0);
        EXPECT_TRUE(ReadFile(dir / "a.txt") == bytes);
        EXPECT_EQ(dir.Names(), std::vector<std::string>{"a.txt"}) << "nothing left beside it";
    }
}

} // namespace
