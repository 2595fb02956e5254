/*
 * Converts text between encodings piece by piece, turning CR, LF and CR LF alike into the target's
 * CR LF. MakeOnePassConverter picks the TOnePassLoop for the pair of encodings, or returns null
 * where there is none. Feed takes the pieces in order and hands them to Run, which appends the
 * output and returns the bytes it used. Members carry what outlasts a piece: the bytes of a
 * character cut short, whether a line is open, and whether a leading LF belongs to a CR already
 * written. The last piece must come with aLast set, even if empty, to close an open line.
 */
#include "onepass.h"

#include "errors.h"
#include "linescan.h"
#include "onepassforms.h"

#include <algorithm>

namespace trovane {

using namespace onepass;

TOnePassConverter::TOnePassConverter(const TEncoding& aSource, const TEncoding& aTarget,
                                     std::string aLineEnd)
    : fSource(aSource), fTarget(aTarget), fLineEnd(std::move(aLineEnd))
{
}

void TOnePassConverter::Refuse() const
{
    throw EEncodingError("The text is not valid " + fSource.DisplayName() + ".", 0,
                         "not valid " + fSource.DisplayName());
}

// The bytes for a character the target lacks are worked out once per code point and then reused
// from fReplacements. They are cut at kLongestReplacement, since room in the output is reserved
// before the characters are known.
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

// Writes U+FFFD as its three UTF-8 bytes and counts it as a replacement.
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
        // When the whole piece fitted into joint, what Run leaves there is the new carry and aLast
        // may be passed on. Otherwise more input follows, and the end of joint must not be taken
        // for the end of the text.
        const bool all = take == aSize;
        const size_t used = Run(joint, carried + take, aLast && all, aOut);
        if (all) {
            Keep(joint + used, carried + take - used);
            aSize = 0;
        } else {
            in += used - carried;
            // The first carried bytes of those used came from the last piece, not from this one.
            // With 2 carried, 100 new and all 10 bytes of joint used, in moves on by 8 and 92
            // remain. The difference cannot go below zero, as Run leaves at most 3 of the 9 or
            // more bytes in joint.
            aSize -= used - carried;
        }
    }
    if (aSize > 0) {
        const size_t used = Run(in, aSize, aLast, aOut);
        Keep(in + used, aSize - used);
    }
    // A last line without a line end gets one, and the state is cleared so that another text can
    // follow; fReplaced is not reset here.
    if (aLast) {
        if (fOpenLine)
            aOut.Append(fLineEnd);
        fOpenLine = false;
        fSkipLF = false;
        fCarrySize = 0;
    }
}

namespace {

// The output of a block of input is reserved at once: kBlock input bytes
// at most, each character kLongestChar output bytes at most.
constexpr size_t kBlock = 4096;
constexpr size_t kSlack = ascii::kRunOverwrite + 8;

template <class TSource, class TTarget>
class TOnePassLoop final : public TOnePassConverter {
public:
    TOnePassLoop(const TEncoding& aSource, const TEncoding& aTarget, TSource aFrom, TTarget aTo)
        : TOnePassConverter(aSource, aTarget, aTo.LineEnd()), fFrom(aFrom), fTo(aTo),
          fRuns(aFrom.AsciiSame() && aTo.AsciiSame())
    {
        const std::string lineEnd = aTo.LineEnd();
        std::memcpy(fLineEndBytes, lineEnd.data(), std::min(lineEnd.size(), sizeof fLineEndBytes));
    }

private:
    static constexpr size_t kIn = TSource::kUnit;
    static constexpr size_t kOut = TTarget::kUnit;

    // The plain ASCII run at aIn, converted to aOut; its length in units.
    static size_t AsciiRun(const uint8_t* aIn, const uint8_t* aEnd, uint8_t* aOut)
    {
        if constexpr (kIn == 1 && kOut == 1)
            return ascii::CopyBytes(aIn, aEnd, aOut);
        else if constexpr (kIn == 1)
            return ascii::WidenBytes<TTarget::kBigEndian>(aIn, aEnd, aOut);
        else if constexpr (kOut == 1)
            return ascii::NarrowUnits<TSource::kBigEndian>(aIn, aEnd, aOut);
        else // between UTF-16 forms only the line ends change
            return lines::CopyUnitsToLineEnd<TSource::kBigEndian, TTarget::kBigEndian>(aIn, aEnd,
                                                                                       aOut);
    }

    // CR LF takes 2 bytes where the target's unit is one byte, and 4 in UTF-16.
    uint8_t* PutLineEnd(uint8_t* aOut) const
    {
        if constexpr (kOut == 1) {
            aOut[0] = fLineEndBytes[0];
            aOut[1] = fLineEndBytes[1];
            return aOut + 2;
        } else {
            std::memcpy(aOut, fLineEndBytes, 4);
            return aOut + 4;
        }
    }

