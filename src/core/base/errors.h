// Failures of the engine. Every one carries a message for people and, where
// the system gave one, the errno value behind it.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace trovane {

class Exception : public std::runtime_error {
public:
    // aReason is the short cause for a one-line message ("not a regular
    // file"); without it the system's text for aErrno serves.
    explicit Exception(const std::string& aMessage, int aErrno = 0, std::string aReason = {})
        : std::runtime_error(aMessage), fErrno(aErrno), fReason(std::move(aReason))
    {
    }
    int Errno() const { return fErrno; }
    // The cause in a few lower-case words, e.g. "permission denied".
    std::string Reason() const;

private:
    int fErrno;
    std::string fReason;
};

// The file cannot be opened or read.
class EFOpenError : public Exception {
public:
    using Exception::Exception;
};

// The file cannot be created or replaced.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// Writing the new content failed.
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

// An unknown code page, or bytes that are not valid in a strict encoding.
class EEncodingError : public Exception {
public:
    using Exception::Exception;
};

// A text that should hold a number does not.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A failure's cause in a few lower-case words: aReason, else the system's
// text for aErrno, else aMessage.
std::string ShortReason(const std::string& aReason, int aErrno, const std::string& aMessage);

// The system's text for aErrno as a reason: "permission denied".
std::string SystemText(int aErrno);

// "Cannot open file "<path>". <system text>" and its siblings.
std::string FileErrorMessage(const char* aWhat, const std::string& aPath, int aErrno);

} // namespace trovane
