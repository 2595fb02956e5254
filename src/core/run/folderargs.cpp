/*
 * Flattens the named arguments into one list in the order given, the files found below a folder
 * standing where that folder's name stood.
 */
#include "run/folderargs.h"

#include "sys/folderwalk.h"
#include "base/l10n.h"
#include "text/shownames.h"

#include <sys/stat.h>

#include <ostream>

namespace trovane {

TNamedFiles NamedFiles(const std::vector<std::string>& aNames,
                       const std::vector<std::string>& aInclude, std::ostream& aErr)
{
    TNamedFiles named;
    const TWalkOptions options{true, aInclude};
    for (const std::string& name : aNames) {
        struct stat status {};
        // A name that stat fails on is kept like a file's, so it is not silently dropped here.
        // Since stat follows links, a named link to a folder is walked too.
        if (::stat(name.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
            named.Files.push_back(name);
            continue;
        }
        WalkFolder(
            name, options,
            [&named](const std::string& aFile) {
                named.Files.push_back(aFile);
                return true;
            },
            [&named, &aErr](const TWalkProblem& aProblem) {
                named.Unread = true;
                aErr << "trovane: "
                     << Printf(_("%s: cannot read the folder: %s"),
                               ShowFileNameBytes(aProblem.Folder).c_str(), aProblem.Reason.c_str())
                     << '\n';
            });
    }
    return named;
}

} // namespace trovane
