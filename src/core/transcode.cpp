/*
 * Converts a source of bytes into a target encoding and writes the result to a sink. Transcode
 * reads pieces into one buffer and feeds them to a TTranscoder, which holds back the first bytes
 * until it can look for a mark. What follows goes through a one-pass converter or, where there is
 * none, through decoder, line normalizer and encoder in turn. Finish has to come last, to start a
 * very short source and close the stages. If a source without a mark fails in its first reading,
 * Transcode rewinds it, discards the output and tries the fallback.
 */
#include "transcode.h"

#include "errors.h"
#include "onepass.h"

#include <algorithm>
#include <atomic>

namespace trovane {

namespace {
// The UTF-8 mark EF BB BF takes three bytes and the UTF-16 marks two, so Feed gathers this many
// before Start looks for one.
constexpr size_t kLongestMark = 3;
constexpr size_t kDefaultBufferSize = 256 * 1024;
std::atomic<size_t> gBufferSize{kDefaultBufferSize};
std::atomic<bool> gOnePass{true};
} // namespace

size_t EngineBufferSize()
{
    return gBufferSize.load();
}

void SetEngineBufferSize(size_t aBytes)
{
    // Zero restores the default: a read into an empty buffer would give 0 bytes, which
    // TranscodeOnce takes for the end of the source.
    gBufferSize.store(aBytes ? aBytes : kDefaultBufferSize);
}

bool OnePassConversion()
{
    return gOnePass.load();
}

void SetOnePassConversion(bool aOn)
{
    gOnePass.store(aOn);
}

TTranscoder::TTranscoder(const TEncoding* aTarget, const TEncoding* aDefault)
    : fTarget(aTarget ? aTarget : aDefault), fDefault(aDefault)
{
}

TTranscoder::~TTranscoder() = default;

int64_t TTranscoder::Replaced() const
{
    if (fOnePass)
        return fOnePass->Replaced();
    return fEncoder ? fEncoder->Replaced() : 0;
}

// The view points into fOut, which the next Feed or Finish clears, so the caller has to use it up
// before that.
std::string_view TTranscoder::Feed(const char* aData, size_t aSize)
{
    fOut.Clear();
    Feed(aData, aSize, fOut);
    return fOut.View();
}

std::string_view TTranscoder::Finish()
{
    fOut.Clear();
    Finish(fOut);
    return fOut.View();
}

void TTranscoder::Feed(const char* aData, size_t aSize, TBytes& aOut)
{
    aOut.append(Feed(aData, aSize));
}

void TTranscoder::Finish(TBytes& aOut)
{
    aOut.append(Finish());
}

void TTranscoder::Feed(const char* aData, size_t aSize, TOutBuffer& aOut)
{
    if (!fStarted) {
        // A first piece of 2 bytes is kept whole; with 10 more, take is 3 - 2 = 1, Start runs and
        // the other 9 bytes go to Process.
        const size_t take = std::min(aSize, kLongestMark - fHead.size());
        fHead.append(aData, take);
        aData += take;
        aSize -= take;
        if (fHead.size() < kLongestMark)
            return;
        Start(aOut);
    }
    if (aSize)
        Process(aData, aSize, false, aOut);
}

void TTranscoder::Finish(TOutBuffer& aOut)
{
    // Feed has not started a source shorter than three bytes; even an empty one gets the target's
    // preamble here.
    if (!fStarted)
        Start(aOut);
    Process(nullptr, 0, true, aOut);
}

void TTranscoder::Start(TOutBuffer& aOut)
{
    const TEncoding* source = nullptr;
    const size_t markSize = TEncoding::GetBufferEncoding(fHead, source, fDefault);
    fStarted = true;
    fWithoutMark = markSize == 0;
    if (OnePassConversion())
        fOnePass = MakeOnePassConverter(*source, *fTarget);
    if (!fOnePass) {
        fDecoder = source->NewDecoder();
        fEncoder = fTarget->NewEncoder();
    }
    aOut.Append(fTarget->GetPreamble());
    // After a two-byte mark one of the three held bytes is already text and must go in before the
    // rest of the piece.
    if (fHead.size() > markSize)
        Process(fHead.data() + markSize, fHead.size() - markSize, false, aOut);
    fHead.clear();
}

void TTranscoder::Process(const char* aData, size_t aSize, bool aLast, TOutBuffer& aOut)
{
    if (fOnePass) {
        fOnePass->Feed(aData, aSize, aLast, aOut);
        return;
    }
    fDecoded.clear();
    fDecoder->Decode(aData, aSize, aLast, fDecoded);
    fNormalized.clear();
    fLines.Feed(fDecoded.data(), fDecoded.size(), fNormalized);
    // Closed before the encoder's last call, so that whatever Finish adds is still encoded.
    if (aLast)
        fLines.Finish(fNormalized);
    fEncoded.clear();
    fEncoder->Encode(fNormalized.data(), fNormalized.size(), aLast, fEncoded);
    aOut.Append(fEncoded);
}

namespace {

// One pass over the whole source in aReadAs for a source without a mark.
// Returns the count of replaced characters; throws EEncodingError.
int64_t TranscodeOnce(TByteSource& aSource, TByteSink& aSink, const TEncoding* aTarget,
                      const TEncoding* aReadAs, char* aBuffer, size_t aBufferSize,
                      bool& aWithoutMark)
{
    TTranscoder transcoder(aTarget, aReadAs);
    try {
        for (;;) {
            const size_t got = aSource.Read(aBuffer, aBufferSize);
            // A read of 0 bytes is the end; Replaced is asked only after Finish, when the count is
            // complete.
            const std::string_view out = got ? transcoder.Feed(aBuffer, got) : transcoder.Finish();
            if (!out.empty())
                aSink.Write(out);
            if (got == 0)
                return transcoder.Replaced();
        }
    } catch (const EEncodingError&) {
        aWithoutMark = transcoder.ReadingWithoutMark();
        throw;
    }
}

} // namespace

TTranscodeResult Transcode(TByteSource& aSource, TByteSink& aSink, const TEncoding* aTarget,
                           const TNoMarkReading& aNoMark)
{
    // Settled before either reading: a null target left to TTranscoder would become the fallback
    // encoding in the second.
    const TEncoding* target = aTarget ? aTarget : aNoMark.First;
    const size_t bufferSize = EngineBufferSize();
    std::unique_ptr<char[]> buffer(new char[bufferSize]);
    TTranscodeResult result;
    bool withoutMark = false;
    try {
        result.Replaced = TranscodeOnce(aSource, aSink, target, aNoMark.First, buffer.get(),
                                        bufferSize, withoutMark);
        return result;
    } catch (const EEncodingError&) {
        if (!withoutMark || !aNoMark.Fallback)
            throw;
    }
    // Not valid in the first reading: everything written so far goes, and
    // the source is read again from its start in the second.
    aSource.Rewind();
    aSink.Discard();
    result.FellBackTo = aNoMark.Fallback.Get();
    try {
        result.Replaced = TranscodeOnce(aSource, aSink, target, result.FellBackTo, buffer.get(),
                                        bufferSize, withoutMark);
    } catch (const EEncodingError&) {
        const std::string names =
            aNoMark.First->DisplayName() + " nor " + result.FellBackTo->DisplayName();
        throw EEncodingError("The text is neither valid " + names + ".", 0, "neither " + names);
    }
    return result;
}

namespace {

class TMemorySink final : public TByteSink {
public:
    void Write(std::string_view aBytes) override { fBytes.append(aBytes); }
    void Discard() override { fBytes.clear(); }
    TBytes fBytes;
};

} // namespace

TBytes TranscodeBytes(std::string_view aSource, const TEncoding* aTarget, const TEncoding* aDefault,
                      size_t aPieceSize)
{
    return TranscodeBytes(aSource, aTarget ? aTarget : aDefault, TNoMarkReading{aDefault, nullptr},
                          aPieceSize);
}

TBytes TranscodeBytes(std::string_view aSource, const TEncoding* aTarget,
                      const TNoMarkReading& aNoMark, size_t aPieceSize, TTranscodeResult* aResult)
{
    TMemorySource source(aSource, aPieceSize);
    TMemorySink sink;
    // The pieces are the source's; the engine's buffer only has to hold them.
    const TTranscodeResult result = Transcode(source, sink, aTarget, aNoMark);
    if (aResult)
        *aResult = result;
    // A member of a local is not moved on return by itself; without std::move the whole output
    // would be copied.
    return std::move(sink.fBytes);
}

} // namespace trovane
