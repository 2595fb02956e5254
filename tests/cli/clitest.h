// The real executable, run in a folder of its own as a script would run it:
// the fixture of the command line's tests.
#pragma once

#include "testutil.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testutil {

class CommandLine : public testing::Test {
protected:
    CommandLine()
    {
        // A copy of its own, so that its reports land beside it, here; the
        // libraries it finds beside itself come along.
        ::mkdir(fBin.c_str(), 0755);
        const std::filesystem::path program = TROVANE_EXECUTABLE;
        std::filesystem::copy_file(program, fProgram);
        for (const char* library : kLibraries)
            std::filesystem::create_symlink(program.parent_path() / library, fBin + "/" + library);
        ::chmod(fDir.Path().c_str(), 0777);
    }

    static constexpr const char* kLibraries[] = {"libtrovane-core.so", "trovane-window.so"};

    ProgramRun Run(const std::vector<std::string>& aArguments,
                   const std::vector<std::string>& aEnvironment = {}, bool aUnprivileged = false)
    {
        // A state folder of the test's own unless the test names one: the
        // user's must not gather the journals of the tests' kills.
        std::vector<std::string> environment{"LC_ALL=C", "XDG_STATE_HOME=" + fDir / "state-home"};
        environment.insert(environment.end(), aEnvironment.begin(), aEnvironment.end());
        return RunProgram(fProgram, aArguments, fDir.Path(), environment, aUnprivileged);
    }

    // The last line of standard output: where the report went.
    static std::string ReportPath(const ProgramRun& aRun)
    {
        std::string out = aRun.out;
        if (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out.substr(out.rfind('\n') + 1);
    }

    std::vector<std::string> Reports() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(fBin))
            if (entry.path().extension() != ".so" && entry.path().filename() != "trovane")
                names.push_back(entry.path().filename());
        return names;
    }

    TempDir fDir;
    std::string fBin = fDir / "bin";
    std::string fProgram = fBin + "/trovane";
};

} // namespace testutil
