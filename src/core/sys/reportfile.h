// A report is always a new file: never written through a symbolic link,
// never over a file that exists, so that no report replaces another (two
// runs in the same second) and no planted link sends one elsewhere.
#pragma once

#include <string>
#include <string_view>

namespace trovane {

// Writes aBytes, flushed, to a new file in aFolder named aName, or where
// that name is taken, aName with " (2)", " (3)" ... before its extension.
// Returns the new file's path. Throws EFCreateError, EWriteError.
std::string CreateNewFile(const std::string& aFolder, const std::string& aName,
                          std::string_view aBytes);

// aName with " (aNumber)" before its extension; aName itself for 1.
std::string NumberedName(const std::string& aName, int aNumber);

} // namespace trovane
