#include "stringlist.h"

#include "safefile.h"
#include "textlines.h"

namespace trovane {

TStringList::TStringList(const TEncoding* aDefaultEncoding) : DefaultEncoding(aDefaultEncoding) {}

void TStringList::LoadFromFile(const std::string& aFileName, const TEncoding* aEncoding)
{
    const std::string bytes = ReadWholeFile(aFileName);
    const size_t markSize = TEncoding::GetBufferEncoding(bytes, aEncoding, DefaultEncoding);
    const TText text = aEncoding->GetString(std::string_view(bytes).substr(markSize));
    Encoding = aEncoding;
    SetText(text);
}

void TStringList::SaveToFile(const std::string& aFileName) const
{
    SaveToFile(aFileName, Encoding);
}

void TStringList::SaveToFile(const std::string& aFileName, const TEncoding* aEncoding) const
{
    if (!aEncoding)
        aEncoding = DefaultEncoding;
    const TBytes bytes = aEncoding->GetBytes(Text());
    TSafeFileWriter writer(aFileName);
    if (WriteBOM)
        writer.Write(aEncoding->GetPreamble());
    writer.Write(bytes);
    writer.Commit();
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
