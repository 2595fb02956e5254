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
