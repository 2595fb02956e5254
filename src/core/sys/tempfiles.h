// Temporary files of ours: beside a file being replaced, and in the state
// folder. Where they need a name at all it is ".trovane-XXXXXXXXXX.tmp", and
// each is locked (flock) by its process from birth to death, so that a later
// run can tell one whose process is gone and remove it: by the lock, never
// by its age.
#pragma once

#include "sys/fscalls.h"
#include "base/uniquefd.h"

#include <sys/types.h>

#include <string>
#include <string_view>

namespace trovane {

struct TTemporary {
    TUniqueFd Fd;
    std::string Name; // in its folder; empty while it has none
};

// Whether aName has the form of our temporary names.
bool IsTemporaryName(std::string_view aName);

// Creates a temporary file in aFolder with mode aMode (the umask applies),
// unnamed where the file system allows (O_TMPFILE, gone by itself if we are
// killed), otherwise under a fresh temporary name; and locks it. Returns 0
// or an errno.
int CreateTemporary(TStep aStep, int aFolder, mode_t aMode, TTemporary& aTemp);

// Gives aTemp a fresh name aPrefix + 10 random letters and digits + aSuffix
// in aFolder, which must be the folder it was made in: a link for an
// unnamed one, a rename for a named one. Returns 0 or an errno.
int NameTemporary(TStep aStep, int aFolder, TTemporary& aTemp, std::string_view aPrefix,
                  std::string_view aSuffix);
inline int NameTemporary(TStep aStep, int aFolder, TTemporary& aTemp)
{
    return NameTemporary(aStep, aFolder, aTemp, ".trovane-", ".tmp");
}

// Gives aTemp (unnamed, or named in aFolder) exactly the name aName in
// aFolder, which must be free. Returns 0 or an errno (EEXIST where it is
// taken).
int NameTemporaryAs(TStep aStep, int aFolder, TTemporary& aTemp, const std::string& aName);

// Removes the temporaries in aFolder that no live process holds, once per
// folder until ForgetCleanedFolders. Returns how many went.
int RemoveStaleTemporaries(int aFolder);
// A new run: every folder is looked at again.
void ForgetCleanedFolders();

// Ten random letters and digits.
std::string RandomLetters();

} // namespace trovane
