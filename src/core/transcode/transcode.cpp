#include "transcode/transcode.h"

#include "text/encodingtables.h"
#include "text/detect.h"
#include "base/l10n.h"
#include "base/errors.h"
#include "transcode/onepass.h"
#include "transcode/samebytes.h"
#include "text/singlebyte.h"
#include "transcode/detail/utf8seq.h"
#include "base/testcontrol.h"

#include <algorithm>
#include <atomic>

namespace trovane {

namespace {
constexpr size_t kLongestMark = 4; // FF FE 00 00, the UTF-32 LE mark
constexpr size_t kDefaultBufferSize = 256 * 1024;
std::atomic<size_t> gBufferSize{kDefaultBufferSize};
std::atomic<bool> gOnePass{true};
} // namespace

size_t EngineBufferSize()
{
    return gBufferSize.load();
}

void TTestControl::SetEngineBufferSize(size_t aBytes)
{
    gBufferSize.store(aBytes ? aBytes : kDefaultBufferSize);
}

bool OnePassConversion()
{
    return gOnePass.load();
}

void TTestControl::SetOnePassConversion(bool aOn)
{
    gOnePass.store(aOn);
}

TTranscoder::TTranscoder(const TEncoding* aTarget, const TEncoding* aDefault, TOutputForm aForm)
    : fTarget(aTarget ? aTarget : aDefault), fDefault(aDefault), fForm(aForm),
      fLines(aForm.LineEnds)
{
}

TTranscoder::~TTranscoder() = default;

int64_t TTranscoder::Replaced() const
{
    if (fOnePass)
        return fOnePass->Replaced();
    return fEncoder ? fEncoder->Replaced() : 0;
}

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
    fSource = source;
    if (OnePassConversion())
        fOnePass = MakeOnePassConverter(*source, *fTarget, fForm.LineEnds);
    if (!fOnePass) {
        fDecoder = source->NewDecoder();
        fEncoder = fTarget->NewEncoder();
    }
    fGuard = std::make_unique<TBinaryGuard>(GuardForm(*source), &fControlBytes, markSize);
    if (fForm.Mark)
        aOut.Append(fTarget->GetPreamble());
    if (fHead.size() > markSize)
        Process(fHead.data() + markSize, fHead.size() - markSize, false, aOut);
    fHead.clear();
}

TBinaryGuard::TForm TTranscoder::GuardForm(const TEncoding& aSource)
{
    // The one pass sees the source's bytes; ICU's path the decoded text,
    // which is where the shifts of ISO-2022 and the like are gone.
    if (!fOnePass)
        return TBinaryGuard::TForm::Text;
    bool bigEndian = false;
    if (codecs::IsPlainUTF16(aSource, bigEndian))
        return bigEndian ? TBinaryGuard::TForm::UTF16BE : TBinaryGuard::TForm::UTF16LE;
    const codecs::TSingleByteTables* tables = codecs::SingleByteTablesOf(aSource);
    if (!tables || tables->asciiSame)
        return TBinaryGuard::TForm::Bytes;
    for (unsigned b = 0; b < 256; ++b)
        fControlBytes[b] = tables->assigned[b] && IsBinaryControl(tables->unit[b]);
    return TBinaryGuard::TForm::Mapped;
}

void TTranscoder::Process(const char* aData, size_t aSize, bool aLast, TOutBuffer& aOut)
{
    if (fOnePass) {
        fGuard->Bytes(aData, aSize);
        fOnePass->Feed(aData, aSize, aLast, aOut);
        return;
    }
    fDecoded.clear();
    fDecoder->Decode(aData, aSize, aLast, fDecoded);
    fGuard->Text(fDecoded.data(), fDecoded.size());
    fNormalized.clear();
    fLines.Feed(fDecoded.data(), fDecoded.size(), fNormalized);
    if (aLast)
        fLines.Finish(fNormalized);
    fEncoded.clear();
    fEncoder->Encode(fNormalized.data(), fNormalized.size(), aLast, fEncoded);
    aOut.Append(fEncoded);
}

size_t TByteSource::Peek(char* aBuffer, size_t aSize)
{
    Rewind();
    size_t got = 0;
    while (got < aSize) {
        const size_t piece = Read(aBuffer + got, aSize - got);
        if (piece == 0)
            break;
        got += piece;
    }
    Rewind();
    return got;
}

