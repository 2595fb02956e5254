// How the command line reads files: real translated texts in the legacy
// encodings of their languages, the encoding stated with --from, binary
// files, --check, and files already in the target.
#include "clitest.h"
#include "icuoracle.h"
#include "realtexts.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <map>

using testutil::ProgramRun;
using testutil::ReadFile;
using testutil::WriteFile;

namespace {

class Reading : public testutil::CommandLine {
protected:
    static std::string UTF8(const std::u16string& aText)
    {
        return oracle::Encode("UTF-8", aText).value_or("");
    }
    static std::u16string WithCRLF(const std::u16string& aText)
    {
        std::u16string out;
        for (const char16_t c : aText)
            out += c == u'\n' ? std::u16string(u"\r\n") : std::u16string(1, c);
        return out;
    }
    const std::string kMark = "\xEF\xBB\xBF";
};

// Every case of the real texts at three sizes, in the C.UTF-8, en_US.UTF-8
// and the language's own locale: each is read as the text it holds, or
// refused and left as it was; whatever is read in another encoding than
// UTF-8 is told.
TEST_F(Reading, RealTextsAreReadRightOrRefusedNeverSilentlyMisread)
{
    const size_t sizes[] = {200, 2000, 50000};
    const std::vector<realtexts::TText> texts = realtexts::Texts(sizes, 1);
    ASSERT_GT(texts.size(), 150u) << "Debian's translation catalogues are missing";
    std::vector<std::string> locales = {"C.UTF-8", "en_US.UTF-8"};
    for (const realtexts::TText& text : texts)
        if (std::find(locales.begin(), locales.end(), text.of.locale) == locales.end())
            locales.push_back(text.of.locale);
    int large = 0, largeRight = 0;
    for (const std::string& locale : locales) {
        SCOPED_TRACE(locale);
        // One run converts all the texts that are read in this locale.
        std::vector<std::string> arguments;
        std::vector<const realtexts::TText*> tried;
        for (const realtexts::TText& text : texts) {
            if (locale != "C.UTF-8" && locale != "en_US.UTF-8" && locale != text.of.locale)
                continue;
            const std::string name = std::to_string(tried.size()) + ".txt";
            WriteFile(fDir / name, text.bytes);
            arguments.push_back(name);
            tried.push_back(&text);
        }
        arguments.push_back("-utf-8");
        const ProgramRun run = Run(arguments, {"LC_ALL=" + locale});
        for (size_t i = 0; i < tried.size(); ++i) {
            const realtexts::TText& text = *tried[i];
            SCOPED_TRACE(text.of.language + " " + text.of.encoding + " " +
                         std::to_string(text.size));
            const std::string name = std::to_string(i) + ".txt";
            const std::u16string truth =
                oracle::Decode(text.of.encoding.c_str(), text.bytes).value();
            const std::string after = ReadFile(fDir / name);
            const bool right = after == kMark + UTF8(WithCRLF(truth));
            const std::string said = "\ntrovane: " + name + ": ";
            if (after == text.bytes) {
                EXPECT_NE(("\n" + run.err).find(said + "encoding unknown: not converted"),
                          std::string::npos)
                    << "refused, and said so";
            } else if (!right) {
                EXPECT_NE(("\n" + run.err).find(said + "read as "), std::string::npos)
                    << "other text, and not a word said";
            }
            if (text.size >= 2000) {
                ++large;
                largeRight += right;
            }
        }
    }
    // The detection reads nearly all texts of 2 KB and more right
    // (bench/detect measures it); far fewer means it does not work at all.
    EXPECT_GE(largeRight * 100, large * 90) << largeRight << " of " << large << " read right";
}

// --from names the encoding of every file without a mark, by any name ICU
// knows or a Windows code page number; a mark still decides.
TEST_F(Reading, FromStatesTheEncodingOfFilesWithoutAMark)
{
    struct Case {
        const char* from;     // as the user writes it
        const char* encoding; // ICU's name, to write the file
        const char16_t* text;
        const char* told; // the name in "read as NAME (stated)"
    };
    const Case cases[] = {
        {"windows-1252", "windows-1252", u"Grüße, café", "Windows-1252"},
        {"macintosh", "macintosh", u"Grüße, café", "macintosh"},
        {"cp1250", "windows-1250", u"Žluťoučký kůň", "Windows-1250"},
        {"ISO-8859-2", "ISO-8859-2", u"Zażółć gęślą jaźń", "ISO-8859-2"},
        {"1251", "windows-1251", u"Привет, мир", "Windows-1251"},
        {"koi8-r", "KOI8-R", u"Привет, мир", "KOI8-R"},
        {"cp866", "IBM866", u"Привет, мир", "IBM866"},
        {"iso-8859-5", "ISO-8859-5", u"Привет, мир", "ISO-8859-5"},
        {"windows-1253", "windows-1253", u"Γειά σου κόσμε", "Windows-1253"},
        {"iso-8859-9", "ISO-8859-9", u"Günaydın, şeker", "ISO-8859-9"},
        {"windows-1255", "windows-1255", u"שלום עולם", "Windows-1255"},
        {"cp1256", "windows-1256", u"مرحبا بالعالم", "Windows-1256"},
        {"windows-1257", "windows-1257", u"Ačiū labai", "Windows-1257"},
        {"windows-1258", "windows-1258", u"Ti\u00EA\u0301ng Vi\u00EA\u0323t", "Windows-1258"},
        {"874", "windows-874", u"สวัสดีชาวโลก", "Windows-874"},
        {"shift_jis", "Shift_JIS", u"こんにちは世界", "Windows-932"},
        {"euc-jp", "EUC-JP", u"こんにちは世界", "EUC-JP"},
        {"gb18030", "GB18030", u"你好，世界", "GB18030"},
        {"big5", "Big5", u"你好，世界", "Windows-950"},
        {"euc-kr", "EUC-KR", u"안녕하세요 세계", "EUC-KR"},
        {"utf-16le", "UTF-16LE", u"hello, world", "UTF-16 LE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        const std::string bytes = oracle::Encode(c.encoding, c.text).value();
        WriteFile(fDir / "a.txt", bytes);
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{std::string("--from=") + c.from, "a.txt", "-utf-8"},
              std::vector<std::string>{"--from", c.from, "--", "a.txt", "-utf-8"}}) {
            WriteFile(fDir / "a.txt", bytes);
            const ProgramRun run = Run(arguments, {"LC_ALL=C.UTF-8"});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_EQ(ReadFile(fDir / "a.txt"), kMark + UTF8(c.text) + "\r\n");
            EXPECT_EQ(run.err, std::string("trovane: a.txt: read as ") + c.told + " (stated)\n");
        }
    }

