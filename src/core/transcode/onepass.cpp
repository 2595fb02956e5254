#include "transcode/onepass.h"

#include "base/errors.h"
#include "transcode/detail/onepassloop.h"

#include <algorithm>

namespace trovane {

using namespace onepass;

namespace {

std::string LineEndOf(const std::string& aCRLF, TLineEnds aLineEnds)
{
    switch (aLineEnds) {
    case TLineEnds::CRLF: return aCRLF;
    case TLineEnds::LF: return aCRLF.substr(aCRLF.size() / 2); // the second of two units
    case TLineEnds::Keep: return {};
    }
    return aCRLF;
}

} // namespace

TOnePassConverter::TOnePassConverter(const TEncoding& aSource, const TEncoding& aTarget,
                                     const std::string& aCRLF, TLineEnds aLineEnds)
    : fSource(aSource), fTarget(aTarget), fLineEnd(LineEndOf(aCRLF, aLineEnds))
{
}

void TOnePassConverter::Refuse() const
{
    throw EEncodingError("The text is not valid " + fSource.DisplayName() + ".", 0,
                         "not valid " + fSource.DisplayName());
}

uint8_t* TOnePassConverter::Replace(int32_t aCodePoint, uint8_t* aOut)
{
    auto found = fReplacements.find(aCodePoint);
    if (found == fReplacements.end())
        found = fReplacements.emplace(aCodePoint, codecs::ReplacementOf(fTarget, aCodePoint)).first;
    const std::string_view bytes = found->second.substr(0, codecs::kLongestReplacement);
    std::memcpy(aOut, bytes.data(), bytes.size());
    ++fReplaced;
    return aOut + bytes.size();
}

uint8_t* TOnePassConverter::Substitute(uint8_t* aOut)
{
    aOut[0] = 0xEF;
    aOut[1] = 0xBF;
    aOut[2] = 0xBD;
    ++fReplaced;
    return aOut + 3;
}

void TOnePassConverter::Keep(const uint8_t* aBytes, size_t aSize)
{
    // Run leaves at most the first three bytes of a character.
    if (aSize > kLongestCarry)
        throw std::logic_error("one-pass conversion: a character cut short is too long");
    std::memcpy(fCarry, aBytes, aSize);
    fCarrySize = aSize;
}

void TOnePassConverter::Feed(const char* aData, size_t aSize, bool aLast, TOutBuffer& aOut)
{
    const auto* in = reinterpret_cast<const uint8_t*>(aData);
    if (fCarrySize > 0) {
        // The character cut at the end of the last piece is completed from
        // the first bytes of this one, converted on its own, and the rest of
        // this piece follows. A character has at most 4 bytes, so with 8
        // more the carried one is complete (or found ill-formed).
        constexpr size_t kJoin = 8;
        uint8_t joint[kLongestCarry + kJoin];
        const size_t carried = fCarrySize;
        const size_t take = std::min(aSize, kJoin);
        std::memcpy(joint, fCarry, carried);
        if (take)
            std::memcpy(joint + carried, in, take);
        fCarrySize = 0;
        const bool all = take == aSize;
        const size_t used = Run(joint, carried + take, aLast && all, aOut);
        if (all) {
            Keep(joint + used, carried + take - used);
            aSize = 0;
        } else {
            if (used < carried)
                throw std::logic_error("one-pass conversion: a character cut short stays short");
            in += used - carried;
            aSize -= used - carried;
        }
    }
    if (aSize > 0) {
        const size_t used = Run(in, aSize, aLast, aOut);
        Keep(in + used, aSize - used);
    }
    if (aLast) {
        // Kept line ends add nothing: the line end is empty.
        if (fOpenLine)
            aOut.Append(fLineEnd);
        fOpenLine = false;
        fSkipLF = false;
        fCarrySize = 0;
    }
}

namespace {

template <class TSource, class TTarget>
std::unique_ptr<TOnePassConverter> Make(const TEncoding& aSource, const TEncoding& aTarget,
                                        TSource aFrom, TTarget aTo, TLineEnds aLineEnds)
{
    return std::make_unique<TOnePassLoop<TSource, TTarget>>(aSource, aTarget, aFrom, aTo,
                                                            aLineEnds);
}

// Sources and targets, by kind.
enum class TKind { None, UTF8, UTF16LE, UTF16BE, SingleByte };

TKind KindOf(const TEncoding& aEncoding, const codecs::TSingleByteTables*& aTables)
{
    bool bigEndian = false;
    if (codecs::IsPlainUTF16(aEncoding, bigEndian))
        return bigEndian ? TKind::UTF16BE : TKind::UTF16LE;
    if (&aEncoding == TEncoding::UTF8())
        return TKind::UTF8;
    aTables = codecs::SingleByteTablesOf(aEncoding);
    return aTables ? TKind::SingleByte : TKind::None;
}

template <class TSource>
std::unique_ptr<TOnePassConverter> MakeFor(const TEncoding& aSource, const TEncoding& aTarget,
                                           TSource aFrom, TLineEnds aLineEnds)
{
    const codecs::TSingleByteTables* tables = nullptr;
    switch (KindOf(aTarget, tables)) {
    case TKind::UTF8: return Make(aSource, aTarget, aFrom, TToUTF8{}, aLineEnds);
    case TKind::UTF16LE: return Make(aSource, aTarget, aFrom, TToUTF16<false>{}, aLineEnds);
    case TKind::UTF16BE: return Make(aSource, aTarget, aFrom, TToUTF16<true>{}, aLineEnds);
    case TKind::SingleByte:
        // A code page without bytes for CR and LF would need look-alikes for
        // them; ICU's path knows how.
        if (!tables->writesLineEnds)
            return nullptr;
        return Make(aSource, aTarget, aFrom, TToSingleByte{tables}, aLineEnds);
    case TKind::None: return nullptr;
    }
    return nullptr;
}

} // namespace

std::unique_ptr<TOnePassConverter>
MakeOnePassConverter(const TEncoding& aSource, const TEncoding& aTarget, TLineEnds aLineEnds)
{
    const codecs::TSingleByteTables* tables = nullptr;
    switch (KindOf(aSource, tables)) {
    case TKind::UTF8: return MakeFor(aSource, aTarget, TFromUTF8{}, aLineEnds);
    case TKind::UTF16LE: return MakeFor(aSource, aTarget, TFromUTF16<false>{}, aLineEnds);
    case TKind::UTF16BE: return MakeFor(aSource, aTarget, TFromUTF16<true>{}, aLineEnds);
    case TKind::SingleByte: return MakeFor(aSource, aTarget, TFromSingleByte{tables}, aLineEnds);
    case TKind::None: return nullptr;
    }
    return nullptr;
}

namespace {

std::optional<std::string> WholeText(const TEncoding& aSource, const TEncoding& aTarget,
                                     std::string_view aBytes)
{
    const std::unique_ptr<TOnePassConverter> converter =
        MakeOnePassConverter(aSource, aTarget, TLineEnds::Keep);
    if (!converter)
        return std::nullopt;
    TOutBuffer out;
    converter->Feed(aBytes.data(), aBytes.size(), true, out);
    return std::string(out.View());
}

// The text layer's strings go through the one pass from the moment the
// engine is loaded.
[[maybe_unused]] const bool kWholeTextGiven = (codecs::SetOnePassWhole(&WholeText), true);

} // namespace

} // namespace trovane