namespace {

TRefusedText RefusalOf(const Exception& aRefusal, bool aBinary)
{
    return {aBinary, aRefusal.what(), aRefusal.Reason()};
}

// One pass over the whole source, read as aReading says (its mark first);
// the refusal where its bytes are not valid in that reading, or not text.
std::optional<TRefusedText> TranscodeOnce(TByteSource& aSource, TByteSink& aSink,
                                          const TEncoding* aTarget, TOutputForm aForm,
                                          const TEncoding* aReading, char* aBuffer,
                                          size_t aBufferSize, TTranscodeResult& aResult)
{
    // The codecs and the guard refuse from deep inside their loops, where
    // a value would cost every byte a test: they throw, and here, at the
    // pipeline's edge, the refusal becomes a value.
    try {
        TTranscoder transcoder(aTarget, aReading, aForm);
        TSameBytes same;
        for (;;) {
            const size_t got = aSource.Read(aBuffer, aBufferSize);
            same.Input(std::string_view(aBuffer, got));
            const std::string_view out = got ? transcoder.Feed(aBuffer, got) : transcoder.Finish();
            same.Output(out);
            if (!out.empty())
                aSink.Write(out);
            if (got == 0)
                break;
        }
        aResult.Replaced = transcoder.Replaced();
        aResult.Same = same.Same();
        return std::nullopt;
    } catch (const EBinaryFile& refusal) {
        return RefusalOf(refusal, true);
    } catch (const EEncodingError& refusal) {
        return RefusalOf(refusal, false);
    }
}

// The offset of the first byte of aSource that is not part of well-formed
// UTF-8, or -1 where all of it is.
int64_t FirstIllFormedUTF8(TByteSource& aSource, char* aBuffer, size_t aBufferSize)
{
    constexpr size_t kCarry = 4;
    aSource.Rewind();
    std::string held; // the start of a character cut by a piece's end
    int64_t at = 0;   // the offset of held's first byte
    for (;;) {
        const size_t got = aSource.Read(aBuffer, aBufferSize);
        std::string piece = held + std::string(aBuffer, got);
        bool cut = false;
        const auto* in = reinterpret_cast<const uint8_t*>(piece.data());
        const size_t good = utf8::WellFormedPrefix(in, in + piece.size(), cut);
        if (good < piece.size() && (!cut || got == 0 || piece.size() - good >= kCarry))
            return at + static_cast<int64_t>(good);
        if (got == 0)
            return -1;
        held = piece.substr(good);
        at += static_cast<int64_t>(good);
    }
}

// The bytes of aSource around aOffset, to detect the encoding of what is
// not UTF-8 there: a little before it, and the rest of a sample after.
std::string SampleAround(TByteSource& aSource, int64_t aOffset, char* aBuffer, size_t aBufferSize)
{
    constexpr int64_t kBefore = 1024;
    const int64_t from = std::max<int64_t>(0, aOffset - kBefore);
    aSource.Rewind();
    std::string sample;
    int64_t at = 0;
    while (sample.size() < kSampleSize) {
        const size_t got = aSource.Read(aBuffer, aBufferSize);
        if (got == 0)
            break;
        const int64_t end = at + static_cast<int64_t>(got);
        if (end > from) {
            const size_t skip = static_cast<size_t>(std::max<int64_t>(0, from - at));
            sample.append(aBuffer + skip, std::min(got - skip, kSampleSize - sample.size()));
        }
        at = end;
    }
    return sample;
}

// "not valid Windows-1251", "neither UTF-8 nor Windows-932", "not valid
// UTF-8, Windows-1250 or Windows-1252"; and where the detection found no
// reading it could trust, "encoding unknown" after them.
EEncodingError NoReading(const std::vector<TReading>& aTried, bool aUnknown)
{
    std::vector<std::string> names;
    for (const TReading& reading : aTried)
        names.push_back(EncodingShownName(*reading.Encoding));
    std::string list;
    if (names.size() == 1) {
        list = Printf(_("not valid %s"), names.front().c_str());
    } else if (names.size() == 2) {
        list = Printf(_("neither %s nor %s"), names[0].c_str(), names[1].c_str());
    } else if (names.size() > 2) {
        std::string most = names.front();
        for (size_t i = 1; i + 1 < names.size(); ++i)
            most += ", " + names[i];
        list = Printf(_("not valid %s or %s"), most.c_str(), names.back().c_str());
    }
    if (aUnknown)
        list =
            list.empty() ? _("encoding unknown") : Printf(_("%s, encoding unknown"), list.c_str());
    return EEncodingError("The text is " + list + ".", 0, list);
}

} // namespace

