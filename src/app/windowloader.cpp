#include "windowloader.h"

#include "commandline.h"

#include <dlfcn.h>

#include <iostream>

int OpenWindow(int aArgc, char** aArgv, const TWindowStart& aStart)
{
    // Found through the program's run path: beside the core library in the
    // build folder, in lib/trovane once installed. The module stays loaded
    // to the end: Qt still runs code of it while the process exits.
    void* module = ::dlopen(kWindowModule, RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::cerr << "trovane: cannot load the window: " << ::dlerror() << '\n';
        return trovane::ExitFailed;
    }
    auto* entry = reinterpret_cast<decltype(&TrovaneWindowMain)>(::dlsym(module, kWindowEntry));
    if (!entry) {
        std::cerr << "trovane: cannot load the window: " << ::dlerror() << '\n';
        return trovane::ExitFailed;
    }
    return entry(aArgc, aArgv, &aStart);
}
