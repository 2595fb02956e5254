#include "windowloader.h"

#include "run/commandline.h"
#include "base/l10n.h"

#include <dlfcn.h>

#include <iostream>
#include <string>

namespace trovane::app {

namespace {

// The module lies beside the engine's library, wherever the program found
// that: in the build folder, in lib/trovane once installed. Asked of the
// loader rather than left to dlopen's own search, which a sanitizer's
// interception of dlopen would make from the wrong object's run path.
std::string ModulePath()
{
    Dl_info library{};
    if (::dladdr(reinterpret_cast<void*>(&trovane::RunCommandLine), &library) &&
        library.dli_fname) {
        const std::string path = library.dli_fname;
        const size_t slash = path.rfind('/');
        if (slash != std::string::npos)
            return path.substr(0, slash + 1) + kWindowModule;
    }
    return kWindowModule;
}

} // namespace

int OpenWindow(int aArgc, char** aArgv, const TWindowStart& aStart)
{
    // The module stays loaded to the end: Qt still runs code of it while
    // the process exits.
    void* module = ::dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "trovane: " << Printf(_("cannot load the window: %s"), ::dlerror()) << '\n';
        return trovane::ExitBadArgument;
    }
    auto* entry = reinterpret_cast<decltype(&TrovaneWindowMain)>(::dlsym(module, kWindowEntry));
    if (!entry) {
        std::cerr << "trovane: " << Printf(_("cannot load the window: %s"), ::dlerror()) << '\n';
        return trovane::ExitBadArgument;
    }
    return entry(aArgc, aArgv, &aStart);
}

} // namespace trovane::app
