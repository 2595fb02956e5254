// The conversion of the common pairs of encodings in one pass per piece:
// from the source's bytes straight to the target's, line ends normalised
// (or kept) on the way, for UTF-8, UTF-16 in either byte order and
// single-byte code pages on either side.
//
// ICU's converters, the line rules and the encoders of the other files do
// the same job in three passes over two UTF-16 buffers, one character per
// call through ICU's callbacks. That is several times slower than the disk
// for large files, so the pairs that nearly every file is made of are
// written by hand here. Everything else (multi-byte code pages, UTF-7, an
// ICU-backed UTF-16) keeps ICU's path, and so do the look-alikes a target
// lacks: they come from the encoding's own replacement logic, counted as
// its encoder counts them. The output, the count of replaced characters
// and the refusals are exactly those of the ICU path, which the tests and
// fuzz targets compare on every kind of input.
#pragma once

#include "base/outbuffer.h"
#include "transcode/outputform.h"
#include "text/textcodec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace trovane {

class TOnePassConverter {
public:
    virtual ~TOnePassConverter() = default;

    // Appends to aOut what the next piece of the source (after its mark)
    // gives in the target; aLast ends the source. Throws EEncodingError,
    // as the source's decoder does, for bytes the source encoding does not
    // hold.
    void Feed(const char* aData, size_t aSize, bool aLast, TOutBuffer& aOut);

    // Characters the target lacked, replaced so far.
    int64_t Replaced() const { return fReplaced; }

    // For the target forms: a character the target lacks (aCodePoint < 0:
    // an unpaired surrogate), written as the target's encoder writes it, and
    // counted. Returns the byte after it; the caller's room must allow
    // codecs::kLongestReplacement bytes.
    uint8_t* Replace(int32_t aCodePoint, uint8_t* aOut);
    // UTF-8's substitute for an unpaired surrogate, counted.
    uint8_t* Substitute(uint8_t* aOut);

protected:
    // aCRLF is CR LF in the target; aLineEnds says what is written of it.
    TOnePassConverter(const TEncoding& aSource, const TEncoding& aTarget, const std::string& aCRLF,
                      TLineEnds aLineEnds);

    // Converts the whole characters of [aIn, aIn + aSize) into aOut and
    // returns how many bytes they took: the rest is the start of a character
    // that the next piece completes. With aLast nothing is left.
    virtual size_t Run(const uint8_t* aIn, size_t aSize, bool aLast, TOutBuffer& aOut) = 0;
    [[noreturn]] void Refuse() const;
    // The line end in the target: CR LF, LF, or nothing where the line ends
    // are kept as they are.
    const std::string& LineEnd() const { return fLineEnd; }

    bool fSkipLF = false;   // the last character was a CR; an LF next is its own
    bool fOpenLine = false; // characters have come since the last line end

private:
    void Keep(const uint8_t* aBytes, size_t aSize);

    const TEncoding& fSource;
    const TEncoding& fTarget;
    std::string fLineEnd; // see LineEnd
    int64_t fReplaced = 0;
    // The start of a character cut by the end of a piece.
    static constexpr size_t kLongestCarry = 4;
    uint8_t fCarry[kLongestCarry] = {};
    size_t fCarrySize = 0;
    std::unordered_map<int32_t, std::string_view> fReplacements; // looked up before
};

// The converter from aSource (read after its mark) to aTarget, writing the
// line ends aLineEnds asks for, or null when the pair is not one of those
// converted in one pass.
std::unique_ptr<TOnePassConverter> MakeOnePassConverter(const TEncoding& aSource,
                                                        const TEncoding& aTarget,
                                                        TLineEnds aLineEnds = TLineEnds::CRLF);

} // namespace trovane