    // A mark that says otherwise decides, and this is said.
    WriteFile(fDir / "b.txt", std::string("\xFF\xFE"
                                          "a\0"
                                          "b\0",
                                          6));
    ProgramRun run = Run({"--from=cp1251", "b.txt", "-utf-8"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(ReadFile(fDir / "b.txt"), kMark + "ab\r\n");
    EXPECT_EQ(run.err, "trovane: b.txt: read as UTF-16 LE by its mark, not as Windows-1251 as "
                       "stated\n");

    // A stated encoding that cannot read the file refuses it.
    WriteFile(fDir / "c.txt", "\xD2");
    run = Run({"--from=windows-1253", "c.txt", "-utf-8"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(ReadFile(fDir / "c.txt"), "\xD2");
    EXPECT_NE(run.err.find("c.txt: not valid Windows-1253: not converted"), std::string::npos)
        << run.err;
}

// Usage errors touch nothing: no file, no report.
TEST_F(Reading, UnusableOptionsAreUsageErrors)
{
    WriteFile(fDir / "a.txt", "a\n");
    const struct {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--from=no-such-encoding", "a.txt", "-utf-8"},
         "trovane: unknown encoding 'no-such-encoding' for --from (trovane --list-encodings "
         "lists them)"},
        {{"--from", "a.txt", "-utf-8"},
         "trovane: unknown encoding 'a.txt' for --from (trovane --list-encodings lists them)"},
        {{"a.txt", "--from=cp1251", "-utf-8"}, nullptr}, // after a file: a file
        {{"--utf8", "a.txt", "-utf-8"}, "trovane: unknown option '--utf8'"},
        {{"--check=yes", "a.txt", "-utf-8"}, "trovane: option '--check' takes no value"},
        {{"--check", "a.txt"}, "trovane: no encoding given after the files"},
        {{"--from"}, "trovane: option '--from' needs a value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.front() + " " + c.arguments.back());
        WriteFile(fDir / "a.txt", "a\n");
        const size_t reports = Reports().size();
        const ProgramRun run = Run(c.arguments);
        if (!c.error) {
            EXPECT_EQ(run.status, 1) << "'--from=cp1251' is no file here";
            continue;
        }
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.error);
        EXPECT_NE(run.err.find("usage: trovane"), std::string::npos);
        EXPECT_EQ(ReadFile(fDir / "a.txt"), "a\n");
        EXPECT_EQ(Reports().size(), reports);
    }
}

TEST_F(Reading, ListEncodingsNamesWhatFromTakes)
{
    const ProgramRun run = Run({"--list-encodings"});
    EXPECT_EQ(run.status, 0);
    for (const char* name : {"\nwindows-1251\n", "\nKOI8-R\n", "\nShift_JIS\n", "\nBig5\n",
                             "\nISO-8859-5\n", "\nUTF-16LE\n", "\nGB18030\n"})
        EXPECT_NE(("\n" + run.out).find(name), std::string::npos) << name;
    EXPECT_TRUE(Reports().empty());
}

// Programs, pictures, archives and databases named by mistake are refused
// byte for byte; text with escapes, form feeds and a DOS end mark is text.
TEST_F(Reading, BinaryFilesAreRefusedUnchanged)
{
    std::vector<std::pair<std::string, std::string>> binaries = {
        {"program", ReadFile("/bin/true")},
        {"picture.png", ReadFile(std::string(TROVANE_SOURCE_DIR) + "/docs/window.png")},
        {"document.pdf", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<< >>\nendobj\n"},
        {"data.sqlite", std::string("SQLite format 3\0", 16) + std::string(84, '\0')},
        {"archive.zip", std::string("PK\x03\x04\x14\0\0\0\x08\0", 10) + "text.txt"},
        {"nul.txt", std::string("plain text, then\0 a NUL", 23)},
        {"late-nul.txt", std::string(100000, 'a') + '\0'},
    };
    for (const auto& entry : std::filesystem::directory_iterator("/usr/share/doc/coreutils"))
        if (entry.path().extension() == ".gz")
            binaries.push_back({"changelog.gz", ReadFile(entry.path())});
    for (const auto& [name, bytes] : binaries) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(bytes.empty());
        WriteFile(fDir / name, bytes);
        for (const std::vector<std::string>& arguments :
             {std::vector<std::string>{name, "-utf-8"},
              std::vector<std::string>{"--from=windows-1252", name, "-unicode"}}) {
            const ProgramRun run = Run(arguments);
            EXPECT_EQ(run.status, 1);
            EXPECT_EQ(run.err.substr(0, 10 + name.size() + 14),
                      "trovane: " + name + ": binary file (")
                << run.err;
            EXPECT_NE(run.err.find("): not converted\n"), std::string::npos) << run.err;
            EXPECT_TRUE(ReadFile(fDir / name) == bytes) << "left byte for byte";
            const std::string report = ReadFile(ReportPath(run));
            EXPECT_NE(report.find(name + "\t" + std::to_string(bytes.size()) + "\t0\r\n"),
                      std::string::npos);
        }
    }
    const ProgramRun nul = Run({"nul.txt", "-utf-8"});
    EXPECT_EQ(nul.err, "trovane: nul.txt: binary file (NUL byte at offset 16): not converted\n");

    WriteFile(fDir / "log.txt", "\x1B[31mred\x1B[0m\f\bpage\n\x1A");
    const ProgramRun text = Run({"log.txt", "-utf-8"});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(ReadFile(fDir / "log.txt"), kMark + "\x1B[31mred\x1B[0m\f\bpage\r\n\x1A\r\n");
}

// --check writes nothing and prints a line per file: the name, how it would
// be read, what the target would make of it.
TEST_F(Reading, CheckTellsWhatARunWouldDoAndWritesNothing)
{
    const std::map<std::string, std::string> files = {
        {"ok.txt", "caf\xC3\xA9\n"},
        {"already.txt", kMark + "caf\xC3\xA9\r\n"},
        {"lossy.txt", "caf\xC3\xA9 \xE2\x82\xAC \xD0\x96\n"},
        {"binary.bin", std::string("a\0b", 3)},
        {"legacy.txt", "caf\xE9\n"},
    };
    for (const auto& [name, bytes] : files)
        WriteFile(fDir / name, bytes);
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out;
    };
    const Case cases[] = {
        {{"--check", "ok.txt", "already.txt", "-utf-8"},
         0,
         "ok.txt\tUTF-8\tok\nalready.txt\tUTF-8 (mark)\talready\n"},
        {{"--check", "lossy.txt", "-ascii"}, 1, "lossy.txt\tUTF-8\tlossy 3\n"},
        {{"--check", "legacy.txt", "binary.bin", "missing.txt", "-utf-8"},
         1,
         "legacy.txt\tWindows-1252 (this locale's legacy page)\tok\n"
         "binary.bin\t-\tbinary\n"
         "missing.txt\t-\tunreadable: no such file or directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[1]);
        const ProgramRun run = Run(c.arguments, {"LC_ALL=C.UTF-8"});
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, "");
    }
    for (const auto& [name, bytes] : files)
        EXPECT_TRUE(ReadFile(fDir / name) == bytes) << name;
    EXPECT_TRUE(Reports().empty());
}

// A file that already holds exactly what the target writes keeps its inode
// and its times; the report lists it with equal sizes.
TEST_F(Reading, AFileAlreadyInTheTargetIsLeftAsItIs)
{
    const std::string bytes = kMark + "caf\xC3\xA9\r\n";
    WriteFile(fDir / "a.txt", bytes);
    struct stat before {};
    ASSERT_EQ(::stat((fDir / "a.txt").c_str(), &before), 0);
    const ProgramRun run = Run({"a.txt", "-utf-8"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "trovane: a.txt: already UTF-8 with its mark: left as it was\n");
    struct stat after {};
    ASSERT_EQ(::stat((fDir / "a.txt").c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(ReadFile(fDir / "a.txt"), bytes);
    const std::string size = std::to_string(bytes.size());
    EXPECT_NE(ReadFile(ReportPath(run)).find("a.txt\t" + size + "\t" + size + "\r\n"),
              std::string::npos);
    EXPECT_EQ(fDir.Names(), (std::vector<std::string>{"a.txt", "bin"})) << "no temporary left";
}

} // namespace
