#include "transcode.h"

#include <algorithm>
#include <atomic>

namespace trovane {

namespace {
constexpr size_t kLongestMark = 3;
constexpr size_t kDefaultBufferSize = 256 * 1024;
std::atomic<size_t> gBufferSize{kDefaultBufferSize};
} // namespace

size_t EngineBufferSize()
{
    return gBufferSize.load();
}

void SetEngineBufferSize(size_t aBytes)
{
    gBufferSize.store(aBytes ? aBytes : kDefaultBufferSize);
}

TTranscoder::TTranscoder(const TEncoding* aTarget, const TEncoding* aDefault)
    : fTarget(aTarget ? aTarget : aDefault), fDefault(aDefault)
{
}

void TTranscoder::Feed(const char* aData, size_t aSize, TBytes& aOut)
{
    if (!fDecoder) {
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

void TTranscoder::Finish(TBytes& aOut)
{
    if (!fDecoder)
        Start(aOut);
    Process(nullptr, 0, true, aOut);
}

void TTranscoder::Start(TBytes& aOut)
{
    const TEncoding* source = nullptr;
    const size_t markSize = TEncoding::GetBufferEncoding(fHead, source, fDefault);
    fDecoder = source->NewDecoder();
    fEncoder = fTarget->NewEncoder();
    aOut.append(fTarget->GetPreamble());
    if (fHead.size() > markSize)
        Process(fHead.data() + markSize, fHead.size() - markSize, false, aOut);
    fHead.clear();
}

void TTranscoder::Process(const char* aData, size_t aSize, bool aLast, TBytes& aOut)
{
    fDecoded.clear();
    fDecoder->Decode(aData, aSize, aLast, fDecoded);
    fNormalized.clear();
    fLines.Feed(fDecoded.data(), fDecoded.size(), fNormalized);
    if (aLast)
        fLines.Finish(fNormalized);
    fEncoder->Encode(fNormalized.data(), fNormalized.size(), aLast, aOut);
}

TBytes TranscodeBytes(std::string_view aSource, const TEncoding* aTarget, const TEncoding* aDefault,
                      size_t aPieceSize)
{
    TTranscoder transcoder(aTarget, aDefault);
    TBytes out;
    if (aPieceSize == 0)
        aPieceSize = std::max<size_t>(aSource.size(), 1);
    for (size_t at = 0; at < aSource.size(); at += aPieceSize)
        transcoder.Feed(aSource.data() + at, std::min(aPieceSize, aSource.size() - at), out);
    transcoder.Finish(out);
    return out;
}

} // namespace trovane
