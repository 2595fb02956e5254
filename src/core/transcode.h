// The conversion of a text's bytes into a target encoding, piece by piece:
// mark detection, decoding, CR LF line ends, encoding after the target's
// preamble. The output is the same however the input is cut into pieces.
#pragma once

#include "textcodec.h"
#include "textlines.h"

#include <memory>
#include <string>
#include <string_view>

namespace trovane {

class TTranscoder {
public:
    // aTarget null means aDefault; aDefault reads a file without a mark.
    TTranscoder(const TEncoding* aTarget, const TEncoding* aDefault);

    // Takes the next piece of the source and appends what it gives to aOut.
    // Throws EEncodingError when the source is not valid in a strict
    // encoding.
    void Feed(const char* aData, size_t aSize, TBytes& aOut);
    // Ends the source and appends the rest of the output to aOut.
    void Finish(TBytes& aOut);

    // Characters the target lacked, replaced so far.
    int64_t Replaced() const { return fEncoder ? fEncoder->Replaced() : 0; }

private:
    void Start(TBytes& aOut);
    void Process(const char* aData, size_t aSize, bool aLast, TBytes& aOut);

    const TEncoding* fTarget;
    const TEncoding* fDefault;
    std::string fHead; // the first bytes, held until the mark can be told
    std::unique_ptr<TTextDecoder> fDecoder;
    std::unique_ptr<TTextEncoder> fEncoder;
    TLineBreakNormalizer fLines;
    TText fDecoded;
    TText fNormalized;
};

// The whole source at once, fed in pieces of aPieceSize bytes (0: one piece).
TBytes TranscodeBytes(std::string_view aSource, const TEncoding* aTarget, const TEncoding* aDefault,
                      size_t aPieceSize = 0);

// The size of the pieces a file is read in. Tests make it tiny to prove that
// nothing depends on where a piece ends.
size_t EngineBufferSize();
void SetEngineBufferSize(size_t aBytes);

} // namespace trovane
