// The loop of the one-pass conversion (onepass.h), for one pair of forms
// (onepassforms.h). It works in two ways:
//
// - Windows of 64 code units ("quick"): SIMD loads tell where the
//   characters that are not plain ASCII (and the line ends) are; the plain
//   units are stored converted as they stand, and each other character is
//   read and written without a branch, the next one found from the same
//   mask. In ordinary text such a character comes every 15-20 bytes, and a
//   branch the processor cannot foresee for each one (where the ASCII run
//   ends, which kind of character follows, how long it is) cost more than
//   all the rest of the work together.
// - One character at a time ("careful"), with plain ASCII runs in between:
//   for what the quick way leaves (four-byte and ill-formed sequences,
//   unpaired surrogates, unassigned bytes, characters the target lacks),
//   for the last bytes of a piece, and for the forms whose ASCII is not
//   ASCII. This is the way that decides; the quick way only ever does what
//   it would do, faster.
#pragma once

#include "transcode/detail/linescan.h"
#include "transcode/detail/onepassforms.h"
#include "base/pick.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace trovane::onepass {

// The output of a block of input is reserved at once: kBlock input bytes
// at most, each character kLongestChar output bytes at most.
constexpr size_t kBlock = 4096;
// A quick window holds 64 code units: the longer it is, the more characters
// share the one loop end the processor cannot foresee (from 16 to 64 bytes
// the time halved). It reads its own bytes, up to 3 more of a character
// that straddles its end, and a window's worth from where each character
// ends.
constexpr size_t kWindowUnits = 64;
// Past the last byte written, up to a window widened to UTF-16 may be
// stored, and a word of up to 4 bytes for a character.
constexpr size_t kSlack = std::max<size_t>(ascii::kRunOverwrite, 2 * kWindowUnits) + 8;

template <class TSource, class TTarget>
class TOnePassLoop final : public TOnePassConverter {
public:
    TOnePassLoop(const TEncoding& aSource, const TEncoding& aTarget, TSource aFrom, TTarget aTo,
                 TLineEnds aLineEnds)
        : TOnePassConverter(aSource, aTarget, aTo.LineEnd(), aLineEnds), fFrom(aFrom), fTo(aTo),
          fRuns(aFrom.AsciiSame() && aTo.AsciiSame()), fLineRules(aLineEnds != TLineEnds::Keep)
    {
        const std::string& lineEnd = LineEnd();
        std::memcpy(&fLineEndWord, lineEnd.data(), std::min(lineEnd.size(), sizeof fLineEndWord));
        fLineEndLength = static_cast<uint32_t>(lineEnd.size());
        if constexpr (kSingleByteSource)
            FillQuickTable();
    }

private:
    static constexpr size_t kIn = TSource::kUnit;
    static constexpr size_t kOut = TTarget::kUnit;
    static constexpr size_t kQuickWindow = kWindowUnits * kIn; // bytes
    static constexpr size_t kQuickSpan = 2 * kQuickWindow + 8;

    // Between two windows or characters.
    struct TState {
        bool open;              // characters have come since the last line end
        const uint8_t* afterCR; // just after a CR: an LF here is its own
    };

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

    // The whole word is stored, the room for a character allows it.
    uint8_t* PutLineEnd(uint8_t* aOut) const
    {
        std::memcpy(aOut, &fLineEndWord, sizeof fLineEndWord);
        return aOut + fLineEndLength;
    }

