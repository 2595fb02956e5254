/*
 * Builds the texts that failures are shown with: a full sentence with the path, and a short cause
 * taken from the first source that has one.
 */
#include "base/errors.h"

#include <cstring>

namespace trovane {

std::string FileErrorMessage(const char* aWhat, const std::string& aPath, int aErrno)
{
    std::string message = std::string(aWhat) + " \"" + aPath + "\".";
    if (aErrno)
        message += std::string(" ") + std::strerror(aErrno);
    return message;
}

std::string SystemText(int aErrno)
{
    std::string text = std::strerror(aErrno);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z')
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    return text;
}

std::string ShortReason(const std::string& aReason, int aErrno, const std::string& aMessage)
{
    std::string reason = aReason;
    if (reason.empty() && aErrno)
        reason = std::strerror(aErrno);
    if (reason.empty())
        reason = aMessage;
    // Only a lone capital is lowered: "Permission denied" becomes "permission denied", while "EOF
    // reached" stays, since two capitals in a row suggest an abbreviation.
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z' &&
        !(reason.size() > 1 && reason[1] >= 'A' && reason[1] <= 'Z'))
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    return reason;
}

std::string Exception::Reason() const
{
    return ShortReason(fReason, fErrno, what());
}

} // namespace trovane
