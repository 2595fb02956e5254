/*
 * Converts bytes to and from hex text, reads and writes whole files, owns temporary folders and
 * runs code or programs in forked children. The file and folder helpers report failure by throwing
 * runtime_error, while a child can report only through its exit status. Both runners flush stdio,
 * fork, give up root if asked, wait, and fold exit status and signal into one number. The program
 * runner also sends the child's output to files in a temporary folder and reads them back once the
 * child has ended.
 */
#include "testutil.h"

#include <dirent.h>
#include <sys/wait.h>
#include <grp.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace testutil {

std::string Hex(const std::string& aHex)
{
    std::istringstream in(aHex);
    std::string bytes;
    std::string word;
    // Words are split at white space, so an empty text gives no bytes. A word that does not start
    // as a hex number makes stoi throw.
    while (in >> word)
        bytes += static_cast<char>(std::stoi(word, nullptr, 16));
    return bytes;
}

std::string ToHex(const std::string& aBytes)
{
    std::string text;
    char piece[4];
    for (const char c : aBytes) {
        // Without the cast a negative char would be sign-extended: EF would print as FFFFFFEF, cut
        // to FFF by the buffer.
        std::snprintf(piece, sizeof piece, "%02X", static_cast<unsigned char>(c));
        if (!text.empty())
            text += ' ';
        text += piece;
    }
    return text;
}

std::string ReadFile(const std::string& aPath)
{
    std::ifstream in(aPath, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + aPath);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& aPath, const std::string& aBytes)
{
    std::ofstream out(aPath, std::ios::binary | std::ios::trunc);
    out.write(aBytes.data(), static_cast<std::streamsize>(aBytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + aPath);
}

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset.
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/trovane-test-XXXXXX";
    // mkdtemp replaces the six X in place, so the path is taken from the pattern only afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("mkdtemp failed");
    fPath = pattern;
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // A test may have taken away the owner's rights to the folder, and removal needs them. Errors
    // are collected, not thrown, because this is a destructor.
    std::filesystem::permissions(fPath, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(fPath, ignored);
}

std::vector<std::string> TempDir::Names() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fPath))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

int RunInChild(const std::function<int()>& aBody, bool aUnprivileged)
{
    // Text still buffered at the fork would otherwise be written twice, by parent and child.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (aUnprivileged && geteuid() == 0) {
            const uid_t nobody = 65534;
            // The user changes last: once root is gone, the groups can no longer be changed.
            if (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)
                _exit(125);
        }
        // Stays 126 if the body throws. The exception must not leave this block, or the child
        // would go on running the parent's tests.
        int status = 126;
        try {
            status = aBody();
        } catch (...) {
        }
        // _exit flushes nothing, and it also skips the exit handlers and static destructors
        // inherited from the parent.
        std::fflush(nullptr);
        _exit(status);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by SIGABRT, signal 6, gives 134.
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace testutil

namespace testutil {

ProgramRun RunProgram(const std::string& aProgram, const std::vector<std::string>& aArguments,
                      const std::string& aFolder, const std::vector<std::string>& aEnvironment,
                      bool aUnprivileged)
{
    TempDir capture;
    const std::string outPath = capture / "out";
    const std::string errPath = capture / "err";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        // Redirected before root is given up, since mkdtemp makes a folder that only its owner may
        // enter.
        if (!freopen(outPath.c_str(), "w", stdout) || !freopen(errPath.c_str(), "w", stderr))
            _exit(124);
        if (aUnprivileged && geteuid() == 0) {
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                _exit(125);
        }
        if (chdir(aFolder.c_str()) != 0)
            _exit(124);
        // Removed before the caller's variables are added, so a caller can still set one of them.
        for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            unsetenv(variable);
        for (const std::string& assignment : aEnvironment)
            putenv(const_cast<char*>(assignment.c_str()));
        std::vector<char*> argv{const_cast<char*>(aProgram.c_str())};
        for (const std::string& argument : aArguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // This comes after chdir, so a relative program path is resolved against aFolder. execv
        // returns only on failure, which gives 127.
        execv(aProgram.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ProgramRun run;
    run.status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

} // namespace testutil
