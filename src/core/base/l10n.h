// The command line's texts, and the reasons the engine gives, in the user's
// language: GNU gettext, domain "trovane" (po/<lang>.po). The conversion
// report, --check's and --undo's keywords and the report's path stay as
// they are, for the scripts that read them.
#pragma once

#include <cstdio>
#include <string>

// Marks a text for the catalogue where it is defined (a table, a constant);
// it is translated where it is used, with _().
#define N_(aText) aText

namespace trovane {

inline constexpr const char* kTextDomain = "trovane";

// aText in the user's language; aText itself where the catalogue lacks it.
const char* _(const char* aText);
// aSingular or aPlural, as aCount needs it in the user's language.
const char* P_(const char* aSingular, const char* aPlural, unsigned long aCount);

// printf into a string: a translated format may put its arguments in
// another order ("%2$s ... %1$s").
template <typename... TArgs>
std::string Printf(const char* aFormat, TArgs... aArgs)
{
    const int size = std::snprintf(nullptr, 0, aFormat, aArgs...);
    if (size <= 0)
        return {};
    std::string text(static_cast<size_t>(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), aFormat, aArgs...);
    text.resize(static_cast<size_t>(size));
    return text;
}

// Takes the locale from the environment (LC_ALL, LC_MESSAGES, LANG ...)
// and finds the catalogues: locale/ beside the program in its build
// folder, ../share/locale once installed.
void SetUpTranslations();

} // namespace trovane
