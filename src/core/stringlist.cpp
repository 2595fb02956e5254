/*
 * Turns a file's bytes into a list of lines and back. A load reads the bytes, settles the
 * encoding, decodes and splits; a save joins the lines, encodes them and gives the result to a
 * file writer. The encoding kept by a load is the one a later save without an encoding uses.
 */
#include "stringlist.h"

#include "filereader.h"
#include "filewriter.h"
#include "textlines.h"

namespace trovane {

TStringList::TStringList(const TEncoding* aDefaultEncoding) : DefaultEncoding(aDefaultEncoding) {}

void TStringList::LoadFromFile(const std::string& aFileName, const TEncoding* aEncoding)
{
    const std::string bytes = ReadWholeFile(aFileName);
    const size_t markSize = TEncoding::GetBufferEncoding(bytes, aEncoding, DefaultEncoding);
    const TText text = aEncoding->GetString(std::string_view(bytes).substr(markSize));
    // The list changes only from here on, so a throw while reading or decoding leaves it as it
    // was.
    Encoding = aEncoding;
    SetText(text);
}

void TStringList::SaveToFile(const std::string& aFileName) const
{
    SaveToFile(aFileName, Encoding);
}

void TStringList::SaveToFile(const std::string& aFileName, const TEncoding* aEncoding) const
{
    // Encoded before the writer exists, so a failure here comes before the file is opened.
    const TBytes bytes = Bytes(aEncoding);
    TSafeFileWriter writer(aFileName);
    writer.Write(bytes);
    writer.Commit();
}

TBytes TStringList::Bytes(const TEncoding* aEncoding) const
{
    if (!aEncoding)
        aEncoding = DefaultEncoding;
    TBytes bytes = WriteBOM ? TBytes(aEncoding->GetPreamble()) : TBytes();
    return bytes + aEncoding->GetBytes(Text());
}

TText TStringList::Text() const
{
    return JoinLines(fLines, LineBreak);
}

void TStringList::SetText(std::u16string_view aText)
{
    fLines = SplitLines(aText);
}

int TStringList::Add(TText aLine)
{
    fLines.push_back(std::move(aLine));
    return Count() - 1;
}

} // namespace trovane
