// An ordered list of lines that loads from and saves to a text file.
#pragma once

#include "textcodec.h"

#include <string>
#include <string_view>
#include <vector>

namespace trovane {

class TStringList {
public:
    explicit TStringList(const TEncoding* aDefaultEncoding = TEncoding::Ansi());

    // Used when a load finds no mark and when a save is given no encoding.
    const TEncoding* DefaultEncoding;
    // The encoding of the last load; null before any.
    const TEncoding* Encoding = nullptr;
    bool WriteBOM = true;
    TText LineBreak = u"\r\n";

    // Replaces the lines with the file's. With aEncoding null the encoding
    // is told by the file's mark. Throws EFOpenError, EEncodingError; the
    // lines stay as they were on failure.
    void LoadFromFile(const std::string& aFileName, const TEncoding* aEncoding = nullptr);
    // Writes the file anew in the list's Encoding (DefaultEncoding when
    // there is none). Throws EFCreateError, EWriteError.
    void SaveToFile(const std::string& aFileName) const;
    // The same in aEncoding; null means DefaultEncoding.
    void SaveToFile(const std::string& aFileName, const TEncoding* aEncoding) const;

    // What SaveToFile writes: the mark (with WriteBOM) and the text in
    // aEncoding; null means DefaultEncoding.
    TBytes Bytes(const TEncoding* aEncoding) const;

    // Every line followed by LineBreak.
    TText Text() const;
    // Replaces the lines by those of aText (CR LF, LF or CR end a line).
    void SetText(std::u16string_view aText);
    // Appends aLine as one line, even if it holds line breaks; its index.
    int Add(TText aLine);

    int Count() const { return static_cast<int>(fLines.size()); }
    const TText& operator[](int aIndex) const { return fLines.at(static_cast<size_t>(aIndex)); }
    void Clear() { fLines.clear(); }

private:
    std::vector<TText> fLines;
};

} // namespace trovane
