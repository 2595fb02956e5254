// An outcome that is not success, as a value: what the middle layers tell
// of the failures a caller plans for (a file locked by another program, or
// changed while it was converted). What no caller plans for (the disk full,
// an I/O error) is thrown as an Exception (errors.h) instead; both carry the
// same three things.
#pragma once

#include "base/errors.h"

#include <optional>
#include <string>
#include <utility>

namespace trovane {

struct TFailure {
    std::string Message; // for the log: "Cannot write file 'a.txt'. ..."
    int Errno = 0;       // the system's error number behind it, if any
    std::string Reason;  // the cause in a few words; empty: Errno's text

    // The cause in a few lower-case words, as Exception::Reason gives it.
    std::string ShortReason() const { return trovane::ShortReason(Reason, Errno, Message); }
};

// A value, or the failure that stands in its place.
template <class T, class F = TFailure>
class TExpected {
public:
    TExpected(T aValue) : fValue(std::move(aValue)) {}
    TExpected(F aFailure) : fFailure(std::move(aFailure)) {}

    explicit operator bool() const { return !fFailure; }
    T& operator*() { return fValue; }
    T* operator->() { return &fValue; }
    const F& Failure() const { return *fFailure; }

private:
    T fValue{};
    std::optional<F> fFailure;
};

} // namespace trovane
