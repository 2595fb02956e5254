// What the program says about itself: its help, its version and the short
// usage. Plain text, no Qt, so that it can answer before anything else is
// set up.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace trovane {

// What "trovane --help" prints.
std::string HelpText();
// What "trovane --version" prints: "trovane X.Y.Z" and a line end.
std::string VersionText();
// The grammar in two lines, for a call that went wrong.
std::string UsageText();

// With "--help" or "-h", "--version" or "-V" as the only argument, writes
// the answer to aOut and returns true; returns false for anything else (a
// lone argument is otherwise a window's, and two or more a conversion's).
bool AnswerInfoArgument(const std::vector<std::string>& aArguments, std::ostream& aOut);

} // namespace trovane
