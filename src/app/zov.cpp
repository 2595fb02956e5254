#include "zov.h"

#include "commandline.h"
#include "errors.h"
#include "rewriterecovery.h"
#include "strng.h"
#include "usage.h"
#include "windowloader.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace trovane::app {

namespace {

bool HasDisplay()
{
    for (const char* variable : {"WAYLAND_DISPLAY", "DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
}

// trovane FILE... ENCODING, with aIndex worked out from ENCODING.
int CommandLineMode(const std::vector<std::string>& aArguments, int aIndex)
{
    if (const std::string note = EncodingArgumentNote(aArguments.back()); !note.empty())
        std::cerr << note << '\n';
    const std::vector<std::string> files(aArguments.begin(), aArguments.end() - 1);
    return RunCommandLine(files, aIndex, {}, std::cout, std::cerr);
}

// The window, with the encoding argument that could not be used, if any.
int WindowMode(int argc, char** argv, const TWindowStart& aStart)
{
    if (!HasDisplay()) {
        if (aStart.ArgumentError.empty())
            std::cerr << "trovane: no display for the window\n" << UsageText();
        return ExitBadArgument;
    }
    return OpenWindow(argc, argv, aStart);
}

} // namespace

int TrovaneMain(int argc, char** argv)
{
    // A file that meets the file size limit (ulimit -f) fails alone, with
    // "file too large", instead of ending the whole run.
    std::signal(SIGXFSZ, SIG_IGN);
    // The locale's character set is read before Qt sets up its own.
    TEncoding::Ansi();
    // Before anything else: finish what a kill left half done.
    RecoverInterruptedRewrites(std::cerr);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.size() < 2)
        return WindowMode(argc, argv, {});

    TWindowStart start;
    try {
        EncodingIndexForArgument(FromLocal(arguments.back()), start.EncodingIndex);
    } catch (const EConvertError& error) {
        start.ArgumentError = error.what();
    }
    if (start.ArgumentError.empty())
        return CommandLineMode(arguments, start.EncodingIndex);
    std::cerr << "trovane: " << start.ArgumentError << '\n';
    return WindowMode(argc, argv, start);
}

} // namespace trovane::app
