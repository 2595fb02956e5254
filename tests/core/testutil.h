// Helpers shared by the engine's tests: byte strings written as hex, a
// temporary folder, and running a piece of a test as an unprivileged user.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testutil {

// "EF BB BF 61" -> the four bytes.
std::string Hex(const std::string& aHex);
// The bytes as "EF BB BF 61", for readable failure messages.
std::string ToHex(const std::string& aBytes);

std::string ReadFile(const std::string& aPath);
void WriteFile(const std::string& aPath, const std::string& aBytes);

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& Path() const { return fPath; }
    std::string operator/(const std::string& aName) const { return fPath + "/" + aName; }
    // The names in the folder, sorted, hidden ones included.
    std::vector<std::string> Names() const;

private:
    std::string fPath;
};

// Runs aBody in a child process and returns its exit status (or 128 + the
// signal that ended it). With aUnprivileged, the child first becomes the
// user "nobody" when the tests run as root, so that permission checks bite.
int RunInChild(const std::function<int()>& aBody, bool aUnprivileged = false);

} // namespace testutil

namespace testutil {

struct ProgramRun {
    int status = -1; // exit status, or 128 + signal
    std::string out;
    std::string err;
};

// Runs aProgram with aArguments in aFolder, with no display (DISPLAY,
// WAYLAND_DISPLAY and QT_QPA_PLATFORM removed) and the variables of
// aEnvironment ("NAME=value") added; as "nobody" with aUnprivileged when
// the tests run as root.
ProgramRun RunProgram(const std::string& aProgram, const std::vector<std::string>& aArguments,
                      const std::string& aFolder, const std::vector<std::string>& aEnvironment = {},
                      bool aUnprivileged = false);

} // namespace testutil