    // One character at a time from aIn up to aLimit (or just past it, for a
    // character or CR LF that straddles it). False when the bytes left
    // before aEnd start a character the next piece completes.
    bool Careful(const uint8_t*& aIn, const uint8_t* aLimit, const uint8_t* aEnd, bool aLast,
                 uint8_t*& aOut, TState& aState)
    {
        const uint8_t* in = aIn;
        uint8_t* out = aOut;
        bool open = aState.open;
        const bool lineRules = fLineRules;
        if (in == aState.afterCR && static_cast<size_t>(aEnd - in) >= kIn &&
            fFrom.First(in) == '\n')
            in += kIn;
        aState.afterCR = nullptr;
        bool whole = true;
        while (in < aLimit) {
            if (fRuns) {
                const size_t units = AsciiRun(in, aLimit, out);
                in += units * kIn;
                out += units * kOut;
                open = open || units > 0;
                if (in >= aLimit)
                    break;
            }
            // Where the line ends are kept, CR and LF are characters like
            // any other.
            uint32_t c = 0;
            if (lineRules && static_cast<size_t>(aEnd - in) >= kIn &&
                ((c = fFrom.First(in)) == '\r' || c == '\n')) {
                out = PutLineEnd(out);
                in += kIn;
                open = false;
                if (c == '\r') {
                    if (static_cast<size_t>(aEnd - in) >= kIn) {
                        if (fFrom.First(in) == '\n')
                            in += kIn;
                    } else if (!aLast) {
                        fSkipLF = true;
                    }
                }
                continue;
            }
            size_t length = 0;
            const TRead read = fFrom.Read(in, aEnd, aLast, c, length);
            if (read == TRead::Char) {
                out = fTo.Put(c, out, *this);
                in += length;
                open = true;
            } else if (read == TRead::Dropped) {
                in += length;
            } else if (read == TRead::CutShort) {
                whole = false;
                break;
            } else {
                aOut = out;
                Refuse();
            }
        }
        aIn = in;
        aOut = out;
        aState.open = open;
        return whole;
    }

#if defined(__SSE2__)
    // Bit i set where unit i of 16 bytes is not plain ASCII (or, between
    // UTF-16 forms, where it is a line end).
    static unsigned SpecialUnits16(__m128i aBytes)
    {
        if constexpr (kIn == 1) {
            return static_cast<unsigned>(_mm_movemask_epi8(ascii::detail::SpecialBytes(aBytes)));
        } else {
            const __m128i units = TSource::kBigEndian ? ascii::detail::Swap16(aBytes) : aBytes;
            __m128i special = _mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16('\r')),
                                           _mm_cmpeq_epi16(units, _mm_set1_epi16('\n')));
            if constexpr (kOut == 1) {
                const __m128i high =
                    _mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80)));
                special =
                    _mm_or_si128(special, _mm_xor_si128(_mm_cmpeq_epi16(high, _mm_setzero_si128()),
                                                        _mm_set1_epi16(-1)));
            }
            return static_cast<unsigned>(
                _mm_movemask_epi8(_mm_packs_epi16(special, _mm_setzero_si128())));
        }
    }

    static uint64_t SpecialUnits(const uint8_t* aIn)
    {
        uint64_t mask = 0;
        for (size_t i = 0; i < kQuickWindow / 16; ++i)
            mask |= uint64_t(SpecialUnits16(
                        _mm_loadu_si128(reinterpret_cast<const __m128i*>(aIn + 16 * i))))
                    << (i * 16 / kIn);
        return mask;
    }

    // 16 bytes of plain units from aIn stored converted at aOut, whatever
    // they hold; what is not plain is written over afterwards.
    static void Store16(const uint8_t* aIn, uint8_t* aOut)
    {
        const __m128i window = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aIn));
        auto* out = reinterpret_cast<__m128i*>(aOut);
        if constexpr (kIn == 1 && kOut == 1) {
            _mm_storeu_si128(out, window);
        } else if constexpr (kIn == 1) {
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(out, TTarget::kBigEndian ? _mm_unpacklo_epi8(zero, window)
                                                      : _mm_unpacklo_epi8(window, zero));
            _mm_storeu_si128(out + 1, TTarget::kBigEndian ? _mm_unpackhi_epi8(zero, window)
                                                          : _mm_unpackhi_epi8(window, zero));
        } else if constexpr (kOut == 1) {
            const __m128i units = TSource::kBigEndian ? ascii::detail::Swap16(window) : window;
            _mm_storel_epi64(out, _mm_packus_epi16(units, units));
        } else {
            _mm_storeu_si128(out, TSource::kBigEndian != TTarget::kBigEndian
                                      ? ascii::detail::Swap16(window)
                                      : window);
        }
    }

    static void StoreWindow(const uint8_t* aIn, uint8_t* aOut)
    {
        if constexpr (kIn == 2 && kOut == 1) {
            // Two loads packed into one store.
            for (size_t i = 0; i < kQuickWindow / 32; ++i) {
                __m128i first = _mm_loadu_si128(reinterpret_cast<const __m128i*>(aIn + 32 * i));
                __m128i second =
                    _mm_loadu_si128(reinterpret_cast<const __m128i*>(aIn + 32 * i + 16));
                if constexpr (TSource::kBigEndian) {
                    first = ascii::detail::Swap16(first);
                    second = ascii::detail::Swap16(second);
                }
                _mm_storeu_si128(reinterpret_cast<__m128i*>(aOut + 16 * i),
                                 _mm_packus_epi16(first, second));
            }
        } else {
            for (size_t i = 0; i < kQuickWindow / 16; ++i)
                Store16(aIn + 16 * i, aOut + 16 * i / kIn * kOut);
        }
    }

    // One window of kQuickWindow bytes at aIn (kQuickSpan bytes are there).
    // False, with nothing changed, when it holds what only Careful can take.
    bool Quick(const uint8_t*& aIn, uint8_t*& aOut, TState& aState) const
    {
        const uint8_t* const in = aIn;
        uint64_t mask = SpecialUnits(in);
        StoreWindow(in, aOut);
        if (!mask) {
            aIn = in + kQuickWindow;
            aOut += kWindowUnits * kOut;
            aState.open = true;
            return true;
        }
        uint8_t* out = aOut;
        const uint8_t* afterCR = aState.afterCR;
        bool open = true;
        const bool lineRules = fLineRules;
        const uint32_t lineEndWord = fLineEndWord;
        const uint32_t lineEndLength = fLineEndLength;
        size_t done = 0; // units of the window written
        while (mask) {
            const size_t at = static_cast<size_t>(__builtin_ctzll(mask));
            out += (at - done) * kOut;
            const uint8_t* const where = in + at * kIn;
            // Locals that no pointer reaches, so that they stay in registers:
            // the stores through the byte pointer below could reach anything
            // whose address was ever taken.
            uint32_t units = 1;
            uint32_t length = 0;
            uint32_t word = 0;
            bool cr = false;
            bool lf = false;
            if constexpr (kSingleByteSource) {
                const TQuickEntry entry = fQuick[*where];
                if (entry.kind & kSlow)
                    return false; // rare, so foreseen: cheaper than a flag carried along
                word = entry.word;
                length = entry.length;
                cr = (entry.kind & kCR) != 0;
                lf = (entry.kind & kLF) != 0;
            } else {
                const TQuick read = fFrom.QuickRead(where);
                const TQuick written = fTo.QuickWord(read.value);
                if (read.slow | written.slow)
                    return false;
                units = read.size;
                cr = lineRules & (read.value == '\r');
                lf = lineRules & (read.value == '\n');
                word = Pick(cr | lf, lineEndWord, written.value);
                length = Pick<uint32_t>(cr | lf, lineEndLength, written.size);
            }
            const bool lineEnd = cr | lf;
            length = Pick<uint32_t>(lf & (where == afterCR), 0, length);
            std::memcpy(out, &word, sizeof word);
            out += length;
            afterCR = reinterpret_cast<const uint8_t*>(
                Pick<uintptr_t>(cr, reinterpret_cast<uintptr_t>(where + kIn),
                                reinterpret_cast<uintptr_t>(afterCR)));
            open = !lineEnd;
            done = at + units;
            StoreWindow(in + done * kIn, out);
            mask = done >= kWindowUnits ? 0 : mask & (~uint64_t(0) << done);
        }
        if (done < kWindowUnits) {
            out += (kWindowUnits - done) * kOut;
            done = kWindowUnits;
            open = true;
        }
        aIn = in + done * kIn;
        aOut = out;
        aState.open = open;
        aState.afterCR = afterCR;
        return true;
    }
