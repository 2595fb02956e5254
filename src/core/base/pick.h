// Choosing between two values without a branch.
#pragma once

namespace trovane {

// aIfTrue or aIfFalse, chosen by masks. The compiler turns a plain ?: into
// a branch, and where characters of different kinds follow each other at
// random the processor guesses such a branch wrong half of the time.
template <class T>
inline T Pick(bool aWhich, T aIfTrue, T aIfFalse)
{
    const T mask = T(0) - static_cast<T>(aWhich);
    return (aIfTrue & mask) | (aIfFalse & ~mask);
}

} // namespace trovane
