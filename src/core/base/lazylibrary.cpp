/*
 * Opens a shared library at run time and finds its functions by name, turning either failure into
 * an EEncodingError that names the file and its purpose.
 */
#include "base/lazylibrary.h"

#include "base/errors.h"

#include <dlfcn.h>

namespace trovane {

TLazyLibrary::TLazyLibrary(std::string aFile, std::string aPurpose)
    : fFile(std::move(aFile)), fPurpose(std::move(aPurpose))
{
    // RTLD_NODELETE: ICU hands its cleanup to libicuuc, which outlives us.
    fHandle = dlopen(fFile.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!fHandle) {
        // Reading dlerror clears it, and it may return null, so its result is kept for both uses.
        const char* reason = dlerror();
        throw EEncodingError("Cannot load " + fFile + " " + fPurpose + ": " +
                             (reason ? reason : "unknown reason"));
    }
}

void* TLazyLibrary::FindSymbol(const char* aName) const
{
    void* found = dlsym(fHandle, aName);
    if (!found)
        throw EEncodingError("Cannot find " + std::string(aName) + " in " + fFile + " " + fPurpose);
    return found;
}

} // namespace trovane
