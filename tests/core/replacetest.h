// A fixture for the tests of file replacement: a work folder, a state folder
// and a $TMPDIR of the test's own, texts to convert and what they become,
// and the fault seam reset after each test.
#pragma once

#include "run/convert.h"
#include "sys/filelock.h"
#include "sys/fscalls.h"
#include "replace/rewriterecovery.h"
#include "run/targets.h"
#include "sys/tempfiles.h"
#include "base/testcontrol.h"
#include "testutil.h"
#include "transcode/transcode.h"
#include "base/uniquefd.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace replacetest {

using namespace trovane;

constexpr int kUnicode = 2, kUTF8 = 4;

class ReplaceTest : public testing::Test {
protected:
    ReplaceTest()
    {
        ::setenv("XDG_STATE_HOME", fStateHome.Path().c_str(), 1);
        ::setenv("TMPDIR", fTmp.Path().c_str(), 1);
        TestControl().SetLockWaitLimit(std::chrono::seconds(10));
    }
    ~ReplaceTest() override
    {
        TestControl().SetFaultHook({});
        TestControl().SetLockWaitLimit(std::chrono::seconds(60));
        ::unsetenv("XDG_STATE_HOME");
        ::unsetenv("TMPDIR");
    }

    // UTF-8 with its mark, some 40 KiB per aLines/1000, lines of varying
    // length and letters beyond ASCII.
    static std::string Text(int aLines = 1000)
    {
        std::string text = "\xEF\xBB\xBF";
        for (int i = 0; i < aLines; ++i)
            text += "line " + std::to_string(i) + std::string(static_cast<size_t>(i % 37), 'x') +
                    " \xC3\xA9t\xC3\xA9\n";
        return text;
    }
    static std::string Converted(const std::string& aText, int aTarget)
    {
        return TranscodeBytes(aText, TargetEncoding(aTarget), TEncoding::Ansi());
    }
    static TConversionResult Convert(const std::string& aPath, int aTarget)
    {
        return ConvertFileEncoding(aPath, TargetEncoding(aTarget), TEncoding::Ansi());
    }
    static struct stat Stat(const std::string& aPath)
    {
        struct stat status {};
        EXPECT_EQ(::lstat(aPath.c_str(), &status), 0) << aPath;
        return status;
    }
    // The state folder trovane uses here.
    std::string StateFolder() const { return fStateHome / "trovane"; }
    // Its entries (none while it does not exist).
    std::vector<std::string> StateNames() const
    {
        std::vector<std::string> names;
        struct stat status {};
        if (::stat(StateFolder().c_str(), &status) == 0)
            for (const auto& entry : std::filesystem::directory_iterator(StateFolder()))
                names.push_back(entry.path().filename());
        return names;
    }
    // What the next run does first, and its first look into aFolder.
    TRecoveryCounts NextRun(const std::string& aFolder, std::string* aSaid = nullptr)
    {
        std::ostringstream said;
        ForgetCleanedFolders();
        TRecoveryCounts counts = RecoverInterruptedRewrites(said);
        TUniqueFd folder(::open(aFolder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        const TRecoveryCounts there = RecoverJournalsIn(folder.Get(), &said);
        counts.Finished += there.Finished;
        counts.Kept += there.Kept;
        RemoveStaleTemporaries(folder.Get());
        if (aSaid)
            *aSaid = said.str();
        return counts;
    }
    // Runs aBody in a child with aHook as the fault hook; its status, or
    // 128 + the signal that ended it.
    static int InChild(const TFaultHook& aHook, const std::function<void()>& aBody)
    {
        return testutil::RunInChild([&] {
            TestControl().SetFaultHook(aHook);
            aBody();
            return 0;
        });
    }
    // A hook that ends the process at the first aStep.
    static TFaultHook KillAt(TStep aStep)
    {
        return [aStep](TStep aNow) {
            if (aNow == aStep)
                ::raise(SIGKILL);
            return 0;
        };
    }
    // A hook that fails the first aStep with aErrno, once.
    static TFaultHook FailOnce(TStep aStep, int aErrno)
    {
        auto done = std::make_shared<bool>(false);
        return [aStep, aErrno, done](TStep aNow) {
            if (aNow != aStep || *done)
                return 0;
            *done = true;
            return aErrno;
        };
    }
    // The steps of one conversion, in the order of their first call.
    static std::vector<TStep> StepsOf(const std::function<void()>& aBody)
    {
        std::vector<TStep> steps;
        TestControl().SetFaultHook([&](TStep aStep) {
            if (std::find(steps.begin(), steps.end(), aStep) == steps.end())
                steps.push_back(aStep);
            return 0;
        });
        aBody();
        TestControl().SetFaultHook({});
        return steps;
    }

    testutil::TempDir fDir;
    testutil::TempDir fStateHome;
    testutil::TempDir fTmp;
};

} // namespace replacetest
