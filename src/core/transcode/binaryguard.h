// Files that are not text: a program, a picture, an archive, a database
// named by mistake. Rewriting one would destroy it (every LF becomes CR LF,
// its bytes are read as characters), so such a file is refused and left
// byte for byte as it is.
//
// A file is binary when it begins with a well-known binary signature, or
// when its text holds a control character that no text holds: NUL, 01-07,
// 0E-19 and 1C-1F. TAB, LF, VT, FF, CR and BS are text, so are ESC (the
// colour sequences of logs, ANSI art) and SUB (the end-of-file mark DOS
// editors wrote). The control characters are looked for in the units of the
// reading: bytes for UTF-8 and the code pages, code units for UTF-16 (whose
// NUL bytes are half of most of its characters), and the decoded text for
// every other encoding, in which SO and SI are shifts, not characters.
#pragma once

#include "base/errors.h"
#include "base/l10n.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace trovane {

// The file is not text; its reason says what was seen ("binary file (NUL
// byte at offset 24)").
class EBinaryFile : public Exception {
public:
    explicit EBinaryFile(const std::string& aSeen)
        : Exception("The file is not text: " + aSeen + ".", 0,
                    Printf(_("binary file (%s)"), aSeen.c_str()))
    {
    }
    // The same failure once more, from what it told.
    static EBinaryFile Again(const std::string& aMessage, const std::string& aReason)
    {
        return EBinaryFile(aMessage, aReason);
    }

private:
    EBinaryFile(const std::string& aMessage, const std::string& aReason)
        : Exception(aMessage, 0, aReason)
    {
    }
};

// The kind of binary file aHead (a file's first bytes) begins with, e.g.
// "PNG image", "ELF executable"; empty for none.
std::string_view BinarySignature(std::string_view aHead);

// A control character that no text holds.
constexpr bool IsBinaryControl(uint32_t aUnit)
{
    return aUnit < 0x08 || (aUnit >= 0x0E && aUnit < 0x20 && aUnit != 0x1A && aUnit != 0x1B);
}

// Watches the units of a text go by and throws EBinaryFile at the first
// control character that no text holds.
class TBinaryGuard {
public:
    enum class TForm {
        Bytes,   // a byte per unit: UTF-8 and the code pages that keep ASCII
        Mapped,  // a byte per unit, through a code page's own table
        UTF16LE, // code units
        UTF16BE,
        Text, // the decoded text, at no known offset
    };
    // For TForm::Mapped, aControls[b] tells whether byte b reads as such a
    // control character.
    explicit TBinaryGuard(TForm aForm, const std::array<bool, 256>* aControls = nullptr,
                          uint64_t aOffset = 0);

    // The next bytes of the file (every form but Text); aOffset of the
    // constructor is that of the first.
    void Bytes(const char* aData, size_t aSize);
    // The next decoded units (TForm::Text).
    void Text(const char16_t* aData, size_t aSize);

private:
    [[noreturn]] void Found(uint32_t aUnit, uint64_t aOffset, bool aByte) const;

    TForm fForm;
    const std::array<bool, 256>* fControls;
    uint64_t fOffset;
    int fPending = -1; // the first byte of a UTF-16 unit cut by a piece's end
};

// The offset of the first byte in [aData, aData + aSize) that is such a
// control character as a byte of UTF-8 or of a code page keeping ASCII, or
// aSize where there is none.
size_t FirstBinaryControl(const char* aData, size_t aSize);
// The same for aUnits UTF-16 code units at aData in the byte order
// aBigEndian: the index of the first such unit, or aUnits.
size_t FirstBinaryControl16(const uint8_t* aData, size_t aUnits, bool aBigEndian);

} // namespace trovane
