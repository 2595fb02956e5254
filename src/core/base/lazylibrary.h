// A system library loaded the first time it is needed, not at start-up:
// libicui18n (look-alikes, ICU's detector) and libuchardet serve only files
// that need them, and a small run should not pay for loading and relocating
// them. The library stays loaded to the end of the process.
#pragma once

#include <unicode/uvernum.h>

#include <string>

namespace trovane {

class TLazyLibrary {
public:
    // Loads aFile; EEncodingError naming the file, aPurpose ("for the
    // look-alikes of characters the target lacks") and the reason where it
    // cannot be loaded.
    TLazyLibrary(std::string aFile, std::string aPurpose);

    // The function aName in the library; EEncodingError where it is missing.
    template <typename TFunction>
    TFunction* Find(const char* aName) const
    {
        return reinterpret_cast<TFunction*>(FindSymbol(aName));
    }

    const std::string& File() const { return fFile; }

private:
    void* FindSymbol(const char* aName) const;

    std::string fFile;
    std::string fPurpose;
    void* fHandle = nullptr;
};

// ICU's functions carry its version in their names ("utrans_openU_72"): the
// header's own renaming macros give the name to look up.
#define TROVANE_ICU_NAME_OF(aFunction) TROVANE_ICU_NAME_TEXT(aFunction)
#define TROVANE_ICU_NAME_TEXT(aName) #aName

// libicui18n of the ICU version the engine was built with.
inline constexpr const char* kIcuI18nLibrary = "libicui18n.so." U_ICU_VERSION_SHORT;

} // namespace trovane