#endif

    size_t Run(const uint8_t* aBegin, size_t aSize, bool aLast, TOutBuffer& aBuffer) override
    {
        const uint8_t* in = aBegin;
        const uint8_t* const end = aBegin + aSize;
        if (fSkipLF && aSize >= kIn) {
            if (fFrom.First(in) == '\n')
                in += kIn;
            fSkipLF = false;
        }
        TState state{fOpenLine, nullptr};
        bool whole = true;
        while (in < end && whole) {
            const size_t blockSize = std::min(static_cast<size_t>(end - in), kBlock);
            const uint8_t* const blockEnd = in + blockSize;
            auto* out = reinterpret_cast<uint8_t*>(
                aBuffer.Reserve((blockSize / kIn + 1) * TTarget::kLongestChar + kSlack));
#if defined(__SSE2__)
            if (fRuns) {
                // Signed: a character or CR LF that straddles a window's end
                // can take in a little past blockEnd.
                while (blockEnd - in >= static_cast<ptrdiff_t>(kQuickWindow) &&
                       end - in >= static_cast<ptrdiff_t>(kQuickSpan)) {
                    if (!Quick(in, out, state))
                        Careful(in, in + kQuickWindow, end, aLast, out,
                                state); // never cut short here
                }
            }
#endif
            whole = Careful(in, blockEnd, end, aLast, out, state);
            aBuffer.Commit(reinterpret_cast<char*>(out));
        }
        fOpenLine = state.open;
        return static_cast<size_t>(in - aBegin);
    }

    TSource fFrom;
    TTarget fTo;
    bool fRuns;                  // ASCII is itself on both sides
    bool fLineRules;             // line ends are normalised, not kept
    uint32_t fLineEndWord = 0;   // the line end in the target (LineEnd()) as one word
    uint32_t fLineEndLength = 0; // its bytes

    // From a single-byte code page, the quick way looks each byte up in
    // one table of what it becomes in the target.
    static constexpr bool kSingleByteSource = std::is_same_v<TSource, TFromSingleByte>;
    enum : uint8_t { kSlow = 1, kCR = 2, kLF = 4 };
    struct TQuickEntry {
        uint32_t word;  // the bytes in the target, as QuickWord gives them
        uint8_t length; // how many
        uint8_t kind;   // kSlow, kCR, kLF
    };
    TQuickEntry fQuick[kSingleByteSource ? 256 : 1] = {};

    void FillQuickTable()
    {
        for (int b = 0; b < 256; ++b) {
            const uint8_t bytes[4] = {static_cast<uint8_t>(b), 0, 0, 0};
            const TQuick read = fFrom.QuickRead(bytes);
            const TQuick written = fTo.QuickWord(read.value);
            const uint32_t c = read.value;
            TQuickEntry& entry = fQuick[b];
            entry.word = written.value;
            entry.length = static_cast<uint8_t>(written.size);
            entry.kind = read.slow || written.slow ? kSlow : 0;
            if (entry.kind != kSlow && fLineRules && (c == '\r' || c == '\n')) {
                entry.word = fLineEndWord;
                entry.length = static_cast<uint8_t>(fLineEndLength);
                entry.kind = c == '\r' ? kCR : kLF;
            }
        }
    }
};

} // namespace trovane::onepass
