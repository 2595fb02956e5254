// How a conversion writes its output beyond the encoding itself: whether
// the target's byte-order mark comes first, and what it does with the
// source's line ends. The default is what every conversion wrote before
// these were choices: the mark, and every line followed by CR LF.
#pragma once

namespace trovane {

enum class TLineEnds {
    CRLF, // every line followed by CR LF, the last one included (textlines.h)
    LF,   // the same lines, each followed by LF
    Keep, // every CR and LF as it stands, nothing added at the end
};

struct TOutputForm {
    bool Mark = true; // the target's preamble first (none for a target without one)
    TLineEnds LineEnds = TLineEnds::CRLF;

    friend bool operator==(const TOutputForm&, const TOutputForm&) = default;
};

} // namespace trovane