    size_t Run(const uint8_t* aBegin, size_t aSize, bool aLast, TOutBuffer& aBuffer) override
    {
        const uint8_t* in = aBegin;
        const uint8_t* const end = aBegin + aSize;
        // The CR that ended the last piece has already written its line end, so the LF of the pair
        // is skipped. The flag goes whatever the first character is, but waits while less than one
        // unit has come.
        if (fSkipLF && aSize >= kIn) {
            if (fFrom.First(in) == '\n')
                in += kIn;
            fSkipLF = false;
        }
        bool open = fOpenLine;
        while (in < end) {
            const size_t blockSize = std::min(static_cast<size_t>(end - in), kBlock);
            const uint8_t* const blockEnd = in + blockSize;
            // The one extra character covers one that starts in the block and ends past it, as
            // reading goes on to end and not to blockEnd. For 4096 bytes of UTF-16 that is room
            // for 2049 characters, plus kSlack.
            auto* out = reinterpret_cast<uint8_t*>(
                aBuffer.Reserve((blockSize / kIn + 1) * TTarget::kLongestChar + kSlack));
            while (in < blockEnd) {
                if (fRuns) {
                    // The run is counted in units, not bytes: from a one-byte source to UTF-16, a
                    // run of 10 moves in by 10 and out by 20.
                    const size_t units = AsciiRun(in, blockEnd, out);
                    in += units * kIn;
                    out += units * kOut;
                    open = open || units > 0;
                    if (in >= blockEnd)
                        break;
                }
                uint32_t c = 0;
                if (static_cast<size_t>(end - in) >= kIn &&
                    ((c = fFrom.First(in)) == '\r' || c == '\n')) {
                    out = PutLineEnd(out);
                    in += kIn;
                    open = false;
                    // The LF is sought up to end, so that a pair split between two blocks still
                    // makes one line end. Where less than a unit is left and more input is to
                    // come, the next Run settles it through fSkipLF.
                    if (c == '\r') {
                        if (static_cast<size_t>(end - in) >= kIn) {
                            if (fFrom.First(in) == '\n')
                                in += kIn;
                        } else if (!aLast) {
                            fSkipLF = true;
                        }
                    }
                    continue;
                }
                size_t length = 0;
                switch (fFrom.Read(in, end, aLast, c, length)) {
                case TRead::Char:
                    out = fTo.Put(c, out, *this);
                    in += length;
                    open = true;
                    break;
                // A dropped character writes nothing and leaves open as it was, so it does not by
                // itself earn a line end.
                case TRead::Dropped:
                    in += length;
                    break;
                case TRead::CutShort:
                    aBuffer.Commit(reinterpret_cast<char*>(out));
                    fOpenLine = open;
                    return static_cast<size_t>(in - aBegin);
                case TRead::IllFormed:
                    aBuffer.Commit(reinterpret_cast<char*>(out));
                    Refuse();
                }
            }
            aBuffer.Commit(reinterpret_cast<char*>(out));
        }
        fOpenLine = open;
        return static_cast<size_t>(in - aBegin);
    }

    TSource fFrom;
    TTarget fTo;
    bool fRuns; // ASCII is itself on both sides
    uint8_t fLineEndBytes[4] = {}; // CR LF in the target
};

template <class TSource, class TTarget>
std::unique_ptr<TOnePassConverter> Make(const TEncoding& aSource, const TEncoding& aTarget,
                                        TSource aFrom, TTarget aTo)
{
    return std::make_unique<TOnePassLoop<TSource, TTarget>>(aSource, aTarget, aFrom, aTo);
}

// Sources and targets, by kind.
enum class TKind { None, UTF8, UTF16LE, UTF16BE, SingleByte };

// Sets aTables only when it gets as far as the single-byte lookup, so callers start it as null.
// UTF-8 is known by its shared object, not by its code page.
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
                                           TSource aFrom)
{
    const codecs::TSingleByteTables* tables = nullptr;
    switch (KindOf(aTarget, tables)) {
    case TKind::UTF8: return Make(aSource, aTarget, aFrom, TToUTF8{});
    case TKind::UTF16LE: return Make(aSource, aTarget, aFrom, TToUTF16<false>{});
    case TKind::UTF16BE: return Make(aSource, aTarget, aFrom, TToUTF16<true>{});
    case TKind::SingleByte:
        // A code page without bytes for CR and LF would need look-alikes for
        // them; ICU's path knows how.
        if (!tables->writesLineEnds)
            return nullptr;
        return Make(aSource, aTarget, aFrom, TToSingleByte{tables});
    case TKind::None: return nullptr;
    }
    return nullptr;
}

} // namespace

// The source is fixed here and the target in MakeFor: four sources by four targets, 16 loops in
// all. On null the caller has to convert some other way.
std::unique_ptr<TOnePassConverter> MakeOnePassConverter(const TEncoding& aSource,
                                                        const TEncoding& aTarget)
{
    const codecs::TSingleByteTables* tables = nullptr;
    switch (KindOf(aSource, tables)) {
    case TKind::UTF8: return MakeFor(aSource, aTarget, TFromUTF8{});
    case TKind::UTF16LE: return MakeFor(aSource, aTarget, TFromUTF16<false>{});
    case TKind::UTF16BE: return MakeFor(aSource, aTarget, TFromUTF16<true>{});
    case TKind::SingleByte: return MakeFor(aSource, aTarget, TFromSingleByte{tables});
    case TKind::None: return nullptr;
    }
    return nullptr;
}

} // namespace trovane