TTranscodeResult Transcode(TByteSource& aSource, TByteSink& aSink, const TEncoding* aTarget,
                           const TSourcePolicy& aPolicy, TOutputForm aForm)
{
    const size_t bufferSize = std::max(EngineBufferSize(), kLongestMark);
    std::unique_ptr<char[]> buffer(new char[bufferSize]);

    // The reading is decided from the first bytes, read once more after.
    std::string sample(kSampleSize, '\0');
    sample.resize(aSource.Peek(sample.data(), sample.size()));
    const bool whole = sample.size() < kSampleSize;

    TTranscodeResult result;
    const auto refuse = [&result](TRefusedText aRefusal) {
        result.Refused = std::move(aRefusal);
        return result;
    };
    std::vector<TReading> readings;
    const TEncoding* marked = nullptr;
    bool utf8First = false;
    bool unknown = false; // the detection trusted no reading
    if (TEncoding::GetBufferEncoding(sample, marked, nullptr) > 0) {
        readings.push_back({marked, TReadingWhy::Mark});
        result.MarkOverStated = aPolicy.Stated && aPolicy.Stated != marked;
    } else if (const std::string_view kind = BinarySignature(sample); !kind.empty()) {
        return refuse(RefusalOf(EBinaryFile(std::string(kind)), true));
    } else if (aPolicy.Stated) {
        readings.push_back({aPolicy.Stated, TReadingWhy::Stated});
    } else {
        // Every reading tried from here on keeps ASCII, so the controls no
        // text holds are bytes of their own.
        try {
            TBinaryGuard(TBinaryGuard::TForm::Bytes).Bytes(sample.data(), sample.size());
        } catch (const EBinaryFile& refusal) {
            return refuse(RefusalOf(refusal, true));
        }
        bool cut = false;
        const auto* in = reinterpret_cast<const uint8_t*>(sample.data());
        const size_t good = utf8::WellFormedPrefix(in, in + sample.size(), cut);
        if (good == sample.size() || (cut && !whole)) {
            if (const TEncoding* iso2022 = aPolicy.Detect ? Iso2022Reading(sample) : nullptr)
                readings.push_back({iso2022, TReadingWhy::Detected});
            readings.push_back({TEncoding::UTF8(), TReadingWhy::UTF8});
            utf8First = true;
        } else {
            readings = LegacyReadings(sample, whole, aPolicy);
            unknown = readings.empty();
        }
    }

    std::vector<TReading> tried;
    for (size_t i = 0; i < readings.size(); ++i) {
        const TReading& reading = readings[i];
        std::optional<TRefusedText> refused = TranscodeOnce(
            aSource, aSink, aTarget, aForm, reading.Encoding, buffer.get(), bufferSize, result);
        if (!refused) {
            result.Reading = reading;
            return result;
        }
        // Not text at all, or not valid in the one reading there is.
        if (refused->Binary || reading.Why == TReadingWhy::Mark ||
            reading.Why == TReadingWhy::Stated)
            return refuse(std::move(*refused));
        tried.push_back(reading);
        // Not valid in that reading: everything written so far goes, and
        // the source is read again from its start in the next.
        aSink.Discard();
        if (utf8First && reading.Why == TReadingWhy::UTF8) {
            // The sample was UTF-8 and the rest is not: what is not is
            // where its encoding shows.
            const int64_t at = FirstIllFormedUTF8(aSource, buffer.get(), bufferSize);
            const std::string around = SampleAround(aSource, at, buffer.get(), bufferSize);
            std::vector<TReading> more = LegacyReadings(around, false, aPolicy);
            unknown = more.empty();
            readings.insert(readings.end(), more.begin(), more.end());
        }
        aSource.Rewind();
    }
    return refuse(RefusalOf(NoReading(tried, unknown), false));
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
                      size_t aPieceSize, TOutputForm aForm)
{
    TSourcePolicy policy;
    policy.Stated = aDefault;
    return TranscodeBytes(aSource, aTarget ? aTarget : aDefault, policy, aPieceSize, nullptr,
                          aForm);
}

TBytes TranscodeBytes(std::string_view aSource, const TEncoding* aTarget,
                      const TSourcePolicy& aPolicy, size_t aPieceSize, TTranscodeResult* aResult,
                      TOutputForm aForm)
{
    TMemorySource source(aSource, aPieceSize);
    TMemorySink sink;
    // The pieces are the source's; the engine's buffer only has to hold them.
    const TTranscodeResult result = Transcode(source, sink, aTarget, aPolicy, aForm);
    if (const std::optional<TRefusedText>& refused = result.Refused) {
        if (refused->Binary)
            throw EBinaryFile::Again(refused->Message, refused->Reason);
        throw EEncodingError(refused->Message, 0, refused->Reason);
    }
    if (aResult)
        *aResult = result;
    return std::move(sink.fBytes);
}

} // namespace trovane
