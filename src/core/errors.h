// Failures of the engine. Every one carries a message for people and, where
// the system gave one, the errno value behind it.
#pragma once

#include <stdexcept>
#include <string>

namespace trovane {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& aMessage, int aErrno = 0)
        : std::runtime_error(aMessage), fErrno(aErrno) {}
    int Errno() const { return fErrno; }

private:
    int fErrno;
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

// "Cannot open file "<path>". <system text>" and its siblings.
std::string FileErrorMessage(const char* aWhat, const std::string& aPath, int aErrno);

} // namespace trovane
