/*
 * Looks texts up in the gettext catalogues of one domain, once SetUpTranslations has set the
 * locale and bound the catalogue folder.
 */
#include "base/l10n.h"

#include "base/FilesUnit.h"

#include <libintl.h>
#include <sys/stat.h>

#include <clocale>

namespace trovane {

const char* _(const char* aText)
{
    return ::dgettext(kTextDomain, aText);
}

const char* P_(const char* aSingular, const char* aPlural, unsigned long aCount)
{
    return ::dngettext(kTextDomain, aSingular, aPlural, aCount);
}

void SetUpTranslations()
{
    // A process starts in the C locale, where gettext hands texts back untranslated, so this must
    // precede the lookups.
    std::setlocale(LC_ALL, "");
    const std::string program = ExecutableFolder();
    if (program.empty())
        return; // the system's own folder, where an installation into /usr puts them
    std::string folder = program + "/locale";
    if (!IsFolder(folder))
        folder = program + "/../share/locale";
    ::bindtextdomain(kTextDomain, folder.c_str());
}

} // namespace trovane
