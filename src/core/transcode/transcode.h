// The conversion of a text's bytes into a target encoding, piece by piece:
// mark detection, decoding, line ends (CR LF by default), encoding after the
// target's preamble (outputform.h). The output is the same however the
// input is cut into pieces.
#pragma once

#include "transcode/binaryguard.h"
#include "base/outbuffer.h"
#include "transcode/outputform.h"
#include "text/reading.h"
#include "text/textcodec.h"
#include "transcode/textlines.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace trovane {

class TOnePassConverter;

// The pairs of UTF-8, UTF-16 and single-byte code pages are converted in one
// pass per piece (onepass.h); every other pair, through ICU's converters
// into UTF-16, the line rules and ICU's encoders. The source's text is
// watched for the control characters that no text holds (binaryguard.h).
class TTranscoder {
public:
    // aTarget null means aDefault; aDefault reads a file without a mark.
    // aForm says whether the target's mark comes first and what becomes of
    // the line ends.
    TTranscoder(const TEncoding* aTarget, const TEncoding* aDefault, TOutputForm aForm = {});
    ~TTranscoder();
    TTranscoder(const TTranscoder&) = delete;
    TTranscoder& operator=(const TTranscoder&) = delete;

    // Takes the next piece of the source and appends what it gives to aOut.
    // Throws EEncodingError when the source is not valid in its encoding,
    // EBinaryFile when it holds a control character no text holds.
    void Feed(const char* aData, size_t aSize, TBytes& aOut);
    // Ends the source and appends the rest of the output to aOut.
    void Finish(TBytes& aOut);
    // The same, the output in the transcoder's own buffer until the next
    // call, which spares a copy of every piece.
    std::string_view Feed(const char* aData, size_t aSize);
    std::string_view Finish();
    // The same, appended to a buffer of the caller's.
    void Feed(const char* aData, size_t aSize, TOutBuffer& aOut);
    void Finish(TOutBuffer& aOut);

    // Characters the target lacked, replaced so far.
    int64_t Replaced() const;
    // Whether the source had no mark and is read in aDefault (known once
    // the first bytes have come).
    bool ReadingWithoutMark() const { return fWithoutMark; }
    // The encoding the source is read in (known once the first bytes have
    // come; null before).
    const TEncoding* Source() const { return fSource; }

private:
    void Start(TOutBuffer& aOut);
    void Process(const char* aData, size_t aSize, bool aLast, TOutBuffer& aOut);
    TBinaryGuard::TForm GuardForm(const TEncoding& aSource);

    const TEncoding* fTarget;
    const TEncoding* fDefault;
    TOutputForm fForm;
    const TEncoding* fSource = nullptr;
    bool fStarted = false;
    bool fWithoutMark = false;
    std::string fHead; // the first bytes, held until the mark can be told
    TOutBuffer fOut;   // for the Feed and Finish that give a view
    std::unique_ptr<TBinaryGuard> fGuard;
    std::array<bool, 256> fControlBytes{}; // for a code page's own table
    // One pass:
    std::unique_ptr<TOnePassConverter> fOnePass;
    // or ICU's path:
    std::unique_ptr<TTextDecoder> fDecoder;
    std::unique_ptr<TTextEncoder> fEncoder;
    TLineBreakNormalizer fLines;
    TText fDecoded;
    TText fNormalized;
    TBytes fEncoded;
};

// Bytes to convert, read in pieces; a source can start again from its
// first byte.
class TByteSource {
public:
    virtual ~TByteSource() = default;
    // Up to aSize bytes into aBuffer; 0 at the end.
    virtual size_t Read(char* aBuffer, size_t aSize) = 0;
    virtual void Rewind() = 0;
    // The first aSize bytes (fewer where the source is shorter) into
    // aBuffer, to decide how to read it; the source is then at its start
    // again. Unlike Read, not a step of the conversion: nothing is told.
    virtual size_t Peek(char* aBuffer, size_t aSize);
};

// Where converted bytes go; what it was given can be dropped.
class TByteSink {
public:
    virtual ~TByteSink() = default;
    virtual void Write(std::string_view aBytes) = 0;
    virtual void Discard() = 0;
};

// A text that is not converted, an outcome like any other: its bytes are
// not valid in any reading tried, or it is not text at all.
struct TRefusedText {
    bool Binary = false; // not text; else no reading holds its bytes
    std::string Message; // "The text is not valid UTF-8."
    std::string Reason;  // "not valid UTF-8", "binary file (NUL byte ...)"
};

struct TTranscodeResult {
    int64_t Replaced = 0; // characters the target lacked
    TReading Reading;     // how the source was read
    // A mark read the source in another encoding than the one stated.
    bool MarkOverStated = false;
    // The output is byte for byte the source: the file is already in the
    // target.
    bool Same = false;
    // Set: nothing was converted, and what the sink got is not the text.
    std::optional<TRefusedText> Refused;
};

// A text in memory, handed out in pieces of aPieceSize bytes at most (0:
// as much as the reader asks for). The text must outlive the source.
class TMemorySource final : public TByteSource {
public:
    TMemorySource(std::string_view aBytes, size_t aPieceSize = 0)
        : fBytes(aBytes), fPieceSize(aPieceSize ? aPieceSize : std::max<size_t>(aBytes.size(), 1))
    {
    }
    size_t Read(char* aBuffer, size_t aSize) override
    {
        const size_t size = std::min({aSize, fPieceSize, fBytes.size() - fAt});
        std::copy_n(fBytes.data() + fAt, size, aBuffer);
        fAt += size;
        return size;
    }
    void Rewind() override { fAt = 0; }

private:
    std::string_view fBytes;
    size_t fPieceSize;
    size_t fAt = 0;
};

// Converts everything aSource holds into aTarget, written as aForm says, and
// gives it to aSink, in pieces of EngineBufferSize() bytes, reading it as
// reading.h says: by its
// mark; without one as stated, else as UTF-8, else in each of the readings
// detected from a sample of its first kSampleSize bytes (detect.h) in turn,
// aSink's bytes dropped and aSource rewound before each next one. A source
// that is not text, or that no reading decodes whole without a substitute,
// is refused (TTranscodeResult::Refused); it throws only what aSource and
// aSink throw, and where the engine itself fails.
TTranscodeResult Transcode(TByteSource& aSource, TByteSink& aSink, const TEncoding* aTarget,
                           const TSourcePolicy& aPolicy, TOutputForm aForm = {});

// How many bytes of a file without a mark its reading is decided from.
constexpr size_t kSampleSize = 64 * 1024;

// The whole source at once, fed in pieces of aPieceSize bytes (0: one piece);
// a source without a mark is read in aDefault.
TBytes TranscodeBytes(std::string_view aSource, const TEncoding* aTarget, const TEncoding* aDefault,
                      size_t aPieceSize = 0, TOutputForm aForm = {});
// The same, read as aPolicy says.
TBytes TranscodeBytes(std::string_view aSource, const TEncoding* aTarget,
                      const TSourcePolicy& aPolicy, size_t aPieceSize = 0,
                      TTranscodeResult* aResult = nullptr, TOutputForm aForm = {});

// The size of the pieces a file is read in. Tests make it tiny to prove that
// nothing depends on where a piece ends (testcontrol.h).
size_t EngineBufferSize();

// Whether the pairs that can be are converted in one pass (the default).
// Tests turn it off to compare the one-pass conversion with ICU's path.
bool OnePassConversion();

} // namespace trovane
